/*
 * Builds the pages of a wizard that gathers the basic data for a new association file and switches
 * between them. Five panels lie in the same grid cell, and all are hidden when the constructor
 * ends, so hideSteps() followed by showStep() is needed before any question appears. The class
 * neither tracks the current step nor checks the answers: whoever drives the wizard decides on the
 * order. The stepText label below the panels stays at "krok" until it is set from outside these
 * methods.
 */
#include "ypx/owners/frnewnajsprievodca.h"

#include "ypx/owners/ownerwidgets.h"

#include "mesgo/filetextfield.h"
#include "mesgo/maskedfield.h"
#include "mesgo/numberfield.h"
#include "ypx/owners/ownerfigures.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel* wrapped(QWidget* parent, const QString& text, bool bold = false)
{
    QLabel* l = ownerui::label(parent, text, bold);
    l->setWordWrap(true);
    return l;
}

// Hands back two things: the panel as the result, and its layout through body, with the bold
// heading already in its first row. The layout belongs to the panel, so the caller only adds to it
// and never deletes it.
QWidget* stepPanel(QWidget* parent, const QString& name, const QString& heading, QVBoxLayout*& body)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    body = new QVBoxLayout(panel);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(wrapped(panel, heading, true));
    return panel;
}

// In a Qt input mask, 9 demands a digit and the part after the semicolon is the character shown
// for an empty place. Typing 911 thus leaves "911__", which the mask does not accept as complete.
QLineEdit* pscEdit(QWidget* parent, const QString& name)
{
    QLineEdit* e = ownerui::edit(parent, name, 5);
    // Five digits or none: with optional places "911" passed for a
    // postcode and was stored as 00000.
    e->setInputMask(QStringLiteral("99999;_"));
    mesgo::holdMask(e, QStringLiteral("PSČ"), kPartlyTypedPsc);
    return e;
}

// Street, postcode and town in a box; the edits are named by `prefix`
// ("NEditUlica", "NMEditPSC", "NEditMesto").
void addressRows(QGroupBox* box, const QString& prefix, QLineEdit*& ulica, QLineEdit*& psc, QLineEdit*& mesto)
{
    using namespace ownerui;
    auto* form = new QFormLayout(box);
    ulica = edit(box, prefix + QStringLiteral("EditUlica"));
    psc = pscEdit(box, prefix + QStringLiteral("MEditPSC"));
    mesto = edit(box, prefix + QStringLiteral("EditMesto"));
    holdText(ulica, QStringLiteral("Ulica"));
    holdText(mesto, QStringLiteral("Mesto"));
    form->addRow(label(box, QStringLiteral("Ulica:")), ulica);
    form->addRow(label(box, QStringLiteral("PSČ:")), psc);
    form->addRow(label(box, QStringLiteral("Mesto:")), mesto);
}

} // namespace

