/*
 * Builds a form for four payment texts and one check box, and copies them to and from
 * TYpxSetupValues. The texts occupy entries 0, 1, 2 and 10 of platby; TFrYPXSetup5 loads and
 * stores entries 3 to 9 of the same array, so the two pages must keep to their own indices. The
 * check box is disabled, so load sets its state and store passes it on.
 */
#include "ypx/setup/frypxsetup4.h"

#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup4::TFrYPXSetup4(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup41"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Nastavenie textu komentárov platieb"), this));
    auto* grid = new QGridLayout;
    ePlatba1_ = edit(QStringLiteral("EPlatba1"), this);
    ePlatba2_ = edit(QStringLiteral("EPlatba2"), this);
    ePlatba3_ = edit(QStringLiteral("EPlatba3"), this);
    row(grid, 0, QStringLiteral("Platba podľa predpisu záloh"), ePlatba1_);
    row(grid, 1, QStringLiteral("Použiť preplatok ako platbu"), ePlatba2_);
    row(grid, 2, QStringLiteral("Použi ako platbu zvyšok po vyrovnaní vyúčtovania (k3)"), ePlatba3_);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    layout->addWidget(heading(QStringLiteral("Text 13-tej evidenčnej platby"), this));
    auto* thirteenth = new QGridLayout;
    e13Platba_ = edit(QStringLiteral("E13Platba"), this);
    row(thirteenth, 0, QStringLiteral("Text"), e13Platba_);
    thirteenth->setColumnStretch(1, 1);
    layout->addLayout(thirteenth);
    // Runs after both grids are filled, because the list copies the pointers and needs all four
    // fields created.
    for (QLineEdit* e : {ePlatba1_, ePlatba2_, ePlatba3_, e13Platba_})
        showOnly(e);

    layout->addWidget(heading(QStringLiteral("Zapisovanie platieb vlastníkov"), this));
    plSynAdd_ = check(QStringLiteral("plSynAdd"),
                      QStringLiteral("Platby zapisovať len cez peňažný denník (priama úprava blokovaná)"), this);
    // Unchecked until load brings the stored state; setChecked still works on a disabled box, so
    // the page displays the setting without letting the user click it.
    plSynAdd_->setChecked(false);
    plSynAdd_->setEnabled(false);
    layout->addWidget(plSynAdd_);

    layout->addWidget(heading(QStringLiteral("Komentáre pre vyúčtovanie"), this));
    layout->addWidget(caption(QStringLiteral("Ako sa zaúčtuje vyššia platba ako je nedoplatok vyúčtovania?"), this));
    // The (k3) here refers to the caption of ePlatba3_ above, so the mark must stay the same in
    // both texts.
    layout->addWidget(note(QStringLiteral("Ak je platba na vyrovnanie nedoplatku vyššia ako je skutočná hodnota "
                                          "nedoplatku, tak sa platba zaúčtuje nasledovne:\n"
                                          "- Suma nedoplatku sa vyrovná\n"
                                          "- Suma prevyšujúca hodnotu nedoplatku sa započíta ako platba označená "
                                          "textom v riadku (k3)"),
                           this));
    layout->addStretch();
    reportChangesOf(this);
}

void TFrYPXSetup4::load(const TYpxSetupValues& v)
{
    plSynAdd_->setChecked(v.platbyCezDennik);
    ePlatba1_->setText(v.platby[0]);
    ePlatba2_->setText(v.platby[1]);
    ePlatba3_->setText(v.platby[2]);
    // Entry 10, not 3: the entries between belong to the billing comments of TFrYPXSetup5.
    e13Platba_->setText(v.platby[10]);
}

// Writes only this page's entries and leaves the rest of v as it was, so several pages can store
// into one object in turn. Without an earlier load it would write the constructor's unchecked
// state over the journal setting.
void TFrYPXSetup4::store(TYpxSetupValues& v) const
{
    v.platbyCezDennik = plSynAdd_->isChecked();
    v.platby[0] = ePlatba1_->text();
    v.platby[1] = ePlatba2_->text();
    v.platby[2] = ePlatba3_->text();
    v.platby[10] = e13Platba_->text();
}
