// Takes the pictures of the account overview and the penalty details for
// the documentation: a small association drawn offscreen.
// Usage: penvo_screenshot OVERVIEW.png DETAILS.png
#include "penvo/penaltydetails.h"
#include "penvo/ui/omeskform.h"
#include "penvo/ui/plform.h"

#include "common/model/datafile.h"
#include "testsupport/fixtures/penaltyassociation.h"
#include "testsupport/fixtures/screenshot.h"

#include <QTableWidget>

using namespace penvotest;

namespace {

// Draws both pictures from separate associations, so the rules and arrears set up for the
// penalties can't change the overview's figures. Returns false as soon as the overview can't be
// saved, and the details are then never drawn.
bool draw(const QString& overviewFile, const QString& detailsFile)
{
    Association a;
    a.ypx.kod = 4;
    a.ypx.hlavnaMena = 1;
    const int owner = a.addOwner(85.40);
    Najomnik& o = *a.owners.Items(owner);
    o.cisloBytu = 12;
    o.meno = QStringLiteral("Ján");
    o.priezvisko = QStringLiteral("Štefánik");
    // Sharing flat 12 makes the overview list two owners for one flat number; this one's tenure
    // ends on 31 March.
    const int neighbour = a.addOwner(85.40, -1.0, d(2023, 3, 31));
    a.owners.Items(neighbour)->cisloBytu = 12;
    a.owners.Items(neighbour)->priezvisko = QStringLiteral("Ďurčová");
    a.pay(owner, d(2023, 1, 12), 85.40);
    a.pay(owner, d(2023, 2, 27), 85.40);
    // March is paid in two parts: 50.00 + 35.40 = 85.40, one full advance.
    a.pay(owner, d(2023, 3, 14), 50.00);
    a.pay(owner, d(2023, 3, 30), 35.40);
    a.pay(owner, d(2023, 4, 20), -42.10, kSettlement);
    a.pay(owner, d(2023, 5, 15), 85.40);
    // Goes straight into the account's own list instead of through pay(); accounts and owners
    // share the same index.
    a.accounts.Items(owner)->platby13.push_back(PlatbaLine{5, d(2023, 5, 31), 20.0, QStringLiteral("13-ta platba")});
    auto billing = std::make_unique<Predpis>();
    billing->id = o.id;
    billing->idPor = o.idPor;
    // The previous year is stored negated: with rok 2023 this gives -2022. The 42.10 balance below
    // is a credit, matched by the settlement of -42.10 above.
    billing->datum = 1.0 - a.ypx.rok;
    billing->zostatok = 42.10;
    a.billings.Add(std::move(billing));

    TPlForm overview;
    overview.load(owner, &a.owners, &a.accounts, &a.billings, a.ypx, a.paymentTexts);
    overview.resize(820, 600);
    if (!fixtures::saveWindow(overview, overviewFile))
        return false;

    // Penalties: the advances due on the 15th, 0.05 % a day; last year's
    // arrear due on 1 March; a discount for the spring.
    Association p;
    p.ypx.hlavnaMena = 1;
    const int late = p.addOwner(85.40);
    Najomnik& l = *p.owners.Items(late);
    l.cisloBytu = 12;
    l.meno = QStringLiteral("Ján");
    l.priezvisko = QStringLiteral("Štefánik");
    p.pay(late, d(2023, 2, 27), 85.40);
    p.pay(late, d(2023, 3, 30), 85.40);
    p.pay(late, d(2023, 4, 14), 40.00);
    // April's 40.00 leaves 45.40 unpaid; 45.40 + 85.40 = 130.80 covers that together with May.
    p.pay(late, d(2023, 5, 22), 130.80);
    p.pay(late, d(2023, 4, 3), 60.00, kSettlement);
    p.addRule(0, 15, 0.05);
    // Here the due date is a whole date cast to int, whereas the rule above takes a day of the
    // month.
    p.addRule(1, int(d(2023, 3, 1)), 0.05, 0, 1);
    auto arrear = std::make_unique<Predpis>();
    arrear->id = l.id;
    arrear->idPor = l.idPor;
    arrear->datum = 1.0 - p.ypx.rok;
    arrear->zostatok = -120.0;
    p.billings.Add(std::move(arrear));
    TNajOmesk spring;
    spring.IDcislo = int(l.id);
    spring.IDpor = int(l.idPor);
    spring.DatumOd = d(2023, 3, 1);
    spring.DatumDo = d(2023, 5, 31);
    spring.ZlavaPercento = 50;
    p.settings.AddNajNastav(spring);
    // The copy keeps the owner's IDcislo and IDpor; only the period, percentage and PlatiPre
    // differ.
    TNajOmesk exemption = spring;
    exemption.DatumOd = d(2023, 1, 1);
    exemption.DatumDo = d(2023, 12, 31);
    exemption.ZlavaPercento = 100;
    exemption.PlatiPre = 2;
    p.settings.AddNajNastav(exemption);
    // Must follow the payments, rules, arrear and discounts, and precede load(), which is handed
    // the resulting p.cases.
    penaltydetails::recomputeCases(late, &p.owners, &p.accounts, &p.prescriptions, &p.billings, p.ypx, p.cases,
                                   p.settings, p.paymentTexts, p.penaltyTexts);
    // Holds plain pointers into p, so p has to outlive it.
    TDataFile bundle;
    bundle.najomnici = &p.owners;
    bundle.platby = &p.accounts;
    bundle.predpisy = &p.prescriptions;
    bundle.vyuctovania = &p.billings;
    TOmeskForm details;
    details.load(late, bundle, p.cases, p.settings, p.ypx, p.paymentTexts, p.penaltyTexts);
    details.resize(960, 600);
    details.show();
    auto* setup = details.findChild<QTableWidget*>(QStringLiteral("TabSetup"));
    // findChild goes by object name, so renaming the table in the form breaks this selection.
    setup->setCurrentCell(0, 3);
    return fixtures::saveWindow(details, detailsFile);
}

} // namespace

int main(int argc, char** argv)
{
    // The count of 2 must cover both indexes the lambda reads.
    return fixtures::screenshotMain(argc, argv, 2, QDateTime(QDate(2023, 6, 20), QTime(10, 30)),
                                    [](const QStringList& files) { return draw(files[0], files[1]); });
}
