#pragma once
// Prescription items turned into money: the line of one item (its basis
// quantity times its own or its linked constant's price), the total of a
// prescription with the rounding of its currency, and the twelve monthly
// prescribed amounts of an owner, which fill the owner's payment account.
#include "common/model/modellists.h"
#include "ypx/calc/predpisfilter.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class Group;
class OwnerPredpisIndex;
class TKonstanty;
class TYpx;
class YpxModel;
struct PlatbaMesiac;
struct PolozkaPredpisu;

// Basis codes of a prescription item (its `kluc`); 0 or more is a fixed count.
enum PredpisKluc {
    kKlucRadiator = -1,
    kKlucUP = -2,
    kKlucUPVytah = -1002,
    kKlucUPBezVytahu = -2002,
    kKlucCP = -3,
    kKlucCPVytah = -1003,
    kKlucCPBezVytahu = -2003,
    kKlucOsoby = -4,
    kKlucVodomer = -5,
    kKlucVP = -6,
    kKlucVykurPlocha = -7,
    kKlucNevykurPlocha = -8,
};

bool isAreaBasis(int kluc);

// What an item's line needs besides the item and the owner.
struct PredpisPricing {
    const TYpx* ypx = nullptr;
    const TKonstanty* konstanty = nullptr;
    // The sum of the ownership shares of the registered owners; needed only
    // when the share's unit is "podiel". A sweep computes it once.
    double sumaVPDomu = 0.0;
};

// Everything a line needs, taken from the model (the share sum included when
// the share's unit is "podiel").
PredpisPricing predpisPricing(const YpxModel& model);

// The quantity the basis gives for the owner; persons by the month of refDate.
double basisQuantity(int kluc, const Najomnik& owner, double refDate, const PredpisPricing& pricing);
double linePredpisu(const PolozkaPredpisu& item, const Najomnik& owner, double refDate,
                    const PredpisPricing& pricing);
// The sum of the lines of every item of the groups, not yet rounded.
double sumaSkupin(const std::vector<Group>& groups, const Najomnik& owner, double refDate,
                  const PredpisPricing& pricing);
// A total rounded as the currency wants: up to a whole crown in "Sk", else
// to two decimals.
double roundTotal(double total, const TYpx& ypx);

// The total of the prescription being edited for the selected owner (none:
// 0) and the label that shows it.
struct SumaCelkResult {
    double total = 0.0;    // rounded as a total
    QString caption;
    int fontSize = 12;
};
SumaCelkResult SumaCelk(const std::vector<Group>& groups, const Najomnik* owner, double platiOd,
                        const PredpisPricing& pricing);

using MesacnyPredpis = std::array<PlatbaMesiac, 12>;

// One sweep of monthly prescribed amounts over the owners. Each call stores
// the total of every prescription it processes; it keeps its own list of
// prescription indexes and touches nothing else.
class PrescriptionTotals {
public:
    PrescriptionTotals(const NajomnikList* owners, PredpisList* prescriptions, const TKonstanty* konstanty,
                       const TYpx& ypx);
    ~PrescriptionTotals();

    MesacnyPredpis SumaCelk2(int ownerIndex);
    // The data-year prescriptions of the last owner processed.
    const PredpisIndexList& indexList() const { return indexes_; }

private:
    const NajomnikList* owners_;
    PredpisList* prescriptions_;
    std::unique_ptr<OwnerPredpisIndex> byOwner_;
    PredpisPricing pricing_;
    bool sumaVPKnown_ = false;
    PredpisIndexList indexes_;
};

// The sweep the callers run: every owner's twelve months into the payment
// account at the owner's index.
void SumaCelk2Vsetci(YpxModel& model);
