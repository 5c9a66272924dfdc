/*
 * Takes a snapshot of an owner with his payments and heating groups, and later builds a new owner
 * from it. CopyToMem copies all groups of data, and the choice between them is made only in
 * CopyFromMem, so one snapshot can be pasted repeatedly with different choices. Both go through
 * the same small group helpers, so a field added to a helper is both copied and pasted. Owner,
 * account and heat item are read by one shared index and appended together.
 */
#include "ypx/calc/ownercopy.h"

#include "common/model/copymem.h"
#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/trace/dbglog.h"
#include "oplex/oplex.h"

#include <memory>

namespace {

// The groups of an owner's data that are copied together.
void copyPersonal(Najomnik& o, const Najomnik& from)
{
    o.titul = from.titul;
    o.meno = from.meno;
    o.priezvisko = from.priezvisko;
    o.datumNar = from.datumNar;
}

void copyFlatBasics(Najomnik& o, const Najomnik& from)
{
    o.cisloBytu = from.cisloBytu;
    o.vlastnictvo = from.vlastnictvo;
    o.vytah = from.vytah;
    o.podlazie = from.podlazie;
    o.vchod = from.vchod;
}

void copyRooms(Najomnik& o, const Najomnik& from)
{
    o.setNevykur(from.nevykur);
    o.setVykur(from.vykur);
}

void copyOtherDetails(Najomnik& o, const Najomnik& from)
{
    o.plochaCP = from.plochaCP;
    o.plochaUP = from.plochaUP;
    o.reserved1 = from.reserved1;
    o.reserved2 = from.reserved2;
    o.telDomov = from.telDomov;
    o.telPraca = from.telPraca;
    o.telMobil = from.telMobil;
    o.posta = from.posta;
    o.email = from.email;
    o.banka = from.banka;
}

} // namespace

void CopyToMem(int index, CopyMemList_t* clipboard, const NajomnikList* owners, const PlatbaList* payments,
               const KurenieList_t* heat)
{
    dbgLog(QStringLiteral("s.c"), QStringLiteral("CopyToMem"), "()");
    // The same index addresses all three lists, so it must lie within the shortest of them.
    if (index < 0 || index >= owners->Count() || index >= payments->Count() || index >= heat->Count())
        return;
    const Najomnik& from = *owners->Items(index);
    auto copy = std::make_unique<CopyMem>();
    copy->najomnik = std::make_unique<Najomnik>();
    Najomnik& o = *copy->najomnik;
    o.id = from.id;
    o.idPor = from.idPor;
    copyPersonal(o, from);
    o.prihlasenyOd = from.prihlasenyOd;
    o.odhlasenyK = from.odhlasenyK;
    copyFlatBasics(o, from);
    o.osoby = from.osoby;
    copyOtherDetails(o, from);
    copyRooms(o, from);
    o.setSpoluB(from.spoluB);

    copy->platba = std::make_unique<Platba>();
    copy->platba->id = payments->Items(index)->id;
    copy->platba->setPlatby(payments->Items(index)->platby);

    copy->kurenie = std::make_unique<Kurenie>();
    // Without a heat item the snapshot still gets a default Kurenie, because CopyFromMem refuses a
    // snapshot that lacks one of its three parts.
    if (const Kurenie* h = heat->Items(index)) {
        copy->kurenie->id = h->id;
        copy->kurenie->idPor = h->idPor;
        copy->kurenie->skupiny = h->skupiny;
        copy->kurenie->pocetSkupin = h->pocetSkupin;
    }

    // Clearing first keeps a single snapshot in the clipboard, the one CopyFromMem reads at
    // position 0. An index rejected above leaves the earlier snapshot in place.
    clipboard->Clear();
    clipboard->Add(std::move(copy));
}

int CopyFromMem(const CopyMemList_t* clipboard, NajomnikList* owners, PlatbaList* payments, KurenieList_t* heat,
                const CopyGroups& groups, bool copyHeat, int kod)
{
    dbgLog(QStringLiteral("s.c"), QStringLiteral("CopyFromMem"), "()");
    if (clipboard->Count() == 0)
        return -1;
    const CopyMem& snapshot = *clipboard->Items(0);
    if (!snapshot.najomnik || !snapshot.platba || !snapshot.kurenie)
        return -1;
    const Najomnik& from = *snapshot.najomnik;

    auto owner = std::make_unique<Najomnik>();
    Najomnik& o = *owner;
    // The parts are padded to 2, 6 and 3 digits: kod 5, id 123 and idPor 7 give "05000123007".
    const QString proposed = QStringLiteral("%1%2%3")
                                 .arg(kod, 2, 10, QLatin1Char('0'))
                                 .arg(from.id, 6, 10, QLatin1Char('0'))
                                 .arg(from.idPor, 3, 10, QLatin1Char('0'));
    // The new ID is decoded from what CompareChangeID returns, not from the proposed text. This
    // has to come before the account and heat item are made, as they take their IDs from this
    // owner.
    IDdecode(&o.id, &o.idPor, CompareChangeID(proposed, false, owners, 0, 0));

    if (groups[kCopyOsobne]) {
        copyPersonal(o, from);
    } else {
        o.meno = QStringLiteral("Zadajte");
        o.priezvisko = QStringLiteral("Meno");
        o.datumNar = -1.0;
    }
    // -1.0 stands for no date; the move-out date is cleared whatever groups are chosen.
    o.prihlasenyOd = groups[kCopyPrihlasenie] ? from.prihlasenyOd : -1.0;
    o.odhlasenyK = -1.0;
    if (groups[kCopyZakladneByt])
        copyFlatBasics(o, from);
    if (groups[kCopyOsoby])
        o.osoby = from.osoby;
    if (groups[kCopyMiestnosti])
        copyRooms(o, from);
    if (groups[kCopySpoluvlastnik])
        o.setSpoluB(from.spoluB);
    if (groups[kCopyOstatne])
        copyOtherDetails(o, from);

    auto account = std::make_unique<Platba>();
    account->id = o.id;
    if (groups[kCopyPlatby])
        account->setPlatby(snapshot.platba->platby);

    auto heatItem = std::make_unique<Kurenie>();
    heatItem->id = o.id;
    heatItem->idPor = o.idPor;
    // Heating has its own flag and is not one of the groups; without it the item carries only the
    // new IDs.
    if (copyHeat) {
        heatItem->skupiny = snapshot.kurenie->skupiny;
        heatItem->pocetSkupin = snapshot.kurenie->pocetSkupin;
    }

    // Read before the account is appended, so it equals the index the account will get: 12 when
    // there are already 12 accounts.
    o.pozicia = payments->Count();
    owners->Add(std::move(owner));
    payments->Add(std::move(account));
    heat->Add(std::move(heatItem));
    return owners->Count() - 1;
}
