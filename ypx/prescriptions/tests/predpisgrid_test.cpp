/*
 * Checks the grid of prescription items in both directions: itemRow turns an item into cell texts,
 * and commitRows reads edited cells back into the items of a group, appending a new last row and
 * reporting cells it can't read. Around these stand the computed "Spolu" text, the rules for which
 * columns can be edited or typed in, and the unlinking of an item from its constant. The tests
 * share the fixture's owner Novák, whose rooms, persons, lift and area give the expected
 * quantities. Some of them switch the process-wide default locale and put it back afterwards.
 */
#include "ypx/prescriptions/predpisgrid.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "common/text/numfmt.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace predpisgrid {
using fixtures::day;

namespace {

// Holds one owner and the pricing taken from the same model. Both refer into the model, so a test
// must not replace it.
class GridRows : public ::testing::Test {
protected:
    GridRows() : model(fixtures::prescriptionAssociation()), novak(*model->NajomniciList.Items(0))
    {
        // The model supplies the settings, the constants and, if the share unit needs it, the
        // share sum, so lines are priced here as they are for a real total.
        pricing = predpisPricing(*model);
    }

    // The position passed is 0-based, so the row shown here is numbered "1.".
    Row show(const PolozkaPredpisu& item, double platiOd = day(2016, 5, 1)) const
    {
        return itemRow(item, 0, novak, platiOd, pricing);
    }

    // Builds an item that differs only in basis code, amount and link. An idKonst of -1 means an
    // own price; the tests pass 7 for the fixture's constant of 0.5.
    static PolozkaPredpisu key(int kluc, double suma, int idKonst = -1)
    {
        PolozkaPredpisu p = fixtures::item(QStringLiteral("Položka"), 1, -1, kluc, suma);
        p.idKonst = idKonst;
        return p;
    }

    // Must stay declared before novak: members are initialised in the order of declaration, and
    // novak is bound to an owner inside this model.
    std::unique_ptr<YpxModel> model;
    const Najomnik& novak;
    PredpisPricing pricing;
};

} // namespace

TEST_F(GridRows, ShowingAnItemWritesQuantityPriceAndLine)
{
    // Novák: two heated rooms, a lift, 2 persons until April and 3 from May;
    // the constant 7 is 0.5.
    struct Case {
        const char* what;
        PolozkaPredpisu item;
        double platiOd;
        // The expected cell texts; a star after the number marks an item linked to a constant.
        const char* number;
        const char* jm;
        const char* cena;
        const char* spolu;
    };
    const double may = day(2016, 5, 1);
    // The stored amount plays two roles. With an own price it is the price of one unit, so two
    // rooms at 3 give 6. With a linked key "Spolu" shows the stored amount itself while "Cena"
    // shows the constant: the meters case has 2 and 0.5 but shows the stored 4, not 1. A lift
    // condition that isn't met turns the quantity into 0 and the line with it.
    const Case cases[] = {
        {"a fixed count", key(2, 10.0), may, "1.", "2", "10", "20"},
        {"a zero count", key(0, 10.0), may, "1.", "0", "10", "0"},
        {"area linked", key(-2, 0.5, 7), may, "1. *", "1", "0,5", "0,5"},
        {"rooms linked: the constant", key(-1, 1.0, 7), may, "1. *", "2", "0,5", "1"},
        {"rooms with an own price", key(-1, 3.0), may, "1.", "2", "3", "6"},
        {"persons in May", key(-4, 1.5, 7), may, "1. *", "3", "0,5", "1,5"},
        {"persons in March", key(-4, 1.0, 7), day(2016, 3, 1), "1. *", "2", "0,5", "1"},
        {"persons of a later year: December", key(-4, 1.0, 7), day(2017, 2, 1), "1. *", "3", "0,5", "1"},
        {"persons of an earlier year: January", key(-4, 1.0, 7), day(2015, 8, 1), "1. *", "2", "0,5", "1"},
        {"meters", key(-5, 4.0, 7), may, "1. *", "2", "0,5", "4"},
        {"area if there is a lift", key(-1002, 25.25), may, "1.", "1", "25,25", "25,25"},
        {"area if there is no lift", key(-2002, 25.25), may, "1.", "0", "25,25", "0"},
        {"share", key(-6, 2.5), may, "1.", "1", "2,5", "2,5"},
    };
    for (const Case& c : cases) {
        const Row row = show(c.item, c.platiOd);
        EXPECT_EQ(row[kColCislo], QString::fromUtf8(c.number)) << c.what;
        EXPECT_EQ(row[kColJM], QString::fromUtf8(c.jm)) << c.what;
        EXPECT_EQ(row[kColCena], QString::fromUtf8(c.cena)) << c.what;
        EXPECT_EQ(row[kColSpolu], QString::fromUtf8(c.spolu)) << c.what;
    }

    PolozkaPredpisu voda = fixtures::item(QStringLiteral("Voda"), 3, 4, 1, 1.0);
    voda.text = QStringLiteral("byt");
    voda.fs = 3;
    // An item's typ is a number, shown as a short text: 3 gives "SV", 1 gives "S", and -1 leaves
    // the cell empty.
    const Row row = show(voda);
    EXPECT_EQ(row[kColNazov], QStringLiteral("Voda"));
    EXPECT_EQ(row[kColPrepocet], QStringLiteral("byt"));
    EXPECT_EQ(row[kColTyp], QStringLiteral("SV"));
    EXPECT_EQ(row[kColMJ], QStringLiteral("4"));
    EXPECT_EQ(row[kColFS], QStringLiteral("3"));
    EXPECT_EQ(show(key(1, 1.0))[kColTyp], QStringLiteral("S"));
    EXPECT_EQ(show(fixtures::item(QStringLiteral("x"), -1, -1, 1, 0.0))[kColTyp], QString());
}

