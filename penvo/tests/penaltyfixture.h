/*
 * Builds in memory the data the penalty tests calculate on, and can hold the clock at a chosen
 * day. Association keeps the lists side by side, and addOwner() adds an owner and an account
 * together, so one index serves for both. Payments and rules are added on top with pay() and
 * addRule().
 */
#pragma once
// A small association for the penalty tests: owners with their payment
// accounts, billings, the two text sets and the penalty settings.
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "penvo/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <QDateTime>
#include <memory>

namespace penvotest {

inline double d(int year, int month, int day) { return fixtures::day(year, month, day); }

// The purposes the tests give payments.
inline const QString kAdvance = QStringLiteral("Platba podľa predpisu");
inline const QString kOther = QStringLiteral("Platba");
inline const QString kSettlement = QStringLiteral("Vyrovnanie vyúčtovania");
inline const QString kUnrelated = QStringLiteral("Dar");

struct Association {
    NajomnikList owners;
    PlatbaList accounts;
    PredpisList prescriptions;
    PredpisList billings;
    TYpx ypx;
    TPlText paymentTexts;
    TPlText penaltyTexts;
    TPoplatkyOmesk settings;
    TOmeskList cases;

    explicit Association(int year = 2023)
    {
        ypx.rok = year;
        // A payment's purpose is compared with these texts, so the slots matter: 0, 1 and 3 are
        // filled here, and kUnrelated is in none of them.
        penaltyTexts[0] = kAdvance;
        penaltyTexts[1] = kOther;
        penaltyTexts[3] = kSettlement;
    }

    // An owner with the same prescribed amount every month; -1.0 leaves a
    // date out.
    int addOwner(double monthly = 100.0, double movedIn = -1.0, double movedOut = -1.0)
    {
        const int index = owners.Count();
        // Numbers follow the index: the first owner is 100101, the second 100102, each with the
        // order number 1.
        Najomnik& owner = fixtures::addOwner(owners, uint32_t(100101 + index), 1);
        owner.prihlasenyOd = movedIn;
        owner.odhlasenyK = movedOut;
        Platba& account = fixtures::addAccount(accounts, owner.id);
        for (auto& m : account.mesiace)
            m.predpis = monthly;
        // Read after the account was added, so it points at the owner's own account, the last in
        // the list.
        owner.pozicia = accounts.Count() - 1;
        return index;
    }

    void pay(int owner, double date, double amount, const QString& purpose = kAdvance)
    {
        // The owner index is used for the account list, which holds as long as both grow through
        // addOwner().
        Platba& account = *accounts.Items(owner);
        account.platby.push_back(PlatbaLine{tdate::monthOf(date), date, amount, purpose});
        // The stored count has to follow the vector, since the account carries both.
        account.pocetPlatieb = int32_t(account.platby.size());
    }

    void addRule(int typPlatby, int den, double hodnota, int rateMode = 0, int intenzita = 0)
    {
        TDefOmesk rule;
        rule.Intenzita = intenzita;
        rule.Den = den;
        rule.Hodnota = hodnota;
        rule.TypVypoctu = rateMode;
        rule.TypPlatby = typPlatby;
        settings.AddDefNastavenie(rule);
    }
};

// Fixes "today" for one test and releases it afterwards.
class FixedToday {
public:
    explicit FixedToday(double day)
    {
        // Mid-morning rather than midnight, so the day has a time part as a real clock would give.
        ypxclock::setFixed(QDateTime(tdate::toQDate(day), QTime(10, 30)));
    }
    // Resetting in the destructor frees the clock even when a failed assertion leaves the test
    // early.
    ~FixedToday() { ypxclock::reset(); }
};

} // namespace penvotest
