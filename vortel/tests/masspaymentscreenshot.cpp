// Takes the pictures of the offline list page and the mass-payment page for
// the documentation: five refunds waiting in the list, then the same five
// sent to the stand-in bank and confirmed with the code calculator. Drawn
// offscreen.
// Usage: vortel_masspayment_screenshot FOLDER
#include "vortel/offlinelistfile.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistpage.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/fixtures/screenshot.h"

#include "common/settings/progsetup.h"
#include "mesgo/datefield.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace vortel;

namespace {

TPlatbaData refund(const char* klient, const char* vs, float amount, const char* account, const char* bank)
{
    // Client names and the note carry Slovak letters and need UTF-8; the digit strings are plain
    // ASCII, so Latin-1 is enough. The document number follows the variable symbol: "2026101"
    // gives "PD-2026101".
    TPlatbaData o;
    o.Klient = QString::fromUtf8(klient);
    o.Suma = amount;
    o.Mena = QStringLiteral("EUR");
    o.Predcislo = QString();
    o.Cislo = QLatin1String(account);
    o.KodBanky = QLatin1String(bank);
    o.KS = QStringLiteral("0558");
    o.VS = QLatin1String(vs);
    o.Poznamka = QStringLiteral("Preplatok z vyúčtovania 2026");
    o.Doklad = QStringLiteral("PD-") + QLatin1String(vs);
    o.DatumValuty = QStringLiteral("15.1.2027");
    return o;
}

// Returns false at the first step that fails, so a true result means both pictures were saved.
bool draw(const QString& folder)
{
    // The folder, bank and mass-payment part are declared before the window, so they are destroyed
    // after it and outlive its use of them.
    const QDir dir(folder);
    QTemporaryDir data;
    TBankStandIn bank;
    TMassPaymentStandIn mass;
    mass.attachTo(bank);
    if (!data.isValid() || !fixtures::startSampleBank(bank))
        return false;
    // The list must be on disk before the window is pointed at this folder. The amounts add up to
    // 232.85 EUR.
    TOfflineList list;
    list.add(refund("Ján Novák, Hlavná 12, Žilina", "2026101", 45.5f, "2611223344", "0900"));
    list.add(refund("Mária Kováčová, Hlavná 12, Žilina", "2026102", 12.8f, "2000145399", "0200"));
    list.add(refund("Štefan Ďurčo, Hlavná 12, Žilina", "2026103", 103.2f, "5566778899", "1100"));
    list.add(refund("Eva Šťastná, Hlavná 14, Žilina", "2026104", 7.35f, "1234509876", "7500"));
    list.add(refund("Ľubomír Čierny, Hlavná 14, Žilina", "2026105", 64.0f, "9988776655", "0900"));
    if (!TOffLineFile(data.path()).save(list))
        return false;

    // Taken once the bank has started. Grid row 0 is the header, so selecting row 3 below
    // highlights the third refund, 2026103.
    const TBankEndpoint endpoint = fixtures::standInEndpoint(bank);
    TProgSetup setup;
    setup.dbMeno = QStringLiteral("12345678");
    setup.dbHeslo = QStringLiteral("heslo");
    TFBanking window(setup, endpoint);
    window.setOfflineFolder(data.path());
    window.resize(1000, 700);
    window.show();
    setFieldDate(window.findChild<mesgo::TDateField*>(QStringLiteral("DateFrom")), QDate::currentDate().addDays(-30));
    window.BtLoginClick();
    window.menuOfflineItemClick(0);
    window.offlinePage()->grid()->selectRow(3);
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-offline-list.png")))
        return false;

    // Sending opens the batch that the next click confirms, so the confirmation method is chosen
    // between the two. The code is filled in but never submitted, which leaves the batch
    // uncertified in the picture.
    window.FrOfflineZoz1BtObnovClick();
    window.massPaymentPage()->findChild<QComboBox*>(QStringLiteral("CertifBox"))->setCurrentIndex(1);
    window.FrHrCertif1BtObnovClick();
    window.massPaymentPage()->findChild<QLineEdit*>(QStringLiteral("CERTIF"))->setText(QStringLiteral("8F3A21"));
    window.massPaymentPage()->grid()->selectRow(2);
    return fixtures::saveWindow(window, dir, QStringLiteral("banking-mass-payment.png"));
}

} // namespace

int main(int argc, char** argv)
{
    // The lambda reads the first argument unchecked, so it must be called with the folder present.
    return fixtures::screenshotMain(argc, argv, 1, QDateTime::currentDateTime(),
                                    [](const QStringList& arguments) { return draw(arguments[0]); });
}
