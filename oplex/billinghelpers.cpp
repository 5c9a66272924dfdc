/*
 * Works out the figures an annual billing needs beyond a single flat: rounding, month counts,
 * lookups in the house item table and house-wide sums for one billing date. The lookups start in
 * houseItemInGroup, and houseItemOf widens a miss to the other groups; the VRet functions then
 * read one field of the entry found or give their own value for none. The sums are gathered once
 * in the constructor of TDomVyuctSumy, which pairs owners with billings through
 * billingOfEachOwner, and its queries just read them. OsmDom, getPlocha and getBytCount build such
 * an object on each call, so code asking about many items of one date should keep one object.
 */
#include "oplex/billinghelpers.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <cmath>

namespace {

// Leaves out the owner's id and idPor, so successive owners of one flat give equal keys.
std::pair<int, int> flatKey(const Najomnik& owner)
{
    return {owner.vchod, owner.cisloBytu};
}

// Read as typed, as the prescriptions and the flat's own billing read it.
double areaOf(const Najomnik& owner, int kind)
{
    // Kinds 1 and 2 are single stored figures, kinds 3 and 4 are summed from the owner's rooms; an
    // unknown kind counts as no area.
    switch (kind) {
    case 1:
        return numfmt::shortestDecimal(owner.plochaCP);
    case 2:
        return numfmt::shortestDecimal(owner.plochaUP);
    case 3:
        return owner.SumaVykurPlochy();
    case 4:
        return owner.SumaNevykurPlochy();
    default:
        return 0.0;
    }
}

} // namespace

double numberRound(int digits, double value)
{
    if (!std::isfinite(value) || digits < 0 || digits > 9)
        return value;
    // Example with two digits: 1.005 x 100 gives 100.49999999999999, the cut to nine decimals
    // makes it 100.5, and the result is 1.01 instead of 1.00.
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // From 1e15 on a double moves in steps of an eighth or more, so there is no useful fraction
    // left to round.
    if (std::fabs(scaled) >= 1.0e15)
        return value;
    // Cut to nine decimals first, so that binary noise does not decide a half.
    const double clean = std::fabs(scaled) < 1.0e6 ? std::round(scaled * 1.0e9) / 1.0e9 : scaled;
    // The cleaning above stops at 1e6 because its product with 1e9 must stay below 1e15, where
    // doubles still hold whole numbers exactly.
    return std::round(clean) / scale;
}

int PocetMesiacov(double start, double end)
{
    if (start < 0.0 || end < 0.0)
        return 0;
    // Days play no part: 31 January to 1 March gives 3. Over a new year, November to February
    // gives 12 + 2 - 11 + 1 = 4.
    const int months = (tdate::yearOf(end) - tdate::yearOf(start)) * 12 + tdate::monthOf(end)
                       - tdate::monthOf(start) + 1;
    // An end in an earlier month gives zero or less. Within one month the result is 1, even when
    // the end day precedes the start day.
    return months > 0 ? months : 0;
}

