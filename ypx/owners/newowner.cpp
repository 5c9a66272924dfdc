/*
 * Turns the wizard's texts into an owner with his account, heat items and water items.
 * PridajDoZoznamu checks the required fields, settles a free key, fills the owner, takes over the
 * working set's lists and adds the four records to the model at the end. Numbers are read under
 * the limits of ownerfigures. ensurePaymentMasks stands apart and is not called from here.
 */
#include "ypx/owners/newowner.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numberinput.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "oplex/oplex.h"
#include "ypx/owners/ownerfigures.h"
#include "ypx/owners/ownerpersons.h"

#include <memory>

namespace {

const QString kTrace = QStringLiteral("NewNaj");

// A whole-number field; a text that is no number gives 0 and is reported.
// The window refuses such a figure in the persons and floor fields before
// adding; the flat number and entrance keep their own red marks.
int32_t wholeNumber(const QString& text, const numinput::Limits& limits, const QString& field, QStringList& zeroed)
{
    // A typed 0 and an unreadable text both give 0; only the name in zeroed tells them apart.
    const std::optional<double> value = numinput::read(text, limits).value;
    if (value)
        return int32_t(*value);
    zeroed << field;
    return 0;
}

// An area, a share or a meter's state, refused by its field before adding
// when it is no such figure; what is left unread is no figure (0).
double decimal(const QString& text, const numinput::Limits& limits)
{
    // Unlike wholeNumber, this leaves no trace in the result when it falls back to 0.
    return numinput::read(text, limits).value.value_or(0.0);
}

uint8_t yesNo(const QString& text)
{
    // The match is exact, so an empty text or another spelling counts as no.
    return text == QStringLiteral("Áno") ? 1 : 0;
}

void addStartReading(VodaItems& water, const NewOwnerMeter& meter, int32_t medium)
{
    if (meter.cislo.isEmpty())
        return;
    TMeracStav reading;
    // -1.0 stands for no date and is passed on as it is; another value loses its time of day.
    reading.datum = meter.datum == -1.0 ? -1.0 : double(tdate::wholeDay(meter.datum));
    reading.cislo = meter.cislo;
    reading.medium = medium;
    reading.stav = decimal(meter.stav, ownerfigures::meterStart());
    reading.druh = 1;
    reading.odberMiesto = 1;
    reading.miestnost = -1;
    water.AddStav(reading);
}

} // namespace

QStringList newOwnerMissingFields(const NewOwnerInput& in)
{
    QStringList missing;
    // The table points into the input, so it is good only during this call; its order is the order
    // of the reported names.
    const std::pair<const QString*, const char*> required[] = {
        {&in.idText, "IDcislo"},        {&in.meno, "EditMeno"}, {&in.priezvisko, "EditPriezvisko"},
        {&in.pocetOsob, "EditPocetOsob"}, {&in.vchod, "EditVchod"}, {&in.cisloBytu, "EditBytu"},
        {&in.podlazie, "EditPoschodie"},
    };
    for (const auto& [text, name] : required)
        if (text->isEmpty())
            missing << QString::fromLatin1(name);
    return missing;
}

void ensurePaymentMasks(TYpx& ypx)
{
    // A list that exists but is empty gets the masks too; one that holds a mask stays as it is, so
    // a second call adds nothing.
    if (ypx.masky && ypx.masky->pocet() > 0)
        return;
    if (!ypx.masky)
        ypx.masky = std::make_shared<TShortStringList>();
    ypx.masky->Add(QStringLiteral("vvbb"));
    ypx.masky->Add(QStringLiteral("bbvv"));
}

