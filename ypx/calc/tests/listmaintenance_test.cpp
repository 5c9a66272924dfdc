/*
 * Exercises the helpers that remove, rename and look up records in a model's lists, along with two
 * text helpers for file names and trailing blanks. The list tests fill a local YpxModel through
 * the fixture, call one helper with pointers to its lists and check what remains or which position
 * comes back. Owners are passed to the delete helpers by list position, while the records left
 * over are told apart by owner id. The area test also depends on the process-wide clock, which it
 * sets and has to put back.
 */
#include "ypx/calc/listmaintenance.h"
#include "ypx/calc/owneridindex.h"

#include "calcfixture.h"
#include "common/model/vspdomu.h"
#include "common/time/clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace calcfixture {

namespace {

// Sets only the date, which is enough for DelSelectVyuct to match a house record with billings.
// The list takes ownership of the record.
void addHouse(YpxModel& model, double date)
{
    auto house = std::make_unique<VSpDomu>();
    house->datum = date;
    model.SpDomuList.Add(std::move(house));
}

TEST(DelSelectPredpis, RemovesEveryPrescriptionOfTheOwnerOnly)
{
    YpxModel model;
    const Najomnik& a = addOwner(model, 1, 1);
    const Najomnik& b = addOwner(model, 2, 1);
    addPredpis(model.PredpisyList, a, d(2009, 1, 1), {group("G", {item("x", 2, 5, 1)})});
    addPredpis(model.PredpisyList, b, d(2009, 1, 1), {});
    addPredpis(model.PredpisyList, a, d(2010, 5, 1), {});
    addPredpis(model.PredpisyList, a, d(2010, 2, 1), {});
    // Position -1 selects no owner, so all four records must survive.
    DelSelectPredpis(-1, &model.NajomniciList, &model.PredpisyList);
    EXPECT_EQ(model.PredpisyList.Count(), 4);
    // Position 0 is the owner with id 1, whose records stand at 0, 2 and 3. The neighbours at 2
    // and 3 would expose a loop that steps over the record following a deleted one.
    DelSelectPredpis(0, &model.NajomniciList, &model.PredpisyList);
    ASSERT_EQ(model.PredpisyList.Count(), 1);
    EXPECT_EQ(model.PredpisyList.Items(0)->id, 2u);
}

TEST(DelSelectVyuct, RemovesTheOwnersBillingsAndHouseRecordsLeftWithoutBillings)
{
    YpxModel model;
    const Najomnik& a = addOwner(model, 1, 1);
    const Najomnik& b = addOwner(model, 2, 1);
    // Only the first owner is billed on the first date, while both are billed on the second.
    // Deleting the first owner's billings therefore leaves the first house record without any
    // billing, but the second still has one.
    const double first = d(2009, 2, 1), second = d(2010, 2, 1);
    addPredpis(model.VyuctovaniaList, a, first, {});
    addPredpis(model.VyuctovaniaList, a, second, {});
    addPredpis(model.VyuctovaniaList, b, second, {});
    addHouse(model, first);
    addHouse(model, second);
    DelSelectVyuct(0, &model.NajomniciList, &model.VyuctovaniaList, &model.SpDomuList);
    ASSERT_EQ(model.VyuctovaniaList.Count(), 1);
    EXPECT_EQ(model.VyuctovaniaList.Items(0)->id, 2u);
    ASSERT_EQ(model.SpDomuList.Count(), 1);
    EXPECT_EQ(model.SpDomuList.Items(0)->datum, second);
}

TEST(DelVodaBezNaj, RemovesConsecutiveOrphansButNoHouseItem)
{
    YpxModel model;
    const Najomnik& a = addOwner(model, 1, 1);
    addWater(model, a);
    // This owner is never added to the model, so water items made from it have no match in the
    // owner list. Changing idPor gives a second unmatched key under the same id.
    Najomnik gone;
    gone.id = 5;
    gone.idPor = 1;
    addWater(model, gone);
    gone.idPor = 2;
    addWater(model, gone);
    // The list now holds an owner's item, two orphans in a row and a house item; one more orphan
    // follows at the very end. The house item belongs to no owner either, but its dom flag must
    // keep it.
    addHouseWater(model, 1);
    addWater(model, gone);
    DelVodaBezNaj(&model.VodaList, &model.NajomniciList);
    ASSERT_EQ(model.VodaList.Count(), 2);
    EXPECT_EQ(model.VodaList.Items(0)->id, 1u);
    EXPECT_TRUE(model.VodaList.Items(1)->dom);
    // A null water list must be tolerated. There is nothing to compare, so returning at all is the
    // check.
    DelVodaBezNaj(nullptr, &model.NajomniciList);
}

TEST(ZmenTextPlatieb, RenamesExactTextsInTheirOwnRows)
{
    YpxModel model;
    addOwner(model, 1, 1);
    // The account exists already because addOwner creates it together with the owner.
    Platba& account = *model.PlatbyList.Items(0);
    account.setPlatby({{1, d(2010, 1, 5), 10, QStringLiteral("Záloha")}, {2, d(2010, 2, 5), 10, QStringLiteral("záloha")}});
    account.setPlatby13({{1, d(2010, 1, 5), 10, QStringLiteral("Záloha")}});
    // The match is case-sensitive and limited to platby: the lower-case text and the same text in
    // platby13 stay as they are.
    ZmenTextPlatieb(QStringLiteral("Záloha"), QStringLiteral("Platba podľa predpisu"), &model.PlatbyList);
    EXPECT_EQ(account.platby[0].popis, QStringLiteral("Platba podľa predpisu"));
    EXPECT_EQ(account.platby[1].popis, QStringLiteral("záloha"));
    EXPECT_EQ(account.platby13[0].popis, QStringLiteral("Záloha"));
    ZmenText13Platieb(QStringLiteral("Záloha"), QStringLiteral("13."), &model.PlatbyList);
    EXPECT_EQ(account.platby13[0].popis, QStringLiteral("13."));
    // A text that occurs nowhere changes nothing.
    ZmenTextPlatieb(QStringLiteral("Nič"), QStringLiteral("x"), &model.PlatbyList);
    EXPECT_EQ(account.platby[1].popis, QStringLiteral("záloha"));
}

TEST(ExistPlatba, SameDayAndSameAmountToTheCent)
{
    YpxModel model;
    addOwner(model, 1, 1);
    Platba& account = *model.PlatbyList.Items(0);
    // Stored with a time of 14:00, while the cases ask for the bare day, so the time of day must
    // not count.
    account.setPlatby({{3, d(2010, 3, 10) + 14.0 / 24.0, 1234.56, QString()}});
    // This payment stands only in platby13, and the last case expects it not to be found.
    account.setPlatby13({{3, d(2010, 4, 10), 50.0, QString()}});
    const struct {
        double date, amount;
        bool expected;
    } cases[] = {
        {d(2010, 3, 10), 1234.56, true},
        {d(2010, 3, 10), double(float(1234.56)), true},
        {d(2010, 3, 10), 1234.57, false},
        {d(2010, 3, 11), 1234.56, false},
        {d(2010, 4, 10), 50.0, false},
    };
    // The float case passes about 1234.56006, which is not equal to the stored double but is the
    // same amount in cents. A difference of one cent, 1234.57, must fail.
    for (const auto& c : cases)
        EXPECT_EQ(ExistPlatba(0, c.date, c.amount, &model.PlatbyList), c.expected) << c.amount;
    // There is no account at position 1; the answer is false instead of a read past the list.
    EXPECT_FALSE(ExistPlatba(1, d(2010, 3, 10), 1234.56, &model.PlatbyList));
}

TEST(GetNajIndexByID, PaddedOrPlainSerial)
{
    YpxModel model;
    addOwner(model, 5, 1);
    addOwner(model, 123, 7);
    // The id must be padded to six digits. The serial may be padded to three or not padded at all,
    // so "-007" and "-7" match but "-07" does not. The result is a list position, not an id.
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"000123-007", 1}, {"000123-7", 1}, {"123-007", -1}, {"000005-001", 0}, {"000123-07", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(getNajIndexByID(QString::fromLatin1(c.text), &model.NajomniciList), c.expected) << c.text;
}

TEST(OwnerIdIndex, FindsWhatTheListWalkFinds)
{
    // Two owners whose texts meet: 1000 written padded or plain is the same
    // text; the first owner in the list keeps it, as the walk finds it.
    YpxModel model;
    addOwner(model, 5, 1);
    addOwner(model, 123, 7);
    addOwner(model, 77, 1000);
    addOwner(model, 77, 1000);
    addOwner(model, 123, 7);
    const TOwnerIdIndex index(model.NajomniciList);
    // Besides valid ids this feeds in an empty text, a lone dash, a trailing blank and a zero key,
    // so that the index and the walk also agree on what they reject.
    for (const char* text : {"000123-007", "000123-7", "123-007", "000005-001", "000005-1", "000123-07", "000077-1000",
                             "", "-", "000123-007 ", "000000-000"}) {
        const QString id = QString::fromLatin1(text);
        EXPECT_EQ(index.find(id), getNajIndexByID(id, &model.NajomniciList)) << text;
        EXPECT_EQ(index.find(QByteArrayView(text)), getNajIndexByID(id, &model.NajomniciList)) << text;
    }
    // Fixed positions are needed too, because the comparison above would also pass if both lookups
    // were wrong in the same way.
    EXPECT_EQ(index.find(QStringLiteral("000123-007")), 1);
    // Positions 2 and 3 carry the same key, and the first one wins.
    EXPECT_EQ(index.find(QStringLiteral("000077-1000")), 2);
    // A letter outside ASCII is never read as the "?" of a narrower text.
    EXPECT_EQ(index.find(QStringLiteral("000123-00ž")), -1);
    EXPECT_EQ(TOwnerIdIndex(NajomnikList()).find(QStringLiteral("000005-001")), -1);
}

TEST(CountPlochaDomu, ReferenceDayBroughtIntoTheYear)
{
    YpxModel model;
    // A last argument of -1.0 means that the owner has no move-out date.
    Najomnik& stays = addOwner(model, 1, 1, d(2000, 1, 1), -1.0);
    stays.plochaCP = 70.5f;
    stays.plochaUP = 60.25f;
    Najomnik& leaves = addOwner(model, 2, 1, d(2000, 1, 1), d(2008, 12, 31));
    leaves.plochaCP = 50;
    leaves.plochaUP = 40;
    Najomnik& comes = addOwner(model, 3, 1, d(2010, 1, 1), -1.0);
    comes.plochaCP = 30;
    comes.plochaUP = 20;
    // The reference day is derived from the current date, so the clock has to be fixed for
    // repeatable sums.
    ypxclock::setFixed(QDateTime(QDate(2010, 6, 15), QTime(12, 0)));
    auto [cp, up] = CountPlochaDomu(&model.NajomniciList, 2008);
    // The owner leaving on 31 December 2008 is not counted for 2008, although on 15 June of that
    // year he was still there. Only 70.5 remains.
    EXPECT_FLOAT_EQ(cp, 70.5f);
    EXPECT_FLOAT_EQ(up, 60.25f);
    std::tie(cp, up) = CountPlochaDomu(&model.NajomniciList, 2011);
    // By 2011 the third owner has moved in: 70.5 + 30 = 100.5.
    EXPECT_FLOAT_EQ(cp, 100.5f);
    std::tie(cp, up) = CountPlochaDomu(&model.NajomniciList, 2010);
    EXPECT_FLOAT_EQ(cp, 100.5f);
    // The fixed time outlives this test, so it must be undone for later ones. An ASSERT placed
    // above this line could return early and skip it.
    ypxclock::reset();
    YpxModel empty;
    std::tie(cp, up) = CountPlochaDomu(&empty.NajomniciList, 2010);
    EXPECT_EQ(cp, 0.0f);
    EXPECT_EQ(up, 0.0f);
}

TEST(CompareFileName, FirstFreeNumberedName)
{
    QTemporaryDir dir;
    const QString rok = dir.filePath(QStringLiteral("rok.ypx"));
    // A name that is not taken comes back unchanged.
    EXPECT_EQ(CompareFileName(rok), rok);
    for (const char* name : {"rok.ypx", "rok 1.ypx", "bez"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The number goes before the extension. Both "rok.ypx" and "rok 1.ypx" exist, so 2 is the
    // first free one; without an extension the number goes at the end.
    EXPECT_EQ(CompareFileName(rok), dir.filePath(QStringLiteral("rok 2.ypx")));
    EXPECT_EQ(CompareFileName(dir.filePath(QStringLiteral("bez"))), dir.filePath(QStringLiteral("bez 1")));
}

TEST(TrimRightBuf, CutsTrailingBlanksWithinTheText)
{
    // A length of zero or less leaves the text alone, and one beyond the end, such as 50 for five
    // characters, still trims only the text itself. Blanks inside the text stay.
    const struct {
        QByteArray text;
        int length;
        QByteArray expected;
    } cases[] = {
        {"Voda ", 5, "Voda"},
        {"Voda   ", 7, "Voda"},
        {"   ", 3, ""},
        {"a b ", 4, "a b"},
        {"Voda ", 0, "Voda "},
        {"Voda ", -3, "Voda "},
        {"Voda ", 50, "Voda"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        QByteArray text = c.text;
        EXPECT_EQ(TrimRightBuf(text, c.length), c.expected) << c.text.constData() << "/" << c.length;
    }
}

} // namespace

} // namespace calcfixture
