/*
 * Fills a model with one small association whose values are fixed, so that tests can compare them
 * with literals and whole files byte by byte. fillSampleAssociation passes the same model through
 * six functions, each filling its own part and reading nothing the others wrote. What ties the
 * parts together is the ids written by hand: owners 1 and 3 return in the payments and the
 * heating, and owner 1 in the prescription, the billing and the flat's meters. Records are
 * completed first and then moved into their lists. The model should come in empty, because
 * positions in the lists matter.
 */
#include "samplemodel.h"
#include "testsupport/fixtures/records.h"

#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"

#include <memory>

namespace {

CGroup constantGroup(const QString& nazov)
{
    CGroup g;
    g.nazov = nazov;
    return g;
}

using fixtures::group;
using fixtures::meterRow;
using fixtures::paymentRow;

using fixtures::day;

// Gives both owners the same data except for the ids, surname and position; addOwners then changes
// what should differ. The caller owns the record until it is moved into the list.
std::unique_ptr<Najomnik> owner(uint32_t id, uint32_t idPor, const QString& priezvisko, int pozicia)
{
    auto n = std::make_unique<Najomnik>();
    n->id = id;
    n->idPor = idPor;
    n->titul = QStringLiteral("Ing.");
    n->meno = QStringLiteral("Ľubomír");
    n->priezvisko = priezvisko;
    n->prihlasenyOd = day(2015, 3, 1);
    // addOwners puts a real date over this for the second owner, so both a negative and a positive
    // value go through the file.
    n->odhlasenyK = -1.0;
    n->datumNar = day(1960, 7, 14);
    n->cisloBytu = 12;
    n->vlastnictvo = 1;
    n->vytah = 0;
    // Gives 2, 3, 4, 2, 3, 4 and so on, so neighbouring months differ and a shift by one month
    // would show.
    for (int i = 0; i < 12; ++i)
        n->osoby[std::size_t(i)] = 2 + (i % 3);
    n->podlazie = 3;
    n->vchod = 2;
    // The three numbers are exact in binary (1.375 is 1 + 1/4 + 1/8), so they compare equal after
    // any float or double step.
    n->plochaCP = 68.25f;
    n->plochaUP = 61.5f;
    n->podielVP = 1.375f;
    // Two different values other than zero, so that dropping or swapping the reserved fields
    // changes the record.
    n->reserved1 = -1;
    n->reserved2 = 77;
    n->telDomov = QStringLiteral("02/1234567");
    n->telPraca = QStringLiteral("02/7654321");
    n->telMobil = QStringLiteral("0905 111 222");
    n->posta = QStringLiteral("Hlavná 5, Nitra");
    n->email = QStringLiteral("ucet@example.sk");
    n->banka.bankaMeno = QStringLiteral("Slovenská sporiteľňa");
    n->banka.bankaIndex = 4;
    n->banka.cisloUctu = QStringLiteral("0011223344");
    n->banka.kodBanky = QStringLiteral("0900");
    n->inkaso = QStringLiteral("SIPO 7");
    n->vs = QStringLiteral("0000000212");
    n->adresaId = 1;
    n->pozicia = pozicia;
    return n;
}

// Adds to fixtures::item the fields it does not take as arguments. The mark is 3 for each item
// made here; the house item in addBillingsAndHouse sets it back to 0.
PolozkaPredpisu sampleItem(int idKonst, const QString& nazov, const QString& text, int kluc, double suma,
                     int typ, int mj, int fs)
{
    PolozkaPredpisu p = fixtures::item(nazov, typ, mj, kluc, suma);
    p.idKonst = idKonst;
    p.priznak = 3;
    p.text = text;
    p.fs = fs;
    return p;
}

void addOwners(YpxModel& m)
{
    // The ids 1 and 3 leave a gap, so id and list position cannot be confused, and idPor differs
    // from id in both owners.
    auto first = owner(1, 2, QStringLiteral("Novák"), 0);
    first->setNevykur({Miestnost{QStringLiteral("Pivnica"), 4.5f, 0.0f, 0}});
    first->setVykur({Miestnost{QStringLiteral("Obývačka"), 20.25f, 5.0f, 1001},
                     Miestnost{QStringLiteral("Kuchyňa"), 9.75f, -2.5f, 1002}});
    first->setSpoluB({SpoluB{QStringLiteral("Eva"), QStringLiteral("Nováková"), day(1962, 1, 30),
                             QStringLiteral("manželka")}});
    // first is empty after the move, so its rooms and co-residents have to be set before this
    // line.
    m.NajomniciList.Add(std::move(first));

    auto second = owner(3, 1, QStringLiteral("Šťastný"), 1);
    second->cisloBytu = 7;
    second->odhlasenyK = day(2024, 6, 30);
    // A default bank record covers the case without bank data and keeps the first owner's bank
    // block the only one of its content in the file, which the noise test in roundtrip_test.cpp
    // asserts.
    second->banka = BankSpojenie{};
    m.NajomniciList.Add(std::move(second));

    // Accounts are added in the order of the owners, 1 and then 3, because the tests walk both
    // lists with one index.
    Platba& account = fixtures::addAccount(m.PlatbyList, 1);
    // The sums run from 85.5 to 96.5, a different one for each month, while the date is the same
    // in all twelve.
    for (int i = 0; i < 12; ++i)
        account.mesiace[std::size_t(i)] = PlatbaMesiac{day(2024, 1, 1), 85.5 + i};
    account.setPlatby({paymentRow(1, day(2024, 1, 15), 85.5, QStringLiteral("Platba podľa predpisu")),
                       paymentRow(2, day(2024, 2, 14), 86.5, QStringLiteral("Platba podľa predpisu")),
                       paymentRow(3, day(2024, 3, 20), 12.34, QStringLiteral("Vyrovnanie vyúčtovania"))});
    account.setPlatby13({paymentRow(6, day(2024, 6, 1), 40.0, QStringLiteral("13-ta platba"))});
    fixtures::addAccount(m.PlatbyList, 3);

    auto heat = std::make_unique<Kurenie>();
    heat->id = 1;
    heat->idPor = 2;
    heat->AddKGroup(5);
    heat->AddKGroup(9);
    TMeracVyuct uk = meterRow(3, day(2023, 1, 1), day(2023, 12, 31), QStringLiteral("UK-17"), 340.5, 210.75, 2, 2);
    // Set afterwards because meterRow has no argument for it; it must happen before AddVyuct takes
    // the row.
    uk.poradie = 4;
    heat->AddVyuct(uk);
    m.KurenieList.Add(std::move(heat));

    // No groups or meter rows are added for the second owner, so the file also holds a heating
    // record with empty lists.
    auto heat2 = std::make_unique<Kurenie>();
    heat2->id = 3;
    heat2->idPor = 1;
    m.KurenieList.Add(std::move(heat2));
}

void addPrescriptionsAndConstants(YpxModel& m)
{
    // The groups are put together in a working TPredpis and copied into the record at the end. The
    // first argument of AddPolozka is the group's index, so a group must be added before its
    // items.
    TPredpis work;
    work.AddGroup(group(QStringLiteral("Zálohy")));
    // Refers to constant 11, added below with the same value 1.25; the other two items carry -1
    // and match no constant.
    work.AddPolozka(0, sampleItem(11, QStringLiteral("Teplo"), QStringLiteral("ÚK"), -2, 1.25, 1, 2, 1));
    work.AddPolozka(0, sampleItem(-1, QStringLiteral("Voda"), QString(), 2, 15.0, 2, 5, 2));
    work.AddGroup(group(QStringLiteral("Fond opráv")));
    work.AddPolozka(1, sampleItem(-1, QStringLiteral("FO"), QStringLiteral("m2"), -3, 0.5, 4, 1, 1));
    work.AddPoznamka(QStringLiteral("Splatné do 15. dňa v mesiaci"));
    auto predpis = std::make_unique<Predpis>();
    predpis->id = 1;
    predpis->idPor = 2;
    predpis->cislo = 4;
    predpis->datum = day(2024, 1, 1);
    // cislo is set before the copy and the round-trip test expects 4, so copyFrom must leave it
    // alone.
    predpis->copyFrom(work);
    m.PredpisyList.Add(std::move(predpis));

    m.konstanty->AddGroup(constantGroup(QStringLiteral("Ceny")));
    m.konstanty->AddKonstanta(0, Konstanta{11, QStringLiteral("Teplo za m2"), 1.25});
    m.konstanty->AddKonstanta(0, Konstanta{12, QStringLiteral("Výťah"), 3.5});
    // Stays without constants on purpose of the empty-group check in the round-trip test.
    m.konstanty->AddGroup(constantGroup(QStringLiteral("Prázdna")));
}

void addBillingsAndHouse(YpxModel& m)
{
    TPredpis work;
    work.AddGroup(group(QStringLiteral("Náklady")));
    // Used twice: in the billing through work, and as the base of the house item below, so a
    // change here reaches both.
    PolozkaPredpisu cost = sampleItem(-1, QStringLiteral("Teplo"), QString(), -2, 2.5, 1, 2, 1);
    cost.datum = day(2023, 12, 31);
    cost.zaloha = 600.0;
    cost.naklady = 540.25;
    work.AddPolozka(0, cost);
    work.AddPoznamka(QStringLiteral("Preplatok bude vrátený"));

    auto billing = std::make_unique<Predpis>();
    billing->id = 1;
    billing->idPor = 2;
    billing->datum = day(2024, 4, 30);
    billing->obdobieOd = day(2023, 1, 1);
    billing->obdobieDo = day(2023, 12, 31);
    billing->pocetMes = 12;
    billing->celkom = 1200.0;
    billing->naklady = 1140.5;
    billing->zaplatene = 1200.0;
    billing->odpocet = 3.25;
    billing->zostatokMinuly = -10.0;
    billing->vyrovnanie = 5.0;
    billing->zostatok = 51.25;
    billing->sumaA = 7.5;
    billing->sumaB = 8.5;
    // The pairs run from 100.0 and 95.0 to 111.0 and 106.0, so a swapped pair or a shifted month
    // gives a wrong number.
    for (int i = 0; i < 12; ++i)
        billing->mesiace[std::size_t(i)] = PredpisMesiac{100.0 + i, 95.0 + i};
    billing->priznak = 1;
    billing->copyFrom(work, /*bezTextu=*/true);
    // The second row has the same meter number but negated dates, so the sign of a date must
    // survive the file too.
    billing->setMeracVyuct({meterRow(1, day(2023, 1, 1), day(2023, 12, 31), QStringLiteral("SV-1"), 42.0, 120.5, 1, 1),
                            meterRow(10, -day(2023, 1, 1), -day(2023, 6, 30), QStringLiteral("SV-1"), 3.0, 8.25, 1, 1)});
    m.VyuctovaniaList.Add(std::move(billing));

    auto house = std::make_unique<VSpDomu>();
    house->datum = day(2024, 4, 30);
    PolozkaPredpisu houseItem = cost;
    houseItem.priznak = 0; // not kept for house consumption
    house->skupiny.push_back(group(QStringLiteral("Dom")));
    house->skupiny[0].AddPolozka(houseItem);
    // The group was pushed straight into the vector, so the count has to be set by hand to match
    // its one element.
    house->skupinyPocet = 1;
    m.SpDomuList.Add(std::move(house));
}

void addMeters(YpxModel& m)
{
    VodaItems* flat = &fixtures::addWater(m.VodaList, 1, 2);
    flat->fs = 1;
    flat->AddStav(fixtures::reading(day(2024, 1, 1), 1, QStringLiteral("SV-1"), 1, 123.5, 1));
    // Together with the reading before it this gives the consumption in the row below: 165.5 -
    // 123.5 = 42.0. At the price of 2.869 set further down, that is 120.498, entered there as
    // 120.5.
    flat->AddStav(fixtures::reading(day(2024, 12, 31), 1, QStringLiteral("SV-1"), 1, 165.5, 2));
    flat->AddStav(fixtures::reading(day(2024, 12, 31), 2, QStringLiteral("TV-9"), 2, 17.25, 2));
    flat->AddVyuct(meterRow(1, day(2024, 1, 1), day(2024, 12, 31), QStringLiteral("SV-1"), 42.0, 120.5, 1, 1));

    // The house record has no readings or billing rows added, so it covers empty lists beside the
    // filled ones of the flat.
    VodaItems& house = fixtures::addWater(m.VodaList, 900, 1);
    house.fs = 2;
    house.dom = true;

    TCenaV& price = fixtures::addPrice(m.CenyList, day(2024, 1, 1), day(2024, 12, 31), 1, 2.869, 1, 1);
    // The price agrees with these two: 4303.5 / 1500.0 = 2.869.
    price.mnozstvo = 1500.0;
    price.naklady = 4303.5;
    // A copy of the price above, which is item 0 because the list started empty. Quantity and
    // costs must be set before this line to be copied; the four fields below are then replaced.
    auto heatPrice = std::make_unique<TCenaV>(*m.CenyList.Items(0));
    heatPrice->druh = 2;
    heatPrice->typ = 3;
    heatPrice->cena = 0.0712;
    heatPrice->fs = 2;
    m.CenyList.Add(std::move(heatPrice));
}

void addAssociation(YpxModel& m)
{
    TYpx& y = m.ypx;
    y.nazov = QStringLiteral("SVB Dlhá 12");
    y.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Dlhá 12");
    y.adresaId = 0;
    y.ulica = QStringLiteral("Dlhá 12");
    y.psc = 94901;
    y.mesto = QStringLiteral("Nitra");
    y.ulica2 = QStringLiteral("Krátka 1");
    y.mesto2 = QStringLiteral("Trnava");
    y.psc2 = 91701;
    y.ico = QStringLiteral("12345678");
    y.dic = QStringLiteral("2020123456");
    y.poplatky = true;
    y.zhodneAdresy = 0;
    y.kod = 17;
    y.plochaCP = 1234.5f;
    y.plochaUP = 1100.25f;
    y.rok = 2024;
    y.nadpisy[8] = QStringLiteral("Iné náklady");
    y.textPenale = QStringLiteral("Penále");
    y.tlacCisla = false;
    y.tlacSkupinu = true;
    y.textList = 1;
    y.textSV = QStringLiteral("SV");
    y.textTV = QStringLiteral("TÚV");
    y.fsSposob = 1;
    // Cleared first so that the list ends as 1 and 2 whatever the model held before.
    y.ClearFS();
    y.AddFS(1);
    y.AddFS(2);
    y.kurz = 30.126;
    y.hlavnaMena = 1;
    y.druhaMena = 0;
    y.dualne = true;
    y.podielMJ = 1;
    y.platbyCezDennik = true;
    // The two addresses repeat the streets, towns and postcodes set above. Their ids 0 and 1 are
    // the ones used by the association's adresaId and by the owners.
    y.AddAdresa(TAdresa{0, -1, QStringLiteral("Dlhá 12"), QStringLiteral("Nitra"), 94901, QString()});
    y.AddAdresa(TAdresa{1, 2, QStringLiteral("Krátka 1"), QStringLiteral("Trnava"), 91701, QStringLiteral("kancelária")});
    y.priradenie = 1;
    y.masky = std::make_shared<TShortStringList>();
    y.masky->Add(QStringLiteral("vvbb"));
    y.masky->Add(QStringLiteral("000000vvbb"));
    y.maska = 1;
    y.podrobnyRozpis = 2;
    y.pocetCasti = 4;
    // Four entries to match pocetCasti, each of 0 to 3 once and none at its own index, so a file
    // that lost the order would not read back equal.
    y.poradieCasti = {2, 0, 3, 1};
    y.zakon630 = false;
    y.zakladnaZlozka = 30;
    y.korekciaTUV = false;

    // The two tables get different texts at different indexes, so mixing them up cannot go
    // unnoticed.
    m.plText[5] = QStringLiteral("Úrok");
    m.plText2[4] = QStringLiteral("Penále");
}

void addFooterAndPenalties(YpxModel& m)
{
    auto pata = std::make_shared<TFolo>();
    pata->ciaraP = 2;
    pata->ciaraV = 3;
    // The ## marks are stored as plain text here; the tests compare them unexpanded. The middle V
    // and right P parts get no lines, so empty lists are written beside filled ones.
    pata->AddLeftPLine(QStringLiteral("Vypracoval: ##MENO"));
    pata->AddLeftVLine(QStringLiteral("Ľavá V"));
    pata->AddStredPLine(QStringLiteral("Strana ##PG z ##CPG"));
    pata->AddRightVLine(QStringLiteral("Pravá V 1"));
    pata->AddRightVLine(QStringLiteral("Pravá V 2"));
    m.pata = pata;

    auto omesk = std::make_shared<TPoplatkyOmesk>();
    omesk->TypVypoctu = 1;
    omesk->PocitajOd = 1;
    omesk->AutoAktual = false;
    omesk->AddDefNastavenie(TDefOmesk{0, 15, 0.05, 0, 10});
    // The day value 45000 is above 32767, so it would not survive a signed 16-bit field.
    omesk->AddDefNastavenie(TDefOmesk{1, 45000, 0.5, 1, 1});
    omesk->AddNajNastav(TNajOmesk{1, 2, day(2024, 1, 1), day(2024, 3, 31), 50.0, 2});
    m.omesk = omesk;
}

} // namespace

// Call it once on a new model: a second call would append the records again and break the counts
// the tests expect.
void fillSampleAssociation(YpxModel& model)
{
    addAssociation(model);
    addFooterAndPenalties(model);
    addOwners(model);
    addPrescriptionsAndConstants(model);
    addBillingsAndHouse(model);
    addMeters(model);
}
