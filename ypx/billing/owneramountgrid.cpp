/*
 * Builds a table with one row per owner, draws its amounts and reads them back. fillOwners() makes
 * the rows in the order of the model's owner list, and the delegate finds the owner again by row
 * number while painting, so the grid has to be filled anew when that list changes. The cells keep
 * plain text; the currency and the two decimals exist only in the drawing. amount() and
 * setNumberColumn() go through the same delegate, so reading follows the rules set for the column.
 */
#include "ypx/billing/owneramountgrid.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/numbercelldelegate.h"

#include <QHeaderView>
#include <QPainter>

namespace {

QColor c(quint32 value)
{
    return wincolor::toQColor(value);
}

// Compares whole days: an owner moving in today already counts, one moving out today no longer
// does. A move-out date of 0 or less means he has not moved out.
bool livesThereToday(const Najomnik& owner)
{
    const int today = tdate::wholeDay(ypxclock::today());
    return tdate::wholeDay(owner.prihlasenyOd) <= today
           && (owner.odhlasenyK <= 0.0 || tdate::wholeDay(owner.odhlasenyK) > today);
}

class AmountDelegate : public TNumberCellDelegate {
public:
    AmountDelegate(const YpxModel& model, int readOnly, QObject* parent)
        : TNumberCellDelegate(parent), model_(model), readOnly_(readOnly)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const int column = index.column();
        p->save();
        // Column 0 keeps its plain look even when selected.
        if (option.state.testFlag(QStyle::State_Selected) && column >= 1) {
            p->fillRect(r, c(0xDDE9FF));
            p->setPen(c(0x000082));
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            p->fillRect(r, c(0xF7FDFD));
            p->setPen(c(0xEEEAEC));
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
        p->setPen(Qt::black);
        const QString text = index.data().toString();
        const NajomnikList& owners = model_.NajomniciList;
        // The row is checked against the current owner list, so a row left over from a longer list
        // gets its background and no text.
        if (index.row() < owners.Count()) {
            const Najomnik& owner = *owners.Items(index.row());
            if (column == 0) {
                // The fill stops one pixel short on the right and at the bottom, so the separator
                // line drawn above stays visible.
                p->fillRect(r.adjusted(0, 0, -1, -1), c(0xE0DADD));
                TOwnerDraw::WriteText(p, text + QLatin1Char('.'), r, 2);
            } else if (column == 1) {
                p->fillRect(QRect(r.left(), r.top(), 5, r.height()), livesThereToday(owner) ? c(0xBCFFAE) : c(0xBBC8FD));
                TOwnerDraw::WriteText(p, text, r.adjusted(9, 0, 0, 0), 0);
            } else if (column == 2) {
                TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, 0, 0), 0);
            } else {
                if (column == readOnly_)
                    p->fillRect(r.adjusted(0, 0, 0, -1), c(0xE0DADD));
                const QString mena = model_.ypx.getMenaText();
                // A cell holding 5 is drawn with two decimals and the currency, but its stored
                // text remains 5.
                const QString shown = text.isEmpty()
                                          ? QStringLiteral("0,00 ") + mena
                                          // outside the reader: drawn only; the cell's delegate reads what is typed
                                          : numfmt::formatFloat(QStringLiteral("##0.00"), numfmt::toDouble(text))
                                                + QLatin1Char(' ') + mena;
                TOwnerDraw::WriteText(p, shown, r.adjusted(0, 0, -5, 0), 1);
            }
        }
        p->restore();
    }

private:
    const YpxModel& model_;
    int readOnly_;
};

} // namespace

TOwnerAmountGrid::TOwnerAmountGrid(const YpxModel& model, int columns, int readOnly, QWidget* parent)
    : QTableWidget(0, columns, parent), model_(model), readOnly_(readOnly)
{
    setObjectName(QStringLiteral("TabNaj"));
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(17);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A single click or key press opens an editor, but only in cells that fillOwners() made
    // editable.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    // amount() and setNumberColumn() cast the item delegate to TNumberCellDelegate without a
    // check, so a replacement must derive from it too.
    setItemDelegate(new AmountDelegate(model, readOnly, this));
    setColumnWidth(0, 28);
    setColumnWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("00-000000-000")) + 18);
    // The surname takes whatever width the other columns leave.
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int col = 3; col < columns; ++col)
        setColumnWidth(col, std::max(95, fontMetrics().horizontalAdvance(QStringLiteral("-00 000,00 Sk")) + 12));
}

// A missing cell is passed on as empty text, so it reads the same as an emptied one.
std::optional<double> TOwnerAmountGrid::amount(int row, int column) const
{
    return static_cast<TNumberCellDelegate*>(itemDelegate())->value(column, cell(row, column));
}

void TOwnerAmountGrid::setNumberColumn(int column, const TCellNumber& number)
{
    static_cast<TNumberCellDelegate*>(itemDelegate())->setNumberColumn(column, number);
}

void TOwnerAmountGrid::setCaptions(const QStringList& captions)
{
    // Setting the labels creates the header items that the loop below uses without a null check.
    setHorizontalHeaderLabels(captions);
    const QFontMetrics metrics(horizontalHeader()->font());
    for (int col = 0; col < captions.size() && col < columnCount(); ++col) {
        horizontalHeaderItem(col)->setTextAlignment((col >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // Columns only grow here: at a width of 95, a caption of 100 pixels makes it 116, while
        // one of 70 needs 86 and changes nothing.
        if (col >= 3)
            setColumnWidth(col, std::max(columnWidth(col), metrics.horizontalAdvance(captions[col]) + 16));
    }
}

// Code 7, id 123 and order 2 give "07-000123-002". ownerIndex must be a valid position in the
// owner list.
QString TOwnerAmountGrid::idText(const YpxModel& model, int ownerIndex)
{
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    return numfmt::formatFloat(QStringLiteral("00"), model.ypx.kod) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000000"), owner.id) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000"), owner.idPor);
}

// Replaces all cells, so amounts typed before are lost; the amount columns start with the text
// "0".
void TOwnerAmountGrid::fillOwners()
{
    const NajomnikList& owners = model_.NajomniciList;
    setRowCount(owners.Count());
    for (int r = 0; r < owners.Count(); ++r) {
        const Najomnik& owner = *owners.Items(r);
        const QString fixed[3] = {QString::number(owner.cisloBytu), idText(model_, r), owner.priezvisko};
        for (int col = 0; col < columnCount(); ++col) {
            auto* item = new QTableWidgetItem(col < 3 ? fixed[col] : QStringLiteral("0"));
            const bool editable = col >= 3 && col != readOnly_;
            // The read-only column is not selectable either, so the user cannot edit it, yet
            // setCell() can still write to it.
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                    : Qt::ItemIsEnabled);
            setItem(r, col, item);
        }
    }
}

QString TOwnerAmountGrid::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void TOwnerAmountGrid::setCell(int row, int column, const QString& text)
{
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
}
