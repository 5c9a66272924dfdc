// The heating-cost file: columns from the first line, amounts placed by the
// owner's ID, and every fault of the file reported without moving another
// owner's amount.
#include "ypx/billing/heatcostfile.h"

#include "common/text/cp1250.h"
#include "ypx/calc/owneridindex.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "testsupport/fixtures/records.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Holds three owners whose IDs run from 000001-001 to 000003-001. The amounts in an import name an
// owner by his position in the list, counted from 0, so 000002-001 is expected as 1.
class HeatCostFile : public ::testing::Test {
protected:
    HeatCostFile()
    {
        for (uint32_t id = 1; id <= 3; ++id)
            fixtures::addOwner(model.NajomniciList, id, 1);
    }
    // Writes the bytes as they are, with no text mode, so a test decides the line ends itself. The
    // QFile closes when it goes out of scope, so the content is on disk before the caller opens
    // the name.
    QString file(const QByteArray& bytes)
    {
        // The counter gives each call a name of its own, so a test that imports twice doesn't
        // overwrite its first file.
        const QString name = dir.filePath(QStringLiteral("naklady%1.csv").arg(++files));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return name;
    }
    // Runs the two steps in their order: the first line gives the number of columns, and that
    // number is the width the other lines are held to. The ID and amount columns are counted from
    // 1.
    heatcost::Import import(const QString& name, int id = 1, int amount = 2)
    {
        const heatcost::Columns columns = heatcost::readColumns(name);
        return heatcost::importAmounts(name, int(columns.names.size()), id, amount, model.NajomniciList, sk);
    }
    // Keeps the order of the import's amounts, so the comparisons check the order as well as the
    // values.
    static std::vector<std::pair<int, double>> placed(const heatcost::Import& in)
    {
        std::vector<std::pair<int, double>> out;
        for (const heatcost::Amount& a : in.amounts)
            out.emplace_back(a.owner, a.value);
        return out;
    }

    YpxModel model;
    QTemporaryDir dir;
    int files = 0;
    // The numbers are read by Slovak rules, with a decimal comma: "150,40" is 150.4.
    QLocale sk{QLocale::Slovak, QLocale::Slovakia};
};

using Placed = std::vector<std::pair<int, double>>;

} // namespace

TEST_F(HeatCostFile, PlacesAmountsByTheOwnersId)
{
    // The two lines end differently, and the second ID has its last part without leading zeros;
    // 000002-1 still finds the owner 000002-001.
    const heatcost::Import in = import(file("000001-001;150,40\r\n000002-1;99\n"));
    EXPECT_EQ(placed(in), (Placed{{0, 150.4}, {1, 99.0}}));
    EXPECT_EQ(in.status, QStringLiteral("Import dokončený."));
}

TEST_F(HeatCostFile, HeaderOffersColumnsAndIsNotCounted)
{
    const QString name = file("ID;Suma\n000001-001;10\n000009-001;5\n000003-001;abc");
    EXPECT_EQ(heatcost::readColumns(name).names, (QStringList{QStringLiteral("ID"), QStringLiteral("Suma")}));
    const heatcost::Import in = import(name);
    // The last line without a line end counts; "abc" is no number: the
    // owner keeps his amount, and the line is named.
    EXPECT_EQ(placed(in), (Placed{{0, 10.0}}));
    EXPECT_EQ(in.unplaced, 1);
    EXPECT_EQ(in.status, QStringLiteral("Niektoré záznamy sa nepodarilo zaradiť. Ich počet je: 1\n"
                                        "Riadok 3: vlastník s ID „000009-001“ nie je v zozname, suma sa nevložila.\n"
                                        "Riadok 4 (ID 000003-001): suma „abc“ nie je číslo, hodnota vlastníka sa "
                                        "nezmenila."));
}

