/*
 * Answers the house-level questions of a billing run and remembers each answer, so that work over
 * all owners is not repeated for every flat. The constructor locates each owner's billing and
 * water item at once, while the other values wait until they are first asked for. A remembered
 * value is never refreshed: a billing changed afterwards does not alter it. Only a reference to
 * the data is kept, so the data must outlive the object.
 */
#include "ypx/calc/billinghouse.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "hydrel/duplicateserial.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "oplex/oplex.h"
#include "oplex/billinghelpers.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/flatcount.h"
#include "ypx/calc/ownerprescriptions.h"

TVyuctDom::TVyuctDom(const TVyuctData& data, double platnost) : data_(data), platnost_(platnost)
{
    // Made before the early return because prescriptions() and ownerPrescriptions() dereference it
    // without a check, also when there are no owners.
    prescriptions_ = std::make_unique<OwnerPredpisIndex>(data.predpisy);
    if (!data.najomnici)
        return;
    billingOfOwner_ = billingOfEachOwner(platnost, data.najomnici, data.vyuctovania);
    // Without a water list each owner still gets an entry, -1, so the vector stays parallel to the
    // owners.
    waterOfOwner_ = data.voda ? waterItemOfEachOwner(*data.najomnici, *data.voda)
                              : std::vector<int>(std::size_t(data.najomnici->Count()), -1);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
TVyuctDom::~TVyuctDom() = default;

int TVyuctDom::billingIndex(int ownerIndex) const
{
    return ownerIndex >= 0 && ownerIndex < int(billingOfOwner_.size()) ? billingOfOwner_[std::size_t(ownerIndex)]
                                                                       : -1;
}

int TVyuctDom::waterIndex(int ownerIndex) const
{
    return ownerIndex >= 0 && ownerIndex < int(waterOfOwner_.size()) ? waterOfOwner_[std::size_t(ownerIndex)] : -1;
}

const TExMeracIndex& TVyuctDom::sharedSerials()
{
    if (!sharedSerials_) {
        // Empty lists stand in for missing ones; being static, they exist as long as the index
        // could refer to them.
        static const VodaList_t noWater;
        static const NajomnikList noOwners;
        sharedSerials_ = std::make_unique<TExMeracIndex>(data_.voda ? *data_.voda : noWater,
                                                         data_.najomnici ? *data_.najomnici : noOwners);
    }
    return *sharedSerials_;
}

PredpisIndexList TVyuctDom::ownerPrescriptions(const Najomnik& owner) const
{
    return prescriptions_->listFor(owner);
}

const TDomVyuctSumy& TVyuctDom::sumy()
{
    if (!sumy_)
        sumy_ = std::make_unique<TDomVyuctSumy>(platnost_, data_.najomnici, data_.vyuctovania);
    return *sumy_;
}

int TVyuctDom::pocByt(double date, const QString& itemName, int typ, int mj, int fs)
{
    // The date is part of the key and is compared exactly, so another day is counted anew.
    const auto key = std::make_tuple(date, itemName, typ, mj, fs);
    const auto found = pocByt_.find(key);
    if (found != pocByt_.end())
        return found->second;
    const int count = PocByt(data_.najomnici, data_.ypx, date, *prescriptions_, itemName, typ, mj, fs);
    pocByt_.emplace(key, count);
    return count;
}

double TVyuctDom::sumaVP()
{
    if (!sumaVP_)
        sumaVP_ = getSumaVP(data_.najomnici);
    return *sumaVP_;
}

double TVyuctDom::plochaDom(int kind)
{
    // Kind 3 has slot 0 and everything else slot 1, so only 3 and 4 may be passed: a further kind
    // would share the value of 4.
    std::optional<double>& area = plochaDom_[kind == 3 ? 0 : 1];
    if (!area)
        area = getPlochaDom(kind, data_.najomnici, data_.ypx.rok);
    return *area;
}

const VodaItems& TVyuctDom::houseWater()
{
    if (!houseWater_) {
        static const VodaList_t noWater;
        houseWater_ = VCountSpDomu(data_.voda ? *data_.voda : noWater);
        houseWater_->ZoradVyuct(1);
    }
    return *houseWater_;
}

double TVyuctDom::enteredQuantity(int typ, int mj, int fs)
{
    const auto key = std::make_tuple(typ, mj, fs);
    const auto found = entered_.find(key);
    if (found != entered_.end())
        return found->second;
    double sum = 0.0;
    for (std::size_t i = 0; i < billingOfOwner_.size(); ++i) {
        if (billingOfOwner_[i] < 0)
            continue;
        // Only positive quantities count: 12.5, -1.0 and 7.5 add up to 20.0.
        const double quantity = getVSpotrebaByID(typ, mj, fs, data_.vyuctovania->Items(billingOfOwner_[i]));
        if (quantity > 0.0)
            sum += quantity;
    }
    entered_.emplace(key, sum);
    return sum;
}

double TVyuctDom::itemQuantity(const QString& name, int typ, int mj, int fs)
{
    const auto key = std::make_tuple(name, typ, mj, fs);
    const auto found = itemQuantity_.find(key);
    if (found != itemQuantity_.end())
        return found->second;
    double sum = 0.0;
    for (int index : billingOfOwner_)
        if (index >= 0)
            sum += itemQuantityOf(*data_.vyuctovania->Items(index), name, typ, mj, fs);
    itemQuantity_.emplace(key, sum);
    return sum;
}

double itemQuantityOf(const Predpis& billing, const QString& name, int typ, int mj, int fs)
{
    double sum = 0.0;
    // An item may occur in several groups, and each match adds to the sum. The name must match
    // exactly, letter case included.
    for (const Group& group : billing.skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            if (item.nazov == name && item.typ == typ && item.mj == mj && item.fs == fs && item.zaloha > 0.0)
                sum += item.zaloha;
    return sum;
}
