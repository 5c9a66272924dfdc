// Takes the pictures of the payment pages for the documentation: a domestic
// order waiting for its EOK code, and the three steps of a foreign payment,
// the last one with the bank's summary. Drawn offscreen against the stand-in
// bank.
// Usage: vortel_payment_screenshot FOLDER
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/fixtures/screenshot.h"

#include "common/settings/progsetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace vortel;

namespace {

// Finds the child by object name and fills it by the kind of widget it is. An editable combo box
// takes the text as typed, so the text need not be in its list; a fixed one selects the first
// entry that starts with it, so "DE" is enough for a longer entry. A name that is not found, or a
// widget of another kind, is passed over silently. A fixed list without a match ends with nothing
// selected.
void set(QWidget& parent, const char* name, const QString& text)
{
    QWidget* w = parent.findChild<QWidget*>(QLatin1String(name));
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        combo->setEditText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(combo->findText(text, Qt::MatchStartsWith));
}

// Stops at the first failure and returns false; true means that all four pictures were written.
// One window serves them all, so the single login carries over from the domestic order to the
// foreign payment.
bool draw(const QString& folder)
{
    const QDir dir(folder);
    TBankStandIn bank;
    if (!fixtures::startSampleBank(bank))
        return false;
    const TBankEndpoint endpoint = fixtures::standInEndpoint(bank);
    TProgSetup setup;
    setup.dbMeno = QStringLiteral("12345678");

    setup.dbHeslo = QStringLiteral("heslo");
    TFBanking window(setup, endpoint);
    window.resize(1000, 700);
    window.show();
    // Nothing is typed on the login page: the name and the password were put into the setup before
    // the window was built on it.
    window.BtLoginClick();

    window.menuItemClick(2);
    TFrPlatba& order = *window.domesticPage();
    set(order, "Cislo", QStringLiteral("2611223344"));
    set(order, "CBBankaVyber", QStringLiteral("0900"));
    set(order, "Kod", QStringLiteral("0900"));
    set(order, "CBKonstSvyber", QStringLiteral("0308"));
    set(order, "CBKonstS", QStringLiteral("0308"));
    set(order, "VariabS", QStringLiteral("202612"));
    set(order, "Suma", QStringLiteral("1 250,50"));
    set(order, "Poznamka", QStringLiteral("Oprava strechy - faktúra č. 12/2026"));
    set(order, "CertifBox", QStringLiteral("Certifikovať s EOK"));
    // Clicked after the last field is filled and before the picture is saved, so the picture shows
    // what the page made of the whole order.
    window.FrPlatba1BtObnovClick();
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-domestic-order.png")))
        return false;

    window.menuItemClick(3);
    TFrZPlatba& foreign = *window.foreignPage();
    set(foreign, "KlMeno", QStringLiteral("Müller & Söhne GmbH"));
    set(foreign, "CisloUct", QStringLiteral("DE89 3704 0044 0532 0130 00"));
    set(foreign, "KlUlica", QStringLiteral("Hauptstraße 5"));
    set(foreign, "KlMesto", QStringLiteral("Köln"));
    set(foreign, "CBKlStat", QStringLiteral("DE"));
    set(foreign, "BnkNazov", QStringLiteral("Commerzbank AG"));
    set(foreign, "BnkBIC", QStringLiteral("COBADEFFXXX"));
    set(foreign, "BnkMesto", QStringLiteral("Frankfurt am Main"));
    set(foreign, "BnkStat", QStringLiteral("DE"));
    set(foreign, "Suma", QStringLiteral("480,00"));
    set(foreign, "Mena", QStringLiteral("EUR"));
    set(foreign, "CBPlTitul", QStringLiteral("100"));
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-foreign-step1.png")))
        return false;
    window.FrZPlatba1BtNextClick();
    set(foreign, "SpecPlatby1", QStringLiteral("Faktúra 2026-117"));
    set(foreign, "SpecPlatby2", QStringLiteral("Výťah - náhradné diely"));
    set(foreign, "OznamBanke1", QStringLiteral("Platba SEPA"));
    // set() fills only line edits and combo boxes, so the check box is ticked directly. Its name
    // must exist here: the pointer is used without a check.
    foreign.findChild<QCheckBox*>(QStringLiteral("Konfirm"))->setChecked(true);
    set(foreign, "Fax", QStringLiteral("+49 221 123456"));
    set(foreign, "KOsoba", QStringLiteral("Ján Šťastný"));
    set(foreign, "TelCislo", QStringLiteral("+421 905 123 456"));
    set(foreign, "CertifBox", QStringLiteral("Certifikovať s EOK"));
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-foreign-step2.png")))
        return false;
    // The last step is drawn as the second click leaves it, with no field filled in between.
    window.FrZPlatba1BtNextClick();
    return fixtures::saveWindow(window, dir, QStringLiteral("banking-foreign-certification.png"));
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime::currentDateTime(),
                                    [](const QStringList& arguments) { return draw(arguments[0]); });
}
