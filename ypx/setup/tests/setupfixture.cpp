/*
 * Builds one in-memory association whose records refer to each other by id: accounts, heat costs
 * and prescriptions carry the id of their owner, and one prescription item carries the id of a
 * constant. The records are filled in plain code from top to bottom, and each finished one is
 * moved into its list in the model. Tests compare against these exact numbers, so a changed
 * amount, id or order here changes what they have to expect.
 */
#include "setupfixture.h"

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
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

namespace setuptest {

using fixtures::day;

// Each call builds a new model that the caller owns, so a test may convert or move its records
// without affecting another test.
std::unique_ptr<YpxModel> association()
{
    auto m = std::make_unique<YpxModel>();
    m->ypx.rok = 2023;
    m->ypx.nazov = QStringLiteral("SVB Pod hájom");
    // Crowns for one euro. The money amounts below are mostly multiples of it, so that they
    // convert to short numbers: 15.063 gives 0.5, 150.63 gives 5 and 3012.6 gives 100.
    m->ypx.kurz = 30.126;
    m->ypx.masky = std::make_shared<TShortStringList>();
    m->ypx.masky->Add(QStringLiteral("vvbb"));
    m->ypx.masky->Add(QStringLiteral("bbvv"));
    m->ypx.AddFS(2);
    TAdresa office;
    office.id = 0;
    office.typ = 2;
    office.ulica = QStringLiteral("Hlavná 1");
    office.mesto = QStringLiteral("Nitra");
    office.psc = 94901;
    m->ypx.AddAdresa(office);
    // Refers to the office address by its id, not by its position in the book; here both happen to
    // be 0.
    m->ypx.adresaId = 0;

    Konstanta k;
    k.id = 7;
    k.nazov = QStringLiteral("Fond opráv");
    k.hodnota = 15.063;
    CGroup constants;
    constants.nazov = QStringLiteral("Fondy");
    m->konstanty->AddGroup(constants);
    // The group has to be added first, because the constant goes into group 0. Its id 7 is what
    // the linked item of each prescription names in idKonst.
    m->konstanty->AddKonstanta(0, k);

    const int entrances[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        // The ids come out as 10101, 10201 and 10301. The reference stays in use down to the
        // prescription, so no other owner may be added to the list within the same pass.
        Najomnik& owner = fixtures::addOwner(m->NajomniciList, uint32_t(10101 + 100 * i), 1);
        owner.cisloBytu = i + 1;
        owner.vchod = entrances[i];
        owner.meno = QStringLiteral("Meno%1").arg(i + 1);
        owner.priezvisko = QStringLiteral("Priezvisko%1").arg(i + 1);
        owner.prihlasenyOd = day(2000, 1, 1);
        owner.odhlasenyK = -1.0;
        owner.plochaCP = 60.0f + float(i);
        owner.plochaUP = 50.0f + float(i);
        owner.pozicia = i;
        Platba& account = fixtures::addAccount(m->PlatbyList, owner.id);
        account.setPlatby({fixtures::paymentRow(1, day(2023, 1, 10), 301.26, QStringLiteral("Platba podľa predpisu")),
                           fixtures::paymentRow(2, day(2023, 2, 10), 60.252, QStringLiteral("Platba podľa predpisu"))});
        // Taken by reference so that the stored months change. 200.0 is deliberately not the sum
        // of the prescription, 195.819, nor does it convert to the same 6.5 euro, so a month that
        // was not recalculated shows up.
        for (PlatbaMesiac& month : account.mesiace)
            month = {day(2023, 1, 1), 200.0};
        account.setPlatby13({fixtures::paymentRow(3, day(2023, 3, 1), 90.378, QStringLiteral("13-ta platba"))});
        auto heat = std::make_unique<Kurenie>();
        heat->id = owner.id;
        heat->idPor = owner.idPor;
        TMeracVyuct row;
        row.naklady = 602.52;
        heat->vyuct.push_back(row);
        heat->vyuctPocet = 1;
        // The list takes over the record, and heat is empty afterwards; it has to be filled
        // completely before this line.
        m->KurenieList.Add(std::move(heat));

        auto prescription = std::make_unique<Predpis>();
        prescription->id = owner.id;
        prescription->idPor = owner.idPor;
        prescription->datum = day(2023, 1, 1);
        PolozkaPredpisu own = fixtures::item(QStringLiteral("Správa"), 1, 1, 1, 150.63);
        PolozkaPredpisu second = fixtures::item(QStringLiteral("Výťah"), 1, 1, 1, 30.126);
        // In this item datum holds an amount, not a date: it converts to 2 euro along with the
        // item's 30.126, which becomes 1.
        second.datum = 60.252;
        second.fs = 2;
        PolozkaPredpisu linked = fixtures::item(QStringLiteral("Fond opráv"), 1, 1, 1, 15.063);
        // The amount repeats the value of constant 7, so both have to come to 0.5 euro after a
        // conversion.
        linked.idKonst = 7;
        prescription->skupiny.push_back(fixtures::group(QStringLiteral("Zálohy"), {own, second, linked}));
        prescription->skupinyPocet = 1;
        m->PredpisyList.Add(std::move(prescription));
    }

    auto billing = std::make_unique<Predpis>();
    billing->id = 10101;
    billing->idPor = 1;
    billing->datum = -2022.0;
    // The seven totals convert to 100, 80, 50, 10, 5, -1 and -20 euro. They differ from one
    // another, so a mix-up of two fields is noticed, and two are negative.
    billing->celkom = 3012.6;
    billing->naklady = 2410.08;
    billing->zaplatene = 1506.3;
    billing->odpocet = 301.26;
    billing->zostatokMinuly = 150.63;
    billing->vyrovnanie = -30.126;
    billing->zostatok = -602.52;
    PolozkaPredpisu cost = fixtures::item(QStringLiteral("Teplo"), 1, 1, 1, 0.0);
    cost.advances() = 1205.04;
    cost.quantity() = 100.0;
    cost.cost() = 903.78;
    // Copied only after the amounts of cost are set, so it shares the advances of 1205.04 and the
    // cost of 903.78. Its quantity of -30 is a marker and must survive a conversion unchanged.
    PolozkaPredpisu water = cost;
    water.unitPrice() = 30.126;
    water.quantity() = -30.0;
    // The other meter markers, an item the wizard has not priced, and one
    // whose quantity was not entered.
    std::vector<PolozkaPredpisu> metered;
    for (const double marker : {-40.0, -45.0, -50.0}) {
        PolozkaPredpisu item = fixtures::item(QStringLiteral("Merané %1").arg(-marker), 1, 1, 1, 602.52);
        item.unitPrice() = 90.378;
        item.quantity() = marker;
        item.cost() = 451.89;
        metered.push_back(item);
    }
    PolozkaPredpisu unpriced = fixtures::item(QStringLiteral("Nová"), 1, 1, 1, -1.0);
    unpriced.quantity() = 30.126;
    unpriced.cost() = -1.0;
    PolozkaPredpisu unknown = fixtures::item(QStringLiteral("Výťah"), 1, 1, 1, 301.26);
    unknown.quantity() = -1.0;
    unknown.cost() = 150.63;
    metered.push_back(unpriced);
    metered.push_back(unknown);
    billing->skupiny.push_back(fixtures::group(QStringLiteral("Náklady"), {cost, water}));
    billing->skupiny.push_back(fixtures::group(QStringLiteral("Merané"), metered));
    billing->skupinyPocet = 2;
    for (std::size_t k = 0; k < 12; ++k)
        billing->mesiace[k] = {301.26, 150.63};
    TMeracVyuct meter;
    meter.druh = 1;
    // The consumption is no money, while the costs of 376.575 crowns are 12.5 euro.
    meter.spotreba = 12.5;
    meter.naklady = 376.575;
    billing->setMeracVyuct({meter});
    m->VyuctovaniaList.Add(std::move(billing));

    // The house's costs and consumption of that billing, stored and in the
    // wizard's house item table: one cost not entered yet.
    Group houseGroup = fixtures::group(QStringLiteral("Náklady"), {});
    PolozkaPredpisu houseHeat = fixtures::item(QStringLiteral("Teplo"), 1, 1, 12, 30126.0);
    houseHeat.houseConsumption() = 250.0;
    PolozkaPredpisu houseWater = fixtures::item(QStringLiteral("Voda"), 1, 1, 12, 3012.6);
    houseWater.houseConsumption() = 45.5;
    houseWater.unitPrice() = 60.252;
    PolozkaPredpisu houseNew = fixtures::item(QStringLiteral("Nová"), 1, 1, 12, -1.0);
    houseNew.houseConsumption() = -1.0;
    houseGroup.polozky = {houseHeat, houseWater, houseNew};
    houseGroup.pocet = 3;
    auto house = std::make_unique<VSpDomu>();
    house->datum = -2022.0;
    house->skupiny = {houseGroup};
    house->skupinyPocet = 1;
    m->SpDomuList.Add(std::move(house));
    // The group is copied into the stored record and into the wizard's table, so both start out
    // equal. It is taken from houseGroup because house has already been moved away.
    m->SpDomuPredpis->skupiny = {houseGroup};
    m->SpDomuPredpis->skupinyPocet = 1;

    auto price = std::make_unique<TCenaV>();
    price->cena = 120.504;
    price->naklady = 30126.0;
    m->CenyList.Add(std::move(price));

    m->omesk = std::make_shared<TPoplatkyOmesk>();
    m->omesk->TypVypoctu = 1;
    TDefOmesk rule;
    rule.Intenzita = 0;
    rule.Den = 15;
    // One crown is about 0.03319 euro, too little for two decimals; rounded to four it is 0.0332.
    rule.Hodnota = 1.0;
    rule.TypVypoctu = 1;
    rule.TypPlatby = 0;
    m->omesk->AddDefNastavenie(rule);
    // The list of penalties starts empty, so a test can tell whether anything was added to it.
    m->omeskList = std::make_shared<TOmeskList>();
    m->plText2[0] = QStringLiteral("Platba podľa predpisu");
    m->plText2[3] = QStringLiteral("Vyrovnanie vyúčtovania");
    return m;
}

} // namespace setuptest
