// The house's water: the house consumption page, the house correction grid
// and the correction spread over the flats, the removal of corrections and
// the take-off points of a flat.
#include "meterhouse.h"

#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/waterhouse.h"
#include "ypx/meters/houseconsumptionrows.h"
#include "ypx/meters/housecorrection.h"
#include "ypx/meters/housecorrectionrows.h"
#include "ypx/meters/takeoffpoints.h"
#include "ypx/meters/waterrecompute.h"

#include <QLocale>
#include <gtest/gtest.h>

using fixtures::day;

namespace {

// Sums the flats into a separate record, so sorting it leaves the model alone. Automatic
// corrections already stored on the flats are part of the sums, which is why a second reading
// after distribute() shows the corrected figures.
VodaItems totalsOf(const YpxModel& model)
{
    VodaItems totals = VCountSpDomu(model.VodaList);
    totals.ZoradVyuct(1);
    return totals;
}

// Gives a reference into the model, so changes reach the stored house record. The model must hold
// a house record for fs, because the index found is used as it comes.
VodaItems& houseOf(YpxModel& model, int fs) { return *model.VodaList.Items(getVodaDomIndex(model.VodaList, fs)); }

// The house correction lines of group 1 with the house meter's consumption
// as every target, as "Korekcia podľa domu" sets them.
std::vector<KorDomuLine> linesToHouse(YpxModel& model)
{
    VodaItems& house = houseOf(model, 1);
    house.ZoradVyuct(1);
    std::vector<KorDomuLine> lines;
    // Each row is a copy, so the target can be written into it before read() turns the texts into
    // numbers and works out the ratio from target and flats.
    for (HouseCorrectionRow row : housecorrectionrows::rowsOf(house, totalsOf(model), 1)) {
        row[housecorrectionrows::kKorigovat] = row[housecorrectionrows::kDom];
        lines.push_back(housecorrectionrows::read(row));
    }
    return lines;
}

// The pointers lead into item.vyuct and hold only until that list changes. Fetch them again after
// distribute(), which adds and removes rows there.
std::vector<const TMeracVyuct*> rowsOfKind(const VodaItems& item, int druh)
{
    std::vector<const TMeracVyuct*> rows;
    for (const TMeracVyuct& row : item.vyuct)
        if (row.druh == druh)
            rows.push_back(&row);
    return rows;
}

} // namespace

