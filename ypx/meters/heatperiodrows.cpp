/*
 * Converts a flat's heat billing rows to grid texts and typed texts back to billing rows. The way
 * back has two steps: parse collects periods and problems without touching the flat, and replace
 * then clears the old rows and adds the priced new ones. A caller has to see ok() between the two,
 * because parse leaves refused rows out and replace would lose them.
 */
#include "ypx/meters/heatperiodrows.h"

#include "common/model/kurenie.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "ypx/calc/waterbilling.h"
#include "ypx/meters/meterdates.h"

namespace heatperiods {

namespace {
const QString kZero = QStringLiteral("0");

// A consumption as the grid shows it, to three decimals; never below 0: a
// negative one would be priced as a credit nobody meant, and the water grids
// refuse a negative state as well.
constexpr numinput::Limits kConsumption = [] {
    numinput::Limits limits;
    limits.decimals = 3;
    limits.integerDigits = 9;
    return limits;
}();
} // namespace

numinput::Limits consumptionLimits()
{
    return kConsumption;
}

bool isAdmissibleUnit(int mj)
{
    switch (mj) {
    case 1:   // GJ
    case 2:   // kWh
    case 8:   // m2
    case 9:   // dielik
    case 11:  // MWh
        return true;
    default:
        return false;
    }
}

HeatPeriodRowText emptyRow() { return {QString(), QString(), kZero, kZero}; }

bool isBlank(const HeatPeriodRowText& row)
{
    // The cost is not looked at, since it is computed and never typed: a row holding nothing but a
    // cost still counts as blank.
    return row.od.trimmed().isEmpty() && row.do_.trimmed().isEmpty() && cellproblems::isBlankNumber(row.spotreba);
}

std::vector<HeatPeriodRowText> rowsOf(const Kurenie& item)
{
    std::vector<HeatPeriodRowText> rows;
    for (const TMeracVyuct& row : item.vyuct)
        rows.push_back({meterdates::gridText(row.od), meterdates::gridText(row.do_), numfmt::floatToStr(row.spotreba),
                        numfmt::floatToStr(row.naklady)});
    return rows;
}

Parsed parse(const std::vector<HeatPeriodRowText>& rows, int fs)
{
    Parsed parsed;
    for (int r = 0; r < int(rows.size()); ++r) {
        const HeatPeriodRowText& text = rows[std::size_t(r)];
        if (isBlank(text))
            continue;
        // The count is remembered so that all three cells are read even after one fails. Every bad
        // cell of the row is reported at once, and the row is dropped if the count has grown.
        const std::size_t problemsBefore = parsed.problems.size();
        TMeracVyuct period;
        if (const auto day = cellproblems::requiredDate(text.od, r, kOd, parsed.problems))
            period.od = *day;
        if (const auto day = cellproblems::requiredDate(text.do_, r, kDo, parsed.problems))
            period.do_ = *day;
        if (const auto value =
                cellproblems::requiredNumber(text.spotreba, QStringLiteral("spotreba"), kConsumption, r, kSpotreba,
                                             parsed.problems))
            period.spotreba = *value;
        if (parsed.problems.size() != problemsBefore)
            continue;
        period.druh = 3;
        period.cislo.clear();
        period.poradie = -1;
        period.fs = fs;
        parsed.periods.push_back(period);
        // Kept in step with periods: with grid rows 0 to 2 and row 1 blank, gridRows is 0, 2,
        // which leads a period back to its row.
        parsed.gridRows.push_back(r);
    }
    return parsed;
}

void replace(Kurenie& item, std::vector<TMeracVyuct>& periods, const CenyList_t* prices)
{
    item.ClearVyuct();
    for (TMeracVyuct& period : periods) {
        // Priced before it is added, so the row enters the item with its cost.
        NakladyMeracVyuct(period, prices);
        item.AddVyuct(period);
    }
}

QString columnTitle(int column)
{
    static const QString titles[] = {QStringLiteral("P.č."), QStringLiteral("Dátum Od"), QStringLiteral("Dátum Do"),
                                     QStringLiteral("Spotreba"), QStringLiteral("Náklady")};
    // A column outside 1 to 4 gets the title of the row number column.
    return titles[column >= kOd && column <= kNaklady ? column : 0];
}

} // namespace heatperiods
