/*
 * Turns the model's owners, payments and stored billings into the text cells of the wizard's steps
 * 6 and 7. ShowLastVyuct follows the session's mode: a new billing derives its figures through
 * minulyVysledok and a fresh penalty run, an edited one reads them from the billing stored under
 * the session's key. aktualizujPodlaPlatieb repeats the step 6 half alone. Rows come in the order
 * of NajomniciList, so a row's index is its owner's index. Penalty runs rewrite the model's shared
 * case list, which is why keepPenalties comes before them.
 */
#include "ypx/billing/previousyear.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"
#include "ypx/billing/billingsession.h"

namespace previousyear {

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");

void fillStep6(TRiadok& row, double vysledok, double vyrovnanie)
{
    // The difference is a sum because the result is signed: an arrear of -50 settled by payments
    // of 50 leaves 0.
    row.vysledok = amountCell(vysledok);
    row.vyrovnanie = amountCell(vyrovnanie);
    row.rozdiel = amountCell(vysledok + vyrovnanie);
}

// The owner's cases computed anew for the period, the sum returned.
double recomputePenalties(YpxModel& model, int ownerIndex, const TObdobieDat& period)
{
    // Both objects are made on first use, as the list is dereferenced just below.
    if (!model.omeskList)
        model.omeskList = std::make_shared<TOmeskList>();
    if (!model.omesk)
        model.omesk = std::make_shared<TPoplatkyOmesk>();
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    TOmeskList& cases = *model.omeskList;
    // The owner's earlier cases go first, so that the sum taken at the end counts this run's cases
    // and not those of a run before it.
    cases.DeleteOwner(owner.id, owner.idPor);
    CalculatePenale(ownerIndex, period, &model.NajomniciList, model.ypx, &model.PlatbyList, &model.PredpisyList,
                    &model.VyuctovaniaList, cases, model.omesk.get(), model.plText, model.plText2);
    return SumaOmesk(ownerIndex, &model.NajomniciList, &cases);
}

} // namespace

QString amountCell(double value)
{
    return numfmt::floatToStr(value);
}

TMinulyVysledok minulyVysledok(TBillingSession& session, int ownerIndex)
{
    TMinulyVysledok out;
    YpxModel& model = session.model();
    // Yearly billings are looked up by the negated year: with rok 2011 the key is -2010.
    const double previousKey = -double(model.ypx.rok - 1);
    if (session.key() == previousKey)
        return out;
    const int index = RetVyuctIndex(ownerIndex, previousKey, &model.NajomniciList, &session.billings());
    if (index >= 0) {
        const Predpis& billing = *session.billings().Items(index);
        // A balance other than zero wins; otherwise the result is worked out, so celkom 500 with
        // naklady 620 gives -120, an arrear.
        out.vysledok = billing.zostatok != 0.0 ? billing.zostatok : billing.celkom - billing.naklady;
    }
    // Payments are matched to owners by position; an owner beyond the end of PlatbyList keeps a
    // settlement of 0.
    if (ownerIndex < model.PlatbyList.Count())
        for (const PlatbaLine& row : model.PlatbyList.Items(ownerIndex)->platby)
            if (IsVyuctText(row.popis, model.plText))
                out.vyrovnanie += row.suma;
    return out;
}

std::vector<TRiadok> aktualizujPodlaPlatieb(TBillingSession& session)
{
    std::vector<TRiadok> rows;
    if (session.billings().Count() < session.model().NajomniciList.Count())
        return rows;
    for (int i = 0; i < session.model().NajomniciList.Count(); ++i) {
        TRiadok row;
        row.filled = true;
        const TMinulyVysledok figures = minulyVysledok(session, i);
        fillStep6(row, figures.vysledok, figures.vyrovnanie);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TRiadok> ShowLastVyuct(TBillingSession& session)
{
    dbgLog trace(kOwner, QStringLiteral("ShowLastVyuct"), "()");
    std::vector<TRiadok> rows;
    YpxModel& model = session.model();
    const NajomnikList& owners = model.NajomniciList;
    if (session.billings().Count() < owners.Count() || owners.isEmpty())
        return rows;
    if (!session.rezim().novy() && !session.rezim().editacia())
        return rows;
    // Must stay ahead of the loop: recomputePenalties deletes the owners' cases there, and nothing
    // would be left to put back.
    session.keepPenalties();
    const bool penalties = model.ypx.poplatky;
    for (int i = 0; i < owners.Count(); ++i) {
        const Najomnik& owner = *owners.Items(i);
        TRiadok row;
        if (session.rezim().novy()) {
            row.filled = true;
            const TMinulyVysledok figures = minulyVysledok(session, i);
            fillStep6(row, figures.vysledok, figures.vyrovnanie);
            TObdobieDat period;
            // The period is cut to the owner's stay: a billing of January to December for an owner
            // in from 1 March and out on 30 June counts 1 March to 30 June. An odhlasenyK of 0
            // means no move-out and cuts nothing.
            period.DatumOd = tdate::wholeDay(session.datumOd);
            if (tdate::wholeDay(owner.prihlasenyOd) > period.DatumOd)
                period.DatumOd = tdate::wholeDay(owner.prihlasenyOd);
            period.DatumDo = tdate::wholeDay(session.datumDo);
            if (owner.odhlasenyK > 0.0 && tdate::wholeDay(owner.odhlasenyK) < period.DatumDo)
                period.DatumDo = tdate::wholeDay(owner.odhlasenyK);
            const double computed = penalties ? recomputePenalties(model, i, period) : 0.0;
            row.vypocitane = amountCell(computed);
            row.pouzite = amountCell(numberRound(2, computed));
        } else {
            // An owner without a billing under this key still gets a row, unfilled, so that later
            // rows keep their owners' indexes.
            const int index = RetVyuctIndex(i, session.key(), &owners, &session.billings());
            if (index >= 0) {
                const Predpis& billing = *session.billings().Items(index);
                row.filled = true;
                fillStep6(row, billing.zostatokMinuly, billing.vyrovnanie);
                row.pouzite = amountCell(billing.odpocet);
                row.vypocitane = amountCell(penalties ? recomputePenalties(model, i, TObdobieDat{}) : 0.0);
            }
        }
        rows.push_back(row);
    }
    // An edit also passes the items of the session's house through normalizeTtvUnit, so this call
    // can change the session besides returning rows.
    if (session.rezim().editacia())
        for (Group& group : session.house().skupiny)
            for (PolozkaPredpisu& item : group.polozky)
                normalizeTtvUnit(item);
    return rows;
}

} // namespace previousyear