TEST_F(GridRows, TheNewLastRowBecomesAnItemWhenItHasAName)
{
    Group group = fixtures::group(QStringLiteral("Zálohy"), {key(2, 10.0)});
    // One row more than the group has items: the extra last row is the candidate for a new item.
    Rows rows{show(group.polozky[0]), Row{}};

    // Without a name nothing is appended; the cells are filled in.
    CommitResult result = commitRows(group, rows, {2});
    EXPECT_FALSE(result.appended);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(group.polozky.size(), 1u);
    EXPECT_EQ(rows[1][kColJM], QStringLiteral("1"));
    EXPECT_EQ(rows[1][kColCena], QStringLiteral("0"));
    EXPECT_EQ(rows[1][kColSpolu], QStringLiteral("0"));

    // The group still has one item, so the same row is again the extra one, this time with a name.
    rows[1][kColNazov] = QStringLiteral("Výťah");
    rows[1][kColPrepocet] = QStringLiteral("byt");
    rows[1][kColJM] = QStringLiteral("dva");
    rows[1][kColCena] = QStringLiteral("3,25");
    rows[1][kColTyp] = QStringLiteral("VYT");
    rows[1][kColMJ] = QStringLiteral("5");
    rows[1][kColFS] = QStringLiteral("x");
    // Only the count is reported. The "x" in the billing group raises no error and becomes -1, and
    // the unreadable count leaves the new item with a basis code of 1.
    result = commitRows(group, rows, {2});
    EXPECT_TRUE(result.appended);
    // A count that is no whole number is reported and stays as typed, never
    // written over with 1.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].col, kColJM);
    EXPECT_EQ(result.errors[0].row, 1);
    ASSERT_EQ(group.polozky.size(), 2u);
    const PolozkaPredpisu& added = group.polozky[1];
    EXPECT_EQ(added.nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(added.text, QStringLiteral("byt"));
    EXPECT_EQ(added.kluc, 1);
    EXPECT_EQ(rows[1][kColJM], QStringLiteral("dva"));
    EXPECT_DOUBLE_EQ(added.suma, 3.25);
    EXPECT_EQ(added.typ, 9);
    EXPECT_EQ(added.mj, 5);
    EXPECT_EQ(added.fs, -1);
    EXPECT_EQ(added.idKonst, -1);

    // A price typed with a comma or a point is the same on every desktop
    // (the C locale once read "2,50" as 250).
    const QLocale before;
    // Reading a price must not depend on the default locale, so each text is tried under two
    // locales with different decimal signs.
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        for (const QString& typed : {QStringLiteral("2,50"), QStringLiteral("2.50")}) {
            Group priced = fixtures::group(QStringLiteral("Iné"));
            // The group is empty, so this single row is the new last row, and newItemRow has
            // already given it a name; that is enough for it to be appended.
            Rows row{newItemRow(1)};
            row[0][kColCena] = typed;
            const CommitResult read = commitRows(priced, row, {});
            EXPECT_TRUE(read.errors.empty()) << typed.toStdString();
            ASSERT_EQ(priced.polozky.size(), 1u);
            EXPECT_DOUBLE_EQ(priced.polozky[0].suma, 2.5) << typed.toStdString() << " " << desktop.name().toStdString();
        }
    }
    // The default locale belongs to the whole process, so it is put back for the code that
    // follows.
    QLocale::setDefault(before);

    // "1.000" is a thousand to a Slovak reader: on no desktop is it a price
    // of 1. Refused with how to write it, as a price with letters is; the
    // program's own text of 1,125 on a desktop with a decimal point reads.
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        for (const QString& typed : {QStringLiteral("1.000"), QStringLiteral("2.500"), QStringLiteral("10.000")}) {
            Group priced = fixtures::group(QStringLiteral("Iné"));
            Rows row{newItemRow(1)};
            row[0][kColCena] = typed;
            const CommitResult read = commitRows(priced, row, {});
            ASSERT_EQ(read.errors.size(), 1u) << typed.toStdString() << " " << desktop.name().toStdString();
            EXPECT_EQ(read.errors[0].col, kColCena);
            EXPECT_TRUE(read.errors[0].reason.contains(QStringLiteral("„%1“ v poli „Cena za JM“ nie je jednoznačné").arg(typed)))
                << read.errors[0].reason.toStdString();
            EXPECT_TRUE(read.errors[0].reason.contains(QStringLiteral("1 000,50")));
            // Refusing the price doesn't hold the item back: it is appended all the same, only not
            // with the misread price of 1.
            ASSERT_EQ(priced.polozky.size(), 1u);
            EXPECT_NE(priced.polozky[0].suma, 1.0);
        }
        Group priced = fixtures::group(QStringLiteral("Iné"));
        Rows row{newItemRow(1)};
        // Three decimals on purpose, the same digit pattern as in the texts refused above.
        row[0][kColCena] = numfmt::floatToStr(1.125);
        EXPECT_TRUE(commitRows(priced, row, {}).errors.empty()) << desktop.name().toStdString();
        ASSERT_EQ(priced.polozky.size(), 1u);
        EXPECT_DOUBLE_EQ(priced.polozky[0].suma, 1.125);
    }
    QLocale::setDefault(before);

    // A price with letters: reported, the item gets 0.
    Group other = fixtures::group(QStringLiteral("Iné"));
    Rows one{newItemRow(1)};
    one[0][kColCena] = QStringLiteral("12a");
    // The untouched cells of newItemRow supply the rest of the item: its name, typ 1 and a count
    // of 1.
    result = commitRows(other, one, {});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].col, kColCena);
    EXPECT_EQ(result.errors[0].row, 0);
    EXPECT_TRUE(result.errors[0].reason.isEmpty()) << "letters are told in the grid's own words";
    ASSERT_EQ(other.polozky.size(), 1u);
    EXPECT_EQ(other.polozky[0].nazov, QStringLiteral("Nová položka"));
    EXPECT_EQ(other.polozky[0].typ, 1);
    EXPECT_EQ(other.polozky[0].kluc, 1);
    EXPECT_DOUBLE_EQ(other.polozky[0].suma, 0.0);
}

