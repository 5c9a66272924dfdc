// Recording, correcting and deleting journal entries with the payment rows
// they post to owners' accounts: the entry's values for each book and
// direction, the checks that come before anything is stored or posted, and
// after every step the journal and the owner's account agree.
#include "kasor/journalposting.h"

#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/fixtures/records.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"

#include <gtest/gtest.h>

using namespace dennikid;
using namespace dennikskupina;
using namespace journalposting;

namespace {

struct Association : fixtures::PostingAssociation {
    // The owner's payments as the account overview adds them up.
    double paid(int owner) const
    {
        double sum = 0.0;
        for (const PlatbaLine& l : account(owner).platby)
            sum += l.suma;
        for (const PlatbaLine& l : account(owner).platby13)
            sum += l.suma;
        return sum;
    }

    // The owner's incomes as the journal holds them.
    double posted(uint32_t najID) const
    {
        double sum = 0.0;
        for (const auto& e : entries) {
            if (e->najID != najID)
                continue;
            for (const TDennikStlpec& v : e->penazne)
                if (v.platna && (v.id == kPokladnicaPrijem || v.id == kBankaPrijem || v.id == kInternyPrijem))
                    sum += v.suma;
        }
        return sum;
    }
};

EntryInput income(Kniha kniha, double suma, uint32_t najID = 101)
{
    EntryInput in;
    in.kniha = kniha;
    in.smer = Smer::Prijem;
    in.datum = tdate::encode(2024, 3, 14) + 0.5;
    in.doklad = QStringLiteral("P-7");
    in.popis = QStringLiteral("Záloha");
    in.suma = suma;
    in.ucet = kniha == Kniha::Banka ? 0 : -1;
    in.stlpce = {{QStringLiteral("Fond opráv"), suma, 2}};
    in.najID = najID;
    in.najIDpor = 1;
    in.kodYpx = 3;
    in.cisloBytu = 4;
    return in;
}

Posting post(int owner, const QString& ucel = QStringLiteral("Záloha"))
{
    return Posting{true, owner, ucel};
}

std::vector<std::pair<int32_t, double>> money(const TDennik& e)
{
    std::vector<std::pair<int32_t, double>> result;
    for (const TDennikStlpec& v : e.penazne)
        if (v.platna && v.id != kDatum)
            result.emplace_back(v.id, v.suma);
    return result;
}

} // namespace

TEST(JournalPosting, EntriesHoldTheValuesOfTheirBookAndDirection)
{
    Association a;
    EntryInput clearing = income(Kniha::Pokladnica, 150.0);
    clearing.priebezna = true;
    TDennik e = buildEntry(clearing, a.def);
    EXPECT_EQ(money(e), (std::vector<std::pair<int32_t, double>>{{kPokladnicaPrijem, 150.0}, {kPriebeznaVydavok, 150.0}}));
    EXPECT_EQ(e.penazneCount(), 7);
    EXPECT_EQ(e.prijmyCount(), 0);

    EntryInput split = income(Kniha::Banka, 90.0);
    split.smer = Smer::Vydavok;
    split.rozuctovat = true;
    split.stlpce = {{QStringLiteral("Výťah"), 50.0, 1}, {QStringLiteral("Kúrenie"), 30.0, 2}, {QStringLiteral("Fond opráv"), 10.0, 1}};
    e = buildEntry(split, a.def);
    EXPECT_EQ(money(e), (std::vector<std::pair<int32_t, double>>{{kBankaVydavok, 90.0}}));
    ASSERT_EQ(e.vydavkyCount(), 3);
    EXPECT_EQ(e.vydavky[0].id, 2);
    EXPECT_EQ(e.vydavky[1].fs, 2);
    EXPECT_EQ(e.vydavky[2].ucet, 0);
    EXPECT_EQ(e.penazne[4].ucet, 0) << "the bank payment names the account";

    EntryInput internal = income(Kniha::Interny, 12.0);
    e = buildEntry(internal, a.def);
    EXPECT_EQ(money(e), (std::vector<std::pair<int32_t, double>>{{kInternyPrijem, 12.0}}));
    EXPECT_EQ(e.penazne[3].skupina, kInterny);
}

