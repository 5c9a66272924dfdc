/*
 * Makes the bare table that a page then styles and fills, with its captions in row 0 as cells that
 * cannot be selected.
 */
#include "vortel/ui/bankgrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vortel {

QTableWidget* bankGrid(QWidget* parent, const char* name, const QStringList& captions, int rows, int rowHeight,
                       const QSize& minimumSize)
{
    // rows has to be at least 1, because the captions go into row 0. The parent owns the grid.
    auto* grid = new QTableWidget(rows, int(captions.size()), parent);
    grid->setObjectName(QLatin1String(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setShowGrid(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumSize(minimumSize);
    for (int c = 0; c < captions.size(); ++c)
        grid->setItem(0, c, gridCell(captions[c], false));
    return grid;
}

QTableWidgetItem* gridCell(const QString& text, bool markable)
{
    auto* item = new QTableWidgetItem(text);
    // Without the selectable flag a row selection passes the cell by; enabled keeps it from being
    // greyed. The cell belongs to the caller until a table takes it.
    item->setFlags(markable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
    return item;
}

} // namespace vortel
