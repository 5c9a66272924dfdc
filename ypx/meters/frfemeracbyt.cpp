/*
 * Builds the page of one medium, with a supply point choice and its buttons on top, the grid of
 * readings in the middle and the grid of consumption corrections below. The same constructor
 * serves cold and hot water: the medium number changes the object names, while layout, columns and
 * texts stay the same. The grids are left without data here.
 */
#include "ypx/meters/frfemeracbyt.h"

#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergriddelegates.h"

#include "mesgo/filetextfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Medium 1 picks the cold water name and any other number the hot water one, so 2 with "TabSV" and
// "TabTV" gives "TabTV". The names are read as Latin-1, so they must stay within it.
QString named(int medium, const char* cold, const char* hot)
{
    return QString::fromLatin1(medium == 1 ? cold : hot);
}

} // namespace

TFrFEMeracByt::TFrFEMeracByt(int medium, QWidget* parent) : QWidget(parent), medium_(medium)
{
    setObjectName(named(medium, "FrFEMerac11", "FrFEMerac21"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* omLabel = new QLabel(QStringLiteral("Odberné miesto:"), this);
    om = new QComboBox(this);
    om->setObjectName(named(medium, "omSV", "omTV"));
    om->setMinimumWidth(150);
    // The box grows with its longest entry but does not shrink below the 150 set above.
    om->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btOdberAdd = new QPushButton(QStringLiteral("Pridať"), this);
    btOdberAdd->setObjectName(named(medium, "btOdberSVAdd", "btOdberTVAdd"));
    btOdberDel = new QPushButton(QStringLiteral("Odstrániť"), this);
    btOdberDel->setObjectName(named(medium, "btOdberSVDel", "btOdberTVDel"));
    repeatDate = new QCheckBox(QStringLiteral("Opakovať dátum"), this);
    repeatDate->setObjectName(named(medium, "RepeatDateSV", "RepeatDateTV"));
    repeatDate->setChecked(true);
    btMoznosti = new QPushButton(QStringLiteral("Možnosti"), this);
    btMoznosti->setObjectName(named(medium, "BtMoznosti", "BtMoznosti2"));
    top->addWidget(omLabel);
    top->addWidget(om);
    top->addWidget(btOdberAdd);
    top->addWidget(btOdberDel);
    top->addStretch(1);
    top->addWidget(repeatDate);
    top->addWidget(btMoznosti);
    v->addLayout(top);

    noMeters = new QLabel(this);
    noMeters->setObjectName(named(medium, "Label9", "Label11"));
    // Plain text keeps characters such as < in the message from being read as markup.
    noMeters->setTextFormat(Qt::PlainText);
    noMeters->hide();
    v->addWidget(noMeters);

    tab = new TMeterGrid({QStringLiteral("P.č."), QStringLiteral("Dátum zmeny"), QStringLiteral("Výr. číslo"),
                          QStringLiteral("Stav merača"), QStringLiteral("Poznámka")},
                         this);
    tab->setObjectName(named(medium, "TabSV", "TabTV"));
    tab->setItemDelegate(new TReadingGridDelegate(TReadingGridDelegate::Flat, tab));
    mesgo::holdFileText(tab, {2});
    tab->setColumnWidths({30, 100, 110, 110, 100});
    // The serial takes the room the others leave.
    tab->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The 100 repeats the width of column 4 in the list above.
    tab->setAdaptiveColumn(4, 100, 82);
    // The number and the note are locked, which leaves the date, serial and reading open for
    // typing.
    tab->setLockedColumns({0, 4});
    // The factor 3 against the 1 of the lower part shares out the height about three to one in
    // favour of the readings.
    v->addWidget(tab, 3);

    auto* title = new QLabel(QStringLiteral("Korekcia spotreby"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);

    auto* bottom = new QHBoxLayout;
    // The columns differ from the grid above, so the numbers mean other things here: 3 is the
    // consumption and takes the free width, and only the row number is locked.
    tabDouct = new TMeterGrid({QStringLiteral("P.č."), QStringLiteral("Obdobie OD"), QStringLiteral("Obdobie DO"),
                               QStringLiteral("Spotreba"), QStringLiteral("Cena za m³")},
                              this);
    tabDouct->setObjectName(named(medium, "TabDouctSV", "TabDouctTV"));
    tabDouct->setColumnWidths({25, 90, 90, 95, 85});
    tabDouct->setAdaptiveColumn(4, 100, 82);
    tabDouct->setLockedColumns({0});
    tabDouct->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    bottom->addWidget(tabDouct, 1);
    auto* buttons = new QVBoxLayout;
    btDouctAdd = new QPushButton(QStringLiteral("Pridať"), this);
    // Cold water takes Button1 and Button2, hot water Button3 and Button4, so the names stay
    // distinct when both pages are in one window.
    btDouctAdd->setObjectName(named(medium, "Button1", "Button3"));
    btDouctDel = new QPushButton(QStringLiteral("Odstrániť"), this);
    btDouctDel->setObjectName(named(medium, "Button2", "Button4"));
    buttons->addWidget(btDouctAdd);
    buttons->addWidget(btDouctDel);
    buttons->addStretch(1);
    bottom->addLayout(buttons);
    v->addLayout(bottom, 1);
}