TEST_F(HeatCostFile, AnAmountWithALetterIsNamedAndZeroesNothing)
{
    // "8O,00" with a letter O, an empty amount and a good one.
    const heatcost::Import in = import(file("000001-001;8O,00\n000002-001;\n000003-001;80,00\n"));
    // The empty amount is refused just as the mistyped one is; it isn't taken as 0, which would
    // overwrite the owner's value.
    EXPECT_EQ(placed(in), (Placed{{2, 80.0}}));
    EXPECT_EQ(in.unplaced, 0);
    EXPECT_EQ(in.notANumberCount, 2);
    EXPECT_EQ(in.status, QStringLiteral("Riadok 1 (ID 000001-001): suma „8O,00“ nie je číslo, hodnota vlastníka sa "
                                        "nezmenila.\n"
                                        "Riadok 2 (ID 000002-001): suma „“ nie je číslo, hodnota vlastníka sa "
                                        "nezmenila."));

    // Many of them: the first are named, the rest counted.
    QByteArray many;
    // Three lines more than the list holds, so the list stops at its limit while the count goes on
    // to the full number.
    for (int i = 0; i < heatcost::kMaxListedLines + 3; ++i)
        many += "000001-001;x" + QByteArray::number(i) + "\n";
    const heatcost::Import lots = import(file(many));
    EXPECT_TRUE(lots.amounts.empty());
    EXPECT_EQ(lots.notANumberCount, heatcost::kMaxListedLines + 3);
    EXPECT_EQ(int(lots.notANumber.size()), heatcost::kMaxListedLines);
    EXPECT_TRUE(lots.status.endsWith(QStringLiteral("… a ďalšie riadky so sumou, ktorá nie je číslo (spolu %1).")
                                         .arg(heatcost::kMaxListedLines + 3)))
        << lots.status.toStdString();
}

TEST_F(HeatCostFile, FlatNamedTwiceGetsItsLastAmount)
{
    // An owner keeps the place of his first line and takes the value of his last good one: 000002
    // comes first with 1, then 000002-1 replaces it with 3, giving {1, 3.0} ahead of {0, 2.0}.
    const heatcost::Import in = import(file("000002-001;1\n000001-001;2\n000002-1;3\n000001-001;x\n"));
    // The last amount of 000001-001 is no number: his earlier one stands.
    EXPECT_EQ(placed(in), (Placed{{1, 3.0}, {0, 2.0}}));
}

TEST_F(HeatCostFile, ColumnsInAnyOrder)
{
    // The ID is in column 3 and the amount in column 1; the middle column is ignored.
    const heatcost::Import in = import(file("12,5;x;000002-001\n7;y;000001-001\n"), 3, 1);
    EXPECT_EQ(placed(in), (Placed{{1, 12.5}, {0, 7.0}}));
}

TEST_F(HeatCostFile, ShortAndLongLinesAreReportedAndMoveNothing)
{
    const heatcost::Import in =
        import(file("000001-001;10\n000002-001\n000003-001;30;9\n000003-001;31\n"));
    EXPECT_EQ(placed(in), (Placed{{0, 10.0}, {2, 31.0}}));
    EXPECT_EQ(in.badLines, (std::vector<int>{2, 3}));
    EXPECT_EQ(in.status, QStringLiteral("Riadky s iným počtom stĺpcov ako prvý riadok neboli vložené: 2, 3"));
}

TEST_F(HeatCostFile, UnreadableFileSaysSo)
{
    const QString missing = dir.filePath(QStringLiteral("chyba.csv"));
    EXPECT_FALSE(heatcost::readColumns(missing).opened);
    // The width is given by hand, since a file that can't be opened has no first line to take it
    // from.
    const heatcost::Import in = heatcost::importAmounts(missing, 2, 1, 2, model.NajomniciList, sk);
    EXPECT_FALSE(in.opened);
    EXPECT_TRUE(in.amounts.empty());
    EXPECT_EQ(in.status, QStringLiteral("Súbor sa nepodarilo otvoriť: chyba.csv"));
}