TEST(HouseConsumptionRows, HeadingsRowsAndYearTotals)
{
    VodaItems totals;
    totals.AddVyuct(fixtures::meterRow(1, day(2008, 1, 1), day(2008, 6, 30), "", 100, 200, 1, 1));
    totals.AddVyuct(fixtures::meterRow(1, -1.0, day(2008, 12, 31), "", 50, 150, 2, 1));
    totals.AddVyuct(fixtures::meterRow(1, day(2008, 7, 1), day(2008, 12, 31), "", -4, 0, 1, 1));
    // Automatic corrections carry their period as negated day numbers, which keeps them apart from
    // the metered row of the same days.
    totals.AddVyuct(fixtures::meterRow(11, -day(2008, 1, 1), -day(2008, 6, 30), "", 10, 20, 1, 1));
    totals.AddVyuct(fixtures::meterRow(2, day(2008, 1, 1), day(2008, 12, 31), "", 0, 0, 1, 1));
    totals.ZoradVyuct(1);
    TYpx ypx;
    ypx.rok = 2008;
    const auto rows = houseconsumption::rowsOf(totals, ypx);
    // Cold heading, four cold rows, hot heading, one hot row, the heading of the totals and its
    // two lines: ten rows. The fixed indexes 5 to 9 below rest on this layout.
    ASSERT_EQ(rows.size(), 1u + 4 + 1 + 1 + 1 + 2);
    EXPECT_EQ(rows[0][0], QStringLiteral("Studená voda"));
    EXPECT_EQ(rows[0][1], houseconsumption::kHeading);
    QStringList firsts;
    for (const auto& row : rows)
        firsts << row[0];
    EXPECT_TRUE(firsts.contains(QStringLiteral("1#01.01 - 30.06.2008")));
    EXPECT_TRUE(firsts.contains(QStringLiteral("2#??? - 31.12.2008")));
    EXPECT_TRUE(firsts.contains(QStringLiteral("1#Auto. korekcia SV")));
    for (const auto& row : rows) {
        if (row[0] == QLatin1String("1#01.01 - 30.06.2008")) {
            // The unit price is worked out from the row: cost 200 over consumption 100 gives 2.
            EXPECT_EQ(row[1], QStringLiteral("2"));
            EXPECT_EQ(row[2], QStringLiteral("100"));
            EXPECT_EQ(row[3], QStringLiteral("200"));
        }
        if (row[0] == QLatin1String("1#01.07 - 31.12.2008")) {
            // A consumption below 0 is replaced by "Err" and gets no unit price, yet its -4 still
            // counts in the year's total below.
            EXPECT_EQ(row[2], QStringLiteral("Err"));
            EXPECT_TRUE(row[1].isEmpty());
        }
    }
    EXPECT_EQ(rows[5][0], QStringLiteral("Teplá voda"));
    EXPECT_EQ(rows[6][1], QStringLiteral("0"));  // no consumption: price 0
    EXPECT_EQ(rows[7][0], QStringLiteral("Celkové vyúčtovanie domu"));
    EXPECT_EQ(rows[8][0], QStringLiteral("SV"));
    // 100 and -4 in the year (the row without a start is outside it) and
    // group 1's correction of 10.
    EXPECT_EQ(rows[8][2], QStringLiteral("106"));
    EXPECT_EQ(rows[9][0], QStringLiteral("TÚV"));

    // Hot water only: no cold heading, cold total 0; nothing at all: no data.
    VodaItems hot;
    hot.AddVyuct(fixtures::meterRow(2, day(2008, 1, 1), day(2008, 12, 31), "", 3, 15, 1, 1));
    const auto hotRows = houseconsumption::rowsOf(hot, ypx);
    EXPECT_EQ(hotRows[0][0], QStringLiteral("Teplá voda"));
    // With no cold block the totals begin at row 2, after the hot heading and its one row, so the
    // cold total is row 3.
    EXPECT_EQ(hotRows[3][0], QStringLiteral("SV"));
    EXPECT_EQ(hotRows[3][2], QStringLiteral("0"));
    const auto none = houseconsumption::rowsOf(VodaItems(), ypx);
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[1][0], QStringLiteral("SV - Nezadané údaje"));
    EXPECT_EQ(none[2][0], QStringLiteral("TÚV - Nezadané údaje"));
}

// last remembers the row selected before and is updated by the call. Comparing it with the
// heading's row tells whether the selection moves down or up, so the calls below depend on each
// other: last goes 0, 1, 6, 4.
TEST(HouseConsumptionRows, HeadingsPassTheSelectionOn)
{
    int last = 0;
    // Row 0 is a heading: row 1.
    EXPECT_EQ(houseconsumption::redirectFromHeading(0, 10, last), 1);
    EXPECT_EQ(last, 1);
    // Moving down onto the hot-water heading: the row after it.
    EXPECT_EQ(houseconsumption::redirectFromHeading(5, 10, last), 6);
    // Moving up onto it again: the row before it.
    EXPECT_EQ(houseconsumption::redirectFromHeading(5, 10, last), 4);
    // A heading in the last row is refused.
    EXPECT_EQ(houseconsumption::redirectFromHeading(9, 10, last), -1);
    // A refused move leaves last as it was, so the next direction is still judged from row 4,
    // where the upward move ended.
    EXPECT_EQ(last, 4);
}

