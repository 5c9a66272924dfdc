/*
 * Holds one owner grid of five columns and fills its last two with the computed and the used
 * amount. setRows pairs its input with the grid by position alone, so the rows must come in the
 * grid's owner order.
 */
#include "ypx/billing/frsppenale.h"

#include "mesgo/numbercelldelegate.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/previousyear.h"

#include <QGridLayout>

TFrSpPenale::TFrSpPenale(const YpxModel& model, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrSpPenale1"));
    auto* layout = new QGridLayout(this);
    tabNaj_ = new TOwnerAmountGrid(model, 5, 3, this);
    tabNaj_->setCaptions({QStringLiteral("Byt"), QStringLiteral("ID číslo"), QStringLiteral("Meno"),
                                        QStringLiteral("Vypočítaná suma"), QStringLiteral("Použitá suma")});
    // An empty cell leaves the billing's fees as they are.
    tabNaj_->setNumberColumn(4, {QStringLiteral("Použitá suma"), decimalCell(2, false), {}});
    layout->addWidget(tabNaj_, 0, 0);
}

void TFrSpPenale::clear()
{
    tabNaj_->setRowCount(0);
}

void TFrSpPenale::setRows(const std::vector<previousyear::TRiadok>& rows)
{
    // Owners are loaded again when the counts differ; the loop still stops at the shorter of the
    // two.
    if (tabNaj_->rowCount() != int(rows.size()))
        tabNaj_->fillOwners();
    for (int r = 0; r < int(rows.size()) && r < tabNaj_->rowCount(); ++r) {
        const previousyear::TRiadok& row = rows[std::size_t(r)];
        // An unfilled row keeps whatever its two cells already hold.
        if (!row.filled)
            continue;
        tabNaj_->setCell(r, 3, row.vypocitane);
        tabNaj_->setCell(r, 4, row.pouzite);
    }
}
