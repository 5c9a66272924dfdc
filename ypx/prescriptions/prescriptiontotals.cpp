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

#include <charconv>
#include <cmath>

namespace {

// The totals trace under the name of the prescription editor they serve.
const QString kEditorName = QStringLiteral("PredpisCreate");

// An area as it was typed: the shortest decimal that gives back the stored
// single-precision value, so that 1.1 stays 1.1 and not 1.10000002.
double areaValue(float area)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, area);
    double value = area;
    std::from_chars(text, written.ptr, value);
    return value;
}

double roomsArea(const std::vector<Miestnost>& rooms)
{
    double area = 0.0;
    for (const Miestnost& room : rooms)
        area += areaValue(room.plocha);
    return area;
}

bool isSk(const TYpx& ypx)
{
    return ypx.getMenaText() == QStringLiteral("Sk");
}

int personsMonth(double refDate, int dataYear)
{
    const int year = tdate::yearOf(refDate);
    if (year < dataYear)
        return 1;
    if (year > dataYear)
        return 12;
    return tdate::monthOf(refDate);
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
    if (model.ypx.podielMJ != 0)
        pricing.sumaVPDomu = getSumaVP(&model.NajomniciList);
    return pricing;
}

double basisQuantity(int kluc, const Najomnik& owner, double refDate, const PredpisPricing& pricing)
{
    if (kluc >= 0)
        return kluc;
    const bool lift = owner.vytah != 0;
    switch (kluc) {
    case kKlucRadiator: return double(owner.vykur.size());
    case kKlucUP: return areaValue(owner.plochaUP);
    case kKlucUPVytah: return lift ? areaValue(owner.plochaUP) : 0.0;
    case kKlucUPBezVytahu: return lift ? 0.0 : areaValue(owner.plochaUP);
    case kKlucCP: return areaValue(owner.plochaCP);
    case kKlucCPVytah: return lift ? areaValue(owner.plochaCP) : 0.0;
    case kKlucCPBezVytahu: return lift ? 0.0 : areaValue(owner.plochaCP);
    case kKlucOsoby: {
        const int year = pricing.ypx ? pricing.ypx->rok : tdate::yearOf(refDate);
        return owner.osoby[std::size_t(personsMonth(refDate, year) - 1)];
    }
    case kKlucVodomer: return 2.0;
    case kKlucVP: {
        const double share = areaValue(owner.podielVP);
        if (!pricing.ypx || pricing.ypx->podielMJ == 0)
            return share;
        // With no registered share in the house there is nothing to divide.
        return pricing.sumaVPDomu != 0.0 ? share / pricing.sumaVPDomu : 0.0;
    }
    case kKlucVykurPlocha: return roomsArea(owner.vykur);
    case kKlucNevykurPlocha: return roomsArea(owner.nevykur);
    default: return 0.0;
    }
}

double linePredpisu(const PolozkaPredpisu& item, const Najomnik& owner, double refDate,
                    const PredpisPricing& pricing)
{
    const double quantity = basisQuantity(item.kluc, owner, refDate, pricing);
    const double price = item.idKonst == -1 ? item.suma : RetSumaIDprepoj(pricing.konstanty, item.idKonst);
    const double line = price * quantity;
    if (isAreaBasis(item.kluc) && pricing.ypx && isSk(*pricing.ypx))
        return ceilWhole(line * 10.0) / 10.0;
    return line;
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
    return isSk(ypx) ? ceilWhole(total) : numfmt::roundDecimals(total, 2);
}

SumaCelkResult SumaCelk(const std::vector<Group>& groups, const Najomnik* owner, double platiOd,
                        const PredpisPricing& pricing)
{
    dbgLog(kEditorName, QStringLiteral("SumaCelk"), "()");
    SumaCelkResult result;
    const double total = owner ? sumaSkupin(groups, *owner, platiOd, pricing) : 0.0;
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
            const double whole = ceilWhole(total);
            result.caption = amountText(whole, crowns) + QStringLiteral("\r\n")
                             + amountText(ypx.kurz != 0.0 ? whole / ypx.kurz : 0.0, euros);
        } else {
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
    pricing_.ypx = &ypx;
    pricing_.konstanty = konstanty;
}

PrescriptionTotals::~PrescriptionTotals() = default;

MesacnyPredpis PrescriptionTotals::SumaCelk2(int ownerIndex)
{
    dbgLog(kEditorName, QStringLiteral("SumaCelk2"), "()");
    MesacnyPredpis months{};
    indexes_ = PredpisIndexList{0};
    if (!owners_ || !prescriptions_ || ownerIndex < 0 || ownerIndex >= owners_->Count())
        return months;
    const Najomnik& owner = *owners_->Items(ownerIndex);
    PredpisIndexList list = byOwner_->listFor(owner);
    dbgLog(kEditorName, QStringLiteral("SumaCelk2"), "(i:%d)", list[0]);
    const int dataYear = pricing_.ypx->rok;
    indexes_ = filterPredpisRok(dataYear, std::move(list), prescriptions_);

    if (!sumaVPKnown_ && pricing_.ypx->podielMJ != 0) {
        pricing_.sumaVPDomu = getSumaVP(owners_);
        sumaVPKnown_ = true;
    }
    for (std::size_t p = 1; p < indexes_.size(); ++p) {
        Predpis& prescription = *prescriptions_->Items(indexes_[p]);
        prescription.celkom = roundTotal(sumaSkupin(prescription.skupiny, owner, prescription.datum, pricing_),
                                         *pricing_.ypx);
        const int year = tdate::yearOf(prescription.datum);
        if (year < dataYear) {
            for (PlatbaMesiac& month : months) {
                if (month.predpis == 0.0)
                    month = {prescription.datum, prescription.celkom};
            }
        } else if (year == dataYear) {
            for (int m = tdate::monthOf(prescription.datum); m <= 12; ++m)
                months[std::size_t(m - 1)] = {prescription.datum, prescription.celkom};
        }
    }
    return months;
}

void SumaCelk2Vsetci(YpxModel& model)
{
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    const int count = std::min(model.NajomniciList.Count(), model.PlatbyList.Count());
    for (int i = 0; i < count; ++i)
        model.PlatbyList.Items(i)->mesiace = totals.SumaCelk2(i);
}
