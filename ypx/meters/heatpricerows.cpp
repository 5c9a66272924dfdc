#include "ypx/meters/heatpricerows.h"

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
    if (!row.od.trimmed().isEmpty() || !row.do_.trimmed().isEmpty())
        return false;
    if (row.cena.trimmed().isEmpty())
        return true;
    const auto value = numfmt::parse(row.cena);
    return value && *value == 0.0;
}

Parsed parse(const std::vector<HeatPriceRowText>& rows)
{
    Parsed parsed;
    for (int r = 0; r < int(rows.size()); ++r) {
        const HeatPriceRowText& text = rows[std::size_t(r)];
        if (isBlank(text))
            continue;
        const std::size_t problemsBefore = parsed.problems.size();
        TCenaV line;
        auto readDay = [&](const QString& cell, int column, double& into) {
            if (const auto day = cellproblems::requiredDate(cell, r, column, parsed.problems))
                into = *day;
        };
        readDay(text.od, kOd, line.od);
        readDay(text.do_, kDo, line.do_);
        if (text.cena.trimmed().isEmpty())
            parsed.problems.push_back({r, kCena, cellproblems::missing(QStringLiteral("cena"))});
        else if (const auto value = numfmt::parse(text.cena))
            line.cena = *value;
        else
            parsed.problems.push_back({r, kCena, cellproblems::notANumber(text.cena)});
        if (!text.fs.trimmed().isEmpty()) {
            bool ok = false;
            const int fs = text.fs.trimmed().toInt(&ok);
            if (ok)
                line.fs = fs;
            else
                parsed.problems.push_back({r, kFs, cellproblems::notANumber(text.fs)});
        }
        if (parsed.problems.size() != problemsBefore)
            continue;
        line.druh = kHeatArea;
        line.typ = kHeatType;
        parsed.lines.push_back(line);
    }
    return parsed;
}

void replace(CenyList_t& prices, const std::vector<TCenaV>& lines) { replacePriceLines(prices, kHeatArea, lines); }

QString columnTitle(int column)
{
    switch (column) {
    case kOd:
        return QStringLiteral("Dátum Od");
    case kDo:
        return QStringLiteral("Dátum Do");
    case kCena:
        return QStringLiteral("Cena za MJ");
    case kFs:
        return QStringLiteral("FS");
    default:
        return QStringLiteral("P.č.");
    }
}

} // namespace heatprices
