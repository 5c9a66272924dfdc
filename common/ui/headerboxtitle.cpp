#include "common/ui/headerboxtitle.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

// Moves the title whenever the header's sections or its own size change.
// `where` gives the title's rectangle on the header, or an empty one when
// its sections are not shown.
class TitlePlacer : public QObject {
public:
    using Where = std::function<QRect(const QHeaderView&)>;

    TitlePlacer(QHeaderView* header, QLabel* title, Where where)
        : QObject(title), header_(header), title_(title), where_(std::move(where))
    {
        header->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this] { place(); });
        connect(header, &QHeaderView::sectionMoved, this, [this] { place(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this] { place(); });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { place(); });
        // Scrolling the grid sideways moves the sections, not the header.
        if (auto* grid = qobject_cast<QAbstractScrollArea*>(header->parentWidget()))
            connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
        place();
    }

    void place()
    {
        if (!header_ || !title_)
            return;
        const QRect rect = where_(*header_);
        if (rect.isEmpty()) {
            title_->hide();
            return;
        }
        title_->setGeometry(rect);
        title_->show();
        title_->raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == header_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                                   || event->type() == QEvent::LayoutRequest))
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QHeaderView> header_;
    QPointer<QLabel> title_;
    Where where_;
};

bool shown(const QHeaderView& header, int section)
{
    return section < header.count() && !header.isSectionHidden(section);
}

QLabel* titleLabel(QHeaderView* header, const QString& title, const QString& objectName)
{
    auto* label = new QLabel(title, header);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(header->font());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QLabel* addHeaderBoxTitle(QHeaderView* header, int section, int boxWidth, const QString& title,
                          const QString& objectName)
{
    QLabel* label = titleLabel(header, title, objectName);
    // The header shows through around the title; a line parts it from the
    // column's own caption as the box is parted from the cell's text.
    label->setAutoFillBackground(false);
    label->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid palette(mid); }"));
    new TitlePlacer(header, label, [section, boxWidth](const QHeaderView& h) {
        if (!shown(h, section))
            return QRect();
        const int right = h.sectionViewportPosition(section) + h.sectionSize(section);
        const int width = std::min(boxWidth, h.sectionSize(section));
        return QRect(right - width, 0, width, h.height());
    });
    return label;
}

QLabel* addHeaderSpanTitle(QHeaderView* header, int first, int last, const QString& title,
                           const QString& objectName)
{
    QLabel* label = titleLabel(header, title, objectName);
    // Filled, so the line between the sections does not run through the
    // title; the line under it parts it from the captions it stands over.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    label->setStyleSheet(QStringLiteral("QLabel { border-bottom: 1px solid palette(mid); }"));
    if (QAbstractItemModel* model = header->model())
        for (int section = first; section <= last; ++section)
            model->setHeaderData(section, header->orientation(),
                                 QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom)),
                                 Qt::TextAlignmentRole);
    const QFontMetrics metrics(header->font());
    header->setMinimumHeight(std::max(header->minimumHeight(), 2 * metrics.height() + 10));
    new TitlePlacer(header, label, [first, last, metrics](const QHeaderView& h) {
        if (!shown(h, first) || !shown(h, last))
            return QRect();
        const int left = h.sectionViewportPosition(first);
        const int right = h.sectionViewportPosition(last) + h.sectionSize(last);
        return QRect(left, 0, right - left, std::min(h.height() / 2, metrics.height() + 4));
    });
    return label;
}
