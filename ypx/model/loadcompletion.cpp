/*
 * Finishes an opening once the model holds the file's content. It repairs zero owner IDs, lets the
 * host show the file, has the derived figures computed and, for old files, the billings refreshed.
 * Heat costs are noted before the figures are computed and compared after, so the order of these
 * calls matters. Repairs go to the log, the outcome of the billing refresh to a message dialog.
 */
#include "ypx/model/loadcompletion.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "ypx/calc/billingrefresh.h"
#include "ypx/calc/heatpricing.h"
#include "ypx/model/derivedfigures.h"
#include "ypx/model/repairlog.h"

namespace {

const QString kInformacia = QStringLiteral("Informácia!");

void assignMissingIds(YpxModel& model, RepairLog& log)
{
    NajomnikList& owners = model.NajomniciList;
    for (int i = 0; i < owners.Count(); ++i) {
        const Najomnik& n = *owners.Items(i);
        // makeIDNaj runs just for owners whose id is 0; n refers to the record in the list, so the
        // message below shows the ID as it stands after that call.
        if (n.id != 0 || !makeIDNaj(&owners, i))
            continue;
        log.add(QStringLiteral("CHYBA: Byt číslo ") + QString::number(n.cisloBytu) + QStringLiteral("(") +
                n.priezvisko + QStringLiteral(")") +
                QStringLiteral(" mal ID vlastníka nulové. Vygenerovalo sa nové ID: ") + QString::number(n.id) +
                QLatin1Char('-') + QString::number(n.idPor));
    }
}

// The heat rows a file brought priced at an older price are priced anew by
// the derived figures; the person learns once, in the opening's report,
// which flats' heat costs now differ from the stored ones.
void tellRepricedHeat(const YpxModel& model, const heatpricing::Costs& stored, RepairLog& log)
{
    const heatpricing::Costs now = heatpricing::costsOf(model.KurenieList);
    QStringList flats;
    for (int owner = 0; owner < model.NajomniciList.Count() && owner < int(now.size()); ++owner) {
        // Costs are matched by position in the owner list. An owner past the end of the stored
        // costs has nothing to compare with and is reported as changed.
        if (owner < int(stored.size()) && now[std::size_t(owner)] == stored[std::size_t(owner)])
            continue;
        const Najomnik& n = *model.NajomniciList.Items(owner);
        flats << QString::number(n.cisloBytu) + QStringLiteral(" (") + n.priezvisko + QLatin1Char(')');
    }
    if (!flats.isEmpty())
        log.add(QStringLiteral("INFO: Náklady na teplo uložené v súbore nezodpovedali cenám tepla, boli "
                               "prepočítané podľa platných cien: byt č. ")
                + flats.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

void notice(const QString& text, const QString& caption)
{
    MyMessage(caption, text, mesgo::kNotice);
}

void refreshOldBillings(YpxModel& model, LoadCompletionHost& host)
{
    host.updatingData(QStringLiteral("Aktualizácia dát ..."));
    // -1 is the one result that asks the person to import last year's billing again.
    if (AktualAllVyuct(model) == -1)
        notice(QStringLiteral("POZOR !!! Aby bola suma vyúčtovania správne zobrazená, vymažte a nanovo "
                                   "Importujte vyúčtovanie predchádzajúceho roku."),
                    kInformacia);
    else
        notice(QStringLiteral("Celková suma všetkých vyúčtovaní bola úspešne prepočítaná."), kInformacia);
}

} // namespace

void completeLoad(YpxModel& model, double verzia, RepairLog& log, LoadCompletionHost& host)
{
    // The derived figures and the old billings' refresh read one day.
    const ypxclock::Frozen today;
    assignMissingIds(model, log);
    host.showOpenedFile(model.fileName);

    // Taken before refreshDerivedFigures reprices the rows; afterwards the stored costs would be
    // gone.
    const heatpricing::Costs storedHeatCosts = heatpricing::costsOf(model.KurenieList);
    refreshDerivedFigures(model, DerivedFiguresFor::Opening);
    tellRepricedHeat(model, storedHeatCosts, log);

    // A file of version 1.6 gets the refresh, one of 2.0 does not.
    if (verzia <= 1.7)
        refreshOldBillings(model, host);

    host.completionFinished();
}
