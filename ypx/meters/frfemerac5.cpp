#include "ypx/meters/frfemerac5.h"

#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergriddelegates.h"

#include <QHeaderView>
#include <QVBoxLayout>

TFrFEMerac5::TFrFEMerac5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrFEMerac51"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    TabVyuctovanie = new TMeterGrid({QStringLiteral("Výr. číslo"), QStringLiteral("MJ"), QStringLiteral("Cena za MJ"),
                                     QStringLiteral("Spotreba"), QStringLiteral("Náklady")},
                                    this);
    TabVyuctovanie->setObjectName(QStringLiteral("TabVyuctovanie"));
    TabVyuctovanie->setItemDelegate(new TFlatBillingDelegate(TabVyuctovanie));
    TabVyuctovanie->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabVyuctovanie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabVyuctovanie->setColumnWidths({260, 40, 90, 90, 90});
    TabVyuctovanie->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(TabVyuctovanie);
}
