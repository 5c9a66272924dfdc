#pragma once
// The list of an owner's stored prescriptions, as the calculations walk it:
// by the owner's key and move-out date, in the order of their valid-from days.
#include "ypx/calc/predpisfilter.h"

#include <QHash>
#include <cstdint>

class Najomnik;

PredpisIndexList ownerPredpisList(const Najomnik& owner, const OwningList<Predpis>* prescriptions);

// The same lists for a sweep over every owner: the prescriptions are grouped
// by owner once, so a sweep does not scan the whole list for each owner. The
// list must keep its records (their amounts may change) while it is used.
class OwnerPredpisIndex {
public:
    explicit OwnerPredpisIndex(const OwningList<Predpis>* prescriptions);
    PredpisIndexList listFor(const Najomnik& owner) const;
    const OwningList<Predpis>* list() const { return prescriptions_; }

private:
    const OwningList<Predpis>* prescriptions_;
    QHash<quint64, std::vector<int>> byOwner_;
};