TEST_F(GridRows, EditedRowsAreWrittenIntoTheirItems)
{
    // One item for each way of writing back: a count, a linked key, a key with its own price, and
    // two counts that get unreadable or empty cells.
    Group group = fixtures::group(QStringLiteral("Zálohy"),
                                  {key(2, 10.0), key(-2, 0.5, 7), key(-1, 3.0), key(3, 1.0), key(1, 1.0)});
    Rows rows;
    std::vector<int> remembered;
    for (std::size_t i = 0; i < group.polozky.size(); ++i) {
        rows.push_back(itemRow(group.polozky[i], int(i), novak, day(2016, 5, 1), pricing));
        // The basis codes as they were when the rows were shown, at the same positions as the
        // rows. The cell of a key shows only its quantity, so the code can't be read back from it.
        remembered.push_back(group.polozky[i].kluc);
    }
    rows[0][kColNazov] = QStringLiteral("Teplá voda");
    rows[0][kColCena] = QStringLiteral("12,5");
    rows[0][kColJM] = QStringLiteral("3");
    rows[0][kColSpolu] = QStringLiteral("999");  // never read
    rows[0][kColTyp] = QStringLiteral("TUV");
    rows[0][kColMJ] = QString();                 // "Vymazat MJ"
    rows[1][kColJM] = QStringLiteral("4");       // a key stays a key
    rows[1][kColCena] = QStringLiteral("0,75");
    rows[2][kColCena] = QStringLiteral("4");     // an own price per room
    rows[3][kColJM] = QStringLiteral("x");       // bad count: code kept
    rows[3][kColCena] = QStringLiteral("2");
    rows[3][kColFS] = QStringLiteral("y");
    rows[4][kColJM] = QString();                 // empty count: a count of 1
    rows[4][kColCena] = QStringLiteral("abc");

    // There are as many rows as items, so nothing is appended.
    const CommitResult result = commitRows(group, rows, remembered);
    EXPECT_FALSE(result.appended);
    // The bad cells of rows 3 and 4 are reported in row order. The "y" in the billing group and
    // the empty count are no errors.
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].col, kColJM);
    EXPECT_EQ(result.errors[0].row, 3);
    EXPECT_EQ(result.errors[1].col, kColCena);
    EXPECT_EQ(result.errors[1].row, 4);

    const auto& items = group.polozky;
    EXPECT_EQ(items[0].nazov, QStringLiteral("Teplá voda"));
    // For a plain count the typed number is the basis code itself, so 3 in "JM" becomes a kluc of
    // 3.
    EXPECT_EQ(items[0].kluc, 3);
    EXPECT_DOUBLE_EQ(items[0].suma, 12.5);
    EXPECT_EQ(items[0].typ, 4);
    EXPECT_EQ(items[0].mj, -1);
    EXPECT_EQ(rows[0][kColSpolu], QStringLiteral("999")) << "the window rewrites it from the item";

    EXPECT_EQ(items[1].kluc, -2);
    // The line is the quantity in the cell times the typed price, 4 × 0.75 = 3, and for a linked
    // key that line is what the item stores.
    EXPECT_DOUBLE_EQ(items[1].suma, 3.0) << "a linked key keeps the line shown";
    EXPECT_EQ(rows[1][kColSpolu], QStringLiteral("3"));

    EXPECT_EQ(items[2].kluc, -1);
    // Without a link the typed price is stored as it is, and "Spolu" multiplies it by the two
    // rooms to show 8.
    EXPECT_DOUBLE_EQ(items[2].suma, 4.0) << "an own price stays a price per room";
    EXPECT_EQ(rows[2][kColSpolu], QStringLiteral("8"));

    EXPECT_EQ(items[3].kluc, 3);
    EXPECT_DOUBLE_EQ(items[3].suma, 2.0);
    EXPECT_EQ(items[3].fs, 1);

    EXPECT_EQ(items[4].kluc, 1);
    // This differs from a new row, where a refused price leaves 0 because there is no earlier one
    // to keep.
    EXPECT_DOUBLE_EQ(items[4].suma, 1.0) << "a refused price leaves the item's own";
    EXPECT_EQ(rows[4][kColCena], QStringLiteral("abc"));
}

