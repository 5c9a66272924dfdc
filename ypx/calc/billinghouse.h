#pragma once
// The house values of one billing run, gathered on first use and shared by
// the flats of the run: where each owner's billing, water item and
// prescriptions are, the person-months, areas and flat counts of the
// billings of the date, the house water totals and the house's room areas.
#include "common/model/vodaitems.h"
#include "ypx/calc/predpisfilter.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

class Najomnik;
class OwnerPredpisIndex;
class Predpis;
class TDomVyuctSumy;
class TExMeracIndex;
struct TVyuctData;

class TVyuctDom {
public:
    TVyuctDom(const TVyuctData& data, double platnost);
    ~TVyuctDom();

    // The owner's billing of the run's date, as RetVyuctIndex finds it.
    int billingIndex(int ownerIndex) const;
    // The owner's water item, as RetVodaIndex finds it; -1 none.
    int waterIndex(int ownerIndex) const;
    const std::vector<int>& waterOfOwner() const { return waterOfOwner_; }
    const TExMeracIndex& sharedSerials();
    const OwnerPredpisIndex& prescriptions() const { return *prescriptions_; }
    PredpisIndexList ownerPrescriptions(const Najomnik& owner) const;

    // The billings of the run's date.
    const TDomVyuctSumy& sumy();
    // The flats occupied at the day that carry the item (PocByt).
    int pocByt(double date, const QString& itemName, int typ, int mj, int fs);
    // The shares of the owners who have not moved out.
    double sumaVP();
    // getPlochaDom of the data year: kind 3 heated, 4 non-heated.
    double plochaDom(int kind);
    // The house water rows (VCountSpDomu), sorted.
    const VodaItems& houseWater();
    // The quantities that the billings of the date give an item of that
    // type, unit and billing group, added up where they are no markers:
    // the house total of a medium whose consumption is entered by hand.
    double enteredQuantity(int typ, int mj, int fs);
    // The flats' quantities of the items of that name, type, unit and
    // billing group in the billings of the date, markers and quantities not
    // entered left out.
    double itemQuantity(const QString& name, int typ, int mj, int fs);

private:
    const TVyuctData& data_;
    double platnost_;
    std::vector<int> billingOfOwner_;
    std::vector<int> waterOfOwner_;
    std::unique_ptr<OwnerPredpisIndex> prescriptions_;
    std::unique_ptr<TExMeracIndex> sharedSerials_;
    std::unique_ptr<TDomVyuctSumy> sumy_;
    std::map<std::tuple<double, QString, int, int, int>, int> pocByt_;
    std::map<std::tuple<int, int, int>, double> entered_;
    std::map<std::tuple<QString, int, int, int>, double> itemQuantity_;
    std::optional<double> sumaVP_;
    std::optional<double> plochaDom_[2];
    std::optional<VodaItems> houseWater_;
};

// A flat's quantity of the items of that name, type, unit and billing group
// in its billing, markers and quantities not entered left out.
double itemQuantityOf(const Predpis& billing, const QString& name, int typ, int mj, int fs);
