/*
 * Prices prescription items for one owner, adds up the lines, rounds the sum as the currency wants
 * and spreads the totals over the twelve months of a payment account. A line comes from
 * linePredpisu, sumaSkupin adds the lines up and roundTotal rounds the sum; SumaCelk uses this
 * chain for the label in the editor, PrescriptionTotals for the prescriptions in the list.
 * Settings, constants and the share sum travel together in PredpisPricing, so both paths price an
 * item alike.
 */
#include "ypx/prescriptions/prescriptiontotals.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/calcround.h"
#include "common/trace/dbglog.h"
#include "oplex/oplex.h"
#include "ypx/calc/ownerprescriptions.h"

#include <cmath>

namespace {

// The totals trace under the name of the prescription editor they serve.
const QString kEditorName = QStringLiteral("PredpisCreate");

// The currency's text is "Sk" for every main currency but the euro; asked
// for every item of every prescription, so without building the text.
bool isSk(const TYpx& ypx)
{
    return ypx.hlavnaMena != 1;
}

QString amountText(double value, const QString& currency)
{
    return numfmt::formatFloat(QStringLiteral("0.00 "), value) + currency;
}

} // namespace

bool isAreaBasis(int kluc)
{
    switch (kluc) {
    case kKlucUP: case kKlucUPVytah: case kKlucUPBezVytahu:
    case kKlucCP: case kKlucCPVytah: case kKlucCPBezVytahu:
    case kKlucVykurPlocha: case kKlucNevykurPlocha:
        return true;
    default:
        return false;
    }
}

PredpisPricing predpisPricing(const YpxModel& model)
{
    PredpisPricing pricing;
    pricing.ypx = &model.ypx;
    pricing.konstanty = model.konstanty.get();
    // The share sum goes over the whole owner list, so it is worked out only when podielMJ calls
    // for it; otherwise it stays 0.
    if (model.ypx.podielMJ != 0)
        pricing.sumaVPDomu = getSumaVP(&model.NajomniciList);
    return pricing;
}

double basisQuantity(int kluc, const Najomnik& owner, double refDate, const PredpisPricing& pricing)
{
    return RetMnozstvoKluca(kluc, owner, refDate, pricing.ypx, pricing.sumaVPDomu);
}

double linePredpisu(const PolozkaPredpisu& item, const Najomnik& owner, double refDate,
                    const PredpisPricing& pricing)
{
    return RetRiadokPredpisu(item, owner, refDate, pricing.ypx, pricing.konstanty, pricing.sumaVPDomu).suma;
}

double sumaSkupin(const std::vector<Group>& groups, const Najomnik& owner, double refDate,
                  const PredpisPricing& pricing)
{
    double total = 0.0;
    for (const Group& group : groups) {
        for (const PolozkaPredpisu& item : group.polozky)
            total += linePredpisu(item, owner, refDate, pricing);
    }
    return total;
}

double roundTotal(double total, const TYpx& ypx)
{
    // Rounding happens once, on the sum: three lines of 0.4 make 1.2 and so 2 crowns, where
    // rounding each line would make 3.
    return isSk(ypx) ? ceilWhole(total) : numfmt::roundDecimals(total, 2);
}

SumaCelkResult SumaCelk(const std::vector<Group>& groups, const Najomnik* owner, double platiOd,
                        const PredpisPricing& pricing)
{
    dbgLog(kEditorName, QStringLiteral("SumaCelk"), "()");
    SumaCelkResult result;
    const double total = owner ? sumaSkupin(groups, *owner, platiOd, pricing) : 0.0;
    // Without settings the total goes back unrounded, with an empty caption and the default font
    // size.
    if (!pricing.ypx) {
        result.total = total;
        return result;
    }
    const TYpx& ypx = *pricing.ypx;
    result.total = roundTotal(total, ypx);
    if (!ypx.dualne) {
        result.fontSize = 12;
        result.caption = amountText(isSk(ypx) ? ceilWhole(total) : total, ypx.getMenaText());
    } else {
        result.fontSize = 10;
        const QString crowns = QStringLiteral("Sk");
        const QString euros = QStringLiteral("€");
        if (ypx.hlavnaMena == 0) {
            // The euro line is converted from the crown amount already rounded up: 300.2 at a rate
            // of 30 gives 301 crowns and 10.03 euros. A rate of 0 shows 0 euros instead of
            // dividing by it.
            const double whole = ceilWhole(total);
            result.caption = amountText(whole, crowns) + QStringLiteral("\r\n")
                             + amountText(ypx.kurz != 0.0 ? whole / ypx.kurz : 0.0, euros);
        } else {
            // Here the unrounded euro total is converted and only then rounded up: 10.03 at a rate
            // of 30 is 300.9, shown as 301 crowns.
            result.caption = amountText(total, euros) + QStringLiteral("\r\n")
                             + amountText(ceilWhole(total * ypx.kurz), crowns);
        }
    }
    return result;
}

