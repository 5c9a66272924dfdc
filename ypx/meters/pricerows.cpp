/*
 * Carries water price lines to grid texts and back. parse works in two passes: it reads each row
 * on its own, collecting every problem instead of stopping at the first, and only when all rows
 * are readable does it compare the periods with each other. Its lines are meant for
 * replaceWaterPrices only when ok() holds, because a failed parse returns none and storing that
 * would empty the water prices.
 */
#include "ypx/meters/pricerows.h"
#include "common/text/numberinput.h"

#include "common/model/tcenav.h"
#include "common/text/numfmt.h"
#include "ypx/meters/cellproblems.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/pricelines.h"

#include <cmath>

namespace pricerows {

namespace {

// Drops the time of day, so that periods are compared by whole days.
double day(double date) { return std::floor(date); }

} // namespace

bool overlap(const TCenaV& a, const TCenaV& b)
{
    if (a.typ != b.typ || a.fs != b.fs)
        return false;
    // Needed for periods of a single day: for two lines from 5 May to 5 May the strict comparison
    // below is false, although they are the same period.
    if (day(a.od) == day(b.od) && day(a.do_) == day(b.do_))
        return true;
    // Strict on both sides, so a shared boundary day is allowed. January 1 to June 30 and June 30
    // to December 31 do not overlap, since June 30 is not before June 30; starting the second on
    // June 29 makes them overlap.
    return day(a.od) < day(b.do_) && day(b.od) < day(a.do_);
}

std::vector<PriceRowText> rowsOf(const CenyList_t& prices)
{
    std::vector<PriceRowText> rows;
    for (const auto& line : prices) {
        // Lines of other kinds share the list and do not belong in this grid.
        if (line->druh != 1)
            continue;
        PriceRowText row;
        row.od = meterdates::gridText(line->od);
        row.do_ = meterdates::gridText(line->do_);
        row.typ = line->typ == 1 ? QStringLiteral("SV") : line->typ == 2 ? QStringLiteral("TÚV") : QStringLiteral("-");
        row.cena = numfmt::floatToStr(line->cena);
        row.naklady = numfmt::floatToStr(line->naklady);
        row.mnozstvo = numfmt::floatToStr(line->mnozstvo);
        row.fs = QString::number(line->fs);
        rows.push_back(row);
    }
    return rows;
}

Parsed parse(const std::vector<PriceRowText>& rows)
{
    Parsed parsed;
    std::vector<int> lineRows; // the grid row of each line
    for (int r = 0; r < int(rows.size()); ++r) {
        // A copy, because empty cells are filled with their defaults here and the caller's rows
        // must stay as typed.
        PriceRowText text = rows[std::size_t(r)];
        const bool hasOd = !text.od.trimmed().isEmpty();
        const bool hasDo = !text.do_.trimmed().isEmpty();
        // A row without dates is skipped even when it holds amounts; with one date it goes on, and
        // the other is reported as missing.
        if (!hasOd && !hasDo)
            continue;
        auto problem = [&](int column, const QString& reason) { parsed.problems.push_back({r, column, reason}); };
        bool rewritten = false;

        TCenaV line;
        line.druh = 1;
        // On a refused cell the reader adds the problem itself and the line keeps its initial
        // date; such a line never leaves parse.
        auto date = [&](const QString& cell, int column, double& out) {
            if (const auto d = cellproblems::requiredDate(cell, r, column, parsed.problems))
                out = *d;
        };
        date(text.od, kOd, line.od);
        date(text.do_, kDo, line.do_);
        line.typ = text.typ.trimmed() == QLatin1String("SV") ? 1 : 2;

        auto amount = [&](QString& cell, int column, double& out) {
            if (cell.trimmed().isEmpty()) {
                // An empty cell is no error: the value becomes 0, the text follows it and the row
                // is marked to be shown again.
                out = 0.0;
                cell = QStringLiteral("0");
                rewritten = true;
                return;
            }
            const auto value = numinput::readWritten(cell, numinput::anyAmount()).value;
            if (!value)
                problem(column, cellproblems::amountProblem(cell));
            else
                out = *value;
        };
        // The price and the costs are money, read as the money fields read
        // them; the quantity is not.
        auto money = [&](QString& cell, int column, double& out) {
            if (cell.trimmed().isEmpty()) {
                // Only the empty case is handed to amount, for its default of 0; filled cells go
                // to the stricter money reader.
                amount(cell, column, out);
                return;
            }
            if (const auto value = cellproblems::amount(cell, r, column, parsed.problems))
                out = *value;
        };
        money(text.cena, kCena, line.cena);
        money(text.naklady, kNaklady, line.naklady);
        amount(text.mnozstvo, kMnozstvo, line.mnozstvo);

        if (text.fs.trimmed().isEmpty()) {
            // Without a group the line belongs to group 1, and the grid is told so through the
            // rewritten text.
            line.fs = 1;
            text.fs = QStringLiteral("1");
            rewritten = true;
        } else {
            const std::optional<double> group = numinput::read(text.fs, cellproblems::kBillingGroup).value;
            const bool read = group.has_value();
            const int fs = read ? int(*group) : 0;
            if (!read)
                problem(kFs, QStringLiteral("„%1“ nie je číslo finančnej skupiny").arg(text.fs.trimmed()));
            else
                line.fs = fs;
        }
        parsed.lines.push_back(line);
        lineRows.push_back(r);
        if (rewritten) {
            parsed.shown.push_back(text);
            parsed.shownRows.push_back(r);
        }
    }
    // Held back until every cell is read, as an unread date or group would make the comparison
    // meaningless.
    if (parsed.ok()) {
        // Two periods of one medium and billing group that share more than
        // a boundary day would price the same consumption twice over.
        for (std::size_t j = 0; j < parsed.lines.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                if (overlap(parsed.lines[i], parsed.lines[j])) {
                    // Reported on the later row, naming the earlier one by its number counted from
                    // 1. The break leaves one such message per row, even if it collides with
                    // several.
                    parsed.problems.push_back(
                        {lineRows[j], kOd,
                         QStringLiteral("obdobie sa prekrýva s obdobím v riadku %1 (rovnaký typ a FS)")
                             .arg(lineRows[i] + 1)});
                    break;
                }
            }
        }
    }
    // All or nothing: one problem empties the results, so no partial set of lines can be stored.
    if (!parsed.ok()) {
        parsed.lines.clear();
        parsed.shown.clear();
        parsed.shownRows.clear();
    }
    return parsed;
}

void replaceWaterPrices(CenyList_t& prices, const std::vector<TCenaV>& lines) { replacePriceLines(prices, 1, lines); }

QString columnTitle(int column)
{
    switch (column) {
    case kOd:
        return QStringLiteral("Od");
    case kDo:
        return QStringLiteral("Do");
    case kTyp:
        return QStringLiteral("Typ");
    case kCena:
        return QStringLiteral("Cena za m³");
    case kNaklady:
        return QStringLiteral("Náklady");
    case kMnozstvo:
        return QStringLiteral("Množstvo");
    case kFs:
        return QStringLiteral("FS");
    default:
        return QString();
    }
}

} // namespace pricerows
