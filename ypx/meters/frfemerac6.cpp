/*
 * Builds a read-only grid of four columns that is selected by whole rows, and adds a second title
 * into the header of its first column. Rows are not filled here; the public grid pointer serves
 * for that.
 */
#include "ypx/meters/frfemerac6.h"

#include "ypx/meters/metergrid.h"

#include "common/ui/headerboxtitle.h"

#include <QHeaderView>
#include <QVBoxLayout>

TFrFEMerac6::TFrFEMerac6(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrFEMerac61"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    TabSpDomu = new TMeterGrid({QStringLiteral("Obdobie"), QStringLiteral("Cena"), QStringLiteral("Spotreba"),
                                QStringLiteral("Náklady")},
                               this);
    TabSpDomu->setObjectName(QStringLiteral("TabSpDomu"));
    TabSpDomu->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabSpDomu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabSpDomu->setColumnWidths({150, 70, 80, 100});
    // The period column takes the free width, while the other three keep 70, 80 and 100.
    TabSpDomu->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The billing group stands in the box at the right end of a period's cell.
    addHeaderBoxTitle(TabSpDomu->horizontalHeader(), 0, 25, QStringLiteral("FS"), QStringLiteral("LabelFS"));
    v->addWidget(TabSpDomu);
}