TEST_F(HeatCostFile, WideFirstLineIsCapped)
{
    QByteArray line;
    for (int k = 0; k < 500; ++k)
        line += QByteArray(300, 'a') + ';';
    const heatcost::Columns columns = heatcost::readColumns(file(line + "\n"));
    EXPECT_EQ(columns.names.size(), heatcost::kMaxColumns);
    EXPECT_EQ(columns.names.front().size(), heatcost::kMaxFieldLength);
}

TEST_F(HeatCostFile, BlankLinesAreThoseThatTrimToNothing)
{
    // Every byte alone on a line: a blank line is skipped, any other is a
    // line of one field among lines of two.
    for (int b = 0; b < 256; ++b) {
        // A line feed would end the line instead of standing on it, and a lone semicolon makes two
        // empty fields, which is the right width and so not a bad line.
        if (b == '\n' || b == ';')
            continue;
        const QByteArray bytes = QByteArray("ID;Suma\n") + char(b) + "\n000001-001;5\n";
        const heatcost::Import in =
            heatcost::importAmounts(bytes, 2, 1, 2, TOwnerIdIndex(model.NajomniciList), sk);
        // The expectation comes from the decoded character, not the raw byte, so the no-break
        // space (0xA0 in CP1250) is blank like an ordinary space.
        const bool blank = cp1250::toUnicode(QByteArray(1, char(b))).trimmed().isEmpty();
        EXPECT_EQ(in.badLineCount, blank ? 0 : 1) << "byte " << b;
        EXPECT_EQ(placed(in), (Placed{{0, 5.0}})) << "byte " << b;
    }
}

TEST_F(HeatCostFile, FileOfAnotherWidthGivesAShortStatus)
{
    // A file of one column read with the two columns of its first line:
    // every line is skipped, the status names the first few and the count.
    QByteArray bytes = "000001-001;5\n";
    for (int n = 0; n < 200000; ++n)
        bytes += "000002-001\n";
    const heatcost::Import in = heatcost::importAmounts(bytes, 2, 1, 2, TOwnerIdIndex(model.NajomniciList), sk);
    EXPECT_EQ(placed(in), (Placed{{0, 5.0}}));
    EXPECT_EQ(in.badLineCount, 200000);
    EXPECT_EQ(in.badLines, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(in.status, QStringLiteral("Riadky s iným počtom stĺpcov ako prvý riadok neboli vložené (spolu 200000), "
                                        "prvé z nich: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"));
}

TEST_F(HeatCostFile, LongImportTellsItsProgressAndCanBeStopped)
{
    QByteArray bytes;
    for (int n = 0; n < 100000; ++n)
        bytes += "000001-001;1\n000002-1;2\n000009-001;3\n";
    const TOwnerIdIndex owners(model.NajomniciList);
    std::vector<qint64> told;
    // The callback gets the bytes done and the bytes in total, and its return value decides
    // whether the import goes on.
    const heatcost::Import whole = heatcost::importAmounts(bytes, 2, 1, 2, owners, sk, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, bytes.size());
        told.push_back(done);
        return true;
    });
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(placed(whole), (Placed{{0, 1.0}, {1, 2.0}}));
    // An unknown ID is counted once for each of its lines, whereas a known owner has a single
    // amount however often he is named.
    EXPECT_EQ(whole.unplaced, 100000);
    // More than three reports are needed for the second half of the test, which stops at the
    // third; it also makes told.back() valid.
    ASSERT_GT(told.size(), 3u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), bytes.size());

    // Stopped halfway: nothing is to be placed, and the status says so.
    int calls = 0;
    // The first two calls return true and the third false, so the import is stopped after it has
    // already read some good lines.
    const heatcost::Import stopped =
        heatcost::importAmounts(bytes, 2, 1, 2, owners, sk, [&](qint64, qint64) { return ++calls < 3; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.amounts.empty());
    EXPECT_EQ(stopped.status, QStringLiteral("Import bol prerušený, do tabuľky sa nevložilo nič."));
}
