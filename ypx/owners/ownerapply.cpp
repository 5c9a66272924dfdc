#include "ypx/owners/ownerapply.h"

#include "common/model/model.h"
#include "common/model/owninglist.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "oplex/oplex.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/owners/ownerid.h"
#include "ypx/owners/ownerpersons.h"
#include "ypx/owners/ownerrekey.h"
#include "ypx/prescriptions/prescriptiontotals.h"

namespace {

// The previous owner of the flat moved out on the day before this owner
// moved in; he keeps doing so when the moving-in day changes. Returns the
// owners changed.
std::vector<int> movePreviousOwnersOut(YpxModel& model, int ownerIndex, int oldMovingIn, int newMovingIn)
{
    std::vector<int> changed;
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    for (int j = 0; j < model.NajomniciList.Count(); ++j) {
        Najomnik& other = *model.NajomniciList.Items(j);
        // The ID number alone may be shared by two flats (flat 12 and flat
        // 120 on one floor and entrance); the flat is told by its numbers.
        if (j == ownerIndex || other.id != owner.id || other.cisloBytu != owner.cisloBytu
            || other.vchod != owner.vchod || other.odhlasenyK == -1.0)
            continue;
        if (tdate::wholeDay(other.odhlasenyK) == oldMovingIn - 1) {
            other.odhlasenyK = newMovingIn - 1;
            changed.push_back(j);
        }
    }
    return changed;
}

} // namespace

QString editedIdText(const YpxModel& model, int ownerIndex, int flat, int floor, int entrance)
{
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count())
        return QString();
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    const QString text = ownerid::text(model.ypx.kod, ownerid::block(flat, floor, entrance), owner.idPor);
    return CompareChangeID(text, true, &model.NajomniciList, owner.id, owner.idPor);
}

void applyOwnerEdits(YpxModel& model, int ownerIndex, const OwnerEdits& e)
{
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count())
        return;
    dbgLog(QStringLiteral("EditOsUdaje"), QStringLiteral("Apply"), "(i:%d)", ownerIndex);
    Najomnik& o = *model.NajomniciList.Items(ownerIndex);
    const uint32_t oldId = o.id;
    const uint32_t oldIdPor = o.idPor;
    IDdecode(&o.id, &o.idPor, e.idText);
    o.titul = e.titul;
    o.meno = e.meno;
    o.priezvisko = e.priezvisko;
    o.vs = e.vs;
    o.inkaso = e.inkaso;
    o.cisloBytu = e.cisloBytu;
    o.podlazie = e.podlazie;
    o.vchod = e.vchod;

    std::vector<int> previousOwners;
    const int oldMovingIn = tdate::wholeDay(o.prihlasenyOd);
    const int newMovingIn = tdate::wholeDay(e.prihlasenyOd);
    if (newMovingIn != oldMovingIn) {
        previousOwners = movePreviousOwnersOut(model, ownerIndex, oldMovingIn, newMovingIn);
        o.prihlasenyOd = newMovingIn;
    }
    o.datumNar = e.datumNar == -1.0 ? -1.0 : double(tdate::wholeDay(e.datumNar));
    o.vlastnictvo = e.vlastnictvo ? 1 : 0;
    o.vytah = e.vytah ? 1 : 0;
    nastavOsobyOd(o.osoby, e.osobyOd, e.osoby, o.odhlasenyK, model.ypx.rok);
    o.telDomov = e.telDomov;
    o.telPraca = e.telPraca;
    o.telMobil = e.telMobil;
    o.posta = e.posta;
    o.email = e.email;
    o.banka = e.banka;
    o.adresaId = e.adresaId;
    o.plochaCP = e.plochaCP;
    o.plochaUP = e.plochaUP;
    o.podielVP = e.podielVP;
    // The rooms go in before the totals: their areas are bases of items.
    o.setSpoluB(e.spoluB);
    o.setNevykur(e.nevykur);
    o.setVykur(e.vykur);

    AktualizujPrepoj(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    carryOwnerKey(model, ownerIndex, oldId, oldIdPor);
    // Without prescriptions the stored monthly amounts are the only ones.
    if (!model.PredpisyList.isEmpty())
        SumaCelk2Vsetci(model);
    const auto [plochaCP, plochaUP] = CountPlochaDomu(&model.NajomniciList, model.ypx.rok);
    model.ypx.plochaCP = plochaCP;
    model.ypx.plochaUP = plochaUP;
    recomputeOwnerPenalties(model, ownerIndex);
    for (int j : previousOwners)
        recomputeOwnerPenalties(model, j);
}