TFrNewNajSprievodca::TFrNewNajSprievodca(QWidget* parent) : QWidget(parent)
{
    using namespace ownerui;
    setObjectName(QStringLiteral("FrNewNajSprievodca1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = wrapped(this, QStringLiteral("Víta Vás sprievodca vytvorením nového súboru"), true);
    // font() gives a copy that already carries the bold style, so only the size changes and the
    // result must be set back. A heading of 10 points becomes 14.
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    layout->addWidget(heading);
    layout->addWidget(wrapped(
        this, QStringLiteral("Sprievodca Vás v niekoľkých jednoduchých krokoch prevedie procesom vytvorenia "
                             "nového súboru pre poločenstvo vlastníkov.  Zadajte prosím alebo odpovedajte na "
                             "nasledujúce otázky. Po ukončení sprievodcu môžete začať s vkladaním údajov o "
                             "vlastníkoch do zoznamu.")));

    // The five panels share one place.
    auto* steps = new QWidget(this);
    auto* stack = new QGridLayout(steps);
    stack->setContentsMargins(0, 8, 0, 0);
    // Each stepPanel() call points this at the new panel's layout, so everything for one step must
    // be added before the next step is created, or it would land in the wrong panel.
    QVBoxLayout* body = nullptr;

    St1 = stepPanel(steps, QStringLiteral("St1"),
                    QStringLiteral("1. Vložte prosím názov spoločenstva vlastníkov bytov."), body);
    ypxName = edit(St1, QStringLiteral("ypxName"));
    holdText(ypxName, QStringLiteral("Názov spoločenstva"));
    body->addWidget(ypxName);
    body->addStretch(1);

    St2 = stepPanel(steps, QStringLiteral("St2"),
                    QStringLiteral("2. Je adresa vlastníkov a adresa spoločenstva rovnaká?"), body);
    auto* yes = new QHBoxLayout;
    // A check box does not wrap its text, so it carries only the short answer, and the rest of the
    // sentence stands in a wrapping label beside it. Clicking that label does not toggle the box.
    adrSel = new QCheckBox(QStringLiteral("Áno, "), St2);
    adrSel->setObjectName(QStringLiteral("adrSel"));
    yes->addWidget(adrSel);
    yes->addWidget(wrapped(St2, QStringLiteral("adresa spoločenstva a vlastníkov je rovnaká.")), 1);
    body->addLayout(yes);
    auto* no = new QHBoxLayout;
    no->addWidget(label(St2, QStringLiteral("Nie,")), 0, Qt::AlignTop);
    no->addWidget(wrapped(St2, QStringLiteral("adresy sú rôzdne. Nezaškrtnem preto žiadnu voľbu a zadám  obe "
                                              "adresy samostatne.")),
                  1);
    body->addLayout(no);
    body->addStretch(1);

    St3 = stepPanel(steps, QStringLiteral("St3"), QStringLiteral("3. Zadajte prosím nasledujúce údaje:"), body);
    auto* addresses = new QHBoxLayout;
    auto* owners = new QGroupBox(QStringLiteral("Adresa vlastníkov"), St3);
    // The pointers are passed by reference, so this call is what sets NEditUlica, NMEditPSC and
    // NEditMesto; they must not be used before it.
    addressRows(owners, QStringLiteral("N"), NEditUlica, NMEditPSC, NEditMesto);
    addresses->addWidget(owners, 1);
    // Kept in a member, unlike the owners' box, so that it can be reached after construction.
    // Ticking adrSel does not change it by itself, as the constructor connects nothing between the
    // two.
    adrSpol = new QGroupBox(QStringLiteral("Adresa spoločenstva"), St3);
    adrSpol->setObjectName(QStringLiteral("adrSpol"));
    addressRows(adrSpol, QStringLiteral("S"), SEditUlica, SMEditPSC, SEditMesto);
    addresses->addWidget(adrSpol, 1);
    body->addLayout(addresses);
    body->addStretch(1);

    St4 = stepPanel(steps, QStringLiteral("St4"), QStringLiteral("4. Pre ktorí rok majú byť dáta platné?"), body);
    auto* year = new QHBoxLayout;
    year->addWidget(label(St4, QStringLiteral("Rok platnosti údajov bude:")));
    Edit1 = ownerfigures::field(St4, QStringLiteral("Edit1"), QStringLiteral("Rok platnosti údajov"),
                                numinput::dataYear());
    year->addWidget(Edit1);
    year->addStretch(1);
    body->addLayout(year);
    body->addStretch(1);

    StFinal = stepPanel(steps, QStringLiteral("StFinal"), QStringLiteral("Zadávanie údajov dokončené"), body);
    body->addWidget(wrapped(StFinal, QStringLiteral(
        "Práve ste úspešne zadali minimálne množstvo potrebných údajov pre vytvorenie nového súboru. Ostatné "
        "údaje môžete doplniť neskôr cez menu programu \"Nastavenie->Parametre spoločenstva\".")));
    body->addWidget(wrapped(StFinal, QStringLiteral(
        "Teraz môžete pokračovať zapísaním údajov o vlastníkoch kliknutím na tlačidlo \"Pokračovať\". POZOR !!! "
        "Súbor bude možné uložiť až po zapísaní aspoň jedného vlastníka.")));
    body->addStretch(1);

    // Sharing cell 0,0 makes each step appear in the same place. The explicit hide() is needed
    // because child widgets otherwise become visible together with their parent, and all five
    // panels would then be drawn over each other.
    for (QWidget* panel : {St1, St2, St3, St4, StFinal}) {
        stack->addWidget(panel, 0, 0);
        panel->hide();
    }
    // The panels take all the spare height, which keeps the step text at the bottom edge however
    // tall the current step is.
    layout->addWidget(steps, 1);

    stepText = label(this, QStringLiteral("krok"));
    stepText->setObjectName(QStringLiteral("stepText"));
    stepText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(stepText);
}

// Hides every panel instead of remembering which one was open, so it is right to call it in any
// state, also when nothing is shown.
void TFrNewNajSprievodca::hideSteps()
{
    for (QWidget* panel : {St1, St2, St3, St4, StFinal})
        panel->hide();
}

// Steps count from 1 while the array counts from 0, so step 1 shows St1 and step 5 shows StFinal
// through index 4. Values such as 0 or 6 show nothing. The panel shown before is not hidden here,
// so hideSteps() must come first or two panels overlap in the same cell.
void TFrNewNajSprievodca::showStep(int step)
{
    QWidget* const panels[] = {St1, St2, St3, St4, StFinal};
    if (step >= 1 && step <= 5)
        panels[step - 1]->show();
}
