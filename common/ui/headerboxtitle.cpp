#include "common/ui/headerboxtitle.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

// Moves the title whenever the header's sections or its own size change.
class BoxTitlePlacer : public QObject {
public:
    BoxTitlePlacer(QHeaderView* header, QLabel* title, int section, int boxWidth)
        : QObject(title), header_(header), title_(title), section_(section), boxWidth_(boxWidth)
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
        if (section_ >= header_->count() || header_->isSectionHidden(section_)) {
            title_->hide();
            return;
        }
        const int right = header_->sectionViewportPosition(section_) + header_->sectionSize(section_);
        const int width = std::min(boxWidth_, header_->sectionSize(section_));
        title_->setGeometry(right - width, 0, width, header_->height());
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
    int section_;
    int boxWidth_;
};

} // namespace

QLabel* addHeaderBoxTitle(QHeaderView* header, int section, int boxWidth, const QString& title,
                          const QString& objectName)
{
    auto* label = new QLabel(title, header);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(header->font());
    // The header shows through around the title; a line parts it from the
    // column's own caption as the box is parted from the cell's text.
    label->setAutoFillBackground(false);
    label->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid palette(mid); }"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    new BoxTitlePlacer(header, label, section, boxWidth);
    return label;
}
