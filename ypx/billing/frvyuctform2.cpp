#include "ypx/billing/frvyuctform2.h"

#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char* const kMonths[12] = {"Január", "Február", "Marec",     "Apríl",   "Máj",      "Jún",
                                 "Júl",    "August",  "September", "Október", "November", "December"};

// Month names in bold; payments with a strip that is green when the month
// has a prescription, red when not; "- " and the currency for an empty cell.
class PrehladDelegate : public QStyledItemDelegate {
public:
    PrehladDelegate(const QWidget* frame, QObject* parent) : QStyledItemDelegate(parent), frame_(frame) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        p->save();
        p->fillRect(r, wincolor::toQColor(0xF5F5F5));
        QFont f = option.font;
        const int column = index.column();
        if (column % 3 == 0) {
            f.setBold(true);
            p->setFont(f);
            TOwnerDraw::WriteText(p, QString::fromUtf8(kMonths[(column / 3) * 4 + index.row()]), r.adjusted(2, 0, 0, 0), 0);
        } else {
            p->setFont(f);
            const QString text = index.data().toString();
            QRect textRect = r.adjusted(0, 0, -2, 0);
            if (column % 3 == 1) {
                const QString prescription = index.sibling(index.row(), column + 1).data().toString();
                const bool due = !prescription.isEmpty() && numfmt::toDouble(prescription) >= 0.0;
                p->fillRect(QRect(r.left(), r.top(), 4, r.height()), wincolor::toQColor(due ? 0xBCFFAE : 0xBBC8FD));
                textRect.setLeft(r.left() + 6);
            }
            TOwnerDraw::WriteText(p,
                                  text.isEmpty() ? QStringLiteral("- ") + frame_->property("mena").toString()
                                                 : numfmt::formatFloat(QStringLiteral("0.00"), numfmt::toDouble(text)),
                                  textRect, 1);
        }
        p->restore();
    }

private:
    const QWidget* frame_;
};

} // namespace

TFrVyuctForm2::TFrVyuctForm2(const QString& mena, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVyuctForm21"));
    setProperty("mena", mena);
    auto* layout = new QVBoxLayout(this);
    tabPrehlad_ = new QTableWidget(4, 9, this);
    tabPrehlad_->setObjectName(QStringLiteral("TabPrehlad"));
    QStringList headers;
    for (int b = 0; b < 3; ++b)
        headers << QStringLiteral("Mesiac") << QStringLiteral("Platby") << QStringLiteral("Predpis");
    tabPrehlad_->setHorizontalHeaderLabels(headers);
    tabPrehlad_->verticalHeader()->hide();
    tabPrehlad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabPrehlad_->setSelectionMode(QAbstractItemView::NoSelection);
    QFont bold = tabPrehlad_->font();
    bold.setBold(true);
    const int monthWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("September")) + 8;
    for (int c = 0; c < 9; ++c)
        tabPrehlad_->setColumnWidth(c, c % 3 == 0 ? monthWidth : 62);
    tabPrehlad_->setItemDelegate(new PrehladDelegate(this, tabPrehlad_));
    layout->addWidget(tabPrehlad_);
}

void TFrVyuctForm2::setMena(const QString& mena)
{
    setProperty("mena", mena);
}
