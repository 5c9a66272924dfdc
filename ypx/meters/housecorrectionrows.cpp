/*
 * Turns the billing rows of the house's water item into text lines for the correction grid and
 * turns such lines back into numbers. rowsOf() asks flatsSum() for the flats' share of each house
 * row and writes everything as text. check() judges the typed targets, and read() parses one line
 * and derives its coefficient. read() reports no failure and falls back to 0, so check() has to
 * run on the rows first for a bad target to be noticed. No state is kept between calls.
 */
#include "ypx/meters/housecorrectionrows.h"
#include "common/text/numberinput.h"

#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "ypx/meters/correctionrows.h"

#include <QLocale>
#include <cmath>

namespace housecorrectionrows {

namespace {

// Either bound equal to this marks a row without a period; rowsOf() then allows a negative
// consumption and writes "-" as the kind, which read() turns into 0.
constexpr double kNoPeriod = -10.0;

// The hidden day numbers are written and read in one fixed form, whatever
// the locale.
QString dayNumber(double value) { return numfmt::formatFloat(QStringLiteral("#.###"), value, QLocale::c()); }

QString periodText(const TMeracVyuct& row)
{
    if (row.od >= 0.0 || row.do_ >= 0.0)
        return (row.od == -1.0 ? QStringLiteral("??? - ")
                               : tdate::format(row.od, QStringLiteral("dd.MM")) + QStringLiteral(" - "))
               + (row.do_ == -1.0 ? QStringLiteral("???") : tdate::format(row.do_, QStringLiteral("dd.MM.yyyy")));
    return QStringLiteral("Korekcia spotreby");
}

// A consumption as the grid holds it: the program's own text, or a target
// typed and taken through the reader (refused below when it is none).
// A house's consumption to the grid's three decimals; a correction may be
// below 0.
constexpr numinput::Limits kConsumption = [] {
    numinput::Limits limits;
    limits.decimals = 4;
    limits.integerDigits = 9;
    limits.negative = true;
    return limits;
}();

// A text without a reading counts as 0, so the result cannot tell it from a typed 0.
double number(const QString& text) { return numinput::readWritten(text, kConsumption).value.value_or(0.0); }

} // namespace

// For kind 1 the rows 1, 10 and 11 count, for kind 2 the rows 2, 20 and 21. Without a match the
// sum is 0 and `period` stays false.
FlatsSum flatsSum(const VodaItems& totals, int kind, int fs, double od, double do_)
{
    FlatsSum sum;
    for (const TMeracVyuct& q : totals.vyuct) {
        const bool ofKind = q.druh == kind || q.druh == 10 * kind || q.druh == 10 * kind + 1;
        if (!ofKind || q.fs != fs)
            continue;
        // The flats' row must lie wholly inside the period. Only whole days are compared, so a row
        // from 39448.5 fits a period from 39448. fabs takes a negative stored date by its size,
        // while od and do_ keep their sign: an end of -1 or -10 therefore matches no row.
        if (std::trunc(od) <= std::fabs(std::trunc(q.od)) && std::fabs(std::trunc(q.do_)) <= std::trunc(do_)) {
            sum.spotreba += q.spotreba;
            // Corrections add consumption but must not set the period, as their dates may differ
            // from those of the total row.
            if (q.druh == kind) {
                sum.od = q.od;
                sum.do_ = q.do_;
                sum.period = true;
            }
        }
    }
    return sum;
}

std::vector<HouseCorrectionRow> rowsOf(const VodaItems& house, const VodaItems& totals, int fs)
{
    // Pointers into house.vyuct, valid because the item is not changed here. Collecting by medium
    // puts cold water before hot and keeps the stored order within each.
    std::vector<const TMeracVyuct*> lines;
    for (int medium : {1, 2})
        for (const TMeracVyuct& row : house.vyuct)
            if (correctionrows::isRowOfMedium(medium, row.druh))
                lines.push_back(&row);
    std::vector<HouseCorrectionRow> rows;
    for (const TMeracVyuct* r : lines) {
        if (r->fs != fs)
            continue;
        HouseCorrectionRow row;
        const QString period = periodText(*r);
        const bool noPeriod = r->od == kNoPeriod || r->do_ == kNoPeriod;
        // A negative consumption is an error only where there is a period. Such a line carries
        // nothing but the "Err" text, so read() gives it kind 0 and zero figures.
        if (r->spotreba < 0.0 && !noPeriod) {
            row[kObdobie] = QStringLiteral("Err") + period;
            rows.push_back(row);
            continue;
        }
        row[kObdobie] = period;
        row[kTyp] = noPeriod ? QStringLiteral("-") : QString::number(r->druh);
        row[kDom] = numfmt::formatFloat(QStringLiteral("#.###"), r->spotreba);
        row[kMerac] = r->cislo;
        // The row's own kind is passed, not its medium: flatsSum() derives the correction kinds
        // from it.
        const FlatsSum sum = flatsSum(totals, r->druh, fs, r->od, r->do_);
        // Without a total row the hidden days stay empty, and read() leaves both dates at 0.
        if (sum.period) {
            row[kOd] = dayNumber(sum.od);
            row[kDo] = dayNumber(sum.do_);
        }
        row[kByty] = numfmt::formatFloat(QStringLiteral("#.###"), sum.spotreba);
        rows.push_back(row);
    }
    return rows;
}

// Target 110 against 100 gives 0.1, target 90 against 120 gives -0.25. The guard avoids a division
// by zero and also yields 0 for a negative sum.
double koeficient(double target, double flats) { return flats > 0.0 ? (target - flats) / flats : 0.0; }

KorDomuLine read(const HouseCorrectionRow& row)
{
    KorDomuLine line;
    line.merac = row[kMerac];
    bool read = false;
    line.typ = row[kTyp].trimmed().toInt(&read); // outside the reader: the program's own medium code
    if (!read)
        line.typ = 0;
    if (!row[kOd].isEmpty())
        // outside the reader: the program's own day number
        line.dtFrom = numfmt::parse(row[kOd], QLocale::c()).value_or(0.0);
    if (!row[kDo].isEmpty())
        // outside the reader: the program's own day number
        line.dtTo = numfmt::parse(row[kDo], QLocale::c()).value_or(0.0);
    line.spotrebaKor = number(row[kKorigovat]);
    line.spotrebaDom = number(row[kDom]);
    line.spotrebaByty = number(row[kByty]);
    // Worked out from the cell texts, so from the rounded figures the grid shows. A target that
    // reads as 0 gives -1 whenever the flats' sum is above 0.
    line.koeficient = koeficient(line.spotrebaKor, line.spotrebaByty);
    return line;
}

// Shared by the cell editor and check(), so both refuse the same texts. read() uses the wider
// kConsumption limits, which let a negative target through.
numinput::Limits targetLimits()
{
    numinput::Limits limits;
    limits.decimals = 3;
    limits.integerDigits = 9;
    limits.empty = 0.0;
    return limits;
}

std::vector<CellProblem> check(const std::vector<HouseCorrectionRow>& rows)
{
    std::vector<CellProblem> problems;
    // The index goes into the problem as the grid row, so `rows` must hold the lines in grid order
    // with none left out.
    for (int r = 0; r < int(rows.size()); ++r) {
        const QString& target = rows[std::size_t(r)][kKorigovat];
        if (target.trimmed().isEmpty())
            continue;
        const numinput::Reading reading = numinput::readWritten(target, targetLimits());
        if (!reading.ok())
            problems.push_back({r, kKorigovat, reading.problem == numinput::Problem::NotANumber
                                                   ? cellproblems::notANumber(target)
                                                   : numinput::reason(target, targetLimits(), reading.problem)});
    }
    return problems;
}

} // namespace housecorrectionrows