TEST(HouseCorrectionRows, LinesOfTheGroupWithTheFlatsInThePeriod)
{
    VodaItems house;
    house.AddVyuct(fixtures::meterRow(1, day(2008, 1, 1), day(2008, 6, 30), "DOM", 110, 0, 1, 1));
    house.AddVyuct(fixtures::meterRow(1, -1.0, day(2008, 12, 31), "DOM", 5, 0, 1, 1));
    house.AddVyuct(fixtures::meterRow(2, day(2008, 1, 1), day(2008, 12, 31), "DT", -1, 0, 1, 1));
    // A correction has no real period, and -10 fills both days. It is listed by name with "-" as
    // its type, which read() turns into 0.
    house.AddVyuct(fixtures::meterRow(10, -10.0, -10.0, "K", 2, 0, 1, 1));
    // Belongs to group 2 and so must not appear: five rows go in, four come out.
    house.AddVyuct(fixtures::meterRow(1, day(2008, 1, 1), day(2008, 12, 31), "X", 7, 0, 2, 1));
    house.ZoradVyuct(1);
    VodaItems totals;
    totals.AddVyuct(fixtures::meterRow(1, day(2008, 1, 1), day(2008, 6, 30), "", 100, 0, 1, 1));
    // Matches the first cold period once its negated days are turned round, so the flats show 100
    // + 2.5 = 102.5. The 40 of the second half-year belongs to another period and stays out.
    totals.AddVyuct(fixtures::meterRow(11, -day(2008, 1, 1), -day(2008, 6, 30), "", 2.5, 0, 1, 1));
    totals.AddVyuct(fixtures::meterRow(1, day(2008, 7, 1), day(2008, 12, 31), "", 40, 0, 1, 1));
    totals.ZoradVyuct(1);
    const auto rows = housecorrectionrows::rowsOf(house, totals, 1);
    ASSERT_EQ(rows.size(), 4u);
    using namespace housecorrectionrows;
    EXPECT_EQ(rows[0][kObdobie], QStringLiteral("01.01 - 30.06.2008"));
    EXPECT_EQ(rows[0][kTyp], QStringLiteral("1"));
    EXPECT_EQ(rows[0][kDom], QStringLiteral("110"));
    EXPECT_EQ(rows[0][kByty], QStringLiteral("102,5"));  // with the flats' correction
    EXPECT_EQ(rows[0][kMerac], QStringLiteral("DOM"));
    EXPECT_EQ(rows[0][kOd], QString::number(int(day(2008, 1, 1))));
    EXPECT_EQ(rows[1][kObdobie], QStringLiteral("??? - 31.12.2008"));
    EXPECT_EQ(rows[2][kObdobie], QStringLiteral("Korekcia spotreby"));
    EXPECT_EQ(rows[2][kTyp], QStringLiteral("-"));
    // The hot row has a consumption of -1: the period gets the prefix "Err" and the house figure
    // stays empty.
    EXPECT_EQ(rows[3][kObdobie], QStringLiteral("Err01.01 - 31.12.2008"));
    EXPECT_TRUE(rows[3][kDom].isEmpty());

    const KorDomuLine line = read(rows[0]);
    EXPECT_EQ(line.typ, 1);
    EXPECT_EQ(line.dtFrom, day(2008, 1, 1));
    EXPECT_EQ(line.dtTo, day(2008, 6, 30));
    EXPECT_EQ(line.spotrebaDom, 110.0);
    EXPECT_EQ(line.spotrebaByty, 102.5);
    // No target was entered in this row. It reads as 0, which distribute() takes as nothing to
    // correct.
    EXPECT_EQ(line.spotrebaKor, 0.0);
    EXPECT_EQ(read(rows[2]).typ, 0);

    // The hidden day numbers read back in any locale.
    const QLocale before;
    // The default locale is shared by the whole process, so it is put back two lines on. The check
    // between them is an EXPECT, which goes on after a failure; an ASSERT would leave the function
    // with German still set.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(read(rows[0]).dtTo, day(2008, 6, 30));
    QLocale::setDefault(before);

    auto typed = rows;
    // The last character is the letter O, not a zero, so the text is no number. The comma in the
    // next row's target is accepted, which leaves one problem.
    typed[0][kKorigovat] = QStringLiteral("11O");
    typed[1][kKorigovat] = QStringLiteral("120,5");
    const auto problems = check(typed);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].row, 0);
    EXPECT_EQ(problems[0].column, kKorigovat);
}

