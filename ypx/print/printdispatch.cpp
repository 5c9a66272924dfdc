/*
 * Turns the choice made in the print dialog into one call of a print function. dispatch stops on
 * an unavailable print-out, on a typed figure that is refused and on a missing owner or date, then
 * gathers the data the print-out needs and runs it through one shared lambda. setPrintOf, delitOf
 * and setPoplOf translate the raw options into the records the print functions take. Between runs
 * only the watcher of dispatched jobs is kept here.
 */
#include "ypx/print/printdispatch.h"

#include "common/model/model.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "folo/tfolo.h"
#include "mesgo/mesgo.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"
#include "printout/accountprintdata.h"
#include "printout/accountstatement.h"
#include "printout/billingdate.h"
#include "printout/billinglist.h"
#include "printout/billingsheet.h"
#include "printout/billingstatement.h"
#include "printout/ownerlist.h"
#include "printout/paymentlist.h"
#include "printout/paymentsheet.h"
#include "printout/predpislist.h"
#include "printout/predpisprint.h"
#include "printout/predpissheet.h"
#include "printout/waterbilling.h"
#include "printout/waterlist.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/print/printcatalog.h"

#include <QLocale>
#include <cmath>

namespace printsetup {

namespace {

const QString kOwner = QStringLiteral("PrintSetup");

// The watcher sits in a function-local static, so it exists at first use whatever the order in
// which globals are set up. It starts empty, which is why dispatch tests it before calling.
std::function<void(const TDispatchedJob&)>& dispatchWatcher()
{
    static std::function<void(const TDispatchedJob&)> watcher;
    return watcher;
}

// Half-open: `end` is one past the last owner. Owner 4 alone is 4 to 5, and a house without owners
// is 0 to 0.
struct TOwnerRange {
    int first = 0;
    int end = 0;
};

// `allOwners` wins over selectedOwner, which may then be -1. An empty house still gives a range;
// nullopt is kept for a single owner who is not in the list, and dispatch then prints nothing.
std::optional<TOwnerRange> ownerRange(const TPrintChoice& choice, const YpxModel& model)
{
    const int count = model.NajomniciList.Count();
    if (choice.allOwners)
        return TOwnerRange{0, count};
    if (choice.selectedOwner < 0 || choice.selectedOwner >= count)
        return std::nullopt;
    return TOwnerRange{choice.selectedOwner, choice.selectedOwner + 1};
}

} // namespace

// A height that does not read becomes -1.0, the value rowHeightLimits also gives to an empty
// field.
TSetPrint setPrintOf(const TPrintChoice& choice)
{
    TSetPrint options;
    options.byEntrance = choice.byEntrance;
    options.rowLines = choice.rowLines;
    // Print-outs without rows of their own height pass none; the others
    // the figure typed, as the field took it (a refused text never reaches
    // here: the dispatch stops first).
    if (takesRowHeight(choice.printout))
        options.rowHeight = numinput::read(choice.rowHeightText.trimmed(), rowHeightLimits()).value.value_or(-1.0);
    return options;
}

TDelit delitOf(const TPrintChoice& choice)
{
    TDelit options;
    options.byEntrance = choice.byEntrance;
    // The water summary is given only the entrance and consumption switches. Returning here leaves
    // the arrears options at the record's defaults, even when their boxes are ticked.
    if (choice.printout == kSumarVyuctovaniVody) {
        options.flatConsumption = choice.flatConsumption;
        options.houseConsumption = choice.houseConsumption;
        return options;
    }
    options.onlyArrears = choice.onlyArrears;
    options.billingArrears = choice.billingArrears;
    options.lateFees = choice.listLateFees;
    // Read even with `onlyArrears` off, when thresholdRefusal does not look at the text; one that
    // does not read then counts as 0.
    options.threshold = readNumber(choice.thresholdText, 0.0);
    return options;
}

TSetPopl setPoplOf(const TPrintChoice& choice)
{
    TSetPopl options;
    options.poplatky = choice.lateFees;
    // The total alone has a meaning only where late fees are printed, so this box is ignored while
    // `lateFees` is off.
    options.lenSuma = choice.lateFees && choice.lateFeesTotalOnly;
    options.zhrnutie = choice.accountSummary;
    return options;
}

// The fallback is returned without a message, so a caller that must tell the user has to check the
// text beforehand, as dispatch does with thresholdRefusal.
double readNumber(const QString& text, double fallback)
{
    // The options window refused what is no such number when it was typed;
    // an empty field is the option's default.
    return numinput::readWritten(text.trimmed(), numinput::anyAmount()).value.value_or(fallback);
}

const QString kThresholdField = QStringLiteral("Nedoplatok od");

numinput::Limits thresholdLimits()
{
    // A sum in cents; empty lists every debtor.
    numinput::Limits limits;
    limits.decimals = 2;
    // Nine digits before the decimal mark and two after it allow at most 999999999,99.
    limits.integerDigits = 9;
    limits.empty = 0.0;
    return limits;
}

QString thresholdRefusal(const TPrintChoice& choice)
{
    // The threshold matters only to the payment summary restricted to debtors. Elsewhere a text
    // left in the field must not block the print.
    if (choice.printout != kSumarPlatieb || !choice.onlyArrears || choice.thresholdText.trimmed().isEmpty())
        return {};
    const numinput::Limits limits = thresholdLimits();
    const numinput::Reading reading = numinput::read(choice.thresholdText, limits);
    if (reading.ok())
        return {};
    // Letters could be read as 0 without a word, but a list of every debtor
    // from 0 € when the person asked for those above some sum is a wrong
    // print-out told as a right one: the text is told like any other sum.
    return numinput::refusal(kThresholdField, choice.thresholdText, limits, reading.problem);
}

const QString kRowHeightField = QStringLiteral("Výška riadku [mm]");

numinput::Limits rowHeightLimits()
{
    // Millimetres with their tenths and hundredths, carried to the rows as
    // typed: a height cut to whole millimetres would print 12,9 as 12.
    // Below 6 mm a row would be raised to the list's least height (140/600
    // inch) and above 1000 mm cut, so neither is taken: a figure the rows
    // cannot have is told, not changed. Empty is the least height.
    numinput::Limits limits;
    limits.decimals = 2;
    limits.integerDigits = 4;
    limits.minimum = 6.0;
    limits.maximum = 1000.0;
    // Lies outside 6 to 1000, so it cannot be confused with a height that was typed.
    limits.empty = -1.0;
    return limits;
}

QString rowHeightRefusal(const TPrintChoice& choice)
{
    // A print-out that takes no row height skips the check, so a text left in the field cannot
    // stop it.
    if (!takesRowHeight(choice.printout))
        return {};
    const numinput::Reading reading = numinput::read(choice.rowHeightText.trimmed(), rowHeightLimits());
    if (reading.ok())
        return {};
    return numinput::refusal(kRowHeightField, choice.rowHeightText, rowHeightLimits(), reading.problem);
}

void watchDispatchedJobs(std::function<void(const TDispatchedJob&)> watcher)
{
    // Replaces the watcher set before; an empty function switches the notices off.
    dispatchWatcher() = std::move(watcher);
}

// Rewrites a list entry with leading zeros: "5.3.2024" becomes "05.03.2024". A text that
// billingDateOf cannot read gives nullopt, on which dispatch returns false.
std::optional<QString> billingListDateText(const QString& entry)
{
    const std::optional<double> date = billingDateOf(entry);
    if (!date)
        return std::nullopt;
    return tdate::format(*date, QStringLiteral("dd.MM.yyyy"));
}

// True means the print function was called and came back; its outcome is not checked. False means
// none was called. The checks and the date parsing come before `call`, so neither the watcher nor
// `beforeCall` hears of a refused job.
bool dispatch(int mode, int stampMode, const TPrintChoice& choice, const TPrintTarget& target,
              const std::function<void()>& beforeCall)
{
    dbgLog(kOwner, QStringLiteral("BtOkClick"), "(NajMoznost-Index:%d)", choice.printout);
    YpxModel& model = target.model;
    // Set ahead of the checks, so the stamp mode stays in the model even when the job is then
    // refused. Without `pata` the print functions get a null footer.
    if (model.pata)
        model.pata->dateMode = stampMode;
    if (!isAvailable(choice.printout))
        return false;
    // Both texts are made before the loop, but only the first refusal is told, so with two bad
    // fields the threshold is reported first.
    for (const QString& refused : {thresholdRefusal(choice), rowHeightRefusal(choice)}) {
        if (!refused.isEmpty()) {
            MyMessage(QStringLiteral("Chyba!"), refused, mesgo::kNotice);
            return false;
        }
    }

    std::optional<TOwnerRange> range;
    // Filled only for print-outs 0 to 3. Their cases below use `range` without testing it, so a
    // new case that does the same must also be covered by takesOwnerScope.
    if (takesOwnerScope(choice.printout)) {
        range = ownerRange(choice, model);
        if (!range)
            return false;
    }
    const TFolo* footer = model.pata.get();
    // Not const, because two of the cases below overwrite the height. `call` captures it by
    // reference, so the watcher sees the changed value.
    TSetPrint setPrint = setPrintOf(choice);
    // The order is fixed: watcher, `beforeCall`, print. The print function is run before `call`
    // returns, so the locals its lambda captures by reference, such as `data` and `cases`, are
    // still alive.
    const auto call = [&](const std::function<void()>& print) {
        if (dispatchWatcher())
            dispatchWatcher()(TDispatchedJob{mode, choice.printout, setPrint, delitOf(choice)});
        if (beforeCall)
            beforeCall();
        print();
        return true;
    };

    // A lambda, so that the pricing behind the house total is worked out only for the two
    // print-outs that use it.
    const auto prescriptionData = [&] {
        return TPredpisPrintData{model.ypx,   model.NajomniciList, model.PredpisyList, model.konstanty.get(), footer,
                                 predpisPricing(model).sumaVPDomu};
    };

    switch (choice.printout) {
    case kPredpisZaloh: {
        // The listed text is parsed back into a day, since PrintPredpis takes a number. The
        // summary and the overview of prescriptions pass the text on as listed and only require
        // that it is not empty.
        const std::optional<double> date = tdate::parse(choice.dateText.trimmed());
        if (!date)
            return false;
        const TPredpisPrintData data = prescriptionData();
        return call([&] { PrintPredpis(target.owner, mode, range->first, range->end, *date, data); });
    }
    case kSumarPredpisov: {
        if (choice.dateText.isEmpty())
            return false;
        const THouseListData data{model.ypx, model.NajomniciList, model.PredpisyList, footer};
        return call([&] {
            PrintPredpZoznam(target.owner, mode, setPrint, choice.dateText, choice.lastColumnTitle, data);
        });
    }
    case kPrehladPredpisov: {
        if (choice.dateText.isEmpty())
            return false;
        const TPredpisPrintData data = prescriptionData();
        return call([&] { PrintPredpPlachta(target.owner, mode, choice.dateText, data); });
    }
    case kZoznamVlastnikov:
        return call([&] {
            PrintNajZoznam(target.owner, mode, setPrint, choice.lastColumnTitle, model.ypx, model.NajomniciList,
                           footer);
        });
    case kVyuctovanie: {
        const std::optional<double> date = tdate::parse(choice.dateText.trimmed());
        if (!date)
            return false;
        const TStatementData data{model, footer, NPrintSetup{choice.waterReadings}};
        return call([&] { PrintVyuct(target.owner, mode, range->first, range->end, *date, data, target.progress); });
    }
    case kVyuctovanieVody: {
        // The period typed in the dialog is not used for water; PrintVoda gets a default TObdobie,
        // as does PrintVodaZoznam below.
        const TWaterPrintData data{model.ypx, model.NajomniciList, model.VodaList, model.CenyList, footer};
        return call([&] {
            PrintVoda(target.owner, mode, range->first, range->end, TObdobie{}, data, target.progress);
        });
    }
    case kSumarVyuctovani: {
        const std::optional<QString> dateText = billingListDateText(choice.dateText);
        if (!dateText)
            return false;
        const TBillingListData data{model, footer};
        return call([&] {
            PrintVyuctZoznam(target.owner, mode, setPrint, *dateText, choice.lastColumnTitle, data);
        });
    }
    case kSumarVyuctovaniVody: {
        const TWaterListData data{model.ypx, model.NajomniciList, model.VodaList, footer, nullptr};
        return call([&] { PrintVodaZoznam(target.owner, mode, delitOf(choice), setPrint, TObdobie{}, data); });
    }
    case kPrehladVyuctovani: {
        if (choice.dateText.isEmpty())
            return false;
        setPrint.rowHeight = -1.0;
        const TBillingSheetData data{model, footer};
        return call([&] { PrintVyuctPlachta(target.owner, mode, setPrint, choice.dateText, data); });
    }
    case kPlatby: {
        // The statements' penalty cases are computed for this run alone; the
        // program's shared cases stay as they are.
        const TObdobie period{tdate::fromQDate(choice.from), tdate::fromQDate(choice.to)};
        const TObdobieDat periodDat{period.from, period.to};
        TOmeskList cases;
        // Without `omesk` no case is computed and the list stays empty. The loop covers just the
        // owners to be printed and has to finish before the print, which reads `cases` through the
        // pointer in `data`.
        if (model.omesk)
            for (int i = range->first; i < range->end; ++i)
                CalculatePenale(i, periodDat, &model.NajomniciList, model.ypx, &model.PlatbyList, &model.PredpisyList,
                                &model.VyuctovaniaList, cases, model.omesk.get(), model.plText, model.plText2);
        const TAccountPrintData data{model.ypx,    model.NajomniciList, model.PlatbyList, model.VyuctovaniaList,
                                     model.plText, &cases,              model.omesk.get(), footer};
        return call([&] {
            PrintPlatba(target.owner, mode, setPoplOf(choice), range->first, range->end, period, data,
                        target.progress);
        });
    }
    case kSumarPlatieb: {
        const TObdobie period{tdate::fromQDate(choice.from), tdate::fromQDate(choice.to)};
        // No penalty is computed here, unlike in kPlatby: the summary takes the program's shared
        // omeskList as it stands, and the payment overview below does the same.
        const TAccountPrintData data{model.ypx,    model.NajomniciList,     model.PlatbyList, model.VyuctovaniaList,
                                     model.plText, model.omeskList.get(), model.omesk.get(), footer};
        return call([&] { PrintPlatbaZoznam(target.owner, mode, delitOf(choice), setPrint, period, data); });
    }
    case kPrehladPlatieb: {
        setPrint.rowHeight = -1.0;
        const TAccountPrintData data{model.ypx,    model.NajomniciList,     model.PlatbyList, model.VyuctovaniaList,
                                     model.plText, model.omeskList.get(), model.omesk.get(), footer};
        return call([&] { PrintPlatbaPlachta(target.owner, mode, setPrint, data); });
    }
    default:
        return false;
    }
}

} // namespace printsetup
