#include "ypx/billing/frsppenale.h"

#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/previousyear.h"

#include <QGridLayout>
#include <QLabel>

TFrSpPenale::TFrSpPenale(const YpxModel& model, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrSpPenale1"));
    auto* layout = new QGridLayout(this);
    const char* const names[5] = {"Label6", "Label1", "Label7", "LVyuct", "Label2"};
    const char* const texts[5] = {"Byt", "ID číslo", "Meno", "Vypočítaná suma", "Použitá suma"};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromUtf8(texts[i]), this);
        label->setObjectName(QString::fromLatin1(names[i]));
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        layout->addWidget(label, 0, i, i >= 3 ? Qt::AlignRight : Qt::AlignLeft);
    }
    tabNaj_ = new TOwnerAmountGrid(model, 5, 3, this);
    layout->addWidget(tabNaj_, 1, 0, 1, 5);
    layout->setColumnStretch(2, 1);
}

void TFrSpPenale::clear()
{
    tabNaj_->setRowCount(0);
}

void TFrSpPenale::setRows(const std::vector<previousyear::TRiadok>& rows)
{
    if (tabNaj_->rowCount() != int(rows.size()))
        tabNaj_->fillOwners();
    for (int r = 0; r < int(rows.size()) && r < tabNaj_->rowCount(); ++r) {
        const previousyear::TRiadok& row = rows[std::size_t(r)];
        if (!row.filled)
            continue;
        tabNaj_->setCell(r, 3, row.vypocitane);
        tabNaj_->setCell(r, 4, row.pouzite);
    }
}
