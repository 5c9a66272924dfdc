#pragma once
// The heating data of one owner's flat: the heating billing rows (kind 3)
// in the meter-items part, and the heating read-off groups. One per owner in
// KurenieList, at the index of its owner in NajomniciList.
#include "common/model/vodaitems.h"

#include <QString>
#include <cstdint>
#include <vector>

// One read-off entry of a heating group as the data file stores it. The
// program keeps none: groups are read and added without entries.
struct KOdpis {
    double datum = -1.0;
    int32_t hodnota = 0;
    QString text;
};

// One heating read-off group.
struct KGroup {
    int32_t kluc = 0;
    std::vector<KOdpis> odpisy;
    int32_t pocet = 0;
};

class Kurenie : public VodaItems {
public:
    std::vector<KGroup> skupiny;
    int32_t pocetSkupin = 0;

    // Appends a group with the key and no entries.
    void AddKGroup(int32_t kluc);
    void ClearKGroups();
};