AddedOwner PridajDoZoznamu(YpxModel& model, const NewOwnerInput& in, TNajomnik& workingSet)
{
    dbgLog(kTrace, QStringLiteral("PridajDoZoznamu"), "()");
    AddedOwner result;
    result.missing = newOwnerMissingFields(in);
    // Leaves before anything is touched: the model and the working set stay as they were and index
    // stays -1.
    if (!result.missing.isEmpty())
        return result;

    // Two owners never share a key: a second owner of the same flat, floor
    // and entrance gets the next free serial.
    result.idText = CompareChangeID(in.idText, false, &model.NajomniciList, 0, 0);

    auto owner = std::make_unique<Najomnik>();
    Najomnik& o = *owner;
    IDdecode(&o.id, &o.idPor, result.idText);
    o.titul = in.titul;
    o.meno = in.meno;
    o.priezvisko = in.priezvisko;
    o.vs = in.vs;
    o.inkaso = in.inkaso;
    // The account goes to the end of PlatbyList below, so the count before that is its index: with
    // 12 accounts already there it is 12.
    o.pozicia = model.PlatbyList.Count();
    o.datumNar = in.datumNar == -1.0 ? -1.0 : double(tdate::wholeDay(in.datumNar));
    o.prihlasenyOd = tdate::wholeDay(in.prihlasenyOd);
    o.odhlasenyK = -1.0;
    o.cisloBytu = wholeNumber(in.cisloBytu, ownerfigures::flatOrEntrance(), QStringLiteral("EditBytu"), result.zeroed);
    o.podlazie = wholeNumber(in.podlazie, ownerfigures::floor(), QStringLiteral("EditPoschodie"), result.zeroed);
    o.vchod = wholeNumber(in.vchod, ownerfigures::flatOrEntrance(), QStringLiteral("EditVchod"), result.zeroed);
    const int32_t persons =
        wholeNumber(in.pocetOsob, ownerfigures::persons(), QStringLiteral("EditPocetOsob"), result.zeroed);
    o.vlastnictvo = yesNo(in.vlastnictvo);
    o.vytah = yesNo(in.vytah);
    o.plochaCP = float(decimal(in.plochaCP, ownerfigures::area()));
    o.plochaUP = float(decimal(in.plochaUP, ownerfigures::area()));
    o.podielVP = float(decimal(in.podielVP, ownerfigures::share()));
    o.reserved1 = -1;
    o.reserved2 = -1;
    o.telDomov = in.telDomov;
    o.telPraca = in.telPraca;
    o.telMobil = in.telMobil;
    o.posta = in.posta;
    o.email = in.email;
    o.banka.bankaMeno = in.bankaMeno;
    o.banka.bankaIndex = in.bankaIndex;
    o.banka.cisloUctu = in.cisloUctu;
    o.banka.kodBanky = in.kodBanky;
    o.adresaId = in.adresaId;
    o.osoby = osobyOdPrihlasenia(persons, o.prihlasenyOd, model.ypx.rok);

    // Each list is handed over before its Clear call; the other way round the owner would get
    // empty lists.
    o.setNevykur(workingSet.nevykur);
    workingSet.ClearNevykur();
    o.setVykur(workingSet.vykur);
    workingSet.ClearVykur();
    o.setSpoluB(workingSet.spoluB);
    workingSet.ClearSpoluB();

    auto account = std::make_unique<Platba>();
    account->id = o.id;
    // Both key parts, so that the heat items are found by the owner's key.
    auto heat = std::make_unique<Kurenie>();
    heat->id = o.id;
    heat->idPor = o.idPor;
    auto water = std::make_unique<VodaItems>();
    water->id = o.id;
    water->idPor = o.idPor;
    // Medium 1 is cold water, 2 is hot; a meter without a serial adds no reading.
    addStartReading(*water, in.studena, 1);
    addStartReading(*water, in.tepla, 2);

    // All four records are complete by now, and the key parts were copied from the owner before he
    // is moved into the list.
    result.index = model.NajomniciList.Add(std::move(owner));
    model.PlatbyList.Add(std::move(account));
    model.KurenieList.Add(std::move(heat));
    model.VodaList.Add(std::move(water));
    return result;
}
