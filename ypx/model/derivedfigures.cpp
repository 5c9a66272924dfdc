#include "ypx/model/derivedfigures.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "penvo/calculatepenale.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/calc/waterbilling.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <vector>

namespace {

bool isAdvancesRule(int typPlatby)
{
    return typPlatby == 0 || typPlatby == 10 || typPlatby == 20;
}

// Advances rules without a start day count from the first day of the month.
bool repairRuleStartDays(TPoplatkyOmesk& settings)
{
    std::vector<TDefOmesk> rules;
    bool changed = false;
    for (int i = 0; i < settings.DefCount(); ++i) {
        TDefOmesk rule = settings.DefNastavenie(i);
        if (isAdvancesRule(rule.TypPlatby) && rule.Den <= 0) {
            rule.Den = 1;
            changed = true;
        }
        rules.push_back(rule);
    }
    if (changed) {
        settings.ClearDefNastavenie();
        for (const TDefOmesk& rule : rules)
            settings.AddDefNastavenie(rule);
    }
    return changed;
}

void repairPenaltyRules(YpxModel& model)
{
    if (!model.omesk)
        model.omesk = std::make_shared<TPoplatkyOmesk>();
    if (repairRuleStartDays(*model.omesk))
        MyMessage(QStringLiteral("Informácia!"),
                  QStringLiteral("CHYBA: Výpočet poplatkov z omeškania má nesprávny deň začiatku výpočtu. "
                                 "Automaticky sa nastavuje výpočet od prvého dňa v mesiaci"),
                  mesgo::kNotice);
}

// A heat row's cost follows the heat price period that covers it: a file
// saved before a price changed, or a price changed by any road, leaves no
// stale cost for the heat window, the print-outs or the billing to show. A
// row no period covers keeps its cost: the file's prices may no longer hold
// its year or group, and the heat window and the billing name such periods.
void priceHeatRows(YpxModel& model)
{
    constexpr int kHeatRow = 3;
    for (const auto& item : model.KurenieList)
        for (TMeracVyuct& row : item->vyuct)
            if (row.druh == kHeatRow && coveringPrice(row, model.CenyList))
                NakladyMeracVyuct(row, &model.CenyList);
}

} // namespace

void computeAllPenalties(YpxModel& model)
{
    // Every owner's open cases run to the same day, read once.
    const ypxclock::Frozen today;
    if (!model.omeskList)
        model.omeskList = std::make_shared<TOmeskList>();
    if (!model.omesk)
        model.omesk = std::make_shared<TPoplatkyOmesk>();
    const TObdobieDat period;
    model.omeskList->ClearAll();
    // About a case a month and rule for each owner; the room no case takes
    // is never touched.
    model.omeskList->Reserve(model.NajomniciList.Count() * 24);
    // A billing rule reads each owner's billing of the previous year: found
    // for all owners in one walk, not by a search of the billings per owner.
    const std::vector<int> previousYearBillings =
        billingOfEachOwner(1.0 - model.ypx.rok, &model.NajomniciList, &model.VyuctovaniaList);
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        CalculatePenale(i, period, &model.NajomniciList, model.ypx, &model.PlatbyList, &model.PredpisyList,
                        &model.VyuctovaniaList, *model.omeskList, model.omesk.get(), model.plText, model.plText2,
                        &previousYearBillings);
}

void refreshDerivedFigures(YpxModel& model, DerivedFiguresFor occasion)
{
    // Totals, water rows and penalties all take the same day, read once.
    const ypxclock::Frozen today;
    const bool opening = occasion == DerivedFiguresFor::Opening;

    // Without any prescription the accounts keep the months as stored.
    if (!model.PredpisyList.isEmpty())
        SumaCelk2Vsetci(model);

    const int rok = model.ypx.rok;
    DelVodaBezNaj(&model.VodaList, &model.NajomniciList);
    // Stops after the first flat whose prescription has no water item type.
    CalcVodaVsetko(model, tdate::encode(rok, 1, 1), tdate::encode(rok, 12, 31), /*stopAtSharedSerial=*/false,
                   /*tellMissingType=*/opening);
    priceHeatRows(model);

    if (model.ypx.poplatky) {
        if (opening)
            repairPenaltyRules(model);
        computeAllPenalties(model);
    } else if (model.omeskList) {
        // Penalties switched off: an opening finds no case either.
        model.omeskList->ClearAll();
    }

    const auto [plochaCP, plochaUP] = CountPlochaDomu(&model.NajomniciList, rok);
    model.ypx.plochaCP = plochaCP;
    model.ypx.plochaUP = plochaUP;
}
