/*
 * Turns the stored consumption corrections of one medium at one take-off point into grid texts and
 * turns edited texts back into billing rows. rowsOf reads the rows, parse checks the edited texts
 * and builds new rows, and replace swaps the stored ones for them. parse only reads the item, so
 * nothing changes until a caller passes its rows to replace. The data year decides on both ways
 * whether a row lives by its period or by its unit price.
 */
#include "ypx/meters/correctionrows.h"
#include "common/text/numberinput.h"

#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "ypx/meters/meterdates.h"

#include <cmath>

namespace correctionrows {

namespace {
// A correction's consumption, to the four decimals of the meters, either
// sign (a correction may take back what was read).
constexpr numinput::Limits kCorrection = [] {
    // Leaves `empty` alone: parse tests for an empty consumption itself and reports it as missing,
    // while consumptionLimits adds the 0 for typing.
    numinput::Limits limits;
    limits.decimals = 4;
    limits.integerDigits = 9;
    limits.negative = true;
    return limits;
}();
} // namespace

namespace {
// The period both dates of a correction without one keep.
constexpr double kNoPeriod = -10.0;
}

numinput::Limits consumptionLimits()
{
    // Copied from the limits parse reads with, so that a cell takes the same decimals, digits and
    // sign while typed as when stored.
    numinput::Limits limits = kCorrection;
    limits.empty = 0.0;
    limits.why = "a correction may take back what was read, and a row left without one corrects nothing";
    return limits;
}

numinput::Limits priceLimits()
{
    numinput::Limits limits;
    limits.decimals = 2;
    limits.integerDigits = 9;
    limits.empty = 0.0;
    limits.why = "a correction row left without a price has none, as the rows have always been read";
    return limits;
}

// Medium 2 matches kinds 20 and 21, but not its metered consumption, kind 2.
bool isCorrectionOf(int medium, int druh) { return druh == 10 * medium || druh == 10 * medium + 1; }

bool isRowOfMedium(int medium, int druh) { return druh == medium || isCorrectionOf(medium, druh); }

std::vector<CorrectionRowText> rowsOf(const VodaItems& item, int medium, int point, int dataYear)
{
    std::vector<CorrectionRowText> rows;
    for (const TMeracVyuct& v : item.vyuct) {
        if (!isCorrectionOf(medium, v.druh) || v.odberMiesto != point)
            continue;
        CorrectionRowText row;
        // parse turns the mark back into the same kind, so an automatic correction stays one after
        // a round trip through the grid.
        row.znak = v.druh == 10 * medium + 1 ? QStringLiteral("#") : QString();
        if (dataYear < kPeriodYear) {
            row.od = row.do_ = QStringLiteral("-");
        } else {
            // parse stores the days of a period negated, so the sign is dropped before the day is
            // written as a date.
            row.od = meterdates::correctionText(std::fabs(v.od));
            row.do_ = meterdates::correctionText(std::fabs(v.do_));
        }
        row.spotreba = numfmt::floatToStr(v.spotreba);
        // The unit price is not stored but derived: a cost of 30 for 12 m³ shows as 2.50. A
        // consumption of 0 would divide by zero and shows 0.00 instead.
        row.cena = numfmt::formatFloat(QStringLiteral("0.00"), v.spotreba != 0.0 ? v.naklady / v.spotreba : 0.0);
        rows.push_back(row);
    }
    return rows;
}

Parsed parse(const std::vector<CorrectionRowText>& rows, const VodaItems& item, const Target& target)
{
    // Runs through all rows and collects each problem instead of stopping at the first, so that
    // one message can name them together. The caller gets either the complete set of rows or just
    // the problems.
    Parsed parsed;
    const bool periods = target.dataYear >= kPeriodYear;
    for (int r = 0; r < int(rows.size()); ++r) {
        const CorrectionRowText& text = rows[std::size_t(r)];
        const bool noPeriod = !periods || (text.od.trimmed().isEmpty() && text.do_.trimmed().isEmpty());
        // A price of 0 counts as blank here, because rowsOf writes "0.00" where there is none. A
        // price that cannot be read falls back to 1.0, so its row is not taken for an empty one
        // and is checked below.
        if (noPeriod && text.spotreba.trimmed().isEmpty()
            && (text.cena.trimmed().isEmpty()
                || numinput::readWritten(text.cena, numinput::anyAmount()).value.value_or(1.0) == 0.0))
            continue;
        // Uses r, the index in the grid with skipped rows counted, so the problem points at the
        // row the user sees.
        auto problem = [&](int column, const QString& reason) { parsed.problems.push_back({r, column, reason}); };

        TMeracVyuct row;
        row.odberMiesto = target.point;
        // The two key parts are joined as text, not added: 12 and 3 give "123".
        row.cislo = QString::number(target.idCislo) + QString::number(target.idPor);
        row.druh = text.znak.trimmed() == QLatin1String("#") ? 10 * target.medium + 1 : 10 * target.medium;

        // A refused consumption does not end the row: its dates or price are still checked, so
        // their problems are reported along with it.
        const numinput::Reading spotrebaRead = numinput::readWritten(text.spotreba, kCorrection);
        const std::optional<double> spotreba = spotrebaRead.value;
        if (text.spotreba.trimmed().isEmpty())
            problem(kSpotreba, cellproblems::missing(QStringLiteral("spotreba")));
        else if (!spotreba)
            problem(kSpotreba, spotrebaRead.problem == numinput::Problem::NotANumber
                                   ? cellproblems::notANumber(text.spotreba)
                                   : numinput::reason(text.spotreba, kCorrection, spotrebaRead.problem));
        else
            row.spotreba = *spotreba;

        if (periods) {
            // Gives the day negated, as rowsOf expects it. A refused date yields kNoPeriod merely
            // as a filler, since its recorded problem discards the rows at the end.
            auto date = [&](const QString& cell, int column) {
                const auto d = cellproblems::requiredDate(cell, r, column, parsed.problems);
                return d ? -*d : kNoPeriod;
            };
            row.od = date(text.od, kOd);
            row.do_ = date(text.do_, kDo);
            row.fs = target.fs;
            // Comes after the kind, consumption, period and group are set, because getCenaDouct is
            // handed the row itself. A negative consumption gives a negative cost: -4 at 2.50 is
            // -10.
            if (target.prices)
                row.naklady = item.getCenaDouct(row, *target.prices) * row.spotreba;
        } else {
            row.od = row.do_ = kNoPeriod;
            double cena = 0.0;
            if (!text.cena.trimmed().isEmpty())
                if (const auto typed = cellproblems::requiredNumber(text.cena, QStringLiteral("cena"), priceLimits(), r,
                                                                    kCena, parsed.problems))
                    cena = *typed;
            row.naklady = row.spotreba * cena;
        }
        parsed.rows.push_back(row);
    }
    // One problem empties the whole result, so half of a grid can never reach replace.
    if (!parsed.ok())
        parsed.rows.clear();
    return parsed;
}

void replace(VodaItems& item, int medium, int point, const std::vector<TMeracVyuct>& rows)
{
    // Runs from the end, so that a deletion at i leaves the lower indexes, still to be visited, as
    // they were. Metered rows and other take-off points stay.
    for (int i = int(item.vyuct.size()) - 1; i >= 0; --i) {
        const TMeracVyuct& v = item.vyuct[std::size_t(i)];
        if (isCorrectionOf(medium, v.druh) && v.odberMiesto == point)
            item.DelVyuct(i);
    }
    for (const TMeracVyuct& row : rows)
        item.AddVyuct(row);
}

QString columnTitle(int column)
{
    // Names the column in a problem's message; the mark column has no title and gives an empty
    // string.
    switch (column) {
    case kOd:
        return QStringLiteral("Obdobie OD");
    case kDo:
        return QStringLiteral("Obdobie DO");
    case kSpotreba:
        return QStringLiteral("Spotreba");
    case kCena:
        return QStringLiteral("Cena za m³");
    default:
        return QString();
    }
}

} // namespace correctionrows
