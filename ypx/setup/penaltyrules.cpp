#include "ypx/setup/penaltyrules.h"
#include "common/text/numberinput.h"
#include "ypx/setup/setupvalues.h"

#include "common/model/pltext.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"

#include <algorithm>

namespace penaltyrules {

namespace {

const QString kPlatbaPodlaPredpisu = QStringLiteral("Platba podľa predpisu");
const QString kPlatba = QStringLiteral("Platba");
const QString kVsetkyPlatby = QStringLiteral("Použi všetky platby");
const QString kVsetkyPlatbyVyuctovania = QStringLiteral("Všetky platby vyúčtovania");
const QString kNone = QStringLiteral(" ");

// A monthly rule's day: a day of the month.
constexpr numinput::Limits kMonthDay = [] {
    numinput::Limits limits = numinput::wholeNumber(2);
    limits.minimum = 1.0;
    limits.maximum = 31.0;
    return limits;
}();

// The item equal to the text, or the list's first item when none is.
QString itemOr(const QStringList& items, const QString& text, bool firstWhenAbsent)
{
    if (items.contains(text))
        return text;
    return firstWhenAbsent && !items.isEmpty() ? items.first() : QString();
}

Row rowOf(const TDefOmesk& rule)
{
    Row row;
    row.on = true;
    row.intensity = rule.Intenzita;
    row.day = dayText(rule);
    row.value = valueText(rule.Hodnota);
    return row;
}

// A rule's day: a one-off rule's date within the data year (a text that is
// no date gives 30 December), a monthly rule's day of the month held within
// 1..31 (not a number: 1).
int32_t ruleDay(const Row& row, int dataYear)
{
    if (row.intensity == 1) {
        const auto dayMonth = tdate::parseDayMonth(row.day);
        const auto day = dayMonth ? tdate::inYear(*dayMonth, dataYear) : std::nullopt;
        return tdate::wholeDay(day ? *day : tdate::encode(dataYear, 12, 30));
    }
    if (row.intensity == 0) {
        const numinput::Limits whole = numinput::wholeNumber(9, true);
        const std::optional<double> typedDay = numinput::read(row.day, whole).value;
        const bool ok = typedDay.has_value();
        const int day = ok ? int(std::clamp(*typedDay, -1e6, 1e6)) : 0;
        // The billing rule's day is held within 1..31 as the advances'
        // rule's is. Stored as typed, a 0 (letters, a cleared field) would
        // make the due date the last day of the month before, and 32 or more
        // the first of the month after: another day than any the list offers,
        // with nothing shown. Held here, the page shows the day the
        // penalties count with as soon as the settings are applied.
        return std::clamp(ok ? day : 0, 1, 31);
    }
    return 0;
}

TDefOmesk ruleOf(const Row& row, int typVypoctu, int typPlatby, int dataYear)
{
    TDefOmesk rule;
    rule.Intenzita = row.intensity;
    rule.Den = ruleDay(row, dataYear);
    // The value's field refused what is no such figure before applying; an
    // empty one is 0.
    rule.Hodnota = numinput::readWritten(row.value, setupvalues::kRuleValueLimits).value.value_or(0.0);
    rule.TypVypoctu = typVypoctu;
    rule.TypPlatby = typPlatby;
    return rule;
}

} // namespace

PaymentKinds paymentKinds(const TPlText& t)
{
    PaymentKinds kinds;
    kinds.advances << (!t[0].isEmpty() ? t[0] : !t[1].isEmpty() ? t[1] : kPlatbaPodlaPredpisu);
    kinds.additional << (!t[1].isEmpty() ? t[1] : kPlatba);
    if (!t[2].isEmpty())
        kinds.additional << t[2];
    kinds.additional << kNone << kVsetkyPlatby;
    kinds.billing << kVsetkyPlatbyVyuctovania << kNone;
    for (int i = 3; i <= 9; ++i)
        if (!t[i].isEmpty())
            kinds.billing << t[i];
    return kinds;
}

int intensityOf(const QString& kind, const TPlText& paymentTexts) { return IsVyuctText(kind, paymentTexts) ? 1 : 0; }

Page load(const TPoplatkyOmesk& settings, const TPlText& penaltyTexts, const TPlText& paymentTexts)
{
    const PaymentKinds kinds = paymentKinds(paymentTexts);
    Page page;
    page.typVypoctu = settings.TypVypoctu;
    page.pocitajOd = settings.PocitajOd;
    page.advancesKind = kinds.advances.value(0);
    page.billingKind = kinds.billing.value(0);
    page.advances.intensity = intensityOf(page.advancesKind, paymentTexts);
    page.billing.intensity = intensityOf(page.billingKind, paymentTexts);
    for (int i = 0; i < settings.DefCount(); ++i) {
        const TDefOmesk& rule = settings.DefNastavenie(i);
        if (rule.TypPlatby == 0 || rule.TypPlatby == 10 || rule.TypPlatby == 20) {
            page.advances = rowOf(rule);
            // A renamed payment text leaves the stored kind behind: the one
            // kind offered stands in for it.
            page.advancesKind = rule.TypPlatby == 0 ? itemOr(kinds.advances, penaltyTexts[0], true)
                                                    : kinds.advances.value(0);
            page.additionalOn = rule.TypPlatby != 0;
            page.additionalKind = page.additionalOn ? itemOr(kinds.additional, penaltyTexts[1], false) : QString();
        } else if (rule.TypPlatby == 1) {
            page.billing = rowOf(rule);
            page.billingKind = itemOr(kinds.billing, penaltyTexts[3], true);
        }
    }
    return page;
}

QString unitLabel(int typVypoctu, const TYpx& ypx)
{
    switch (typVypoctu) {
    case 0: return QStringLiteral("% za deň");
    case 1: return ypx.getMenaText() + QStringLiteral(" za deň");
    case 2: return ypx.getMenaText() + QStringLiteral(" mesačne");
    default: return QStringLiteral("???");
    }
}

QString dayText(const TDefOmesk& rule)
{
    if (rule.Intenzita == 0)
        return QString::number(rule.Den);
    if (rule.Intenzita == 1)
        return tdate::format(double(rule.Den), QStringLiteral("dd.MM.yy"));
    return {};
}

QString valueText(double value) { return numfmt::formatFloat(QStringLiteral("0.00####"), value); }

QString refusal(const Page& page, int dataYear)
{
    const std::pair<const Row*, QString> rows[] = {
        {&page.advances, QStringLiteral("Predpis záloh a poplatkov")},
        {&page.billing, QStringLiteral("Vyúčtovanie nákladov na bývanie")},
    };
    for (const auto& [row, name] : rows) {
        if (!row->on)
            continue;
        // A monthly day that is no whole number used to be read as 0 and held
        // within 1..31, and a one-off day that is no date as 30 December:
        // a day the person never typed. Refused here instead, so that what
        // is stored is the day typed.
        if (row->intensity == 0) {
            const numinput::Reading day = numinput::read(row->day, kMonthDay);
            if (!day.ok())
                return numinput::refusal(QStringLiteral("Deň"), row->day, kMonthDay, day.problem)
                       + QStringLiteral(" Opravte deň pravidla \"%1\".").arg(name);
            continue;
        }
        if (row->intensity != 1)
            continue;
        const auto dayMonth = tdate::parseDayMonth(row->day);
        if (!dayMonth)
            return QStringLiteral("„%1“ v poli „Deň“ nie je dátum. Opravte dátum pravidla \"%2\".")
                .arg(row->day.trimmed(), name);
        if (dayMonth && !tdate::inYear(*dayMonth, dataYear))
            return QStringLiteral("Deň %1.%2. v roku %3 neexistuje. Opravte dátum pravidla \"%4\".")
                .arg(dayMonth->day)
                .arg(dayMonth->month)
                .arg(dataYear)
                .arg(name);
    }
    return {};
}

void store(const Page& page, int dataYear, TPoplatkyOmesk& settings, TPlText& penaltyTexts)
{
    settings.TypVypoctu = page.typVypoctu;
    settings.PocitajOd = page.pocitajOd;
    settings.ClearDefNastavenie();
    if (page.advances.on)
        settings.AddDefNastavenie(ruleOf(page.advances, page.typVypoctu, page.additionalOn ? 10 : 0, dataYear));
    if (page.billing.on)
        settings.AddDefNastavenie(ruleOf(page.billing, page.typVypoctu, 1, dataYear));
    penaltyTexts[0] = page.advancesKind;
    penaltyTexts[1] = page.additionalKind;
    penaltyTexts[3] = page.billingKind;
    for (int i = 4; i <= 9; ++i)
        penaltyTexts[i].clear();
}

} // namespace penaltyrules
