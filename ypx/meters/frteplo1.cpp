/*
 * Builds the heat consumption page from top to bottom: heading, period grid, then the two buttons.
 * The grid starts with no rows, and its column titles, column numbers and consumption limits come
 * from heatperiods. The constructor connects no signals; the widgets are public members for other
 * code to fill and connect.
 */
#include "ypx/meters/frteplo1.h"

#include "common/platform/fonts.h"
#include "mesgo/fieldkind.h"
#include "ypx/meters/heatgriddelegates.h"
#include "ypx/meters/heatperiodrows.h"
#include "ypx/meters/metergrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrTeplo1::TFrTeplo1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrTeplo11"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Spotreba a náklady na teplo"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonts::font(QStringLiteral("Arial"), 12, true));
    v->addWidget(Label1);

    QStringList titles;
    // The bound is inclusive, as kNaklady is the last column shown; a column added after it needs
    // a new bound here.
    for (int c = 0; c <= heatperiods::kNaklady; ++c)
        titles << heatperiods::columnTitle(c);
    TabTeplo = new TMeterGrid(titles, this);
    TabTeplo->setObjectName(QStringLiteral("TabTeplo"));
    TabTeplo->setRowCount(0);
    TabTeplo->setColumnWidths({25, 90, 90, 100});
    TabTeplo->horizontalHeader()->setSectionResizeMode(heatperiods::kNaklady, QHeaderView::Stretch);
    TabTeplo->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TabTeplo->horizontalHeader()->setFixedHeight(18);
    TabTeplo->setLockedColumns({0, heatperiods::kNaklady});
    look = new THeatPeriodDelegate(TabTeplo);
    TabTeplo->setItemDelegate(look);
    // The two dates and the consumption are the columns with a declared input kind; the first and
    // the cost column are locked above.
    mesgo::declareColumnKind(TabTeplo, heatperiods::kOd, mesgo::dateKind(heatperiods::columnTitle(heatperiods::kOd)));
    mesgo::declareColumnKind(TabTeplo, heatperiods::kDo, mesgo::dateKind(heatperiods::columnTitle(heatperiods::kDo)));
    mesgo::declareColumnKind(TabTeplo, heatperiods::kSpotreba,
                             mesgo::numberKind(heatperiods::columnTitle(heatperiods::kSpotreba),
                                               heatperiods::consumptionLimits()));
    v->addWidget(TabTeplo, 1);

    auto* buttons = new QHBoxLayout;
    BtAdd = new QPushButton(QStringLiteral("Pridať"), this);
    BtAdd->setObjectName(QStringLiteral("BtAdd"));
    BtDel = new QPushButton(QStringLiteral("Vymazať"), this);
    BtDel->setObjectName(QStringLiteral("BtDel"));
    for (QPushButton* b : {BtAdd, BtDel}) {
        // In a dialog an auto-default button can react to Enter, a key that also ends typing in a
        // cell.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);
}
