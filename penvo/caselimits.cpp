#include "penvo/caselimits.h"

#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/time/tdatetime.h"
#include "common/model/penaltyrecords.h"

#include <cmath>

namespace {

int day(double value) { return tdate::wholeDay(value); }

// The day the delay of a case ends, whether it is settled or still open.
int settlementDay(const TEvPoplOmesk& c) { return day(std::fabs(c.Vyrovnane)); }

// Only -1.0 means "still living there": the owner card and the lists show any
// other move-out date as moved out, so the penalties must agree with them.
bool hasMovedOut(const Najomnik& owner) { return owner.odhlasenyK != tdate::kNoDate; }

void restartAt(TEvPoplOmesk& c, int rateMode)
{
    c.Poplatok = penaltyForDays(c, rateMode, settlementDay(c) - day(c.DatumOd));
}

} // namespace

double dailyPenalty(const TEvPoplOmesk& c, int rateMode)
{
    switch (rateMode) {
    case 0:
        return (c.SumaPredpis - c.SumaZaplatene) * c.Sadzba * 0.01;
    case 1:
        return c.Sadzba;
    default:
        return 0.0;
    }
}

double penaltyForDays(const TEvPoplOmesk& c, int rateMode, int days)
{
    switch (rateMode) {
    case 0:
        return (c.SumaPredpis - c.SumaZaplatene) * c.Sadzba * days * 0.01;
    case 1:
        return days * c.Sadzba;
    default:
        return 0.0;
    }
}

bool DatPrihlaseniaTest(TEvPoplOmesk* c, int ownerIndex, const NajomnikList* owners, int rateMode)
{
    if (!c || !owners || ownerIndex < 0 || ownerIndex >= owners->Count())
        return false;
    const Najomnik& owner = *owners->Items(ownerIndex);
    const int s = settlementDay(*c);

    if (hasMovedOut(owner))
        return day(c->DatumOd) < day(owner.odhlasenyK);

    const int movedIn = day(owner.prihlasenyOd);
    if (s <= movedIn)
        return false;
    if (day(c->DatumOd) < movedIn) {
        c->DatumOd = movedIn;
        restartAt(*c, rateMode);
    }
    return true;
}

bool ObdobieTest(TEvPoplOmesk* c, const TObdobieDat& period, const TYpx& ypx, int rateMode)
{
    if (!c)
        return false;
    const int start = period.DatumOd == -1.0 ? day(tdate::encode(ypx.rok, 1, 1)) : day(period.DatumOd);
    const int end = period.DatumDo == -1.0 ? day(tdate::encode(ypx.rok, 12, 31)) : day(period.DatumDo);
    const int from = day(c->DatumOd);
    const int s = settlementDay(*c);

    if (start <= from && s <= end)
        return true;
    if (s <= start || from >= end)
        return false;

    if (from < start)
        c->DatumOd = start;
    // Whatever happened after the period end lies outside it: at the end the
    // amount was still unpaid, so the case stays open there.
    if (s > end)
        c->Vyrovnane = -double(end);
    restartAt(*c, rateMode);
    return true;
}

void Zlava(TEvPoplOmesk* c, int rateMode, const TPoplatkyOmesk* settings)
{
    if (!c || !settings)
        return;
    const std::vector<int>& periods = settings->NajIndexes(unsigned(c->IDcislo), unsigned(c->IDpor));
    if (periods.empty())
        return;
    const int from = day(c->DatumOd);
    const int s = settlementDay(*c);
    const double perDay = dailyPenalty(*c, rateMode);

    for (const int i : periods) {
        const TNajOmesk& d = settings->NajNastav(i);
        if (d.PlatiPre != c->Typ)
            continue;
        const int dFrom = day(d.DatumOd);
        const int dTo = day(d.DatumDo);
        // A discount is never a surcharge, whatever sign a damaged file gives it.
        const double share = std::fabs(d.ZlavaPercento) * 0.01;
        if (dFrom <= from && dTo >= s)
            c->ZlavaSuma = c->Poplatok * share;
        else if (dFrom <= from && from < dTo && dTo < s)
            c->ZlavaSuma = perDay * share * (dTo - from);
        else if (from < dFrom && dFrom < s && s <= dTo)
            c->ZlavaSuma = perDay * share * (s - dFrom);
    }
}
