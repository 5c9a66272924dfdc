// Takes the pictures of the banking window for the documentation: the login
// page, the turnovers of an account after a login at the stand-in bank, and
// the password of the protected functions. Drawn offscreen.
// Usage: vortel_screenshot FOLDER
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/orderspage.h"
#include "vortel/ui/passworddialog.h"
#include "vortel/ui/signingpage.h"
#include "vortel/ui/turnoverspage.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/fixtures/screenshot.h"

#include "common/settings/progsetup.h"
#include "mesgo/datefield.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace vortel;

namespace {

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
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-login.png")))
        return false;

    setFieldDate(window.turnoversPage()->findChild<mesgo::TDateField*>(QStringLiteral("DateFrom")), QDate::currentDate().addDays(-30));
    window.BtLoginClick();
    window.findChild<QTableWidget*>(QStringLiteral("TabUcet"))->selectRow(2);
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-turnovers.png")))
        return false;

    // The orders of the first account, one marked, then its signing.
    window.menuItemClick(1);
    window.FrPrikazEB1BtObnovClick();
    window.ordersPage()->grid()->selectRow(1);
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-orders.png")))
        return false;
    window.FrPrikazEB1SpeedButton2Click();
    window.signingPage()->findChild<QLineEdit*>(QStringLiteral("CERTIF"))->setText(QStringLiteral("AB12CD"));
    if (!fixtures::saveWindow(window, dir, QStringLiteral("banking-signing.png")))
        return false;

    TFPasswd password(QStringLiteral("spravca"), QString());
    password.findChild<QLineEdit*>(QStringLiteral("EName"))->setText(QStringLiteral("spravca"));
    password.findChild<QLineEdit*>(QStringLiteral("EPasswd"))->setText(QStringLiteral("heslo"));
    return fixtures::saveWindow(password, dir, QStringLiteral("banking-password.png"));
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime::currentDateTime(),
                                    [](const QStringList& arguments) { return draw(arguments[0]); });
}
