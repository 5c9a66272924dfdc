/*
 * Builds the key of a payment from the displayed cell texts and the current month, giving up with
 * nothing as soon as a part is lacking.
 */
#include "ypx/owners/paymentgridrow.h"

#include "ypx/app/mainformlink.h"

#include <QListWidget>
#include <QTableWidget>

namespace {

QString cellText(const QTableWidget& grid, int row, int column)
{
    // A cell that was never filled has no item and reads as empty text.
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

std::optional<SelectedPaymentRow> selectedPaymentRow(TMainFormLink& main)
{
    const QTableWidget* grid = main.paymentsGrid();
    const QListWidget* months = main.monthList();
    if (!grid || !months || months->currentRow() < 0)
        return std::nullopt;
    int row = grid->currentRow();
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    // A selected range takes precedence over the current cell, which may lie outside it.
    if (!ranges.isEmpty())
        row = ranges.first().topRow();
    if (row < 1 || row >= grid->rowCount())
        return std::nullopt;
    SelectedPaymentRow selected;
    selected.gridRow = row;
    // List rows count from 0 and months from 1, so row 0 gives month 1.
    selected.key.month = months->currentRow() + 1;
    selected.key.dateText = cellText(*grid, row, 1);
    selected.key.amountText = cellText(*grid, row, 2);
    selected.key.purpose = cellText(*grid, row, 3);
    if (selected.key.dateText.isEmpty() && selected.key.amountText.isEmpty() && selected.key.purpose.isEmpty())
        return std::nullopt;
    return selected;
}
