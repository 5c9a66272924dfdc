#pragma once
// Helpers of the annual billing over the model's lists: rounding and month
// counts, the house values of one billing date (person-months, areas and
// flats that share an item), the house item table's lookups and which item
// types take part in the house's invoiced costs.
#include "common/model/modellists.h"

#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>

class Predpis;
class TPredpis;
struct PolozkaPredpisu;

// The value rounded half away from zero to that many decimals; the binary
// noise of a product (2.675 x 100 = 267.49999999999997) does not decide.
double numberRound(int digits, double value);

// Calendar months from the start's month to the end's month, both counted
// (15 March to 10 October: 8); 0 when a date is missing or the end comes
// first.
int PocetMesiacov(double start, double end);

// The item type belongs to the billing's house item table (its cost is
// distributed from house costs): 2 Z, 3 SV, 4 TUV, 5 UK, 8 TTV, 9 VYT, 10 TZ.
bool isEnabledForFaktur(int type);
// The item type takes no part in the house's invoiced costs: every other.
bool isDisableForFaktur(int type);

// The flat's quantity of the first billing item of that type, unit and
// billing group, markers included; 0 when the billing has none.
double getVSpotrebaByID(int type, int unit, int billingGroup, const Predpis* billing);

// The house item table's entry for a billing item in the group given: the
// entry at the link, else the first of the same name and billing group;
// none when the group holds none (or is -1).
const PolozkaPredpisu* houseItemInGroup(const QString& itemName, int billingGroup, int groupIndex, int link,
                                        const TPredpis* house);
// The same, falling back to the first such entry of any group; none when
// the group is -1 (the name was not found in the table).
const PolozkaPredpisu* houseItemOf(const QString& itemName, int billingGroup, int groupIndex, int link,
                                   const TPredpis* house);
// The house costs of the item; -1.0 when the table has none.
double VRetIDRec(const QString& itemName, int type, int unit, int billingGroup, int groupIndex, int link,
                 const TPredpis* house);
// The months the house costs cover; 0 when the table has no entry.
int VRetPlatnostPol(const QString& itemName, int type, int unit, int billingGroup, int groupIndex, int link,
                    const TPredpis* house);
// The house quantity (consumption) of the item; 0 when the table has none.
double VRetSpotreba(const QString& itemName, int type, int unit, int billingGroup, int groupIndex, int link,
                    const TPredpis* house);
// The house heat for hot water, kept as the entry's house quantity, looked
// up in the group given alone (the billing's own group index); -1.0 when
// that group has no entry.
double vRetNakladyPol(const QString& itemName, int type, int unit, int billingGroup, int groupIndex, int link,
                      const TPredpis* house);
// The unit code of that house heat (house unit x 100 + item unit), looked up
// the same way; -1 none.
int vRetMJPol(const QString& itemName, int type, int unit, int billingGroup, int groupIndex, int link,
              const TPredpis* house);

// The house values of the billings of one date, gathered in one pass over
// the owners: each owner's billing is the first of that date in the list.
// A flat is told apart by its entrance and number, so a flat that changed
// hands in the year (two owners, two billings) counts its area and itself
// once; person-months add up over the billings.
class TDomVyuctSumy {
public:
    TDomVyuctSumy(double date, const NajomnikList* owners, const PredpisList* billings);

    // The person-months of every billing of the date.
    int osmDom() const { return osm_; }
    // Of the billings that hold the item (name and billing group); with
    // liftOnly only those of owners whose flat uses the lift.
    int osmDom(int billingGroup, const QString& itemName, bool liftOnly) const;
    // The area of the flats whose billing holds the item: kind 1 "CP",
    // 2 "UP", 3 heated rooms, 4 non-heated rooms; areas as typed, summed in
    // double precision.
    double plocha(int kind, int billingGroup, const QString& itemName) const;
    // The flats whose billing holds the item (name, type, unit, group).
    int bytCount(const QString& itemName, int type, int unit, int billingGroup, bool liftOnly) const;

private:
    struct ByName {
        int osm = 0;
        int osmLift = 0;
        double plocha[4] = {0, 0, 0, 0};
        std::set<std::pair<int, int>> flats;
    };
    struct ByItem {
        std::set<std::pair<int, int>> flats;
        std::set<std::pair<int, int>> liftFlats;
    };
    int osm_ = 0;
    std::map<std::pair<QString, int>, ByName> byName_;
    std::map<std::tuple<QString, int, int, int>, ByItem> byItem_;
};

// The person-months of the house for the billings of the date.
int OsmDom(double date, const NajomnikList* owners, const PredpisList* billings);
// The same for one item and billing group (1 in liftOnly: lift flats only).
int OsmDom(double date, int billingGroup, const QString& itemName, const NajomnikList* owners,
           const PredpisList* billings, int liftOnly);
// The area over which the item is distributed (kind 1 "CP", 2 "UP", 3
// heated, 4 non-heated rooms).
double getPlocha(double date, int kind, int billingGroup, const QString& itemName, const NajomnikList* owners,
                const PredpisList* billings);
// The flats that share the item (1 in liftOnly: lift flats only).
int getBytCount(double date, const QString& itemName, int type, int unit, int billingGroup,
                const NajomnikList* owners, const PredpisList* billings, int liftOnly);
// The heated (kind 3) or non-heated (kind 4) room area of the flats lived in
// during the year, each flat once.
double getPlochaDom(int kind, const NajomnikList* owners, int year);