TEST(HouseCorrection, TwoHouseLinesOfAPriceChangeAreBothCorrected)
{
    auto model = fixtures::waterHouse(20);
    // Makes the flats' billing lines from their readings. The house lines, the question about
    // missing billing and the spreading all work on these lines, so this has to come first.
    recomputeAll(*model, false);
    std::vector<KorDomuLine> lines = linesToHouse(*model);
    ASSERT_EQ(lines.size(), 2u);
    // The flats use 10 to 29 in the first half-year, 390 in all, and 20 to 39 in the second, 590
    // in all. A ratio of 0.1 therefore means targets of 429 and 649.
    EXPECT_NEAR(lines[0].koeficient, 0.1, 1e-9);
    EXPECT_NEAR(lines[1].koeficient, 0.1, 1e-9);
    EXPECT_TRUE(housecorrection::missingBillingQuestion(*model, lines).isEmpty());
    const housecorrection::Result result = housecorrection::distribute(*model, 1, lines);
    // One correction for each of the 20 flats in each of the two half-years.
    EXPECT_EQ(result.corrections, 40);
    EXPECT_TRUE(result.log.isEmpty());
    EXPECT_TRUE(result.shared.empty());
    EXPECT_TRUE(result.problems.empty());
    // Flat i: 10 + i in the first half at 2.0, 20 + i in the second at 3.0,
    // each corrected by a tenth at the price of its period.
    for (int i = 0; i < 20; ++i) {
        const VodaItems& flat = *model->VodaList.Items(i);
        const auto lines1 = rowsOfKind(flat, 1);
        const auto auto11 = rowsOfKind(flat, 11);
        ASSERT_EQ(lines1.size(), 2u) << i;
        ASSERT_EQ(auto11.size(), 2u) << i;
        // The metered lines keep their own figures; the correction stands beside them as a row of
        // kind 11.
        EXPECT_EQ(lines1[0]->spotreba, 10.0 + i);
        EXPECT_EQ(lines1[1]->naklady, 3.0 * (20 + i));
        const TMeracVyuct& first = *auto11[0];
        EXPECT_EQ(first.od, -day(2008, 1, 1));
        EXPECT_EQ(first.do_, -day(2008, 6, 30));
        // Flat 3, for example, has 13 in the first half-year: correction 1.3, cost 1.3 × 2.0 =
        // 2.6. In the second it has 23: correction 2.3, cost 6.9.
        EXPECT_NEAR(first.spotreba, 0.1 * (10 + i), 1e-7);
        EXPECT_NEAR(first.naklady, 0.2 * (10 + i), 1e-6);
        EXPECT_EQ(first.fs, 1);
        EXPECT_EQ(first.cislo, QString::number(100000 + i) + QStringLiteral("1"));
        EXPECT_NEAR(auto11[1]->spotreba, 0.1 * (20 + i), 1e-7);
        EXPECT_NEAR(auto11[1]->naklady, 0.3 * (20 + i), 1e-6);
    }

    // Again with the same targets: the grid now shows the flats corrected,
    // nothing changes.
    std::vector<KorDomuLine> again = linesToHouse(*model);
    EXPECT_NEAR(again[0].spotrebaByty, again[0].spotrebaDom, 1e-6);
    housecorrection::distribute(*model, 1, again);
    EXPECT_EQ(rowsOfKind(*model->VodaList.Items(3), 11).size(), 2u);
    // Still a tenth of the metered 13. Correcting the already corrected 14.3 once more would give
    // 1.43.
    EXPECT_NEAR(rowsOfKind(*model->VodaList.Items(3), 11)[0]->spotreba, 1.3, 1e-7);

    // The second half's house meter changed and gets a new target: the old
    // corrections of cold water go once, and both halves are spread again
    // on the flats' own consumption.
    again[1].spotrebaDom = 700.0;
    again[1].spotrebaKor = 708.0;  // 1.2 × 590
    // The ratios in these lines were read against corrected flats and are about 0, and the new
    // target did not change them. The results below need ratios taken afresh from the metered
    // sums: 429 / 390 gives 0.1 and 708 / 590 gives 0.2, so flat 3 gets 1.3 and 23 × 0.2 = 4.6.
    housecorrection::distribute(*model, 1, again);
    const auto redone = rowsOfKind(*model->VodaList.Items(3), 11);
    ASSERT_EQ(redone.size(), 2u);
    EXPECT_NEAR(redone[0]->spotreba, 1.3, 1e-7);
    EXPECT_NEAR(redone[1]->spotreba, 4.6, 1e-7);
}

