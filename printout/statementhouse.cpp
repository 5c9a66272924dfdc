#include "printout/statementhouse.h"

#include "printout/metersort.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"

namespace statement {

HouseFigures::HouseFigures(const YpxModel& model, double date) : model_(model), date_(date) {}

HouseFigures::~HouseFigures() = default;

const std::vector<int>& HouseFigures::billingOfEachOwner()
{
    if (!billings_)
        billings_ = ::billingOfEachOwner(date_, &model_.NajomniciList, &model_.VyuctovaniaList);
    return *billings_;
}

const TDomVyuctSumy& HouseFigures::sums()
{
    if (!sums_)
        sums_ = std::make_unique<TDomVyuctSumy>(date_, &model_.NajomniciList, &model_.VyuctovaniaList);
    return *sums_;
}

int HouseFigures::months() { return sums().osmDom(); }

const QString& HouseFigures::flatRange()
{
    if (!flatRange_)
        flatRange_ = RetMinMaxBytText(&model_.NajomniciList);
    return *flatRange_;
}

int HouseFigures::previousBillingOf(int ownerIndex)
{
    // A negative date asks for the billing of a year: 1 - the data year is
    // the year before it.
    if (!previousBilling_)
        previousBilling_ = ::billingOfEachOwner(1 - model_.ypx.rok, &model_.NajomniciList, &model_.VyuctovaniaList);
    return ownerIndex >= 0 && ownerIndex < int(previousBilling_->size()) ? (*previousBilling_)[size_t(ownerIndex)]
                                                                         : -1;
}

int HouseFigures::waterOf(int ownerIndex)
{
    if (!water_)
        water_ = waterItemOfEachOwner(model_.NajomniciList, model_.VodaList);
    return ownerIndex >= 0 && ownerIndex < int(water_->size()) ? (*water_)[size_t(ownerIndex)] : -1;
}

const VodaItems& HouseFigures::meterRows()
{
    if (!meterRows_) {
        meterRows_ = std::make_unique<VodaItems>(VCountSpDomu(model_.VodaList));
        ZoradMeracVyuct(meterRows_.get(), true);
    }
    return *meterRows_;
}

double HouseFigures::billedPersonMonths(const PolozkaPredpisu& houseItem)
{
    // A run for one owner leaves the others' quantities out of the flats'
    // lines; the unit price was divided by the house's person-months all the
    // same.
    if (houseItem.typ == 2 || houseItem.typ == 9)
        return sums().osmDom(houseItem.fs, houseItem.nazov, houseItem.typ == 9);
    // Water is divided by the house's figure where one is entered: the
    // billing wizard keeps it at the flats' while it is theirs, and a figure
    // kept apart (an owner deleted since) is what the unit price counts.
    if ((houseItem.typ == 3 || houseItem.typ == 4) && houseItem.houseConsumption() > 0.0)
        return houseItem.houseConsumption();
    const auto key = std::make_tuple(houseItem.nazov, houseItem.typ, houseItem.mj % 100, houseItem.fs);
    if (const auto found = personMonths_.find(key); found != personMonths_.end())
        return found->second;
    double sum = 0.0;
    for (int index : billingOfEachOwner()) {
        if (index < 0)
            continue;
        for (const Group& group : model_.VyuctovaniaList.Items(index)->skupiny)
            for (const PolozkaPredpisu& item : group.polozky)
                if (item.nazov == houseItem.nazov && item.typ == houseItem.typ && item.mj % 100 == houseItem.mj % 100
                    && item.fs == houseItem.fs && item.quantity() > 0.0)
                    sum += item.quantity();
    }
    personMonths_.emplace(key, sum);
    return sum;
}

} // namespace statement
