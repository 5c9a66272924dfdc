/*
 * Shows billing rows in a read-only grid of five columns, where the text in the second column
 * decides whether a row is an ordinary one or runs across the whole width. That marker is used
 * twice: showRows sets the spans by it, and the row skipper asks for it through a function to know
 * which rows the cursor passes over. Each call of showRows replaces the earlier content.
 */
#include "ypx/meters/frfemerac5.h"

#include "ypx/meters/flatbillingdelegate.h"
#include "ypx/meters/flatbillingrows.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/rowskipper.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFrFEMerac5::TFrFEMerac5(std::function<QString()> currency, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrFEMerac51"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    TabVyuctovanie = new TMeterGrid({QStringLiteral("Výr. číslo"), QStringLiteral("MJ"), QStringLiteral("Cena za MJ"),
                                     QStringLiteral("Spotreba"), QStringLiteral("Náklady")},
                                    this);
    TabVyuctovanie->setObjectName(QStringLiteral("TabVyuctovanie"));
    TabVyuctovanie->setItemDelegate(new TFlatBillingDelegate(std::move(currency), TabVyuctovanie));
    TabVyuctovanie->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabVyuctovanie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabVyuctovanie->setColumnWidths({260, 40, 90, 90, 90});
    TabVyuctovanie->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(TabVyuctovanie);
    TMeterGrid* grid = TabVyuctovanie;
    // The marker is read from the grid at the moment of asking, so new rows need no separate
    // notice to the skipper.
    skipper_ = new TMarkerRowSkipper(grid, [grid](int row) {
        const QString marker = grid->text(row, 1);
        return marker == flatbilling::kHeading || marker == flatbilling::kText;
    });
}

void TFrFEMerac5::showRows(const std::vector<std::array<QString, 5>>& rows)
{
    TMeterGrid* grid = TabVyuctovanie;
    {
        // Listeners to the grid and its selection get no signals from half-filled rows. The item
        // model is not blocked, so the view still follows the change of rows.
        const QSignalBlocker quiet(grid);
        const QSignalBlocker quietSelection(grid->selectionModel());
        // Spans must go first: if row 3 was a heading before and is a price row now, it would
        // otherwise still cover all columns.
        grid->clearSpans();
        grid->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            const auto& row = rows[std::size_t(r)];
            for (int c = 0; c < 5; ++c)
                grid->setText(r, c, row[std::size_t(c)]);
            if (row[1] == flatbilling::kHeading || row[1] == flatbilling::kText)
                grid->setSpan(r, 0, 1, grid->columnCount());
        }
        grid->selectionModel()->clearSelection();
        // Clearing the selection leaves the current cell in place, so it is dropped separately;
        // NoUpdate keeps this from selecting anything.
        grid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // With the selection signals blocked the view was not told to repaint, so it is asked here.
    grid->viewport()->update();
}

int TFrFEMerac5::lastForcedRow() const { return skipper_->lastForced(); }
