/*
 * Builds a small association in memory, with owners, payments and a late-payment rule, and can run
 * the penalty calculation on it. Owners are added in the order of the Owner enum, so that each
 * enum value is also the index into the owners and accounts.
 */
#include "testsupport/printout/paymenthouse.h"

#include "penvo/calculatepenale.h"

namespace paymenthouse {

using penvotest::d;

// The owner must already exist, because the billing is tied to him by copying his two ids. The
// date field holds the previous year as a negative number: 1 - 2023 = -2022.
void addPreviousBilling(penvotest::Association& a, int owner, double balance)
{
    auto billing = std::make_unique<Predpis>();
    billing->id = a.owners.Items(owner)->id;
    billing->idPor = a.owners.Items(owner)->idPor;
    billing->datum = 1.0 - double(a.ypx.rok);
    billing->zostatok = balance;
    a.billings.Add(std::move(billing));
}

int addMovedOut(penvotest::Association& a)
{
    const int index = a.addOwner(130.81, -1.0, d(2023, 3, 31));
    Najomnik& owner = *a.owners.Items(index);
    owner.meno = QStringLiteral("Pavol");
    owner.priezvisko = QStringLiteral("Kollár");
    owner.cisloBytu = 6;
    owner.vchod = 1;
    for (int m = 1; m <= 11; ++m)
        a.pay(index, d(2023, m, 10), 130.81);
    return index;
}

std::unique_ptr<penvotest::Association> house(bool withCases)
{
    auto a = std::make_unique<penvotest::Association>(2023);
    a->ypx.nazov = QStringLiteral("SVB Pod Hájom");
    const char* const names[][2] = {
        {"Ján", "Novák"}, {"Eva", "Malá"}, {"Peter", "Šťastný"}, {"Mária", "Kováčová"}, {"Zuzana", "Ďurčová"}};
    for (int i = 0; i < kOwnerCount; ++i) {
        // -1.0 stands for no move-in date.
        const int index = a->addOwner(100.0, i == kMovedIn ? d(2023, 4, 15) : -1.0);
        Najomnik& owner = *a->owners.Items(index);
        owner.meno = QString::fromUtf8(names[i][0]);
        owner.priezvisko = QString::fromUtf8(names[i][1]);
        owner.cisloBytu = i + 1;
        owner.vchod = i == kLastYearBilling ? 2 : 1;
    }
    for (int m = 1; m <= 12; ++m)
        a->pay(kOnTime, d(2023, m, 10), 100.0);
    for (int m = 1; m <= 3; ++m)
        a->pay(kInArrears, d(2023, m, 25), 100.0);
    // Brings this owner to 350 paid, against the 1200 prescribed for the year.
    a->pay(kInArrears, d(2023, 5, 20), 50.0);
    for (int m = 4; m <= 12; ++m)
        a->pay(kMovedIn, d(2023, m, 12), 100.0);
    // These payments go straight into the account's own list, so pocet13 must be set by hand to
    // the number of lines added.
    Platba& thirteenth = *a->accounts.Items(kThirteenthOnly);
    thirteenth.platby13.push_back(PlatbaLine{6, d(2023, 6, 30), 60.0, QStringLiteral("13-ta platba")});
    thirteenth.platby13.push_back(PlatbaLine{12, d(2023, 12, 15), 40.0, QStringLiteral("13-ta platba")});
    thirteenth.pocet13 = 2;
    for (int m = 1; m <= 12; ++m)
        a->pay(kLastYearBilling, d(2023, m, 5), 100.0);
    // Carries a payment text of its own, unlike the monthly advances; it leaves 30 of the arrear
    // of 80 open.
    a->pay(kLastYearBilling, d(2023, 2, 20), 50.0, a->paymentTexts[3]);
    addPreviousBilling(*a, kLastYearBilling, -80.0);

    a->addRule(0, 15, 0.1);
    if (withCases) {
        // Runs last, since the calculation reads the payments, billings and rule set up above.
        for (int i = 0; i < kOwnerCount; ++i)
            CalculatePenale(i, {}, &a->owners, a->ypx, &a->accounts, &a->prescriptions, &a->billings, a->cases,
                            &a->settings, a->paymentTexts, a->penaltyTexts);
    }
    return a;
}

} // namespace paymenthouse
