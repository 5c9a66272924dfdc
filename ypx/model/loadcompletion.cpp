#include "ypx/model/loadcompletion.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "ypx/calc/billingrefresh.h"
#include "ypx/model/derivedfigures.h"
#include "ypx/model/repairlog.h"

namespace {

const QString kInformacia = QStringLiteral("Informácia!");

void assignMissingIds(YpxModel& model, RepairLog& log)
{
    NajomnikList& owners = model.NajomniciList;
    for (int i = 0; i < owners.Count(); ++i) {
        const Najomnik& n = *owners.Items(i);
        if (n.id != 0 || !makeIDNaj(&owners, i))
            continue;
        log.add(QStringLiteral("CHYBA: Byt číslo ") + QString::number(n.cisloBytu) + QStringLiteral("(") +
                n.priezvisko + QStringLiteral(")") +
                QStringLiteral(" mal ID vlastníka nulové. Vygenerovalo sa nové ID: ") + QString::number(n.id) +
                QLatin1Char('-') + QString::number(n.idPor));
    }
}

void notice(const QString& text, const QString& caption)
{
    MyMessage(caption, text, mesgo::kNotice);
}

void refreshOldBillings(YpxModel& model, LoadCompletionHost& host)
{
    host.updatingData(QStringLiteral("Aktualizácia dát ..."));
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

    refreshDerivedFigures(model, DerivedFiguresFor::Opening);

    if (verzia <= 1.7)
        refreshOldBillings(model, host);

    host.completionFinished();
}
