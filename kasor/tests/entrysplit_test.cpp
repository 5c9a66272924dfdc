// The split of a paid amount over the income columns by the owner's
// prescription, the remainder that decides whether the entry may be
// recorded, and the owner and prescription lists of the entry dialog.
#include "kasor/entrysplit.h"
#include "common/statement/paymentmatch.h"
#include "kasor/journalrecords.h"

#include "testsupport/fixtures/records.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"

#include <QLocale>
#include <gtest/gtest.h>

using entrysplit::SplitRow;

namespace {

// Journal columns and one prescription to split by. The prescription is the first in its list,
// which is why the tests take Items(0).
struct Columns {
    TDefHlavickaDennik def;
    PredpisList predpisy;

    // Without names the columns are called after the items, so each item finds its column. Names
    // are given when a test wants a column that no item matches.
    explicit Columns(std::vector<PolozkaPredpisu> items, std::vector<QString> names = {})
    {
        if (names.empty())
            for (const PolozkaPredpisu& i : items)
                names.push_back(i.nazov);
        int32_t id = 0;
        // The same name and id go to an income and an expense column; the split works on the
        // income ones.
        for (const QString& n : names) {
            def.AddPrijem(id, dennikskupina::kZiadna, n, n);
            def.AddVydavok(id++, dennikskupina::kZiadna, n, n);
        }
        fixtures::addPrescription(predpisy, 101, 1, fixtures::day(2024, 1, 1), {fixtures::group(QStringLiteral("Zálohy"), items)});
    }

    // One row per income column, as splitByPrescription requires, each starting at "0" and with no
    // mark.
    std::vector<SplitRow> rows() const
    {
        std::vector<SplitRow> r(std::size_t(def.prijmyCount()));
        for (SplitRow& row : r)
            row.suma = QStringLiteral("0");
        return r;
    }
};

// kluc is the basis that multiplies the amount: 20 with basis 2 makes a share of 40. fs is the
// billing group, set afterwards.
PolozkaPredpisu item(const QString& name, double amount, int32_t kluc = 1, int32_t fs = 1)
{
    PolozkaPredpisu i = fixtures::item(name, 0, 0, kluc, amount);
    i.fs = fs;
    return i;
}

double value(const QString& cell)
{
    return QLocale().toDouble(cell);
}

// Runs every test under each locale, since cells hold numbers as text and the decimal sign
// differs. The default locale is global to the process, so TearDown puts Slovak back for the tests
// that follow.
class EntrySplit : public ::testing::TestWithParam<QLocale> {
protected:
    void SetUp() override { QLocale::setDefault(GetParam()); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
};

} // namespace

TEST_P(EntrySplit, AmountFillsTheMonthlySharesColumnByColumn)
{
    struct Case {
        double amount;
        std::vector<double> parts;
        std::vector<QString> marks;
        double left;
    };
    // The shares are 30 and 20, handed out in passes. 100 pays two full passes, 60 and 40, marked
    // "2x". 45 pays the first share and leaves 15, less than 20, which the second column takes as
    // a partial share marked "0!". 30 is used up by the first column, so the second gets neither
    // amount nor mark.
    const Case cases[] = {
        {100.0, {60.0, 40.0}, {QStringLiteral("2x"), QStringLiteral("2x")}, 0.0},
        {45.0, {30.0, 15.0}, {QStringLiteral("1x"), QStringLiteral("0!")}, 0.0},
        {30.0, {30.0, 0.0}, {QStringLiteral("1x"), QString()}, 0.0},
        {0.0, {0.0, 0.0}, {QString(), QString()}, 0.0},
    };
    for (const Case& c : cases) {
        Columns f({item(QStringLiteral("Fond opráv"), 30.0, 1, 2), item(QStringLiteral("Kúrenie"), 20.0)});
        std::vector<SplitRow> rows = f.rows();
        const auto out = entrysplit::splitByPrescription(rows, f.def, *f.predpisy.Items(0), c.amount, false);
        EXPECT_DOUBLE_EQ(out.zostatok, c.left) << c.amount;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_DOUBLE_EQ(value(rows[i].suma), c.parts[i]) << c.amount << " row " << i;
            EXPECT_EQ(rows[i].znak, c.marks[i]) << c.amount << " row " << i;
        }
        // Looked at only for the amounts that reach both columns.
        if (c.amount >= 45) {
            EXPECT_EQ(rows[0].fs, QStringLiteral("2")) << "the item's billing group";
            EXPECT_DOUBLE_EQ(value(rows[1].predpis), 20.0);
        }
    }

    // Shares of ten cents leave no crumb behind.
    Columns cents({item(QStringLiteral("A"), 0.1), item(QStringLiteral("B"), 0.2)});
    std::vector<SplitRow> rows = cents.rows();
    // 0.9 is three passes of 0.1 + 0.2. None of these is exact in binary, so plain subtraction
    // could leave a tiny rest and with it a wrong mark or a remainder that blocks the entry.
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, cents.def, *cents.predpisy.Items(0), 0.9, false).zostatok, 0.0);
    EXPECT_DOUBLE_EQ(value(rows[0].suma), 0.3);
    EXPECT_DOUBLE_EQ(value(rows[1].suma), 0.6);
    EXPECT_EQ(rows[1].znak, QStringLiteral("3x"));
}

