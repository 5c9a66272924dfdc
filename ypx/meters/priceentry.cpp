/*
 * Backs the panel for one water price period: it offers the days to choose from, checks the typed
 * fields and turns them into the texts of a grid row. The check and the conversion read the
 * figures with the same limits, so whatever passes check is read again by row with the same
 * result. The data year decides throughout whether the amount is a unit price or costs to be
 * divided by a quantity.
 */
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
    // Days are compared as grid text, so two readings whose dates print alike give one entry.
    const QString text = meterdates::gridText(date);
    if (!days.contains(text))
        days << text;
}

std::optional<double> figure(const QString& text, const numinput::Limits& limits)
{
    return numinput::readWritten(text, limits).value;
}

QString refusal(const QString& field, const QString& text, const numinput::Limits& limits)
{
    // An empty result means the text was accepted; check derives its flags from that.
    const numinput::Reading reading = numinput::readWritten(text, limits);
    return reading.ok() ? QString() : numinput::refusal(field, text, limits, reading.problem);
}

} // namespace

numinput::Limits amountLimits()
{
    // A sum of money as a price grid holds it ("1.000" is refused as a
    // thousand to a Slovak reader), but no negative costs or price: a water
    // price below 0 would bill a flat's water as a credit.
    numinput::Limits limits = numinput::anyAmount();
    limits.negative = false;
    return limits;
}

numinput::Limits quantityLimits()
{
    // Starts from the money limits, so negative figures stay refused, then drops the money reading
    // and shuts out 0.
    numinput::Limits limits = amountLimits();
    limits.amount = false;
    limits.aboveZero = true;
    return limits;
}

QString amountName(int dataYear)
{
    return dataYear < kCostsFrom ? QStringLiteral("Cena za m3") : QStringLiteral("Náklady");
}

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
    // 31 December is added last, so it follows the reading days even when some of them are later.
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
    checked.sumaReason = refusal(amountName(dataYear), fields.suma, amountLimits());
    checked.sumaWrong = !checked.sumaReason.isEmpty();
    // Before 2007 the quantity is not looked at, and its flag stays false whatever the field
    // holds.
    if (dataYear >= kCostsFrom) {
        checked.mnozstvoReason = refusal(QStringLiteral("Množstvo"), fields.mnozstvo, quantityLimits());
        checked.mnozstvoWrong = !checked.mnozstvoReason.isEmpty();
    }
    checked.fsWrong = fields.fs.trimmed().isEmpty();
    return checked;
}

PriceRowText row(const Fields& fields, int dataYear, const PriceRowText& present)
{
    // Starting from the present texts keeps the costs and quantity that the branch before 2007
    // does not write.
    PriceRowText text = present;
    text.od = fields.od;
    text.do_ = fields.do_;
    text.typ = fields.typ;
    const double amount = figure(fields.suma, amountLimits()).value_or(0.0);
    if (dataYear < kCostsFrom) {
        text.cena = numfmt::floatToStr(amount);
    } else {
        const double quantity = figure(fields.mnozstvo, quantityLimits()).value_or(0.0);
        // Costs of 150 over a quantity of 60 give a price of 2.5. An unreadable quantity counts as
        // 0, and the test then avoids the division.
        text.cena = quantity > 0.0 ? numfmt::floatToStr(amount / quantity) : QStringLiteral("0");
        text.naklady = numfmt::floatToStr(amount);
        text.mnozstvo = numfmt::floatToStr(quantity);
    }
    text.fs = fields.fs;
    return text;
}

QString amountOf(const PriceRowText& row, int dataYear) { return dataYear < kCostsFrom ? row.cena : row.naklady; }

} // namespace priceentry
