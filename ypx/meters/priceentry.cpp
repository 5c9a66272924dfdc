#include "ypx/meters/priceentry.h"

#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/readingqueries.h"
#include "ypx/meters/meterdates.h"

#include <cmath>

namespace priceentry {

namespace {

double firstDay(int year) { return tdate::encode(year, 1, 1); }
double lastDay(int year) { return tdate::encode(year, 12, 31); }

void addOnce(QStringList& days, double date)
{
    const QString text = meterdates::gridText(date);
    if (!days.contains(text))
        days << text;
}

std::optional<double> number(const QString& text)
{
    return numinput::readWritten(text, numinput::anyAmount()).value;
}

// The sum typed for a period is money: "1.000" is a thousand to a Slovak
// reader and is refused, the field's own text of a value reads as written.
std::optional<double> money(const QString& text)
{
    return numinput::readWritten(text, numinput::anyAmount()).value;
}

} // namespace

QStringList fromDays(const VodaList_t& water, int medium, int dataYear)
{
    QStringList days;
    addOnce(days, firstDay(dataYear));
    for (const TVodaDate& date : getAllDatumStavu(medium, &water))
        addOnce(days, date.datum);
    return days;
}

QStringList toDays(const VodaList_t& water, int medium, int dataYear, double from)
{
    QStringList days;
    std::vector<double> candidates;
    for (const TVodaDate& date : getAllDatumStavu(medium, &water))
        candidates.push_back(date.datum);
    candidates.push_back(lastDay(dataYear));
    for (double date : candidates)
        if (std::floor(date) >= std::floor(from))
            addOnce(days, date);
    return days;
}

bool hasReadings(const VodaList_t& water, int medium) { return !getAllDatumStavu(medium, &water).empty(); }

Checked check(const Fields& fields, int dataYear)
{
    Checked checked;
    checked.odWrong = !meterdates::parse(fields.od).has_value();
    checked.doWrong = !meterdates::parse(fields.do_).has_value();
    const numinput::Reading suma = numinput::readWritten(fields.suma, numinput::anyAmount());
    checked.sumaWrong = !suma.ok();
    if (suma.problem != numinput::Problem::None && suma.problem != numinput::Problem::NotANumber
        && suma.problem != numinput::Problem::Empty)
        checked.sumaReason = numinput::refusal(dataYear < kCostsFrom ? QStringLiteral("Cena za m3") : QStringLiteral("Náklady"),
                                               fields.suma, numinput::anyAmount(), suma.problem);
    if (dataYear >= kCostsFrom)
        checked.mnozstvoWrong = !number(fields.mnozstvo).has_value();
    checked.fsWrong = fields.fs.trimmed().isEmpty();
    return checked;
}

PriceRowText row(const Fields& fields, int dataYear, const PriceRowText& present)
{
    PriceRowText text = present;
    text.od = fields.od;
    text.do_ = fields.do_;
    text.typ = fields.typ;
    const double amount = money(fields.suma).value_or(0.0);
    if (dataYear < kCostsFrom) {
        text.cena = numfmt::floatToStr(amount);
    } else {
        const double quantity = number(fields.mnozstvo).value_or(0.0);
        text.cena = quantity > 0.0 ? numfmt::floatToStr(amount / quantity) : QStringLiteral("0");
        text.naklady = numfmt::floatToStr(amount);
        text.mnozstvo = numfmt::floatToStr(quantity);
    }
    text.fs = fields.fs;
    return text;
}

QString amountOf(const PriceRowText& row, int dataYear) { return dataYear < kCostsFrom ? row.cena : row.naklady; }

} // namespace priceentry
