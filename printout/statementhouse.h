#pragma once
// What every billing statement reads of the whole house: the billing of
// each owner on the date, the months of the house's billing, the range of
// flat numbers, last year's billings, each owner's water item and the
// house's meter rows. Each is looked up once, when first needed, so that a
// print-out of all owners stays linear; the preview keeps one for all its
// runs of the same print-out, so that laying the statements out again from
// an owner in the middle costs that owner's pages, not the whole house.
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class PolozkaPredpisu;
class TDomVyuctSumy;
class VodaItems;
class YpxModel;

namespace statement {

class HouseFigures {
public:
    // The model must stay unchanged while these are used.
    HouseFigures(const YpxModel& model, double date);
    ~HouseFigures();
    HouseFigures(const HouseFigures&) = delete;
    HouseFigures& operator=(const HouseFigures&) = delete;

    // The index of each owner's billing of the date, -1 for none.
    const std::vector<int>& billingOfEachOwner();
    int months();
    const QString& flatRange();
    int previousBillingOf(int ownerIndex);
    int waterOf(int ownerIndex);
    // The house's meter billing rows, sorted as the statement lists them.
    const VodaItems& meterRows();
    // The person-months a house item billed per person-month divides its
    // costs by: for a service or the lift the person-months of the billings
    // of the date that hold the item (the lift's only of the flats that use
    // it), computed in the run or not; for water the quantities the flats'
    // billings are billed for under that name, type, unit and billing group.
    double billedPersonMonths(const PolozkaPredpisu& houseItem);

private:
    // The house's sums of the billings of the date, made once.
    const TDomVyuctSumy& sums();

    const YpxModel& model_;
    double date_;
    std::optional<std::vector<int>> billings_;
    std::optional<QString> flatRange_;
    std::optional<std::vector<int>> previousBilling_;
    std::optional<std::vector<int>> water_;
    std::unique_ptr<VodaItems> meterRows_;
    std::unique_ptr<TDomVyuctSumy> sums_;
    std::map<std::tuple<QString, int, int, int>, double> personMonths_;
};

} // namespace statement
