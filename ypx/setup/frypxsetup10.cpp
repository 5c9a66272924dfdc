/*
 * Edits the main and the second currency, the conversion rate, the dual display and the request to
 * convert stored amounts. The two currency boxes are tied: a pick in one sets the other to the
 * opposite currency, then offerConversion() weighs the new main currency against storedMain_, the
 * one last loaded. The page converts nothing itself; store() only passes the request on as a flag.
 */
#include "ypx/setup/frypxsetup10.h"

#include "ypx/setup/setupapply.h"
#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include "mesgo/numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup10::TFrYPXSetup10(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup101"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Konverzia SKK/EUR"), this));
    auto* grid = new QGridLayout;
    const QStringList currencies{QStringLiteral("SKK"), QStringLiteral("EUR")};
    mainM_ = combo(QStringLiteral("mainM"), currencies, this);
    dualM_ = combo(QStringLiteral("dualM"), currencies, this);
    row(grid, 0, QStringLiteral("Hlavná mena"), mainM_);
    row(grid, 1, QStringLiteral("Druhá mena"), dualM_);
    kurz_ = numberField(QStringLiteral("skkeurKurz"), QStringLiteral("Konverzný kurz"), setupvalues::kRateLimits, this);
    kurz_->setPattern(QStringLiteral("0.0000"));
    row(grid, 2, QStringLiteral("Konverzný kurz 1 EUR  = "), kurz_);
    grid->addWidget(caption(QStringLiteral("SKK"), this), 2, 2);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    useDual_ = check(QStringLiteral("useDual"), QStringLiteral("Používať duálne zobrazenie cien"), this);
    layout->addWidget(useDual_);
    cbKonverzia_ = check(QStringLiteral("cbKonverzia"),
                         QStringLiteral("Vykonať konverzný prepočet  všetkých súm v databáze"), this);
    layout->addWidget(cbKonverzia_);
    QLabel* warning = caption(QStringLiteral("Zaškrtnutie tejto možnosti spôsobí prepočet súm položiek predpisu, "
                                             "zapísaných platieb, súm v peňažnom denníku (pre verziu programu ktoré "
                                             "ho obsahujú) a pod. podľa konverzného kurzu z pôvodnej hlavnej meny "
                                             "programu na novú hlavnú menu (z SKK na Eur alebo opačne). Pred "
                                             "spustením konverzného prepočtu si zálohujte pôvodný súbor."),
                              this);
    warning->setWordWrap(true);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    layout->addWidget(warning);
    layout->addStretch();

    // The activated signal comes from a choice by the user, not from setCurrentIndex(). The two
    // handlers can thus set each other's box without calling one another in a circle, and load()
    // starts neither of them.
    connect(mainM_, &QComboBox::activated, this, [this]() { mainMChange(); });
    connect(dualM_, &QComboBox::activated, this, [this]() { dualMChange(); });
    reportChangesOf(this);
}

// Enabled and ticked are set together, so each pick of a currency sets the tick anew: a tick the
// user removed returns if the conversion is still offered after the next pick.
void TFrYPXSetup10::offerConversion()
{
    const bool offered = conversionOffered(storedMain_, mainM_->currentIndex());
    cbKonverzia_->setEnabled(offered);
    cbKonverzia_->setChecked(offered);
}

void TFrYPXSetup10::mainMChange()
{
    // Index 0 (SKK) puts EUR in the other box and index 1 puts SKK there, so a pick leaves the two
    // different.
    dualM_->setCurrentIndex(mainM_->currentIndex() == 0 ? 1 : 0);
    offerConversion();
    Q_EMIT changed();
}

void TFrYPXSetup10::dualMChange()
{
    mainM_->setCurrentIndex(dualM_->currentIndex() == 0 ? 1 : 0);
    offerConversion();
    Q_EMIT changed();
}

void TFrYPXSetup10::load(const TYpxSetupValues& v)
{
    storedMain_ = v.hlavnaMena;
    useDual_->setChecked(v.dualne);
    // A stored value other than 0 or 1 selects nothing (-1), while storedMain_ keeps the value as
    // loaded.
    mainM_->setCurrentIndex(v.hlavnaMena >= 0 && v.hlavnaMena < 2 ? v.hlavnaMena : -1);
    dualM_->setCurrentIndex(v.druhaMena >= 0 && v.druhaMena < 2 ? v.druhaMena : -1);
    kurz_->setText(v.kurz);
    // Right after loading the shown main currency is the stored one, so there is nothing to
    // convert until a pick is made.
    cbKonverzia_->setChecked(false);
    cbKonverzia_->setEnabled(false);
}

void TFrYPXSetup10::store(TYpxSetupValues& v) const
{
    v.dualne = useDual_->isChecked();
    v.hlavnaMena = mainM_->currentIndex();
    v.druhaMena = dualM_->currentIndex();
    v.kurz = kurz_->text();
    // A tick counts only while the box is enabled, that is, while the conversion is on offer.
    v.konverzia = cbKonverzia_->isChecked() && cbKonverzia_->isEnabled();
}

QList<mesgo::TTypedField*> TFrYPXSetup10::typedFields() const
{
    return {kurz_};
}