TEST(HouseCorrection, LinesThatChangeNothing)
{
    const struct {
        // In turn: the target equals what the flats already show, no target is set, and the house
        // meter agrees with the flats. The last one stores nothing although its target would give
        // a ratio of 0.1.
        double kor, dom, byty;
    } cases[] = {{100, 110, 100}, {0, 110, 100}, {110, 100, 100}};
    for (const auto& c : cases) {
        // A new house for each case, so that no correction from the case before can affect the
        // count.
        auto model = fixtures::waterHouse(3);
        recomputeAll(*model, false);
        KorDomuLine line = linesToHouse(*model)[0];
        line.spotrebaKor = c.kor;
        line.spotrebaDom = c.dom;
        line.spotrebaByty = c.byty;
        line.koeficient = housecorrectionrows::koeficient(c.kor, c.byty);
        EXPECT_EQ(housecorrection::distribute(*model, 1, {line}).corrections, 0) << c.kor;
    }
    // Flats without consumption: the ratio stays 0.
    EXPECT_EQ(housecorrectionrows::koeficient(110, 0), 0.0);
    // A flats' total of 0 or less gives no usable divisor, so the ratio is 0 instead of an
    // infinite or reversed one.
    EXPECT_EQ(housecorrectionrows::koeficient(110, -5), 0.0);
}

TEST(HouseCorrection, TargetOf110OverFlatsOf60And40)
{
    auto model = fixtures::waterHouse(2);
    recomputeAll(*model, false);
    KorDomuLine line = linesToHouse(*model)[0];  // the flats read 10 and 11 by 30 June
    // Only has to differ from the flats' 100, since equal figures would mean no correction. Its
    // size does not show in the result: flat 1 gets 10 × 0.1 = 1.
    line.spotrebaDom = 999;
    line.spotrebaByty = 100;
    line.spotrebaKor = 110;
    line.koeficient = 0.1;
    // Flat 2 moved in on 1 April with its meter: its part is from then, with
    // its own period.
    Najomnik& second = *model->NajomniciList.Items(1);
    second.prihlasenyOd = day(2008, 4, 1);
    VodaItems& flat2 = *model->VodaList.Items(1);
    // The first reading moves together with the owner's start, and the lines are then computed
    // again, so that a billing line begins on 1 April. Without such a line the flat could not be
    // summed, as the next test shows.
    flat2.stavy[0].datum = day(2008, 4, 1);
    recomputeAll(*model, false);
    const housecorrection::Result result = housecorrection::distribute(*model, 1, {line});
    const auto first = rowsOfKind(*model->VodaList.Items(0), 11);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0]->spotreba, 1.0, 1e-9);
    const auto moved = rowsOfKind(flat2, 11);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0]->spotreba, 1.1, 1e-9);  // 11 from 1 April
    // The correction takes the flat's own start, negated, and not the 1 January of the house line.
    EXPECT_EQ(moved[0]->od, -day(2008, 4, 1));
    EXPECT_TRUE(result.log.isEmpty());
}

