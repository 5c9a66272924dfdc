#include "hydrel/meterlists.h"

#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/meterlookup.h"

namespace {

// One entry per distinct serial of the medium, in the order of first appearance.
TMeracList distinctMeters(const VodaItems& item, int medium)
{
    TMeracList meters;
    for (const auto& s : item.stavy) {
        if (s.medium != medium)
            continue;
        bool listed = false;
        for (const auto& m : meters)
            if (m.cislo == s.cislo) {
                listed = true;
                break;
            }
        if (listed)
            continue;
        TMeracVyuct entry;
        entry.od = s.datum;
        entry.do_ = -1.0;
        entry.cislo = s.cislo;
        entry.druh = s.medium;
        entry.spotreba = -1.0;
        entry.naklady = -1.0;
        meters.push_back(entry);
    }
    return meters;
}

// Consecutive readings of each meter (of any medium) give its periods; two
// periods of one meter share their boundary day, a reading on the day a
// period starts does not end it and a period left open is dropped.
TMeracList readingPeriods(const VodaItems& item, const TMeracList& meters)
{
    TMeracList periods;
    for (const auto& meter : meters) {
        TMeracVyuct period;
        period.od = -1.0;
        period.do_ = -1.0;
        for (const auto& s : item.stavy) {
            if (s.cislo != meter.cislo)
                continue;
            if (period.od == -1.0)
                period.od = tdate::wholeDay(s.datum);
            if (period.do_ == -1.0 && tdate::wholeDay(period.od) < tdate::wholeDay(s.datum)) {
                period.do_ = tdate::wholeDay(s.datum);
                period.cislo = s.cislo;
                period.druh = s.medium;
                period.spotreba = -1.0;
                period.naklady = -1.0;
            }
            if (period.od != -1.0 && period.do_ != -1.0) {
                periods.push_back(period);
                const double nextStart = period.do_;
                period = TMeracVyuct();
                period.od = nextStart;
            }
        }
    }
    return periods;
}

} // namespace

TMeracList meracList(const VodaItems& item, int medium, bool obdobia)
{
    TMeracList meters = distinctMeters(item, medium);
    if (obdobia)
        return readingPeriods(item, meters);
    // Without periods every meter runs to the flat's newest reading.
    double newest = -1.0;
    for (const auto& s : item.stavy)
        if (s.datum > newest)
            newest = s.datum;
    for (auto& m : meters)
        if (newest > m.do_)
            m.do_ = newest;
    return meters;
}

TMeracList RetAllMerac(int najIndex, int medium, bool obdobia, const NajomnikList& najomnici,
                       const VodaList_t& voda)
{
    const int index = RetVodaIndex(najIndex, najomnici, voda);
    if (index < 0)
        return {};
    return meracList(*voda.Items(index), medium, obdobia);
}

TMeracList getAllMeracDom(int fs, int medium, bool obdobia, const VodaList_t& voda)
{
    if (voda.isEmpty() || fs < 0)
        return {};
    const int index = getVodaDomIndex(voda, fs);
    if (index < 0)
        return {};
    return meracList(*voda.Items(index), medium, obdobia);
}
