#include "ypx/billing/frvyuctform2.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "ypx/billing/dualamountcell.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char* const kMonths[12] = {"Január", "Február", "Marec",     "Apríl",   "Máj",      "Jún",
                                 "Júl",    "August",  "September", "Október", "November", "December"};

// Each block of month, payments and prescription is 62, 56 and 56 pixels
// wide in "Arial CE" of 8 points (11 pixels): so the three blocks stand side
// by side in the window at its opening size, and a figure too wide for its
// cell is drawn smaller rather than cut.
const int kBlockWidths[3] = {62, 56, 56};
const int kFontPx = 11;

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
        QFont f = fonts::font(QStringLiteral("Arial CE"), kFontPx);
        const int column = index.column();
        if (column % 3 == 0) {
            f.setBold(true);
            p->setFont(f);
            dualamount::drawFitted(p, QString::fromUtf8(kMonths[(column / 3) * 4 + index.row()]),
                                   r.adjusted(2, 0, -1, 0), 0);
        } else {
            p->setFont(f);
            const QString text = index.data().toString();
            QRect textRect = r.adjusted(0, 0, -2, 0);
            if (column % 3 == 1) {
                const QString prescription = index.sibling(index.row(), column + 1).data().toString();
                // outside the reader: drawn only: the program's own amounts
                const bool due = !prescription.isEmpty() && numfmt::toDouble(prescription) >= 0.0;
                p->fillRect(QRect(r.left(), r.top(), 4, r.height()), wincolor::toQColor(due ? 0xBCFFAE : 0xBBC8FD));
                textRect.setLeft(r.left() + 6);
            }
            dualamount::drawFitted(p,
                                   text.isEmpty()
                                       ? QStringLiteral("- ") + frame_->property("mena").toString()
                                       // outside the reader: drawn only: the program's own amounts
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
    tabPrehlad_->horizontalHeader()->setFont(fonts::font(QStringLiteral("Arial CE"), kFontPx));
    int width = 0;
    for (int c = 0; c < 9; ++c) {
        tabPrehlad_->setColumnWidth(c, kBlockWidths[c % 3]);
        width += kBlockWidths[c % 3];
    }
    // Never narrower than its columns, so no figure goes behind a scroll bar.
    tabPrehlad_->setMinimumWidth(width + 2 * tabPrehlad_->frameWidth());
    tabPrehlad_->setItemDelegate(new PrehladDelegate(this, tabPrehlad_));
    layout->addWidget(tabPrehlad_);
}

void TFrVyuctForm2::setMena(const QString& mena)
{
    setProperty("mena", mena);
}