TEST(HouseCorrection, AFlatThatCannotBeSummedIsLogged)
{
    auto model = fixtures::waterHouse(2);
    recomputeAll(*model, false);
    KorDomuLine line = linesToHouse(*model)[0];
    line.spotrebaKor = line.spotrebaDom;
    // A correction too small to be kept at seven decimals is not stored.
    line.koeficient = 1e-9;
    Najomnik& second = *model->NajomniciList.Items(1);
    // The billing lines are deliberately not computed again, so they still begin on 1 January.
    // Flat 2 ends up in the log, while flat 1 drops out by rounding without an entry.
    second.prihlasenyOd = day(2008, 2, 1);  // no line of its starts then
    const housecorrection::Result result = housecorrection::distribute(*model, 1, {line});
    EXPECT_EQ(result.corrections, 0);
    ASSERT_EQ(result.log.size(), 1);
    EXPECT_EQ(result.log[0], QStringLiteral("Chyba :Vlastník 2 - SV - Nie je možné vypočítať spotrebu vody"));
}

TEST(HouseCorrection, OwnersWithoutBillingAreNamedInTheQuestion)
{
    auto model = fixtures::waterHouse(5);
    recomputeAll(*model, false);
    const std::vector<KorDomuLine> lines = linesToHouse(*model);
    // The lines were read before this, while every flat still had its billing. Position 2 is the
    // owner named "Vlastník 3", and only the cold line is passed, so only cold water is named.
    model->VodaList.Items(2)->ClearVyuct();
    const QString one = housecorrection::missingBillingQuestion(*model, {lines[0]});
    EXPECT_EQ(one, QStringLiteral("Vlastník uvedený nižšie, nemá vypočítané vyúčtovanie. Korekciu bude potrebné "
                                  "prepočítať po doplnení chýbajúceho vyúčtovania.\r\n\r\n- Vlastník 3 (Studená "
                                  "voda)\r\n\r\nPokračovať vo výpočte?"));
    for (int i = 0; i < 5; ++i)
        model->VodaList.Items(i)->ClearVyuct();
    // With five owners missing, the text turns to the plural, names the first three and closes
    // with a line for the rest.
    const QString five = housecorrection::missingBillingQuestion(*model, {lines[0]});
    EXPECT_TRUE(five.startsWith(QStringLiteral("Vlastníci uvedený nižšie, nemajú ")));
    EXPECT_TRUE(five.contains(QStringLiteral("- Vlastník 3 (Studená voda)\r\n- a ďalší ...")));
    EXPECT_FALSE(five.contains(QStringLiteral("Vlastník 4")));
}

TEST(HouseCorrection, CorrectionsOfferedAndRemoved)
{
    auto model = fixtures::waterHouse(3);
    VodaItems& flat = *model->VodaList.Items(0);
    // Kinds 10 and 20 are hand-made corrections of cold and hot water, 11 and 21 the automatic
    // ones. recomputeAll() is not called, so the flat holds just the rows added here and can be
    // checked for being empty at the end.
    flat.AddVyuct(fixtures::meterRow(10, -10, -10, "", 2.5, 0, 1, 1));
    flat.AddVyuct(fixtures::meterRow(20, -10, -10, "", 2.5004, 0, 1, 1));
    flat.AddVyuct(fixtures::meterRow(11, -10, -10, "", 1, 0, 2, 1));
    model->VodaList.Items(1)->AddVyuct(fixtures::meterRow(21, -10, -10, "", 1, 0, 1, 1));
    model->VodaList.Items(1)->AddVyuct(fixtures::meterRow(10, -10, -10, "", 7, 0, 1, 1));
    const housecorrection::CorrectionMenu menu = housecorrection::correctionMenu(model->VodaList);
    // The third value is the 7 of the second flat. The automatic corrections are offered by
    // billing group instead, separately for cold and hot water.
    ASSERT_EQ(menu.values.size(), 3u);  // 2.5 and 2.5004 differ at five decimals
    EXPECT_EQ(menu.fsSV, std::vector<int>{2});
    EXPECT_EQ(menu.fsTV, std::vector<int>{1});
    // A value removes the hand-made corrections of both media that read so
    // at three decimals.
    EXPECT_EQ(housecorrection::removeManualCorrections(model->VodaList, 2.5f), 2);
    // The arguments are medium and billing group: cold water of group 2 goes, while the hot
    // correction of group 1 on the second flat stays.
    EXPECT_EQ(housecorrection::removeAutoCorrections(model->VodaList, 1, 2), 1);
    EXPECT_FALSE(housecorrection::hasAutoCorrections(model->VodaList, 1, 2));
    EXPECT_TRUE(housecorrection::hasAutoCorrections(model->VodaList, 2, 1));
    EXPECT_TRUE(flat.vyuct.empty());
}

