/*
 * Turns a model into a flat map from label to displayed text, so that two models can be compared
 * as plain strings. derivedFigures walks the owner list and passes each index to ownerFigures,
 * which calls one helper for each view of the owner; houseFigures then adds what belongs to the
 * house as a whole. The helpers share no state except the map they fill, and they read the model
 * without changing it. For a comparison, gather the figures of a model, pass the model through
 * savedAndReopened, gather the figures of the result and give both maps to differences.
 */
#include "reopencheck.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tnajomnik.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "penvo/accountoverview.h"
#include "penvo/penaltydetails.h"
#include "roaddriver.h"
#include "testsupport/fixtures/storedfile.h"
#include "ypx/billing/houseoverviewcalc.h"
#include "ypx/owners/paymentaccount.h"
#include "ypx/shell/monthview.h"
#include "ypx/shell/ownercard.h"

#include <QDir>

#include <array>

namespace road {

namespace {

// Enough digits to tell two computations apart, none of the noise that the
// order of a sum leaves.
QString number(double value)
{
    // Six fixed decimals make 0.1 + 0.2 and 0.3 both read "0.300000", while 1.000001 and 1.000002
    // stay apart.
    return QString::number(value, 'f', 6);
}

QString day(double value)
{
    // A value below zero becomes a dash and never reaches tdate::format; zero is formatted like
    // any other day.
    return value < 0.0 ? QStringLiteral("-") : tdate::format(value);
}


// Runs computeMonthView twelve times on one input object, changing only monthSelection between the
// calls. The index is used on the owner list and on the account list alike, so the caller must
// make sure that both have an entry there.
void cardFigures(const YpxModel& m, int i, const QString& who, Figures& out)
{
    const Najomnik& owner = *m.NajomniciList.Items(i);
    const Platba& account = *m.PlatbyList.Items(i);
    // The rows of the owner's account as the card loads them.
    TNajomnik working;
    paymentaccount::loadWorkingSet(working, account, i);
    MonthViewInput in;
    in.working = &working;
    in.account = &account;
    in.owner = &owner;
    in.ownerSelected = true;
    // The settlement looked up is the one of the year before the model's: for rok 2024 the second
    // argument is -2023.0. With a negative result billingBalance keeps the value that
    // MonthViewInput gives it.
    const int billing = RetVyuctIndex(i, -double(m.ypx.rok - 1), &m.NajomniciList, &m.VyuctovaniaList);
    if (billing >= 0)
        in.billingBalance = m.VyuctovaniaList.Items(billing)->zostatok;
    in.ypx = &m.ypx;
    in.plText = &m.plText;
    // Selections count from 0, so 0 to 11 spans the whole year. The loop below counts months from
    // 1 for tdate::monthName: March is month 3 and monthSelection 2.
    in.fromSelection = 0;
    in.toSelection = 11;
    for (int month = 1; month <= 12; ++month) {
        in.monthSelection = month - 1;
        const MonthView v = computeMonthView(in);
        const QString where = who + QStringLiteral(": karta, ") + tdate::monthName(month) + QStringLiteral(": ");
        QStringList rows;
        for (const QStringList& row : v.rows)
            rows << row.join(QLatin1Char(' '));
        out[where + QStringLiteral("platby")] = rows.join(QStringLiteral(" | "));
        out[where + QStringLiteral("Príjaté platby")] = v.spolu;
        out[where + QStringLiteral("Predpísané platby")] = v.lPredpis;
        out[where + QStringLiteral("Rozdiel")] = drawnRed(v.rozdiel, v.rozdielNegative);
        if (month > 1)
            continue;
        // The year's and the settlement's columns are the same for every month.
        const QString year = who + QStringLiteral(": karta, rok: ");
        out[year + QStringLiteral("Príjaté platby")] = v.rSpolu;
        out[year + QStringLiteral("Predpísané platby")] = v.rPredpis;
        out[year + QStringLiteral("Rozdiel")] = drawnRed(v.rRozdiel, v.rRozdielNegative);
        out[year + QStringLiteral("obdobie")] = v.usedPeriod;
        // An absent title and a hidden difference become empty strings, so the six parts keep
        // their places and a difference that is hidden on one side only still shows up.
        out[year + QStringLiteral("vyúčtovanie")] =
            QStringList{v.settlementTitle.value_or(QString()), v.rPredpisV, v.settlementResult, v.settlementState,
                        v.rSpoluV, v.rRozdielVVisible ? drawnRed(v.rRozdielV, v.rRozdielVNegative) : QString()}
                .join(QStringLiteral(" | "));
    }
}

void sideBarFigures(const YpxModel& m, int i, const QString& who, Figures& out)
{
    const SideBarRows side =
        sideBarRows(*m.PlatbyList.Items(i), usedMonths(*m.NajomniciList.Items(i), m.ypx.rok, MonthRange{}), m.ypx);
    for (int k = 0; k < 12; ++k)
        out[who + QStringLiteral(": ročný prehľad predpisov, ") + tdate::monthName(k + 1)] =
            side.validFrom[std::size_t(k)] + QLatin1Char(' ') + side.amount[std::size_t(k)];
    out[who + QStringLiteral(": ročný prehľad predpisov, spolu")] = side.sum + QLatin1Char(' ') + side.usedPeriod;
}

void overviewFigures(const YpxModel& m, int i, const QString& who, Figures& out)
{
    // The overview is worked out for the current day, so both sides of a comparison have to be
    // gathered on the same day; otherwise they may differ although the data agree.
    const accountoverview::Overview o = accountoverview::compute(i, m.NajomniciList, m.PlatbyList, m.VyuctovaniaList,
                                                                 m.ypx, m.plText, ypxclock::today());
    QStringList rows;
    for (const accountoverview::Row& row : o.rows)
        rows << QStringList(row.begin(), row.end()).join(QLatin1Char(' '));
    const QString where = who + QStringLiteral(": prehľad účtu, ");
    out[where + QStringLiteral("platby")] = rows.join(QStringLiteral(" | "));
    // The captions are joined with the sums, so a changed caption counts as a difference even when
    // the amounts agree.
    out[where + QStringLiteral("sumy")] = QStringList{o.period,        o.najPredpis,   o.najPrijate,      o.najRozdiel,
                                                      o.najRozdielCaption, o.vyuctCaption, o.vyuctPaidCaption,
                                                      o.vyuctYear,     o.vyuctPredpis, o.vyuctPrij,       o.vyuctRozdiel}
                                              .join(QStringLiteral(" | "));
}

void penaltyFigures(const YpxModel& m, int i, const QString& who, Figures& out)
{
    const Najomnik& owner = *m.NajomniciList.Items(i);
    // An empty list stands in when the model has no penalty list. Both labels are written either
    // way, and a null list gives the same figures as an empty one.
    const TOmeskList none;
    const TOmeskList& cases = m.omeskList ? *m.omeskList : none;
    out[who + QStringLiteral(": karta, Poplatky z omeškania")] =
        dualAmountText(SumaOmesk(i, &m.NajomniciList, &cases), m.ypx);
    // The total above is looked up by the owner's position in the list, the cases here by the pair
    // id and idPor.
    const penaltydetails::CaseGrid grid = penaltydetails::caseGrid(owner.id, owner.idPor, cases, m.ypx);
    QStringList rows;
    for (const penaltydetails::CaseRow& row : grid.rows)
        rows << QStringList(row.begin(), row.end()).join(QLatin1Char(' '));
    out[who + QStringLiteral(": poplatky z omeškania, prípady")] = rows.join(QStringLiteral(" | "));
}

// Rows keep the order of item.vyuct, so the same rows in another order count as a difference. A
// record without rows gives an empty text, which still differs from having no record at all.
QString waterRows(const VodaItems& item)
{
    QStringList rows;
    for (const TMeracVyuct& r : item.vyuct)
        rows << QStringList{QString::number(r.odberMiesto), day(r.od), day(r.do_), r.cislo, QString::number(r.druh),
                            number(r.spotreba), number(r.naklady), QString::number(r.fs)}
                    .join(QLatin1Char(' '));
    return rows.join(QStringLiteral(" | "));
}

void ownerFigures(const YpxModel& m, int i, Figures& out)
{
    const Najomnik& owner = *m.NajomniciList.Items(i);
    const QString who = ownerTitle(m, i);
    // The account list may be shorter than the owner list. An owner beyond its end gets no months,
    // card, side bar or overview, but his penalties, prescriptions and water rows are still
    // gathered.
    if (i < m.PlatbyList.Count()) {
        const Platba& account = *m.PlatbyList.Items(i);
        for (int k = 0; k < 12; ++k)
            out[who + QStringLiteral(": predpis mesiaca ") + tdate::monthName(k + 1)] =
                day(account.mesiace[std::size_t(k)].datum) + QLatin1Char(' ') +
                number(account.mesiace[std::size_t(k)].predpis);
        cardFigures(m, i, who, out);
        sideBarFigures(m, i, who, out);
        overviewFigures(m, i, who, out);
    }
    penaltyFigures(m, i, who, out);
    // The counter keeps two prescriptions of the same day under separate labels. It follows the
    // order of PredpisyList, so a changed order can change the labels as well as the values.
    int serial = 0;
    for (const auto& p : m.PredpisyList)
        if (p->id == owner.id && p->idPor == owner.idPor)
            out[who + QStringLiteral(": predpis %1 od %2, spolu").arg(++serial).arg(day(p->datum))] = number(p->celkom);
    // Records flagged dom are left to houseFigures, so one of them is not taken for this owner's
    // even if its id and idPor happen to match.
    for (const auto& water : m.VodaList)
        if (!water->dom && water->id == owner.id && water->idPor == owner.idPor)
            out[who + QStringLiteral(": vyúčtovanie vody")] = waterRows(*water);
}

void houseFigures(const YpxModel& m, Figures& out)
{
    out[QStringLiteral("dom: plocha CP, UP")] = number(m.ypx.plochaCP) + QLatin1Char(' ') + number(m.ypx.plochaUP);
    for (const auto& water : m.VodaList)
        if (water->dom)
            out[QStringLiteral("dom: vyúčtovanie vody, FS %1").arg(water->fs)] = waterRows(*water);
    TPredpis advances;
    // The call returns the total and also fills advances, which the loops below read, so it has to
    // come before them. The period runs from 1 January to 31 December of the model's year.
    const double total = CalcSumarZaloh(tdate::encode(m.ypx.rok, 1, 1), tdate::encode(m.ypx.rok, 12, 31), m, advances);
    out[QStringLiteral("dom: sumár záloh roka")] = number(total);
    for (const Group& group : advances.skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            out[QStringLiteral("dom: sumár záloh roka, ") + group.nazov + QStringLiteral(", ") + item.nazov] =
                number(item.suma);
}

} // namespace

// The widths are minimums: id 42 is written as 000042, while an id of seven digits is written
// whole. The index must be valid for the owner list.
QString ownerTitle(const YpxModel& model, int ownerIndex)
{
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    return QStringLiteral("%1 %2-%3-%4")
        .arg(owner.priezvisko)
        .arg(model.ypx.kod, 2, 10, QLatin1Char('0'))
        .arg(owner.id, 6, 10, QLatin1Char('0'))
        .arg(owner.idPor, 3, 10, QLatin1Char('0'));
}

QString drawnRed(const QString& text, bool red)
{
    // The colour becomes part of the text, so two equal amounts of which only one is drawn red
    // count as different.
    return red ? text + QStringLiteral(" (červené)") : text;
}

// Each call builds a new map. Its order comes from sorting by label, not from the order in which
// owners and house are visited.
Figures derivedFigures(const YpxModel& model)
{
    Figures out;
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        ownerFigures(model, i, out);
    houseFigures(model, out);
    return out;
}

// The file name is fixed, so a second call with the same folder uses the same path. When the
// result is null, require throws StepFailed with the reason left in why; otherwise the caller owns
// the new model.
std::unique_ptr<YpxModel> savedAndReopened(YpxModel& model, const QString& folder)
{
    QString why;
    auto reopened =
        fixtures::savedAndReopened(model, QDir(folder).filePath(QStringLiteral("znovu-otvorene.ypx")), &why);
    require(reopened != nullptr, why);
    return reopened;
}

// Works in two passes: the first finds changed figures and those only in shown, the second those
// only in reopened. With shown {a: 1, b: 2} and reopened {a: 1, b: 3, c: 4} it gives a line for b
// and one for c. Equal maps give an empty list.
QStringList differences(const Figures& shown, const Figures& reopened)
{
    QStringList lines;
    const QString none = QStringLiteral("(nič)");
    for (const auto& [name, value] : shown) {
        const auto other = reopened.find(name);
        const QString again = other == reopened.end() ? none : other->second;
        // An absent figure is compared as the placeholder, so it is reported even against an empty
        // value. Passing all three texts to one arg call keeps a "%1" inside a value from being
        // replaced.
        if (again != value)
            lines << QStringLiteral("%1: shown \"%2\", after reopening \"%3\"").arg(name, value, again);
    }
    for (const auto& [name, value] : reopened)
        if (!shown.count(name))
            lines << QStringLiteral("%1: shown \"%2\", after reopening \"%3\"").arg(name, none, value);
    return lines;
}

} // namespace road
