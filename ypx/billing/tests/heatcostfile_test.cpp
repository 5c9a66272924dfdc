// The heating-cost file: columns from the first line, amounts placed by the
// owner's ID, and every fault of the file reported without moving another
// owner's amount.
#include "ypx/billing/heatcostfile.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "testsupport/fixtures/records.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HeatCostFile : public ::testing::Test {
protected:
    HeatCostFile()
    {
        for (uint32_t id = 1; id <= 3; ++id)
            fixtures::addOwner(model.NajomniciList, id, 1);
    }
    QString file(const QByteArray& bytes)
    {
        const QString name = dir.filePath(QStringLiteral("naklady%1.csv").arg(++files));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return name;
    }
    heatcost::Import import(const QString& name, int id = 1, int amount = 2)
    {
        const heatcost::Columns columns = heatcost::readColumns(name);
        return heatcost::importAmounts(name, int(columns.names.size()), id, amount, model.NajomniciList, sk);
    }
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
    QLocale sk{QLocale::Slovak, QLocale::Slovakia};
};

using Placed = std::vector<std::pair<int, double>>;

} // namespace

TEST_F(HeatCostFile, PlacesAmountsByTheOwnersId)
{
    const heatcost::Import in = import(file("000001-001;150,40\r\n000002-1;99\n"));
    EXPECT_EQ(placed(in), (Placed{{0, 150.4}, {1, 99.0}}));
    EXPECT_EQ(in.status, QStringLiteral("Import dokončený."));
}

TEST_F(HeatCostFile, HeaderOffersColumnsAndIsNotCounted)
{
    const QString name = file("ID;Suma\n000001-001;10\n000009-001;5\n000003-001;abc");
    EXPECT_EQ(heatcost::readColumns(name).names, (QStringList{QStringLiteral("ID"), QStringLiteral("Suma")}));
    const heatcost::Import in = import(name);
    // The last line without a line end counts; "abc" is no number: 0.
    EXPECT_EQ(placed(in), (Placed{{0, 10.0}, {2, 0.0}}));
    EXPECT_EQ(in.unplaced, 1);
    EXPECT_EQ(in.status, QStringLiteral("Niektoré záznamy sa nepodarilo zaradiť. Ich počet je: 1"));
}

TEST_F(HeatCostFile, ColumnsInAnyOrder)
{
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