PrescriptionTotals::PrescriptionTotals(const NajomnikList* owners, PredpisList* prescriptions,
                                       const TKonstanty* konstanty, const TYpx& ypx)
    : owners_(owners), prescriptions_(prescriptions), byOwner_(std::make_unique<OwnerPredpisIndex>(prescriptions))
{
    // Only addresses are kept, of ypx as of the lists and the constants, so all of them must
    // outlive this object.
    pricing_.ypx = &ypx;
    pricing_.konstanty = konstanty;
}

// Defined here because the header only declares OwnerPredpisIndex, and unique_ptr needs the
// complete type to delete it.
PrescriptionTotals::~PrescriptionTotals() = default;

MesacnyPredpis PrescriptionTotals::SumaCelk2(int ownerIndex)
{
    dbgLog(kEditorName, QStringLiteral("SumaCelk2"), "()");
    MesacnyPredpis months{};
    // Reset first, so that a rejected index does not leave the previous owner's list behind.
    // Element 0 is no prescription index, which is why the loop below starts at 1.
    indexes_ = PredpisIndexList{0};
    if (!owners_ || !prescriptions_ || ownerIndex < 0 || ownerIndex >= owners_->Count())
        return months;
    const Najomnik& owner = *owners_->Items(ownerIndex);
    PredpisIndexList list = byOwner_->listFor(owner);
    dbgLog(kEditorName, QStringLiteral("SumaCelk2"), "(i:%d)", list[0]);
    const int dataYear = pricing_.ypx->rok;
    indexes_ = filterPredpisRok(dataYear, std::move(list), prescriptions_);

    // Computed for the first owner that gets here and kept for the rest of the sweep, since the
    // sum is the same for every owner.
    if (!sumaVPKnown_ && pricing_.ypx->podielMJ != 0) {
        pricing_.sumaVPDomu = getSumaVP(owners_);
        sumaVPKnown_ = true;
    }
    for (std::size_t p = 1; p < indexes_.size(); ++p) {
        Predpis& prescription = *prescriptions_->Items(indexes_[p]);
        // Each prescription is priced at its own date, and the rounded total is stored in the
        // list's own record.
        prescription.celkom = roundTotal(sumaSkupin(prescription.skupiny, owner, prescription.datum, pricing_),
                                         *pricing_.ypx);
        const int year = tdate::yearOf(prescription.datum);
        if (year < dataYear) {
            // A prescription from before the data year fills only months that still hold 0, so the
            // first one with a nonzero total stays.
            for (PlatbaMesiac& month : months) {
                if (month.predpis == 0.0)
                    month = {prescription.datum, prescription.celkom};
            }
        } else if (year == dataYear) {
            // A prescription of the data year overwrites from its month to December, so the order
            // of the list decides: 80 from January, then 100 from May, leaves 80 in months 1 to 4
            // and 100 in 5 to 12.
            for (int m = tdate::monthOf(prescription.datum); m <= 12; ++m)
                months[std::size_t(m - 1)] = {prescription.datum, prescription.celkom};
        }
    }
    return months;
}

void SumaCelk2Vsetci(YpxModel& model)
{
    // One object serves all owners, so the owner index is built once and the share sum at most
    // once.
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    // Accounts are matched to owners by position; the shorter list sets the limit, so neither is
    // read past its end.
    const int count = std::min(model.NajomniciList.Count(), model.PlatbyList.Count());
    for (int i = 0; i < count; ++i)
        model.PlatbyList.Items(i)->mesiace = totals.SumaCelk2(i);
}
