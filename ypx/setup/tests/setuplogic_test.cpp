// The widget-free logic of the association settings: the address book, the
// billing groups, the penalty rules page and the currency conversion.
#include "setupfixture.h"

#include "ypx/setup/addressbook.h"
#include "ypx/setup/billinggroups.h"
#include "ypx/setup/currencyconversion.h"
#include "ypx/setup/penaltyrules.h"

#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The street is made from the id, so an expected line can be read off it: id 3 gives "Hlavná 3".
// The postal code has four digits, the case that needs a leading zero when shown.
TAdresa entry(int32_t id, int32_t kind, const QString& other = {})
{
    TAdresa a;
    a.id = id;
    a.typ = kind;
    a.ulica = QStringLiteral("Hlavná %1").arg(id);
    a.mesto = QStringLiteral("Nitra");
    a.psc = 1234;
    a.ine = other;
    return a;
}

TEST(AddressBook, LinesShortenTheOtherDataAfterItsLastBlank)
{
    struct Case {
        const char* other;
        const char* shown;
    };
    // 60 characters with blanks at positions 46 and 50, counted from 0. The expected text keeps
    // the first 47 characters, up to and including the blank at 46, and with the three dots is 50
    // long. A cut at the last blank of all would give 54.
    const QString sixty = QStringLiteral("0123456789 123456789 123456789 123456789 12345 789 123456789");
    // Short texts lose their last word too: the blank stays and the dots take the place of what
    // follows it. A text without a blank has nothing to keep and becomes the dots alone.
    const Case cases[] = {
        {"tel. 0905 123", "tel. 0905 ..."},
        {"predseda@svb.sk", "..."},
        {"jedno dva", "jedno ..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressbook::shortened(QString::fromUtf8(c.other)), QString::fromUtf8(c.shown)) << c.other;
    EXPECT_EQ(addressbook::shortened(sixty), sixty.left(47) + QStringLiteral("..."));
    // With no other data the line ends after the town, without a trailing comma. Below, listLine
    // shortens the other data while choiceLine gives it in full.
    EXPECT_EQ(addressbook::listLine(entry(3, -1)), QStringLiteral("Hlavná 3, Nitra"));
    EXPECT_EQ(addressbook::listLine(entry(3, -1, QStringLiteral("tel. 0905 123"))),
              QStringLiteral("Hlavná 3, Nitra, tel. 0905 ..."));
    EXPECT_EQ(addressbook::choiceLine(entry(3, -1, QStringLiteral("tel. 0905 123"))),
              QStringLiteral("Hlavná 3, Nitra, tel. 0905 123"));
    EXPECT_EQ(addressbook::postalCode(1234), QStringLiteral("01234"));
    // Written as Slovak postal codes are, with a blank: the code, never 0.
    EXPECT_EQ(addressbook::readPostalCode(QStringLiteral("949 01")), 94901);
    EXPECT_EQ(addressbook::readPostalCode(QString()), 0);
    EXPECT_EQ(addressbook::readPostalCode(QStringLiteral("94901")), 94901);
    EXPECT_EQ(addressbook::nextId({}), 0);
    // The new id is one above the highest, wherever that stands in the book. The number of
    // entries, 3 here, would repeat an id in use.
    EXPECT_EQ(addressbook::nextId({entry(0, -1), entry(3, -1), entry(1, -1)}), 4);
    // The first argument stands for prescriptions and the second for billings: 2 is the default of
    // both, 0 of prescriptions only, 1 of billings only and -1 of neither.
    EXPECT_EQ(addressbook::kindOf(true, true), 2);
    EXPECT_EQ(addressbook::kindOf(true, false), 0);
    EXPECT_EQ(addressbook::kindOf(false, true), 1);
    EXPECT_EQ(addressbook::kindOf(false, false), -1);
}

TEST(AddressBook, StoringNamesTheMissingDefaultsAndClearsAddressesThatAreGone)
{
    struct Case {
        std::vector<int32_t> kinds;
        const char* notice;
    };
    // The notice depends on the kinds in the whole book: one entry of kind 2 covers both
    // print-outs, and so do two entries of kinds 0 and 1. An entry of kind -1 covers none, so {1,
    // -1} still lacks one for prescriptions.
    const Case cases[] = {
        {{2}, ""},
        {{0, 1}, ""},
        {{0}, "POZOR!\n\nNie je zadaná žiadna adresa pre tlač vyúčtovaní."},
        {{1, -1}, "POZOR!\n\nNie je zadaná žiadna adresa pre tlač predpisov."},
        {{}, "POZOR!\n\nNie je zadaná žiadna adresa pre tlač predpisov a vyúčtovaní."},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so no address stored by an earlier case can hide a missing default.
        TYpx ypx;
        NajomnikList owners;
        std::vector<TAdresa> book;
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            book.push_back(entry(int32_t(i), c.kinds[i]));
        EXPECT_EQ(addressbook::store(ypx, owners, book, -1), QString::fromUtf8(c.notice));
    }

    TYpx ypx;
    ypx.AddAdresa(entry(0, 2));
    ypx.AddAdresa(entry(5, -1));
    NajomnikList owners;
    // The three owners cover an address that is about to go (5), one that stays (0) and none at
    // all (-1).
    fixtures::addOwner(owners, 1, 1).adresaId = 5;
    fixtures::addOwner(owners, 2, 1).adresaId = 0;
    fixtures::addOwner(owners, 3, 1).adresaId = -1;
    // Entry 5 deleted in the working copy; the chosen own address is found by id.
    const std::vector<TAdresa> book = {entry(0, 2), entry(6, -1)};
    // Id 6 stands at position 1 of the book, so a lookup by position could not find it. The owner
    // who had address 5 must fall back to -1, while the one with 0 keeps it.
    addressbook::store(ypx, owners, book, 6);
    EXPECT_EQ(ypx.adresy.size(), 2u);
    EXPECT_EQ(ypx.adresaId, 6);
    EXPECT_EQ(owners.Items(0)->adresaId, -1);
    EXPECT_EQ(owners.Items(1)->adresaId, 0);
    // Stored again with an own address that the book no longer has: the association's choice is
    // reset to -1 just as an owner's is.
    addressbook::store(ypx, owners, book, 5);
    EXPECT_EQ(ypx.adresaId, -1);
}

TEST(BillingGroups, LinesAddingAndGroupsByEntrance)
{
    EXPECT_EQ(billinggroups::lineOf(1), QStringLiteral("Hlavná (1)"));
    EXPECT_EQ(billinggroups::lineOf(7), QStringLiteral("7"));
    // Reads a line back to its number, from the brackets when there is a street name. A line
    // without a number gives no value, which keeps it apart from any real group.
    EXPECT_EQ(billinggroups::groupOf(QStringLiteral("Hlavná (1)")), 1);
    EXPECT_FALSE(billinggroups::groupOf(QStringLiteral("x")).has_value());
    const QStringList lines{QStringLiteral("Hlavná (1)"), QStringLiteral("3")};
    EXPECT_EQ(billinggroups::groupToAdd(lines, QStringLiteral("7")), 7);
    // "1" is refused although the list spells it "Hlavná (1)": groups are compared by number, not
    // by text. Something that is no number, or nothing typed, is refused in the same way.
    EXPECT_FALSE(billinggroups::groupToAdd(lines, QStringLiteral("1")).has_value());
    EXPECT_FALSE(billinggroups::groupToAdd(lines, QStringLiteral("3")).has_value());
    EXPECT_FALSE(billinggroups::groupToAdd(lines, QStringLiteral("sedem")).has_value());
    EXPECT_FALSE(billinggroups::groupToAdd(lines, QString()).has_value());
    // A line that cannot be read is skipped, and the rest keep their order.
    EXPECT_EQ(billinggroups::groupsOf({QStringLiteral("Hlavná (1)"), QStringLiteral("x"), QStringLiteral("4")}),
              (std::vector<int32_t>{1, 4}));
    // The group being deleted, 3, is left out, since its items cannot move to itself.
    EXPECT_EQ(billinggroups::replacementsFor(lines, 3), QStringList{QStringLiteral("Hlavná (1)")});

    const auto m = setuptest::association();
    EXPECT_EQ(billinggroups::byEntrance(m->NajomniciList),
              (QStringList{QStringLiteral("Hlavná (1)"), QStringLiteral("2"), QStringLiteral("5")}));
}

TEST(BillingGroups, ADeletedGroupsItemsMoveToItsReplacement)
{
    const auto m = setuptest::association();
    // Captures the model by reference and reads the items anew at each call, so the same lambda
    // shows the groups before and after a move.
    auto groupsOfItems = [&m]() {
        std::vector<int32_t> groups;
        for (int p = 0; p < m->PredpisyList.Count(); ++p)
            for (const PolozkaPredpisu& item : m->PredpisyList.Items(p)->skupiny[0].polozky)
                groups.push_back(item.fs);
        return groups;
    };
    // Each of the three prescriptions has the items 1, 2, 1; only the second item was given group
    // 2 by the fixture.
    EXPECT_EQ(groupsOfItems(), (std::vector<int32_t>{1, 2, 1, 1, 2, 1, 1, 2, 1}));
    // 2 goes to 4, which goes to 1 in its turn.
    EXPECT_EQ(billinggroups::moveItems(m->PredpisyList, {{2, 4}, {4, 1}}), 3);
    EXPECT_EQ(groupsOfItems(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // A circle of replacements ends without looping.
    billinggroups::moveItems(m->PredpisyList, {{1, 3}, {3, 1}});
}

TEST(PenaltyRules, KindsOfferedAndTheRulesAsThePageShowsThem)
{
    TPlText texts;
    const penaltyrules::PaymentKinds kinds = penaltyrules::paymentKinds(texts);
    EXPECT_EQ(kinds.advances, QStringList{QStringLiteral("Platba podľa predpisu")});
    // The lists offered include an entry of a single blank, here and for the billing, so a page
    // has to expect it as a choice.
    EXPECT_EQ(kinds.additional, (QStringList{QStringLiteral("Preplatok - použitý ako platba"),
                                             QStringLiteral("Platba z úhrady nedoplatku"), QStringLiteral(" "),
                                             QStringLiteral("Použi všetky platby")}));
    EXPECT_EQ(kinds.billing, (QStringList{QStringLiteral("Všetky platby vyúčtovania"), QStringLiteral(" "),
                                          QStringLiteral("Vyrovnanie vyúčtovania"), QStringLiteral("Úhrada nedoplatku"),
                                          QStringLiteral("Vrátenie preplatku")}));

    TPoplatkyOmesk settings;
    TPlText penaltyTexts;
    // This text is not among the kinds offered, so the page falls back to "Platba podľa predpisu".
    // The other two are offered and are shown as they are.
    penaltyTexts[0] = QStringLiteral("Stará platba");
    penaltyTexts[1] = QStringLiteral("Platba z úhrady nedoplatku");
    penaltyTexts[3] = QStringLiteral("Úhrada nedoplatku");
    // The fields are intensity, day, value, calculation type and payment type, in that order.
    // Payment type 1 marks the billing rule.
    TDefOmesk first{0, 10, 0.05, 0, 0};
    // Both this rule and the first end up in the advances row, and the later one wins: the page
    // shows day 20 and 0,0332, not 10 and 0,05. The order of adding them therefore matters.
    TDefOmesk later{0, 20, 0.0332, 0, 10};
    TDefOmesk billing{1, int(fixtures::day(2023, 3, 15)), 1.0, 0, 1};
    for (const TDefOmesk& r : {first, later, billing})
        settings.AddDefNastavenie(r);
    const penaltyrules::Page page = penaltyrules::load(settings, penaltyTexts, texts);
    EXPECT_TRUE(page.advances.on);
    EXPECT_EQ(page.advances.day, QStringLiteral("20"));
    EXPECT_EQ(page.advances.value, QStringLiteral("0,0332"));
    EXPECT_TRUE(page.additionalOn);
    EXPECT_EQ(page.additionalKind, QStringLiteral("Platba z úhrady nedoplatku"));
    EXPECT_EQ(page.advancesKind, QStringLiteral("Platba podľa predpisu"));
    EXPECT_TRUE(page.billing.on);
    EXPECT_EQ(page.billing.intensity, 1);
    // What the day means depends on the intensity: at 0 it is a day of the month, at 1 a date kept
    // as a day number, which the page shows as day, month and two-digit year.
    EXPECT_EQ(page.billing.day, QStringLiteral("15.03.23"));
    EXPECT_EQ(page.billing.value, QStringLiteral("1,00"));
    EXPECT_EQ(page.billingKind, QStringLiteral("Úhrada nedoplatku"));

    TYpx ypx;
    EXPECT_EQ(penaltyrules::unitLabel(0, ypx), QStringLiteral("% za deň"));
    EXPECT_EQ(penaltyrules::unitLabel(2, ypx), QStringLiteral("Sk mesačne"));
    // An intensity outside the known ones gets question marks rather than the label of another
    // one.
    EXPECT_EQ(penaltyrules::unitLabel(7, ypx), QStringLiteral("???"));
    ypx.hlavnaMena = 1;
    EXPECT_EQ(penaltyrules::unitLabel(1, ypx), QStringLiteral("€ za deň"));
}

TEST(PenaltyRules, ARulesDayIsStoredAsTypedOrRefusedNamingIt)
{
    struct Case {
        const char* what;
        int intensity;
        const char* day;
        // nullopt: refused, naming the field and the day typed.
        std::optional<int32_t> stored;
    };
    // A monthly rule takes whole days from 1 to 31. A one-off rule takes a date, of which only day
    // and month count: "15.3.2019" is stored as 15 March 2023, the year given to the call. With no
    // intensity chosen, the day typed is not refused but stored as 0.
    const Case cases[] = {
        {"monthly 45", 0, "45", std::nullopt},
        {"monthly 0", 0, "0", std::nullopt},
        {"monthly letter", 0, "x", std::nullopt},
        {"monthly with decimals", 0, "2,5", std::nullopt},
        {"monthly nothing", 0, "", std::nullopt},
        {"monthly 15", 0, "15", 15},
        {"monthly 31", 0, "31", 31},
        {"one-off day and month", 1, "15.3", int32_t(fixtures::day(2023, 3, 15))},
        {"one-off of another year", 1, "15.3.2019", int32_t(fixtures::day(2023, 3, 15))},
        {"one-off no date", 1, "pätnásteho", std::nullopt},
        {"one-off no such day", 1, "31.2", std::nullopt},
        {"no intensity", -1, "12", 0},
    };
    for (const Case& c : cases) {
        // Runs each case through both rows of the page, as the same rules for the day apply to
        // advances and to the billing. The other row stays off, so exactly one rule may be stored.
        for (bool billingRule : {false, true}) {
            penaltyrules::Page page;
            penaltyrules::Row& row = billingRule ? page.billing : page.advances;
            row.on = true;
            row.intensity = c.intensity;
            row.day = QString::fromUtf8(c.day);
            row.value = QStringLiteral("0,05");
            const QString refusal = penaltyrules::refusal(page, 2023);
            if (!c.stored) {
                // The refusal has to name the field and open with the day in quotes as it was
                // typed. An empty day has nothing to quote, so only the field is asked for.
                EXPECT_TRUE(refusal.contains(QStringLiteral("„Deň“"))
                            && (row.day.isEmpty() || refusal.startsWith(QStringLiteral("„%1“").arg(row.day))))
                    << c.what << ": " << refusal.toStdString();
                continue;
            }
            TPoplatkyOmesk settings;
            TPlText texts;
            EXPECT_TRUE(refusal.isEmpty()) << c.what;
            // Called only once refusal() has returned an empty text; a refused page never gets
            // this far.
            penaltyrules::store(page, 2023, settings, texts);
            ASSERT_EQ(settings.DefCount(), 1) << c.what;
            EXPECT_EQ(settings.DefNastavenie(0).Den, *c.stored) << c.what << (billingRule ? " (billing)" : "");
            EXPECT_EQ(settings.DefNastavenie(0).TypPlatby, billingRule ? 1 : 0);
            EXPECT_DOUBLE_EQ(settings.DefNastavenie(0).Hodnota, 0.05);
        }
    }

    // 29 February of a year without one is refused, and named.
    penaltyrules::Page leap;
    leap.billing = {true, 1, QStringLiteral("29.2"), QStringLiteral("1")};
    EXPECT_TRUE(penaltyrules::refusal(leap, 2023).contains(QStringLiteral("29.2.")));
    // The same page passes for 2024, so the year handed in decides, not the text typed.
    EXPECT_TRUE(penaltyrules::refusal(leap, 2024).isEmpty());

    // Rules switched off go; the texts of the kinds are set, 4 to 9 emptied.
    TPoplatkyOmesk settings;
    // A rule for advances, which the page below leaves switched off. Storing must remove it, so
    // that only the billing rule remains.
    settings.AddDefNastavenie(TDefOmesk{0, 15, 0.1, 0, 0});
    // A setting of a single owner, which is not on this page: storing must leave it in place.
    TNajOmesk discount;
    discount.IDcislo = 5;
    settings.AddNajNastav(discount);
    TPlText texts;
    penaltyrules::Page page;
    // The page has one calculation type, and storing writes it both to the settings and to each
    // rule made from the page.
    page.typVypoctu = 1;
    page.pocitajOd = 1;
    page.billing = {true, 0, QStringLiteral("10"), QStringLiteral("2,5")};
    page.advancesKind = QStringLiteral("A");
    page.additionalKind = QStringLiteral("B");
    page.billingKind = QStringLiteral("C");
    penaltyrules::store(page, 2023, settings, texts);
    ASSERT_EQ(settings.DefCount(), 1);
    EXPECT_EQ(settings.DefNastavenie(0).TypPlatby, 1);
    EXPECT_EQ(settings.DefNastavenie(0).TypVypoctu, 1);
    EXPECT_EQ(settings.TypVypoctu, 1);
    EXPECT_EQ(settings.PocitajOd, 1);
    EXPECT_EQ(settings.NajCount(), 1);
    EXPECT_EQ(texts[0], QStringLiteral("A"));
    EXPECT_EQ(texts[1], QStringLiteral("B"));
    // The billing's text goes to index 3, not 2: the three texts do not lie next to each other.
    // Index 10 is beyond the emptied ones and keeps its default.
    EXPECT_EQ(texts[3], QStringLiteral("C"));
    EXPECT_TRUE(texts[4].isEmpty());
    EXPECT_EQ(texts[10], QStringLiteral("13-ta platba"));
}

// Lines as the information window keeps them, and every state a replaced
// line went through.
class RecordedLog : public currencyconversion::Log {
public:
    void add(const QString& line) override { lines << line; }
    // Needs a line added before, since last() may not be called on an empty list. The new state
    // also goes to replaced, because lines keeps only the latest one.
    void replaceLast(const QString& line) override
    {
        lines.last() = line;
        replaced << line;
    }
    QStringList lines;
    QStringList replaced;
};

// Filled by position, both in amountsOf and in the expected values. Nearly all members are
// doubles, so two values swapped would still compile; a new member has to go into the same place
// in all of them.
struct Amounts {
    double constant, own, second, secondOther, linked;
    std::array<double, 7> totals;
    double advances, quantity, marker, cost, billingSecond, waterSecond;
    double payment, thirteenth, price, priceCosts, heat, rule;
};

Amounts amountsOf(const YpxModel& m)
{
    // Takes the second prescription and the second heat record, and further down the third
    // account. The fixture gives all owners the same amounts, so the expected numbers are the
    // same, but a conversion that stopped after the first record would be noticed.
    const Predpis& p = *m.PredpisyList.Items(1);
    const auto& items = p.skupiny[0].polozky;
    const Predpis& b = *m.VyuctovaniaList.Items(0);
    const auto& costs = b.skupiny[0].polozky;
    return {m.konstanty->skupiny[0].konstanty[0].hodnota,
            items[0].suma,
            items[1].suma,
            items[1].datum,
            items[2].suma,
            {b.celkom, b.naklady, b.zaplatene, b.odpocet, b.zostatokMinuly, b.vyrovnanie, b.zostatok},
            costs[0].advances(),
            costs[0].quantity(),
            costs[1].quantity(),
            costs[0].cost(),
            costs[0].unitPrice(),
            costs[1].unitPrice(),
            m.PlatbyList.Items(2)->platby[0].suma,
            m.PlatbyList.Items(2)->platby13[0].suma,
            m.CenyList.Items(0)->cena,
            m.CenyList.Items(0)->naklady,
            m.KurenieList.Items(1)->vyuct[0].naklady,
            m.omesk->DefNastavenie(0).Hodnota};
}

// Converted amounts may differ by 1e-9, as dividing and multiplying doubles leaves small errors.
// Values that must not be converted are compared exactly, so even a change that is later undone
// with a rounding error fails.
void expectAmounts(const Amounts& got, const Amounts& want, const char* what)
{
    const double eps = 1e-9;
    EXPECT_NEAR(got.constant, want.constant, eps) << what;
    EXPECT_NEAR(got.own, want.own, eps) << what;
    EXPECT_NEAR(got.second, want.second, eps) << what;
    EXPECT_NEAR(got.secondOther, want.secondOther, eps) << what;
    EXPECT_NEAR(got.linked, want.linked, eps) << what;
    for (std::size_t i = 0; i < got.totals.size(); ++i)
        EXPECT_NEAR(got.totals[i], want.totals[i], eps) << what << " total " << i;
    EXPECT_NEAR(got.advances, want.advances, eps) << what;
    // A quantity and a meter marker are no money.
    EXPECT_EQ(got.quantity, want.quantity) << what;
    EXPECT_EQ(got.marker, want.marker) << what;
    EXPECT_NEAR(got.cost, want.cost, eps) << what;
    EXPECT_EQ(got.billingSecond, want.billingSecond) << what;
    EXPECT_NEAR(got.waterSecond, want.waterSecond, eps) << what;
    EXPECT_NEAR(got.payment, want.payment, eps) << what;
    EXPECT_NEAR(got.thirteenth, want.thirteenth, eps) << what;
    EXPECT_NEAR(got.price, want.price, eps) << what;
    EXPECT_NEAR(got.priceCosts, want.priceCosts, eps) << what;
    EXPECT_NEAR(got.heat, want.heat, eps) << what;
    EXPECT_DOUBLE_EQ(got.rule, want.rule) << what;
}

TEST(CurrencyConversion, EveryAmountToEuroAndBack)
{
    const auto m = setuptest::association();
    const Amounts crowns = amountsOf(*m);
    // Makes sure the fixture is still in crowns, as the euro amounts expected below are worked out
    // from it: 15.063 / 30.126 = 0.5.
    ASSERT_DOUBLE_EQ(crowns.linked, 15.063);

    // As "Použiť" runs it: the new main currency is stored first.
    m->ypx.hlavnaMena = 1;
    RecordedLog toEuro;
    currencyconversion::convert(*m, currencyconversion::Direction::ToEuro, 30.126, toEuro);
    // The rule's amount a day is rounded to four decimals; a second amount of
    // -1 ("none") stays.
    expectAmounts(amountsOf(*m),
                  {0.5, 5.0, 1.0, 2.0, 0.5, {100, 80, 50, 10, 5, -1, -20}, 40, 100, -30, 30, -1.0, 1.0, 10, 3, 4, 1000, 20,
                   0.0332},
                  "to euro");
    EXPECT_EQ(toEuro.lines.first(), QStringLiteral("Prepočet z SKK na EUR"));
    EXPECT_EQ(toEuro.lines.at(1), QString(72, QLatin1Char('-')));
    // Energy prices and penalties go straight to "- Hotovo", without a line for the percentage.
    // The other steps keep one such line, which ends at 100%.
    EXPECT_EQ(toEuro.lines,
              (QStringList{QStringLiteral("Prepočet z SKK na EUR"), QString(72, QLatin1Char('-')),
                           QStringLiteral("Prepočet konštánt predpisu..."), QStringLiteral("- 100%"),
                           QStringLiteral("- Hotovo"), QStringLiteral("Prepočet položiek predpisu..."),
                           QStringLiteral("- 100%"), QStringLiteral("- Hotovo"),
                           QStringLiteral("Prepočet importovaných vyúčtovaní..."), QStringLiteral("- 100%"),
                           QStringLiteral("- Hotovo"), QStringLiteral("Prepočet platieb..."), QStringLiteral("- 100%"),
                           QStringLiteral("- Hotovo"), QStringLiteral("Prepočet cien energií..."),
                           QStringLiteral("- Hotovo"), QStringLiteral("Prepočet poplatkov z omeškania..."),
                           QStringLiteral("- Hotovo")}));
    // Three prescriptions: the progress line in thirds.
    EXPECT_TRUE(toEuro.replaced.join(QLatin1Char('|'))
                    .contains(QStringLiteral("- 100%|- 33,3333333333333%|- 66,6666666666667%|- 100%|")));
    // The owners' monthly amounts follow the converted prescriptions.
    EXPECT_NEAR(m->PlatbyList.Items(0)->mesiace[5].predpis, 5.0 + 1.0 + 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(m->PlatbyList.Items(0)->mesiace[5].datum, fixtures::day(2023, 1, 1));

    m->ypx.hlavnaMena = 0;
    RecordedLog toCrown;
    currencyconversion::convert(*m, currencyconversion::Direction::ToCrown, 30.126, toCrown);
    // Apart from the rule nothing is rounded away on this way there and back: the amounts come to
    // at most two decimals in euro.
    Amounts back = crowns;
    back.rule = 1.0; // 0.0332 × 30.126 to two decimals
    expectAmounts(amountsOf(*m), back, "back to crowns");
    EXPECT_EQ(toCrown.lines.first(), QStringLiteral("Prepočet z EUR na SKK"));
}

TEST(CurrencyConversion, OnlyBetweenTwoCurrenciesAndPenaltiesOnlyWhileCharged)
{
    using currencyconversion::Direction;
    // The old main currency comes first and the new one second; 0 is the crown and 1 the euro. The
    // same currency twice, or an unknown number such as 5, gives no direction.
    EXPECT_FALSE(currencyconversion::directionOf(0, 0).has_value());
    EXPECT_FALSE(currencyconversion::directionOf(1, 1).has_value());
    EXPECT_FALSE(currencyconversion::directionOf(0, 5).has_value());
    EXPECT_EQ(currencyconversion::directionOf(0, 1), Direction::ToEuro);
    EXPECT_EQ(currencyconversion::directionOf(1, 0), Direction::ToCrown);

    const auto m = setuptest::association();
    // With penalties switched off, the whole step is left out: it writes no line to the log, and
    // the rule keeps its 1.0 instead of becoming 0.0332.
    m->ypx.poplatky = false;
    RecordedLog log;
    currencyconversion::convert(*m, Direction::ToEuro, 30.126, log);
    EXPECT_FALSE(log.lines.contains(QStringLiteral("Prepočet poplatkov z omeškania...")));
    EXPECT_DOUBLE_EQ(m->omesk->DefNastavenie(0).Hodnota, 1.0);
    EXPECT_EQ(m->omeskList->Count(), 0);
}

} // namespace