TEST(TakeOffPoints, AddRemoveRenumberAndAssign)
{
    VodaItems working;
    // Each point gets a first and a last reading and a correction whose consumption equals the
    // point's number, so the row can still be recognised after renumbering.
    for (int point : {1, 2, 3}) {
        const QString serial = QStringLiteral("M%1").arg(point);
        working.AddStav(fixtures::reading(day(2008, 1, 1), point, serial, 1, 0, 1));
        working.AddStav(fixtures::reading(day(2008, 12, 31), point, serial, 1, 5, 2));
        working.AddVyuct(fixtures::meterRow(10, -10, -10, "", point, 0, 1, point));
    }
    working.AddStav(fixtures::reading(day(2008, 1, 1), 1, "H", 2, 0, 1));
    // One entry for each cold-water point, although each has two readings; the hot meter "H" on
    // point 1 is not among them.
    TStavArray points = working.getOdberMiesta(1, -1);
    ASSERT_EQ(points.stavy.size(), 3u);
    EXPECT_EQ(takeoffpoints::entryText(points.stavy[2]), QStringLiteral("[3] - M3"));

    EXPECT_EQ(takeoffpoints::add(working, points, 1), 4);
    EXPECT_EQ(points.stavy.back().cislo, takeoffpoints::kNewPoint);
    EXPECT_EQ(takeoffpoints::add(working, points, 1), -1);  // one empty point at a time

    // Takes out the point at index 0 with its readings and corrections, then moves the later ones
    // down by one: M2 goes from 2 to 1, M3 from 3 to 2. The list keeps three entries because the
    // new empty point is still in it.
    takeoffpoints::remove(working, points, 1, 0);
    ASSERT_EQ(points.stavy.size(), 3u);
    EXPECT_EQ(points.stavy[0].odberMiesto, 1);
    EXPECT_EQ(points.stavy[0].cislo, QStringLiteral("M2"));
    EXPECT_EQ(points.stavy[1].odberMiesto, 2);
    for (const TMeracStav& stav : working.stavy)
        if (stav.medium == 1) {
            EXPECT_EQ(stav.odberMiesto, stav.cislo == QLatin1String("M2") ? 1 : 2);
        }
    EXPECT_EQ(working.stavy.back().cislo, QStringLiteral("H"));  // hot water stays on point 1
    ASSERT_EQ(working.vyuct.size(), 2u);
    // The correction that belonged to point 2 is now first and has followed its meter to point 1;
    // the one with consumption 1 went with M1.
    EXPECT_EQ(working.vyuct[0].spotreba, 2.0);
    EXPECT_EQ(working.vyuct[0].odberMiesto, 1);

    // Point 1 now belongs to M2, so M3 cannot have it. An empty serial is refused even for the
    // free point 5.
    EXPECT_EQ(takeoffpoints::assignMeter(working, 1, "M3", 1), takeoffpoints::Assigned::PointTaken);
    EXPECT_EQ(takeoffpoints::assignMeter(working, 1, "", 5), takeoffpoints::Assigned::NoSerial);
    EXPECT_EQ(takeoffpoints::assignMeter(working, 1, "M3", 5), takeoffpoints::Assigned::Done);
    // Point 5 is kept as given, though 2 to 4 are now unused: assigning a meter does not close
    // gaps the way remove() does.
    EXPECT_EQ(working.getOdberMiesta(1, -1).stavy.back().odberMiesto, 5);
}
