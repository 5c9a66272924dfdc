/*
 * Answers the editor's questions about group names, valid-from dates, months and item combinations
 * without changing the prescription, owner or list it is given. The functions share no state and
 * can be called in any order. Results come back as codes, flags or a corrected date, so acting on
 * them is left to the caller.
 */
#include "ypx/prescriptions/predpisrules.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/ownerprescriptions.h"

#include <QDate>
#include <QSet>

namespace {

constexpr int kTypTUV = 4;
constexpr int kTypTTV = 8;
constexpr int kMJByt = 5;

// Today's day and month in another year; the 29th of February of a common
// year is its last day of February.
double sameDayInYear(double today, int year)
{
    const QDate date = tdate::toQDate(today);
    int day = date.day();
    if (!QDate(year, date.month(), day).isValid())
        day = QDate(year, date.month(), 1).daysInMonth();
    return tdate::encode(year, date.month(), day);
}

} // namespace

QString reservedGroupName()
{
    return QStringLiteral("Mimoriadne položky");
}

GroupNameCheck checkNewGroupName(const TPredpis& work, const QString& name)
{
    if (name.isEmpty())
        return GroupNameCheck::Empty;
    // Tested before the existing groups, so the reserved name gives Reserved even when a group
    // already bears it. Both comparisons are exact, including case.
    if (name == reservedGroupName())
        return GroupNameCheck::Reserved;
    for (const Group& group : work.skupiny)
        if (group.nazov == name)
            return GroupNameCheck::Exists;
    return GroupNameCheck::Ok;
}

PlatiOdCheck checkPlatiOd(double datum, double prihlasenyOd, int dataYear, double today)
{
    PlatiOdCheck check;
    check.datum = datum;
    const double limit = tdate::encode(dataYear, 12, 31);
    const bool beforeMoveIn = tdate::compareDays(datum, prihlasenyOd) <= 0;
    if (!beforeMoveIn && tdate::compareDays(datum, limit) <= 0)
        return check;
    double result = limit;
    if (beforeMoveIn) {
        check.beforeMoveIn = true;
        result = tdate::wholeDay(prihlasenyOd);
    }
    // A date just moved to the moving-in day does not pass this test, so it keeps that day.
    // Example: data year 2023, moved in 10 March 2023, today 29 February 2024; 5 January 2024
    // first becomes 28 February 2023, then 10 March 2023.
    if (tdate::compareDays(datum, result) > 0) {
        check.afterDataYear = true;
        result = sameDayInYear(today, dataYear);
        if (tdate::compareDays(result, prihlasenyOd) <= 0)
            result = tdate::wholeDay(prihlasenyOd);
    }
    check.datum = result;
    return check;
}

bool jedenPredpisMesacne(const Najomnik& owner, const PredpisList& prescriptions)
{
    const PredpisIndexList list = ownerPredpisList(owner, &prescriptions);
    QSet<int> months;
    // Starts at the second entry; the first is not compared.
    for (std::size_t k = 1; k < list.size(); ++k) {
        const double datum = prescriptions.Items(list[k])->datum;
        // Numbers months across years: December 2023 gives 24288, January 2024 gives 24289.
        const int month = tdate::yearOf(datum) * 12 + tdate::monthOf(datum);
        if (months.contains(month))
            return false;
        months.insert(month);
    }
    return true;
}

bool ttvWarning(const TPredpis& work)
{
    bool tuvPerFlat = false;
    bool ttv = false;
    for (const Group& group : work.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            // The two conditions may be met by different items in different groups.
            tuvPerFlat = tuvPerFlat || (item.typ == kTypTUV && item.mj == kMJByt);
            ttv = ttv || item.typ == kTypTTV;
        }
    return tuvPerFlat && ttv;
}