TEST_P(EntrySplit, SharesBasesLimitsAndColumnsWithoutAnItem)
{
    // Basis 2 doubles the share; a remainder above the item's amount still
    // goes to it as a partial share.
    Columns basis({item(QStringLiteral("Výťah"), 20.0, 2)});
    std::vector<SplitRow> rows = basis.rows();
    // The share is 20 times 2, that is 40. 30 does not pay it in full, so all 30 goes in as a
    // partial share and nothing is left.
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, basis.def, *basis.predpisy.Items(0), 30.0, false).zostatok, 0.0);
    EXPECT_DOUBLE_EQ(value(rows[0].suma), 30.0);
    EXPECT_EQ(rows[0].znak, QStringLiteral("0!"));
    EXPECT_DOUBLE_EQ(value(rows[0].predpis), 40.0);

    // Items of amount 0: the passes stop at their limit, nothing is split.
    Columns zero({item(QStringLiteral("A"), 0.0)});
    rows = zero.rows();
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, zero.def, *zero.predpisy.Items(0), 12.0, false).zostatok, 12.0);
    // The mark counts the passes, so it shows where the limit lies. Without one, a share of 0
    // would never use up the 12.
    EXPECT_EQ(rows[0].znak, QStringLiteral("1000x"));

    // A column whose name no item bears keeps its 0; none at all: all is left.
    Columns unmatched({item(QStringLiteral("A"), 10.0)}, {QStringLiteral("B"), QStringLiteral("A")});
    rows = unmatched.rows();
    // A pays two shares of 10 and takes the last 5 as a partial one; B comes first but does not
    // hold the amount up.
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, unmatched.def, *unmatched.predpisy.Items(0), 25.0, false).zostatok, 0.0);
    EXPECT_DOUBLE_EQ(value(rows[0].suma), 0.0);
    EXPECT_DOUBLE_EQ(value(rows[1].suma), 25.0);
    Columns none({item(QStringLiteral("A"), 10.0)}, {QStringLiteral("B")});
    rows = none.rows();
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, none.def, *none.predpisy.Items(0), 25.0, false).zostatok, 25.0);

    // Rows that are not one per income column are left alone.
    rows = basis.rows();
    // Two rows for one income column: the call must hand back the full 30 as left and write no
    // mark.
    rows.push_back(SplitRow{});
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, basis.def, *basis.predpisy.Items(0), 30.0, false).zostatok, 30.0);
    EXPECT_TRUE(rows[0].znak.isEmpty());

    // Typed amounts are kept and only counted.
    Columns typed({item(QStringLiteral("A"), 10.0), item(QStringLiteral("B"), 10.0)});
    rows = typed.rows();
    rows[0].suma = QStringLiteral("7");
    rows[1].suma = QStringLiteral("8");
    // The last argument keeps what the user typed: 20 less 7 and 8 leaves 5.
    EXPECT_DOUBLE_EQ(entrysplit::splitByPrescription(rows, typed.def, *typed.predpisy.Items(0), 20.0, true).zostatok, 5.0);
    EXPECT_EQ(rows[0].suma, QStringLiteral("7"));
}

TEST_P(EntrySplit, RemainderDecidesWhetherTheSplitMayBeRecorded)
{
    // The cells are built with the decimal sign of the locale under test, as a user would type
    // them.
    const QString dp = GetParam().decimalPoint();
    std::vector<SplitRow> rows(3);
    rows[0].suma = QStringLiteral("60");
    rows[1].suma = QStringLiteral("39") + dp + QStringLiteral("996");
    rows[2].suma = QStringLiteral("x");
    // 60 and 39.996 make 99.996, and "x" counts as 0. The 0.004 left is less than half a cent, so
    // it rounds to none.
    entrysplit::Remainder r = entrysplit::remainder(rows, QStringLiteral("100"));
    EXPECT_TRUE(r.balanced()) << "0.004 left counts as nothing";
    EXPECT_EQ(rows[2].suma, QStringLiteral("x"));
    rows[1].suma.clear();
    // The same call also tidies the rows: an emptied cell is filled with "0", while the "x" above
    // was left for the user to see. 100 less 60 is 4000 cents.
    r = entrysplit::remainder(rows, QStringLiteral("100"));
    EXPECT_EQ(rows[1].suma, QStringLiteral("0")) << "an empty cell becomes 0";
    EXPECT_EQ(r.centy, 4000);
    EXPECT_FALSE(r.balanced());
    std::vector<SplitRow> empty(1);
    // The difference is zero here, but a zero or unreadable amount must not count as balanced, or
    // an empty entry could be recorded.
    EXPECT_FALSE(entrysplit::remainder(empty, QString()).balanced()) << "no amount, nothing to record";
    EXPECT_FALSE(entrysplit::remainder(empty, QStringLiteral("abc")).balanced());
    // Brings a typed amount to two decimals without a thousands separator; text that is no number
    // becomes zero.
    EXPECT_EQ(entrysplit::amountCell(QStringLiteral("1234") + dp + QStringLiteral("5")),
              QStringLiteral("1234") + dp + QStringLiteral("50"));
    EXPECT_EQ(entrysplit::amountCell(QStringLiteral("x")), QStringLiteral("0") + dp + QStringLiteral("00"));
}

