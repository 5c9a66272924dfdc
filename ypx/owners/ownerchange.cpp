#include "ypx/owners/ownerchange.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "oplex/oplex.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/owners/ownerid.h"
#include "ypx/owners/ownerpersons.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <memory>

namespace {

const QString kTrace = QStringLiteral("AddDelUser");

// Cold water, hot water and heating are billed by consumption; a new owner
// starts them at nothing.
bool consumptionItem(int32_t typ)
{
    return typ == 3 || typ == 4 || typ == 5;
}

// The outgoing owner's prescription that applies on the new owner's first
// day, copied for the new owner from that day.
void copyLastPrescription(YpxModel& model, const Najomnik& outgoing, const Najomnik& incoming)
{
    const PredpisIndexList list = ownerPredpisList(outgoing, &model.PredpisyList);
    const Predpis* chosen = nullptr;
    int best = 0;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Predpis& p = *model.PredpisyList.Items(list[i]);
        const int from = tdate::wholeDay(p.datum);
        // A prescription that starts after the moving-in day is passed over
        // and the scan goes on: prescriptions are stored in the order they
        // were made, not by date, so ending the scan there would miss the
        // one in force when an earlier-dated prescription was made later,
        // and the new owner would get an old prescription or none.
        if (from > tdate::wholeDay(incoming.prihlasenyOd))
            continue;
        if (from > best) {
            best = from;
            chosen = &p;
        }
    }
    if (!chosen)
        return;
    auto copy = std::make_unique<Predpis>();
    copy->id = incoming.id;
    copy->idPor = incoming.idPor;
    copy->cislo = 1;
    copy->datum = incoming.prihlasenyOd;
    for (const Group& g : chosen->skupiny) {
        Group group;
        group.nazov = g.nazov;
        for (const PolozkaPredpisu& item : g.polozky) {
            PolozkaPredpisu p;
            p.idKonst = item.idKonst;
            p.nazov = item.nazov;
            p.text = item.text;
            p.kluc = item.kluc;
            p.typ = item.typ;
            p.mj = item.mj;
            p.suma = consumptionItem(item.typ) ? 0.0 : item.suma;
            group.AddPolozka(p);
        }
        copy->skupiny.push_back(group);
    }
    copy->skupinyPocet = int32_t(copy->skupiny.size());
    copy->poznamky = chosen->poznamky;
    copy->poznamkyPocet = int32_t(copy->poznamky.size());
    model.PredpisyList.Add(std::move(copy));
}

} // namespace

std::vector<OutgoingOwner> outgoingOwners(const YpxModel& model, int flatNumber, double today)
{
    dbgLog(kTrace, QStringLiteral("numBytuChange"), "()");
    std::vector<OutgoingOwner> result;
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        const Najomnik& o = *model.NajomniciList.Items(i);
        if (o.cisloBytu != flatNumber)
            continue;
        if (o.odhlasenyK != -1.0 && tdate::wholeDay(o.odhlasenyK) < tdate::wholeDay(today))
            continue;
        const QString idText = ownerid::text(model.ypx.kod, ownerid::block(o.cisloBytu, o.podlazie, o.vchod), 1);
        OutgoingOwner line;
        line.index = i;
        line.line = idText + QStringLiteral(" - ") + (o.titul.isEmpty() ? QString() : o.titul + QLatin1Char(' '))
                    + o.meno + QLatin1Char(' ') + o.priezvisko;
        line.newIdText = CompareChangeID(idText, false, &model.NajomniciList, 0, 0);
        result.push_back(line);
    }
    return result;
}

int zmenaVlastnika(YpxModel& model, const OwnerChange& c)
{
    if (c.outgoing < 0 || c.outgoing >= model.NajomniciList.Count())
        return -1;
    dbgLog(kTrace, QStringLiteral("ButtonOKClick"), "(i:%d)", c.outgoing);
    Najomnik& old = *model.NajomniciList.Items(c.outgoing);
    auto incoming = std::make_unique<Najomnik>();
    Najomnik& n = *incoming;

    old.odhlasenyK = tdate::wholeDay(c.datumZmeny);
    n.prihlasenyOd = old.odhlasenyK + 1;
    n.odhlasenyK = -1.0;
    const QString idText = CompareChangeID(
        ownerid::text(model.ypx.kod, ownerid::block(old.cisloBytu, old.podlazie, old.vchod), 1), false,
        &model.NajomniciList, 0, 0);
    IDdecode(&n.id, &n.idPor, idText);
    n.titul = c.titul;
    n.meno = c.meno;
    n.priezvisko = c.priezvisko;
    n.pozicia = model.PlatbyList.Count();
    n.datumNar = c.datumNar == -1.0 ? -1.0 : double(tdate::wholeDay(c.datumNar));
    n.cisloBytu = old.cisloBytu;
    n.vlastnictvo = old.vlastnictvo;
    n.vytah = old.vytah;
    n.podielVP = old.podielVP;
    n.adresaId = old.adresaId;
    presunOsoby(old.osoby, n.osoby, c.pocetOsob, c.datumZmeny, model.ypx.rok);
    n.podlazie = old.podlazie;
    n.vchod = old.vchod;
    n.plochaCP = old.plochaCP;
    n.plochaUP = old.plochaUP;
    n.reserved1 = old.reserved1;
    n.reserved2 = old.reserved2;
    n.setNevykur(old.nevykur);
    n.setVykur(old.vykur);
    n.setSpoluB(c.spoluB);

    auto account = std::make_unique<Platba>();
    account->id = n.id;
    // Both key parts, so that the heat items are found by the owner's key.
    auto heat = std::make_unique<Kurenie>();
    heat->id = n.id;
    heat->idPor = n.idPor;
    const int index = model.NajomniciList.Add(std::move(incoming));
    model.PlatbyList.Add(std::move(account));
    model.KurenieList.Add(std::move(heat));

    if (c.copyPredpis)
        copyLastPrescription(model, *model.NajomniciList.Items(c.outgoing), *model.NajomniciList.Items(index));
    if (!model.PredpisyList.isEmpty())
        SumaCelk2Vsetci(model);
    recomputeOwnerPenalties(model, c.outgoing);
    recomputeOwnerPenalties(model, index);
    return index;
}