TEST_F(GridRows, SpoluFollowsTheItem)
{
    // An unlinked item multiplies its amount by the quantity text: 3 × 2.5 = 7.5, and a quantity
    // of 0 gives 0. The linked one on the next line already stores its whole line.
    EXPECT_EQ(spoluText(key(3, 2.5), QStringLiteral("3")), QStringLiteral("7,5"));
    EXPECT_EQ(spoluText(key(-2, 20.2, 7), QStringLiteral("1")), QStringLiteral("20,2"));
    EXPECT_EQ(spoluText(key(-1, 2.0), QStringLiteral("2")), QStringLiteral("4"));
    EXPECT_EQ(spoluText(key(-1002, 2.0), QStringLiteral("0")), QStringLiteral("0"));
    // This number is 1-based and printed as given, unlike the 0-based position that itemRow takes.
    EXPECT_EQ(newItemRow(4)[kColCislo], QStringLiteral("4."));
    EXPECT_TRUE(isEditableColumn(kColCena));
    EXPECT_FALSE(isEditableColumn(kColTyp));
    EXPECT_FALSE(isEditableColumn(kColCislo));
    // "Spolu" is selected, never typed: it is computed.
    EXPECT_TRUE(isEditableColumn(kColSpolu));
    EXPECT_FALSE(isTypedColumn(kColSpolu));
    for (int column : {kColNazov, kColPrepocet, kColCena, kColJM})
        EXPECT_TRUE(isTypedColumn(column)) << column;
}

