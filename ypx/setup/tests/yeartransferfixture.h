/*
 * Builds an in-memory association and can write it out, so that a test starts from known data.
 * openYear() creates the model, adds the owners first and then hangs their records on them:
 * prescription(), billing() and water() take id and idPor from a Najomnik, which is what ties a
 * record to its owner. The helpers append to the model's lists and return references into it, so a
 * caller can adjust a record after it is added. Those references are valid only while the model
 * lives. writeFile() then turns a model into a data file.
 */
#pragma once
// Associations of 2023 for the year-transfer tests: owners who stay and one
// who moved out, payments of both years, prescriptions of two dates, a
// billing, meter readings with a meter exchange, constants, a footer and
// penalty rules; files of them written by the program's own writer.
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/shortstringlist.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "ravel/savedatafile.h"
#include "testsupport/fixtures/records.h"

#include <QString>
#include <memory>

namespace yeartransfer {

inline double d(int y, int m, int day) { return fixtures::day(y, m, day); }

// Adds an owner together with a payment account and a heating record, so the three lists grow in
// step. openYear() keeps using the first reference after adding two more owners, so the list must
// not move its elements.
inline Najomnik& owner(YpxModel& m, uint32_t id, int flat)
{
    Najomnik& n = fixtures::addOwner(m.NajomniciList, id, 1);
    n.cisloBytu = flat;
    n.priezvisko = QStringLiteral("Vlastník %1").arg(id);
    n.prihlasenyOd = d(2010, 1, 1);
    n.odhlasenyK = -1.0;
    // Read after the owner was added, so the first owner gets position 0.
    n.pozicia = m.NajomniciList.Count() - 1;
    fixtures::addAccount(m.PlatbyList, id);
    auto heat = std::make_unique<Kurenie>();
    heat->id = id;
    heat->idPor = 1;
    heat->AddKGroup(1);
    heat->AddVyuct(fixtures::meterRow(3, d(2023, 1, 1), d(2023, 12, 31), QStringLiteral("UK"), 5.0, 100.0, 1, 1));
    m.KurenieList.Add(std::move(heat));
    return n;
}

inline Predpis& prescription(YpxModel& m, const Najomnik& n, double from, double amount)
{
    auto p = std::make_unique<Predpis>();
    p->id = n.id;
    p->idPor = n.idPor;
    p->cislo = 3;
    p->datum = from;
    p->celkom = amount;
    p->skupiny = {fixtures::group(QStringLiteral("Zálohy"),
                                  {fixtures::item(QStringLiteral("Studená voda"), 3, 4, -4, amount),
                                   fixtures::item(QStringLiteral("Teplá voda"), 4, 4, -4, amount / 2)})};
    p->skupinyPocet = 1;
    p->poznamky = {QStringLiteral("Splatné do 15.")};
    p->poznamkyPocet = 1;
    // Taken before the move: afterwards p is null, while the object itself stays at the same
    // address.
    Predpis& ref = *p;
    m.PredpisyList.Add(std::move(p));
    return ref;
}

// The balance is stored as given, not worked out from zaplatene and naklady: 30.0 is kept although
// 1200 less 1100 is 100. The period is 2022 whatever date is passed.
inline Predpis& billing(YpxModel& m, const Najomnik& n, double date, double balance)
{
    auto b = std::make_unique<Predpis>();
    b->id = n.id;
    b->idPor = n.idPor;
    b->datum = date;
    b->obdobieOd = d(2022, 1, 1);
    b->obdobieDo = d(2022, 12, 31);
    b->pocetMes = 24;
    b->zaplatene = 1200.0;
    b->naklady = 1100.0;
    b->zostatok = balance;
    b->skupiny = {fixtures::group(QStringLiteral("Zálohy"), {fixtures::item(QStringLiteral("Studená voda"), 3, 4, 1, 600.0)})};
    b->skupinyPocet = 1;
    b->setMeracVyuct({fixtures::meterRow(1, d(2022, 1, 1), d(2022, 12, 31), QStringLiteral("S-1"), 30.0, 90.0, 1, 1)});
    Predpis& ref = *b;
    m.VyuctovaniaList.Add(std::move(b));
    return ref;
}

inline VodaItems& water(YpxModel& m, const Najomnik& n)
{
    return fixtures::addWater(m.VodaList, n.id, n.idPor);
}

// kind comes before point, unlike the order fixtures::reading() takes, so a fifth argument sets
// the kind and leaves point at 1.
inline TMeracStav reading(double date, const char* serial, int medium, double value, int kind = 2, int point = 1)
{
    return fixtures::reading(date, point, QString::fromUtf8(serial), medium, value, kind);
}

// The open year 2023: owner 1 stays, owner 2 moved out in June, owner 3
// stays and had his cold-water meter exchanged on 1 July.
inline std::unique_ptr<YpxModel> openYear()
{
    auto m = std::make_unique<YpxModel>();
    m->ypx.rok = 2023;
    m->ypx.nazov = QStringLiteral("SVB Lipová");
    m->ypx.masky = std::make_shared<TShortStringList>();
    m->ypx.masky->Add(QStringLiteral("vvbb"));
    m->plText[0] = QStringLiteral("Úhrada záloh");
    m->plText2[1] = QStringLiteral("Zálohy podľa predpisu");

    Najomnik& a = owner(*m, 1, 1);
    // Only the last of the twelve entries differs, so a test can tell whether the final value or
    // an earlier one was used.
    a.osoby = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3};
    Najomnik& b = owner(*m, 2, 2);
    // Replaces the -1.0 that owner() sets for somebody who has not moved out.
    b.odhlasenyK = d(2023, 6, 30);
    Najomnik& c = owner(*m, 3, 3);

