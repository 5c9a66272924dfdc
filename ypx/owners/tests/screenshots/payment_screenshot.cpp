// Draws the payment dialog offscreen for the README, as it opens for an
// owner with a settlement to pay: payment_screenshot FILE.png
#include "ypx/owners/paymentdialog.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"

#include <QComboBox>

namespace {

bool draw(const QString& file)
{
    YpxModel model;
    model.ypx.rok = 2016;
    model.ypx.kod = 7;
    Najomnik& owner = fixtures::addOwner(model.NajomniciList, 512, 1);
    owner.cisloBytu = 12;
    owner.vchod = 3;
    owner.meno = QStringLiteral("Mária");
    owner.priezvisko = QStringLiteral("Kováčová");
    owner.pozicia = 0;
    owner.banka.cisloUctu = QStringLiteral("2600123456");
    owner.banka.kodBanky = QStringLiteral("1100");
    // Owner, account and billing share the id 512, which ties them together; a new id has to be
    // changed in all three.
    Platba& account = fixtures::addAccount(model.PlatbyList, 512);
    for (auto& month : account.mesiace)
        month = {fixtures::day(2016, 1, 1), 86.4};
    // January and February are paid at the full monthly 86.40; with the clock at 14 March, March
    // is still open.
    account.setPlatby({fixtures::paymentRow(1, fixtures::day(2016, 1, 12), 86.4, model.plText[0]),
                       fixtures::paymentRow(2, fixtures::day(2016, 2, 11), 86.4, model.plText[0])});
    auto billing = std::make_unique<Predpis>();
    billing->id = 512;
    billing->idPor = 1;
    billing->datum = -2015.0;
    // Negative for an amount owed: 124.35 is left to pay.
    billing->zostatok = -124.35;
    // The list takes over the record and billing is null afterwards, so its fields are set before
    // this.
    model.VyuctovaniaList.Add(std::move(billing));

    fixtures::FakeMainForm main(model);
    main.selectOwner(0);
    TPlatby dialog(main);
    // Zero stands for no given day: the dialog then proposes the clock's day, 14.3.2016 here.
    dialog.setDateValue(0.0);
    dialog.show();
    // findChild goes by object name and returns null if none matches, so the name here must follow
    // the dialog's.
    dialog.findChild<QComboBox*>(QStringLiteral("Komentar"))->setCurrentText(model.plText[3]);
    dialog.adjustSize();
    return fixtures::saveWindow(dialog, file);
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2016, 3, 14), QTime(10, 0)),
                                    [](const QStringList& files) { return draw(files[0]); });
}