TEST_F(GridRows, UnlinkingKeepsWhatTheItemPrescribes)
{
    // The constant 7 is 0.5; Novák: 2 rooms, UP 50.5, a lift, 3 persons in May.
    struct Case {
        const char* what;
        int kluc;
        int newKluc;
        double price;
    };
    // Rooms, persons and meters turn into a plain count of their quantity at the constant's price,
    // so three persons at 0.5 still make 1.5. An area becomes one unit of its whole line, 50.5 ×
    // 0.5 = 25.25, because a count has to be a whole number.
    const Case cases[] = {
        {"a count", 3, 3, 0.5},
        {"rooms", -1, 2, 0.5},
        {"area: one unit of the line", -2, 1, 25.25},
        {"area without a lift: nothing", -2002, 0, 0.0},
        {"persons of May", -4, 3, 0.5},
        {"meters", -5, 2, 0.5},
    };
    for (const Case& c : cases) {
        // The stored 99 must not show up in any result: a linked item is priced from its constant.
        PolozkaPredpisu item = key(c.kluc, 99.0, 7);
        // Taken before the call, since unlinkItem changes the item in place.
        const double before = linePredpisu(item, novak, day(2016, 5, 1), pricing);
        unlinkItem(item, novak, day(2016, 5, 1), pricing);
        EXPECT_EQ(item.idKonst, -1) << c.what;
        EXPECT_EQ(item.kluc, c.newKluc) << c.what;
        EXPECT_DOUBLE_EQ(item.suma, c.price) << c.what;
        EXPECT_DOUBLE_EQ(linePredpisu(item, novak, day(2016, 5, 1), pricing), before) << c.what;
    }
    PolozkaPredpisu own = key(-1, 3.0);
    unlinkItem(own, novak, day(2016, 5, 1), pricing);
    EXPECT_EQ(own.kluc, -1) << "an item with its own price stays as it is";
    EXPECT_DOUBLE_EQ(own.suma, 3.0);
}

// With no owner chosen, an item unlinked keeps the count "JM" shows, read
// as a count typed there is: what is no count is refused, naming "JM",
// never made 0 or the count of its first digits.
TEST(UnlinkedQuantity, IsReadAsACountTypedInJM)
{
    // Receives the message when a text is refused; the result is then empty.
    QString refusal;
    EXPECT_EQ(unlinkedQuantity(QStringLiteral("3"), refusal), 3);
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(unlinkedQuantity(QString(), refusal), 1) << "an empty cell counts one";
    EXPECT_EQ(unlinkedQuantity(QStringLiteral(" 12 "), refusal), 12);
    // A negative number can't pass as a count because negative codes stand for keys: -5 would turn
    // the item into one priced by meters.
    for (const char* shown : {"x", "2,5", "-5", "1.250", "3 ks", "2,5x"}) {
        // Emptied before each call, so that the message checked can't be left over from the text
        // before.
        refusal.clear();
        EXPECT_EQ(unlinkedQuantity(QString::fromUtf8(shown), refusal), std::nullopt) << shown;
        EXPECT_TRUE(refusal.contains(QStringLiteral("„%1“ v poli „JM“").arg(QString::fromUtf8(shown))))
            << shown << ": " << refusal.toStdString();
    }
}

} // namespace predpisgrid