TEST_P(EntrySplit, OwnersOfAFlatAndTheirPrescriptions)
{
    NajomnikList owners;
    // The owner of another flat stands between the two of flat 3, so the indexes found below
    // cannot be right by chance.
    for (const auto& [id, flat, name] : {std::tuple{123u, 3, QStringLiteral("Kováč")}, {7u, 5, QStringLiteral("Malá")},
                                         {124u, 3, QStringLiteral("Hrubá")}}) {
        Najomnik& n = fixtures::addOwner(owners, id, 1);
        n.cisloBytu = flat;
        n.priezvisko = name;
    }
    // Flat in two digits, owner in six and the number after it in three, then the surname.
    EXPECT_EQ(entrysplit::ownerLine(3, *owners.Items(0)), QStringLiteral("03-000123-001 Kováč"));
    // The results are places in the owner list, not owner ids: 0 and 2 are Kováč and Hrubá. A
    // negative flat matches nobody.
    EXPECT_EQ(statement::ownersOfFlat(owners, 3), (std::vector<int>{0, 2}));
    EXPECT_TRUE(statement::ownersOfFlat(owners, -1).empty());
    // Goes the other way, from a line back to the owner. The flat in the line has to agree as
    // well, so the same owner under "04" is not found.
    EXPECT_EQ(entrysplit::ownerOfLine(QStringLiteral("03-000124-001 Hrubá"), 3, owners), 2);
    EXPECT_EQ(entrysplit::ownerOfLine(QStringLiteral("04-000124-001 Hrubá"), 3, owners), -1);

    PredpisList predpisy;
    fixtures::addPrescription(predpisy, 123, 1, fixtures::day(2024, 1, 1), {});
    fixtures::addPrescription(predpisy, 7, 1, fixtures::day(2024, 2, 1), {});
    fixtures::addPrescription(predpisy, 123, 1, fixtures::day(2024, 7, 1), {});
    predpisy.Items(2)->celkom = 85.5;
    const std::vector<int> mine = entrysplit::ownerPrescriptions(123, 1, predpisy);
    EXPECT_EQ(mine, (std::vector<int>{0, 2}));
    // The answer is a place in `mine`, not in the prescription list: 1 stands for mine[1], which
    // is prescription 2. A day before the first prescription gives -1.
    EXPECT_EQ(entrysplit::prescriptionOnDate(mine, predpisy, fixtures::day(2023, 12, 31)), -1);
    // The fraction is a time of day; it must not matter, so the first day of validity counts
    // whole.
    EXPECT_EQ(entrysplit::prescriptionOnDate(mine, predpisy, fixtures::day(2024, 7, 1) + 0.7), 1);
    EXPECT_EQ(entrysplit::prescriptionOnDate(mine, predpisy, fixtures::day(2024, 6, 30)), 0);
    // An older prescription imported after the newer one: the payment of
    // July still takes July's prescription, one of March the older one.
    fixtures::addPrescription(predpisy, 123, 1, fixtures::day(2024, 3, 1), {});
    // Ordered by date and not by place in the list: the one of March was added last, at 3, yet
    // comes between January at 0 and July at 2.
    const std::vector<int> imported = entrysplit::ownerPrescriptions(123, 1, predpisy);
    EXPECT_EQ(imported, (std::vector<int>{0, 3, 2}));
    // Two steps: the place in `imported`, then through it the place in the prescription list. The
    // cast needs a found prescription, since -1 would index far outside the list.
    EXPECT_EQ(imported[std::size_t(entrysplit::prescriptionOnDate(imported, predpisy, fixtures::day(2024, 7, 15)))], 2);
    EXPECT_EQ(imported[std::size_t(entrysplit::prescriptionOnDate(imported, predpisy, fixtures::day(2024, 3, 15)))], 3);
    EXPECT_EQ(entrysplit::prescriptionLine(*predpisy.Items(2), QStringLiteral("€")),
              QStringLiteral("01.07.2024 - 85") + GetParam().decimalPoint() + QStringLiteral("50 €"));
}

// Slovak writes a decimal comma, C a point. The names become part of the test names, where gtest
// takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, EntrySplit,
                         ::testing::Values(QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()),
                         [](const auto& info) { return info.param.language() == QLocale::C ? "C" : "Slovak"; });