    // Index 0 is owner 1's account, because owner() adds the accounts in the order of the owners.
    Platba& account = *m->PlatbyList.Items(0);
    // The second payment is dated after rok, in January 2024.
    account.setPlatby({fixtures::paymentRow(5, d(2023, 5, 10), 120.0, QStringLiteral("Úhrada záloh")),
                       fixtures::paymentRow(1, d(2024, 1, 15), 130.0, QStringLiteral("Úhrada záloh"))});
    account.setPlatby13({fixtures::paymentRow(12, d(2023, 12, 20), 500.0, QStringLiteral("Mimoriadna"))});
    for (auto& month : account.mesiace)
        month.predpis = 120.0;

    // Owner 1 has two prescriptions within 2023, 100 and then 120 from July. Owner 3's only one
    // starts in March 2022, so finding it means looking back before the year.
    prescription(*m, a, d(2023, 1, 1), 100.0);
    prescription(*m, a, d(2023, 7, 1), 120.0);
    prescription(*m, b, d(2023, 1, 1), 80.0);
    prescription(*m, c, d(2022, 3, 1), 90.0);

    // This billing carries a negative year where the other two carry a day.
    billing(*m, a, -2022.0, 30.0);
    billing(*m, a, d(2023, 2, 10), 55.0);
    billing(*m, c, d(2023, 2, 10), -20.0);
    auto house = std::make_unique<VSpDomu>();
    house->datum = d(2023, 2, 10);
    house->skupiny = {fixtures::group(QStringLiteral("Zálohy"), {fixtures::item(QStringLiteral("Studená voda"), 3, 4, 12, 9000.0)})};
    house->skupinyPocet = 1;
    m->SpDomuList.Add(std::move(house));

    VodaItems& wa = water(*m, a);
    // November is added before March, so the order of the calls is not the order of the dates.
    wa.AddStav(reading(d(2023, 11, 20), "S-A", 1, 140.0));
    wa.AddStav(reading(d(2023, 3, 15), "S-A", 1, 100.0));
    wa.AddStav(reading(d(2023, 12, 31), "T-A", 2, 50.0));
    wa.AddStav(reading(d(2023, 12, 31), "K-A", 3, 7.0));
    VodaItems& wc = water(*m, c);
    // Both readings fall on the same day, so only serial and kind tell them apart: S-OLD ends at
    // 80 with kind 3, S-NEW begins at 0 with kind 1.
    wc.AddStav(reading(d(2023, 7, 1), "S-OLD", 1, 80.0, 3));
    wc.AddStav(reading(d(2023, 7, 1), "S-NEW", 1, 0.0, 1));
    water(*m, b).AddStav(reading(d(2023, 3, 1), "S-B", 1, 10.0));

    CGroup constants;
    constants.nazov = QStringLiteral("Ceny");
    m->konstanty->AddGroup(constants);
    // The 0 refers to the group added just above, so the group has to come first.
    m->konstanty->AddKonstanta(0, Konstanta{1, QStringLiteral("Fond opráv"), 0.5});
    m->pata = std::make_shared<TFolo>();
    m->pata->AddLeftPLine(QStringLiteral("Vypracoval: správca"));
    m->omesk = std::make_shared<TPoplatkyOmesk>();
    m->omesk->TypVypoctu = 1;
    m->omesk->PocitajOd = 1;
    m->omesk->AddDefNastavenie(TDefOmesk{0, 15, 0.05, 0, 0});
    m->omesk->AddDefNastavenie(TDefOmesk{1, 45000, 0.05, 0, 1});
    m->omesk->AddNajNastav(TNajOmesk{1, 1, d(2023, 1, 1), d(2023, 3, 31), 50.0, 1});
    return m;
}

// Writes the model as a data file with the program's writer.
inline QString writeFile(YpxModel& m, const QString& fileName)
{
    TDataFile bundle = m.bundle();
    // The string from saveDataFile() is passed on unexamined; checking it is left to the caller.
    return ravel::saveDataFile(fileName, bundle, m.ypx);
}

} // namespace yeartransfer
