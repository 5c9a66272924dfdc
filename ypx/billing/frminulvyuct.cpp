#include "ypx/billing/frminulvyuct.h"

#include "common/text/numfmt.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/previousyear.h"

#include <QGridLayout>
#include <QMenu>

TFrMinulVyuct::TFrMinulVyuct(const YpxModel& model, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrMinulVyuct1"));
    auto* layout = new QGridLayout(this);
    tabNaj_ = new TOwnerAmountGrid(model, 6, 5, this);
    // The column captions stand in the grid's header, so they stay over
    // their columns at any width.
    tabNaj_->setCaptions({QStringLiteral("Byt"), QStringLiteral("ID číslo"), QStringLiteral("Meno"),
                                        QStringLiteral("Vyúčtovanie"), QStringLiteral("Vyrovnanie"),
                                        QStringLiteral("Rozdiel")});
    // A result is an overpayment or an arrear, a settlement a payment or a
    // refund; an empty cell counts as 0.
    const numinput::Limits amount = decimalCell(2, true);
    tabNaj_->setNumberColumn(3, {QStringLiteral("Vyúčtovanie"), amount, {}});
    tabNaj_->setNumberColumn(4, {QStringLiteral("Vyrovnanie"), amount, {}});
    layout->addWidget(tabNaj_, 0, 0);
    popup_ = new QMenu(this);
    QAction* update = popup_->addAction(QStringLiteral("Aktualizovať podľa tabuľky platieb"));
    update->setObjectName(QStringLiteral("Aktualizovapodatabukyplatieb1"));
    mesgo::command(this, update, &QAction::triggered, [this]() { Aktualizovapodatabukyplatieb1Click(); });
    tabNaj_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabNaj_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(tabNaj_->viewport()->mapToGlobal(at)); });
    mesgo::whenLeft(this, tabNaj_, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        if (item->column() == 3 || item->column() == 4)
            sumRow(item->row());
    });
}

void TFrMinulVyuct::clear()
{
    tabNaj_->setRowCount(0);
}

void TFrMinulVyuct::sumRow(int row)
{
    // The cells were taken through their columns' reading; one that holds
    // no amount yet adds nothing to the row's sum shown.
    const double sum = tabNaj_->amount(row, 3).value_or(0.0) + tabNaj_->amount(row, 4).value_or(0.0);
    const QSignalBlocker block(tabNaj_);
    // The row's total follows a cell taken by a click on a command in
    // sight of the person: the click stops with it.
    mesgo::showDerived(tabNaj_, [this, row] { return tabNaj_->cell(row, 5); },
                       [this, row, sum] { tabNaj_->setCell(row, 5, previousyear::amountCell(sum)); });
    tabNaj_->viewport()->update();
}

void TFrMinulVyuct::setRows(const std::vector<previousyear::TRiadok>& rows)
{
    const QSignalBlocker block(tabNaj_);
    if (tabNaj_->rowCount() != int(rows.size()))
        tabNaj_->fillOwners();
    for (int r = 0; r < int(rows.size()) && r < tabNaj_->rowCount(); ++r) {
        const previousyear::TRiadok& row = rows[std::size_t(r)];
        if (!row.filled)
            continue;
        tabNaj_->setCell(r, 3, row.vysledok);
        tabNaj_->setCell(r, 4, row.vyrovnanie);
        tabNaj_->setCell(r, 5, row.rozdiel);
    }
}

void TFrMinulVyuct::Aktualizovapodatabukyplatieb1Click()
{
    if (!session_)
        return;
    setRows(previousyear::aktualizujPodlaPlatieb(*session_));
}