TEST(JournalPosting, NothingIsStoredOrPostedWhenTheEntryCannotBeStored)
{
    Association a;
    EntryInput unbalanced = income(Kniha::Pokladnica, 100.0);
    unbalanced.rozuctovat = true;
    unbalanced.stlpce = {{QStringLiteral("Fond opráv"), 60.0, 1}, {QStringLiteral("Kúrenie"), 39.99, 1}};
    EXPECT_EQ(recordEntry(unbalanced, -1, {}, post(0), a.def, a.entries, a.bundle).status,
              Outcome::Status::SplitNotBalanced);
    EntryInput unknown = income(Kniha::Pokladnica, 100.0);
    unknown.stlpce = {{QStringLiteral("Anténa"), 100.0, 1}};
    const Outcome out = recordEntry(unknown, -1, {}, post(0), a.def, a.entries, a.bundle);
    EXPECT_EQ(out.status, Outcome::Status::ColumnMissing);
    EXPECT_EQ(out.chybajuci, QStringLiteral("Anténa"));
    // A payment for an owner's account without a purpose, new or corrected
    // (blanks are no purpose either): the computations could not count it.
    for (const QString& ucel : {QString(), QStringLiteral("  ")})
        EXPECT_EQ(recordEntry(income(Kniha::Pokladnica, 100.0), -1, {}, post(0, ucel), a.def, a.entries, a.bundle).status,
                  Outcome::Status::PurposeMissing);
    EXPECT_EQ(a.entries.Count(), 0);
    EXPECT_TRUE(a.account(0).platby.empty());
    EXPECT_EQ(a.flag, 0);
    ASSERT_TRUE(recordEntry(income(Kniha::Pokladnica, 100.0), -1, {}, post(0), a.def, a.entries, a.bundle).stored());
    const PaymentRow row = findPostedPayment(*a.entries.Items(0), a.bundle);
    EXPECT_EQ(recordEntry(income(Kniha::Pokladnica, 90.0), 0, row, post(0, QString()), a.def, a.entries, a.bundle).status,
              Outcome::Status::PurposeMissing);
    EXPECT_EQ(a.account(0).platby[0].popis, QStringLiteral("Záloha"));
    EXPECT_DOUBLE_EQ(a.account(0).platby[0].suma, 100.0);
    // An income that writes to no account needs none.
    Posting none = post(-1, QString());
    EXPECT_TRUE(recordEntry(income(Kniha::Pokladnica, 5.0, 999), -1, {}, none, a.def, a.entries, a.bundle).stored());
}

