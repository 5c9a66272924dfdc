#include "ypx/shell/ownersort.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"

namespace {

void exchangeOwners(YpxModel& m, int i, int j)
{
    m.NajomniciList.Items(i)->pozicia = j;
    m.NajomniciList.Items(j)->pozicia = i;
    m.NajomniciList.Exchange(i, j);
    if (i < m.PlatbyList.Count() && j < m.PlatbyList.Count())
        m.PlatbyList.Exchange(i, j);
    if (i < m.KurenieList.Count() && j < m.KurenieList.Count())
        m.KurenieList.Exchange(i, j);
}

template <typename OutOfOrder>
void exchangePass(YpxModel& m, OutOfOrder outOfOrder)
{
    const int n = m.NajomniciList.Count();
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (outOfOrder(*m.NajomniciList.Items(i), *m.NajomniciList.Items(j)))
                exchangeOwners(m, i, j);
}

} // namespace

void ZoradNajomnikov(YpxModel& m, bool a)
{
    exchangePass(m, [a](const Najomnik& x, const Najomnik& y) {
        return a ? x.vchod > y.vchod : x.vchod < y.vchod;
    });
    exchangePass(m, [a](const Najomnik& x, const Najomnik& y) {
        if (x.vchod != y.vchod)
            return false;
        return a ? x.cisloBytu > y.cisloBytu : x.cisloBytu < y.cisloBytu;
    });
    exchangePass(m, [a](const Najomnik& x, const Najomnik& y) {
        if (x.vchod != y.vchod || x.cisloBytu != y.cisloBytu)
            return false;
        // Moving-in dates count by the day, not by the time of day.
        const int dx = tdate::wholeDay(x.prihlasenyOd);
        const int dy = tdate::wholeDay(y.prihlasenyOd);
        return a ? dx < dy : dx > dy;
    });
}

int selectionAfterSort(int s, int count, bool ascending, bool previousAscending)
{
    if (count <= 0)
        return -1;
    if (s < 0 || s >= count)
        return 0;
    return ascending == previousAscending ? s : count - s - 1;
}