bool isEnabledForFaktur(int type)
{
    // Codes 6 and 7 lie between the accepted ones and fall to the default, as does a code added
    // later until it is listed here.
    switch (type) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

bool isDisableForFaktur(int type)
{
    return !isEnabledForFaktur(type);
}

double getVSpotrebaByID(int type, int unit, int billingGroup, const Predpis* billing)
{
    if (!billing)
        return 0.0;
    // The name is not compared: of two items alike in type, unit and billing group, the earlier
    // one gives the quantity.
    for (const Group& group : billing->skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            if (item.typ == type && item.mj == unit && item.fs == billingGroup)
                return item.zaloha;
    return 0.0;
}

const PolozkaPredpisu* houseItemInGroup(const QString& itemName, int billingGroup, int groupIndex, int link,
                                        const TPredpis* house)
{
    if (!house || groupIndex < 0 || groupIndex >= int(house->skupiny.size()))
        return nullptr;
    auto matches = [&](const PolozkaPredpisu& item) { return item.nazov == itemName && item.fs == billingGroup; };
    const Group& group = house->skupiny[std::size_t(groupIndex)];
    // The link is a position in the group's items and counts only while the entry there still has
    // the right name and billing group. If an entry was inserted before it, the search below finds
    // the moved one. With two entries of the same name and billing group, the link is what picks
    // the second.
    if (link >= 0 && link < int(group.polozky.size()) && matches(group.polozky[std::size_t(link)]))
        return &group.polozky[std::size_t(link)];
    for (const PolozkaPredpisu& item : group.polozky)
        if (matches(item))
            return &item;
    return nullptr;
}

const PolozkaPredpisu* houseItemOf(const QString& itemName, int billingGroup, int groupIndex, int link,
                                   const TPredpis* house)
{
    if (const PolozkaPredpisu* item = houseItemInGroup(itemName, billingGroup, groupIndex, link, house))
        return item;
    // A group out of range ends the lookup here, even if another group holds the name.
    if (!house || groupIndex < 0 || groupIndex >= int(house->skupiny.size()))
        return nullptr;
    auto matches = [&](const PolozkaPredpisu& item) { return item.nazov == itemName && item.fs == billingGroup; };
    for (const Group& other : house->skupiny)
        for (const PolozkaPredpisu& item : other.polozky)
            if (matches(item))
                return &item;
    return nullptr;
}

// The unnamed type and unit take no part in this lookup or in the four after it: name and billing
// group alone tell entries apart.
double VRetIDRec(const QString& itemName, int, int, int billingGroup, int groupIndex, int link,
                 const TPredpis* house)
{
    const PolozkaPredpisu* item = houseItemOf(itemName, billingGroup, groupIndex, link, house);
    // The negative value keeps a missing entry apart from house costs of zero.
    return item ? item->suma : -1.0;
}

int VRetPlatnostPol(const QString& itemName, int, int, int billingGroup, int groupIndex, int link,
                    const TPredpis* house)
{
    const PolozkaPredpisu* item = houseItemOf(itemName, billingGroup, groupIndex, link, house);
    // In a house entry kluc holds months, while in an owner's prescription the same field chooses
    // the quantity (RetMnozstvoKluca).
    return item ? item->kluc : 0;
}

double VRetSpotreba(const QString& itemName, int, int, int billingGroup, int groupIndex, int link,
                    const TPredpis* house)
{
    const PolozkaPredpisu* item = houseItemOf(itemName, billingGroup, groupIndex, link, house);
    // A missing entry looks like a zero quantity here; vRetNakladyPol reads the same field but
    // returns -1.0 for none.
    return item ? item->zaloha : 0.0;
}

double vRetNakladyPol(const QString& itemName, int, int, int billingGroup, int groupIndex, int link,
                      const TPredpis* house)
{
    const PolozkaPredpisu* item = houseItemInGroup(itemName, billingGroup, groupIndex, link, house);
    return item ? item->zaloha : -1.0;
}

int vRetMJPol(const QString& itemName, int, int, int billingGroup, int groupIndex, int link, const TPredpis* house)
{
    const PolozkaPredpisu* item = houseItemInGroup(itemName, billingGroup, groupIndex, link, house);
    return item ? item->mj : -1;
}

TDomVyuctSumy::TDomVyuctSumy(double date, const NajomnikList* owners, const PredpisList* billings)
{
    if (!owners || !billings)
        return;
    // One index per owner, in list order, so the owner's position can be used directly; -1 means
    // no billing on that day.
    const std::vector<int> billingOf = billingOfEachOwner(date, owners, billings);
    for (int o = 0; o < owners->Count(); ++o) {
        if (billingOf[std::size_t(o)] < 0)
            continue;
        const Najomnik* owner = owners->Items(o);
        const Predpis* billing = billings->Items(billingOf[std::size_t(o)]);
        // Added before the items are looked at, so a billing without items still counts in the
        // house total.
        osm_ += billing->pocetMes;
        const bool lift = owner->vytah != 0;
        const auto flat = flatKey(*owner);
        // Names already met in this billing. An item listed twice under one name and billing
        // group, say with two units, must add 24 person-months once, not 48.
        std::set<std::pair<QString, int>> named;
        for (const Group& group : billing->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                const std::pair<QString, int> nameKey{item.nazov, item.fs};
                if (named.insert(nameKey).second) {
                    ByName& byName = byName_[nameKey];
                    byName.osm += billing->pocetMes;
                    if (lift)
                        byName.osmLift += billing->pocetMes;
                    // Unlike the person-months, the area is added once per flat across billings:
                    // two owners of one flat with 12 and 24 person-months and 60 m2 give 36 and
                    // 60. The owner earlier in the list supplies the area.
                    if (byName.flats.insert(flat).second)
                        for (int kind = 1; kind <= 4; ++kind)
                            byName.plocha[kind - 1] += areaOf(*owner, kind);
                }
                // Sets absorb repeats, so this needs no check by name. A flat enters liftFlats as
                // soon as one of its owners with the item uses the lift.
                ByItem& byItem = byItem_[{item.nazov, item.typ, item.mj, item.fs}];
                byItem.flats.insert(flat);
                if (lift)
                    byItem.liftFlats.insert(flat);
            }
        }
    }
}

int TDomVyuctSumy::osmDom(int billingGroup, const QString& itemName, bool liftOnly) const
{
    // The key holds the name first, the reverse of the parameter order.
    const auto found = byName_.find({itemName, billingGroup});
    if (found == byName_.end())
        return 0;
    return liftOnly ? found->second.osmLift : found->second.osm;
}

double TDomVyuctSumy::plocha(int kind, int billingGroup, const QString& itemName) const
{
    // Guards the array, which is indexed by kind - 1.
    if (kind < 1 || kind > 4)
        return 0.0;
    const auto found = byName_.find({itemName, billingGroup});
    return found == byName_.end() ? 0.0 : found->second.plocha[kind - 1];
}

int TDomVyuctSumy::bytCount(const QString& itemName, int type, int unit, int billingGroup, bool liftOnly) const
{
    const auto found = byItem_.find({itemName, type, unit, billingGroup});
    if (found == byItem_.end())
        return 0;
    return int(liftOnly ? found->second.liftFlats.size() : found->second.flats.size());
}

int OsmDom(double date, const NajomnikList* owners, const PredpisList* billings)
{
    return TDomVyuctSumy(date, owners, billings).osmDom();
}

int OsmDom(double date, int billingGroup, const QString& itemName, const NajomnikList* owners,
           const PredpisList* billings, int liftOnly)
{
    return TDomVyuctSumy(date, owners, billings).osmDom(billingGroup, itemName, liftOnly != 0);
}

double getPlocha(double date, int kind, int billingGroup, const QString& itemName, const NajomnikList* owners,
                const PredpisList* billings)
{
    return TDomVyuctSumy(date, owners, billings).plocha(kind, billingGroup, itemName);
}

int getBytCount(double date, const QString& itemName, int type, int unit, int billingGroup,
                const NajomnikList* owners, const PredpisList* billings, int liftOnly)
{
    return TDomVyuctSumy(date, owners, billings).bytCount(itemName, type, unit, billingGroup, liftOnly != 0);
}

double getPlochaDom(int kind, const NajomnikList* owners, int year)
{
    if (!owners || (kind != 3 && kind != 4))
        return 0.0;
    // Both ends are whole days and belong to the year: moving in on 31 December or out on 1
    // January still counts.
    const int first = tdate::wholeDay(tdate::encode(year, 1, 1));
    const int last = tdate::wholeDay(tdate::encode(year, 12, 31));
    std::set<std::pair<int, int>> flats;
    double sum = 0.0;
    for (const auto& owner : *owners) {
        const bool movedInLater = owner->prihlasenyOd > 0.0 && tdate::wholeDay(owner->prihlasenyOd) > last;
        const bool movedOutBefore = owner->odhlasenyK != -1.0 && owner->odhlasenyK > 0.0
                                    && tdate::wholeDay(owner->odhlasenyK) < first;
        if (movedInLater || movedOutBefore)
            continue;
        // Owners outside the year are skipped before this insert, otherwise one of them could
        // claim the flat and keep its real occupant's area out of the sum.
        if (flats.insert(flatKey(*owner)).second)
            sum += areaOf(*owner, kind);
    }
    return sum;
}