TEST(JournalPosting, RecordCorrectMoveAndDeleteKeepJournalAndAccountInStep)
{
    Association a;
    // Cash, bank and internal incomes of owner 0; one without posting; one of no owner.
    for (const Kniha kniha : {Kniha::Pokladnica, Kniha::Banka, Kniha::Interny}) {
        const Outcome out = recordEntry(income(kniha, 40.0), -1, {}, post(0), a.def, a.entries, a.bundle);
        ASSERT_TRUE(out.stored());
        EXPECT_EQ(out.platba.najomnik, 0);
        EXPECT_EQ(a.paid(0), a.posted(101));
    }
    EXPECT_EQ(a.flag, 1);
    a.flag = 0;
    const Outcome unposted = recordEntry(income(Kniha::Pokladnica, 7.0, 999), -1, {}, post(-1), a.def, a.entries, a.bundle);
    EXPECT_TRUE(unposted.stored());
    EXPECT_FALSE(unposted.zapis.has_value());
    EXPECT_EQ(a.flag, 0) << "no owner found, nothing changed on an account";
    EXPECT_EQ(a.account(0).platby.size(), 3u);
    EXPECT_EQ(a.account(0).platby[0].mesiac, 3);

    // Correction of the bank income: 55 and the 13th-payment text move the row.
    PaymentRow found = findPostedPayment(*a.entries.Items(1), a.bundle);
    ASSERT_TRUE(found.found());
    EXPECT_EQ(found.riadok, 1) << "its own row, not the first of equal rows of the day";
    EntryInput corrected = income(Kniha::Banka, 55.0);
    Outcome out = recordEntry(corrected, 1, found, post(0, a.bundle.plText[10]), a.def, a.entries, a.bundle);
    ASSERT_TRUE(out.stored());
    // What changed on the account, as the record of what the data file
    // lacks keeps it: the row before and after, and whose it is.
    ASSERT_TRUE(out.zapis && out.zapis->pred && out.zapis->po);
    EXPECT_EQ(out.zapis->najID, a.owners.Items(0)->id);
    EXPECT_DOUBLE_EQ(out.zapis->pred->suma, 40.0);
    EXPECT_DOUBLE_EQ(out.zapis->po->suma, 55.0);
    EXPECT_EQ(out.zapis->po->ucel, a.bundle.plText[10]);
    EXPECT_EQ(a.entries.Count(), 4);
    EXPECT_EQ(a.account(0).platby.size(), 2u);
    ASSERT_EQ(a.account(0).platby13.size(), 1u);
    EXPECT_EQ(out.platba.riadok13, 0) << "the dialog learns where the row went";
    EXPECT_EQ(a.paid(0), a.posted(101));
    // Corrected again with the refreshed place: the moved row changes, no other.
    corrected.suma = 60.0;
    corrected.stlpce[0].suma = 60.0;
    out = recordEntry(corrected, 1, out.platba, post(0, a.bundle.plText[10]), a.def, a.entries, a.bundle);
    EXPECT_EQ(a.account(0).platby13[0].suma, 60.0);
    EXPECT_EQ(a.account(0).platby.size(), 2u);
    EXPECT_EQ(a.paid(0), a.posted(101));

    // Deleting the internal income finds its own row, by the entry's very
    // date; a payment of that day and amount at another moment is never
    // taken for it.
    Platba& paid = *a.accounts.Items(0);
    const double own = paid.platby[1].datum;
    EXPECT_EQ(own, entryDate(*a.entries.Items(2)));
    EXPECT_NE(paid.platby[0].datum, own) << "each payment carries its own entry's moment";
    paid.platby[1].datum = tdate::encode(2024, 3, 14) + 0.8;
    EXPECT_FALSE(findPostedPayment(*a.entries.Items(2), a.bundle).found());
    paid.platby[1].datum = own;
    paid.platby[1].suma = 40.004;
    found = findPostedPayment(*a.entries.Items(2), a.bundle);
    ASSERT_TRUE(found.found());
    EXPECT_EQ(found.riadok, 1);
    a.flag = 0;
    const std::optional<TJournalPosting> removed = removePostedPayment(found, *a.entries.Items(2), a.bundle);
    ASSERT_TRUE(removed.has_value());
    EXPECT_TRUE(removed->pred && !removed->po) << "the removal is recorded with the row as it was";
    EXPECT_DOUBLE_EQ(removed->pred->suma, 40.004);
    a.entries.Delete(2);
    EXPECT_EQ(a.flag, 1);
    EXPECT_EQ(a.paid(0), a.posted(101));
    // An expense posts nothing and finds nothing.
    EntryInput expense = income(Kniha::Pokladnica, 40.0);
    expense.smer = Smer::Vydavok;
    recordEntry(expense, -1, {}, post(0), a.def, a.entries, a.bundle);
    EXPECT_FALSE(findPostedPayment(*a.entries.Items(a.entries.Count() - 1), a.bundle).found());
    EXPECT_EQ(a.paid(0), a.posted(101));
    EXPECT_EQ(getPlatbaText(0, 0, 101, a.accounts), a.bundle.plText[10]);
    EXPECT_EQ(getPlatbaText(0, 5, 100, a.accounts), QString());
}

TEST(JournalPosting, WhatIsAlreadyRecordedIsFoundByBookDayAmountAndOwner)
{
    Association a;
    ASSERT_TRUE(recordEntry(income(Kniha::Banka, 45.5), -1, {}, post(0), a.def, a.entries, a.bundle).stored());
    // Paid through the owners' import: only on the second owner's account.
    a.accounts.Items(1)->setPlatby({fixtures::paymentRow(3, tdate::encode(2024, 3, 14), 80.0, QStringLiteral("Záloha"))});

    const auto with = [](EntryInput in, auto change) {
        change(in);
        return in;
    };
    const struct {
        const char* what;
        EntryInput in;
        Posting posting;
        bool recorded;
    } cases[] = {
        {"the same turnover again", income(Kniha::Banka, 45.5), post(0), true},
        {"the same, another hour", with(income(Kniha::Banka, 45.5), [](EntryInput& in) { in.datum += 0.3; }), post(0),
         true},
        {"the same, not posted", income(Kniha::Banka, 45.5), Posting{}, true},
        {"another day", with(income(Kniha::Banka, 45.5), [](EntryInput& in) { in.datum += 1.0; }), post(0), false},
        {"another cent", income(Kniha::Banka, 45.51), post(0), false},
        {"another owner", income(Kniha::Banka, 45.5, 102), Posting{}, false},
        {"another account", with(income(Kniha::Banka, 45.5), [](EntryInput& in) { in.ucet = 1; }), Posting{}, false},
        {"the cash box", income(Kniha::Pokladnica, 45.5), Posting{}, false},
        {"an expense", with(income(Kniha::Banka, 45.5), [](EntryInput& in) { in.smer = Smer::Vydavok; }), Posting{},
         false},
        {"on the owner's account", income(Kniha::Banka, 80.0, 102), post(1), true},
        {"on the account, not posted", income(Kniha::Banka, 80.0, 102), Posting{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(alreadyRecorded(c.in, c.posting, a.entries, a.bundle), c.recorded) << c.what;
}
