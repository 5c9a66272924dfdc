/*
 * Carries the heat lines of the shared price list into grid texts and back. parse reads the typed
 * rows into new lines and a list of problems, leaving the price list alone; replace then swaps the
 * lines of the heat area. Call replace only when ok() holds, because a refused row is absent from
 * the parsed lines.
 */
#include "ypx/meters/heatpricerows.h"
#include "common/text/numberinput.h"

#include "common/text/numfmt.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/pricelines.h"


namespace heatprices {

namespace {
constexpr int kHeatArea = 2;
constexpr int kHeatType = 3;
} // namespace

std::vector<HeatPriceRowText> rowsOf(const CenyList_t& prices)
{
    std::vector<HeatPriceRowText> rows;
    for (const auto& price : prices) {
        if (price->druh != kHeatArea)
            continue;
        rows.push_back({meterdates::gridText(price->od), meterdates::gridText(price->do_),
                        numfmt::floatToStr(price->cena), QString::number(price->fs)});
    }
    return rows;
}

bool isBlank(const HeatPriceRowText& row)
{
    // The billing group does not count: a row with only a group filled in is skipped like an empty
    // one.
    return row.od.trimmed().isEmpty() && row.do_.trimmed().isEmpty() && cellproblems::isBlankNumber(row.cena);
}

Parsed parse(const std::vector<HeatPriceRowText>& rows)
{
    Parsed parsed;
    for (int r = 0; r < int(rows.size()); ++r) {
        const HeatPriceRowText& text = rows[std::size_t(r)];
        if (isBlank(text))
            continue;
        // Comparing the count at the end lets every cell of the row report its own problem before
        // the row is dropped.
        const std::size_t problemsBefore = parsed.problems.size();
        TCenaV line;
        if (const auto day = cellproblems::requiredDate(text.od, r, kOd, parsed.problems))
            line.od = *day;
        if (const auto day = cellproblems::requiredDate(text.do_, r, kDo, parsed.problems))
            line.do_ = *day;
        if (const auto value =
                cellproblems::requiredNumber(text.cena, QStringLiteral("cena"), kPrice, r, kCena, parsed.problems))
            line.cena = *value;
        // An empty group is no problem; the line then keeps the group a new TCenaV starts with.
        if (!text.fs.trimmed().isEmpty()) {
            const std::optional<double> fs = numinput::read(text.fs, cellproblems::kBillingGroup).value;
            const bool ok = fs.has_value();
            if (ok)
                line.fs = int(*fs);
            else
                parsed.problems.push_back({r, kFs, cellproblems::notANumber(text.fs)});
        }
        if (parsed.problems.size() != problemsBefore)
            continue;
        // Area and type are set here and not read from the grid, so each parsed line is one that
        // rowsOf finds again by its area.
        line.druh = kHeatArea;
        line.typ = kHeatType;
        parsed.lines.push_back(line);
    }
    return parsed;
}

void replace(CenyList_t& prices, const std::vector<TCenaV>& lines) { replacePriceLines(prices, kHeatArea, lines); }

QString columnTitle(int column)
{
    static const QString titles[] = {QStringLiteral("P.č."), QStringLiteral("Dátum Od"), QStringLiteral("Dátum Do"),
                                     QStringLiteral("Cena za MJ"), QStringLiteral("FS")};
    return titles[column >= kOd && column <= kFs ? column : 0];
}

} // namespace heatprices
