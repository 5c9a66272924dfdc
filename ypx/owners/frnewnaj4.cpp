/*
 * Builds the page with a flat's areas, its ownership share and its two water meters, and displays
 * the share's unit and total on request. The page keeps no data of its own: the public widgets are
 * both its input and its output. Use affects just the object name and the visibility of the meter
 * box, so all the widgets exist in both uses and their pointers can be used in either. Until
 * showShares() is called, the total reads "0.000" whatever the real sum is.
 */
#include "ypx/owners/frnewnaj4.h"

#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "mesgo/filetextfield.h"
#include "mesgo/numberfield.h"
#include "ypx/owners/ownerfigures.h"
#include "ypx/owners/ownerwidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The field starts with today's date as given by ypxclock, so a date nobody touched still holds a
// value. A reader of the field cannot tell it from one chosen on purpose.
mesgo::TDateField* datePicker(QWidget* parent, const QString& name)
{
    auto* d = new mesgo::TDateField(parent);
    d->setObjectName(name);
    d->setValue(ypxclock::today());
    return d;
}
} // namespace

TFrNewNaj4::TFrNewNaj4(Use use, QWidget* parent) : QWidget(parent)
{
    using namespace ownerui;
    setObjectName(use == Use::Editor ? QStringLiteral("FrNewNaj41") : QStringLiteral("FrNewNaj4"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* byt = new QGroupBox(QStringLiteral("Údaje o byte"), this);
    auto* f1 = new QFormLayout(byt);
    EditCP = ownerfigures::field(byt, QStringLiteral("EditCP"), QStringLiteral("Celková plocha (CP)"),
                                 ownerfigures::area());
    EditUP = ownerfigures::field(byt, QStringLiteral("EditUP"), QStringLiteral("Úžitková plocha (UP)"),
                                 ownerfigures::area());
    f1->addRow(label(byt, QStringLiteral("Celková plocha (CP)")), EditCP);
    f1->addRow(label(byt, QStringLiteral("Úžitková plocha (UP)")), EditUP);
    layout->addWidget(byt);

    auto* ine = new QGroupBox(QStringLiteral("Iné údaje"), this);
    auto* g = new QGridLayout(ine);
    EditVlPodiel = ownerfigures::field(ine, QStringLiteral("EditVlPodiel"), QStringLiteral("Vlastnícky podiel (VP)"),
                                       ownerfigures::share());
    cbPodielMJ = listCombo(ine, QStringLiteral("cbPodielMJ"), {QStringLiteral("%"), QStringLiteral("podiel")});
    // Display only: the user cannot change the unit here, while showShares() still can, since
    // disabling a combo box does not stop setCurrentIndex().
    cbPodielMJ->setEnabled(false);
    Label5 = label(ine, QStringLiteral("0.000"));
    Label5->setObjectName(QStringLiteral("Label5"));
    g->addWidget(label(ine, QStringLiteral("Vlastnícky podiel (VP)")), 0, 0);
    g->addWidget(EditVlPodiel, 0, 1);
    g->addWidget(cbPodielMJ, 0, 2);
    g->addWidget(label(ine, QStringLiteral("Spolu - VP")), 1, 0);
    g->addWidget(Label5, 1, 1);
    g->setColumnStretch(1, 1);
    layout->addWidget(ine);

    GBMerace = new QGroupBox(QStringLiteral("Evidencia meračov vody"), this);
    GBMerace->setObjectName(QStringLiteral("GBMerace"));
    auto* m = new QGridLayout(GBMerace);
    m->addWidget(label(GBMerace, QStringLiteral("Dátum montáže")), 0, 1);
    m->addWidget(label(GBMerace, QStringLiteral("Výrobné číslo")), 0, 2);
    m->addWidget(label(GBMerace, QStringLiteral("Počiatočný stav")), 0, 3);
    DTMeracSV = datePicker(GBMerace, QStringLiteral("DTMeracSV"));
    EditVStudena = edit(GBMerace, QStringLiteral("EditVStudena"));
    EPociatokSV = ownerfigures::field(GBMerace, QStringLiteral("EPociatokSV"),
                                      QStringLiteral("Počiatočný stav - studená voda"), ownerfigures::meterStart());
    DTMeracTUV = datePicker(GBMerace, QStringLiteral("DTMeracTUV"));
    EditVTepla = edit(GBMerace, QStringLiteral("EditVTepla"));
    EPociatokTUV = ownerfigures::field(GBMerace, QStringLiteral("EPociatokTUV"),
                                       QStringLiteral("Počiatočný stav - teplá voda"), ownerfigures::meterStart());
    // The serial numbers are texts of the meters' readings.
    holdText(EditVStudena, QStringLiteral("Výrobné číslo - studená voda"));
    holdText(EditVTepla, QStringLiteral("Výrobné číslo - teplá voda"));
    m->addWidget(label(GBMerace, QStringLiteral("Studená voda")), 1, 0);
    m->addWidget(DTMeracSV, 1, 1);
    m->addWidget(EditVStudena, 1, 2);
    m->addWidget(EPociatokSV, 1, 3);
    m->addWidget(label(GBMerace, QStringLiteral("Teplá voda")), 2, 0);
    m->addWidget(DTMeracTUV, 2, 1);
    m->addWidget(EditVTepla, 2, 2);
    m->addWidget(EPociatokTUV, 2, 3);
    m->setColumnStretch(2, 1);
    layout->addWidget(GBMerace);
    // The box is hidden, not left out, so in the editor the meter fields still exist with their
    // initial values, including today's dates.
    GBMerace->setVisible(use == Use::Wizard);
    layout->addStretch(1);
}

// Only 1 selects "podiel"; any other value falls back to "%", so both 0 and 7 give index 0 and the
// combo box is never left without a unit. The total is shown as passed in: it is not recalculated
// when EditVlPodiel is edited, so the caller has to call this again with a new sum.
void TFrNewNaj4::showShares(int podielMJ, double sumaVP)
{
    cbPodielMJ->setCurrentIndex(podielMJ == 1 ? 1 : 0);
    Label5->setText(numfmt::formatFloat(QStringLiteral("0.000"), sumaVP));
}
