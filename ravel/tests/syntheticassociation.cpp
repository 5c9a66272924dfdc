/*
 * Builds an association in memory, of whatever size a test asks for, without reading a file. The
 * house-wide settings are set first, then addOwner runs once for each index and puts that owner's
 * records into separate lists, tied together by the id 1000 + i. Nearly every value follows from
 * the index and one start date; only the number of payment rows is drawn from a generator with a
 * fixed seed. An added or moved draw changes the rows of the owners after it.
 */
#include "syntheticassociation.h"

#include "common/model/copymem.h"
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
#include "penvo/penaltyrecords.h"

#include <random>

namespace {


// Dates are day numbers, so adding whole numbers moves by days. 2024 is a leap year: + 182 is 1
// July and + 365 is 31 December.
const double kYearStart = tdate::encode(2024, 1, 1);

QString name(const char* stem, int n) { return QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(n); }

void addOwner(YpxModel& m, int i, std::mt19937& rng)
{
    auto n = std::make_unique<Najomnik>();
    n->id = uint32_t(1000 + i);
    n->idPor = 1;
    n->meno = name("Meno", i);
    n->priezvisko = name("Priezvisko vlastníka", i);
    n->prihlasenyOd = kYearStart - 2000 + i;
    n->odhlasenyK = -1.0;
    n->datumNar = kYearStart - 20000 + i;
    // Index 125 gives cisloBytu 6 and vchod 2, so no two owners share the pair.
    n->cisloBytu = i % 120 + 1;
    n->vchod = i / 120 + 1;
    n->osoby.fill(2);
    // Halves and quarters are exact in a float, so these areas carry no rounding of their own.
    n->plochaCP = 60.5f + float(i % 40);
    n->plochaUP = 55.25f + float(i % 40);
    n->podielVP = 0.05f;
    n->telMobil = QStringLiteral("0905 123 456");
    n->email = QStringLiteral("vlastnik%1@example.sk").arg(i);
    n->banka.bankaMeno = QStringLiteral("Slovenská sporiteľňa");
    n->banka.cisloUctu = QStringLiteral("0012345678");
    n->banka.kodBanky = QStringLiteral("0900");
    n->pozicia = i;
    n->setVykur({Miestnost{QStringLiteral("Obývačka"), 20.0f, 0.0f, 100 + i},
                 Miestnost{QStringLiteral("Spálňa"), 14.0f, 0.0f, 200 + i},
                 Miestnost{QStringLiteral("Kuchyňa"), 9.0f, 0.0f, 300 + i}});
    n->setNevykur({Miestnost{QStringLiteral("Pivnica"), 4.0f, 0.0f, 0}});
    n->setSpoluB({SpoluB{QStringLiteral("Eva"), name("Spoluvlastník", i), kYearStart - 19000, QStringLiteral("manželka")}});
    m.NajomniciList.Add(std::move(n));

    auto account = std::make_unique<Platba>();
    account->id = uint32_t(1000 + i);
    std::vector<PlatbaLine> rows;
    // Gives 12 to 24 rows. The standard fixes the numbers mt19937 yields but not those of its
    // distributions, so the plain remainder keeps the result the same with every library.
    const int rowCount = 12 + int(rng() % 13);
    // From the thirteenth row the months start over: r = 12 has month 1 and the date of r = 0, but
    // 107.5 in place of 95.5.
    for (int r = 0; r < rowCount; ++r)
        rows.push_back(PlatbaLine{r % 12 + 1, kYearStart + 15 + 30 * (r % 12), 95.5 + r,
                                  QStringLiteral("Platba podľa predpisu")});
    account->setPlatby(std::move(rows));
    for (auto& month : account->mesiace)
        month = PlatbaMesiac{kYearStart, 95.5};
    m.PlatbyList.Add(std::move(account));

    auto heat = std::make_unique<Kurenie>();
    heat->id = uint32_t(1000 + i);
    heat->idPor = 1;
    heat->AddKGroup(1);
    for (int r = 0; r < 3; ++r) {
        TMeracVyuct row;
        row.od = kYearStart;
        row.do_ = kYearStart + 365;
        row.cislo = QStringLiteral("UK-%1-%2").arg(i).arg(r);
        row.druh = 3;
        row.spotreba = 120.0 + r;
        row.naklady = 80.0 + r;
        heat->AddVyuct(row);
    }
    m.KurenieList.Add(std::move(heat));

    auto water = std::make_unique<VodaItems>();
    water->id = uint32_t(1000 + i);
    water->idPor = 1;
    // The four meters cover each pair of odberMiesto and medium once: 1/1, 1/2, 2/1 and 2/2.
    for (int meter = 0; meter < 4; ++meter) {
        for (int reading = 0; reading < 3; ++reading) {
            TMeracStav s;
            s.datum = kYearStart + 182 * reading;
            s.odberMiesto = meter / 2 + 1;
            s.cislo = QStringLiteral("M-%1-%2").arg(i).arg(meter);
            s.medium = meter % 2 + 1;
            // Readings of 100, 120 and 140 make the 40 entered as spotreba below; change them
            // together.
            s.stav = 100.0 + 20.0 * reading;
            s.druh = reading == 0 ? 1 : 2;
            water->AddStav(s);
        }
        TMeracVyuct row;
        row.odberMiesto = meter / 2 + 1;
        row.od = kYearStart;
        row.do_ = kYearStart + 364;
        row.cislo = QStringLiteral("M-%1-%2").arg(i).arg(meter);
        row.druh = meter % 2 + 1;
        row.spotreba = 40.0;
        // 40 times the price 2.869 set for the house at the end of this file.
        row.naklady = 114.76;
        water->AddVyuct(row);
    }
    m.VodaList.Add(std::move(water));

    for (int p = 0; p < 2; ++p) {
        // Made anew for each prescription, so the second does not also carry the first one's
        // groups.
        TPredpis work;
        for (int g = 0; g < 3; ++g) {
            Group group;
            group.nazov = name("Skupina", g);
            // The group has to be in before its items, because AddPolozka finds it by the index g.
            work.AddGroup(group);
            for (int k = 0; k < 4; ++k) {
                PolozkaPredpisu item;
                item.nazov = name("Položka", k);
                item.kluc = -1 - k;
                item.suma = 1.25 * (k + 1);
                item.typ = k;
                item.mj = 1;
                work.AddPolozka(g, item);
            }
        }
        work.AddPoznamka(QStringLiteral("Splatné do 15. dňa v mesiaci"));
        auto predpis = std::make_unique<Predpis>();
        predpis->id = uint32_t(1000 + i);
        predpis->idPor = 1;
        predpis->cislo = p + 1;
        predpis->datum = kYearStart + 181 * p;
        predpis->copyFrom(work);
        m.PredpisyList.Add(std::move(predpis));
    }
}

} // namespace

// The caller owns the model. With 0 owners both owner loops are skipped and only the house-wide
// data remains.
std::unique_ptr<YpxModel> syntheticAssociation(int owners)
{
    auto m = std::make_unique<YpxModel>();
    std::mt19937 rng(7);
    m->ypx.nazov = QStringLiteral("SVB Syntetické");
    m->ypx.rok = 2024;
    m->ypx.masky = std::make_shared<TShortStringList>();
    m->ypx.masky->Add(QStringLiteral("vvbb"));
    m->pata = std::make_shared<TFolo>();
    m->pata->AddLeftPLine(QStringLiteral("Vypracoval: správca"));
    m->omesk = std::make_shared<TPoplatkyOmesk>();
    m->omesk->AddDefNastavenie(TDefOmesk{0, 15, 0.05, 0, 0});
    m->omesk->AddDefNastavenie(TDefOmesk{1, 45000, 0.05, 0, 1});
    for (int i = 0; i < owners; ++i)
        addOwner(*m, i, rng);
    // Every tenth owner gets an override: 40 owners give ids 1000, 1010, 1020 and 1030, each of
    // which addOwner has used.
    for (int i = 0; i < owners; i += 10)
        m->omesk->AddNajNastav(TNajOmesk{1000 + i, 1, kYearStart, kYearStart + 90, 50.0, 1});
    CGroup constants;
    constants.nazov = QStringLiteral("Ceny");
    // Added before the constants, which name their group by index 0.
    m->konstanty->AddGroup(constants);
    for (int k = 0; k < 20; ++k)
        m->konstanty->AddKonstanta(0, Konstanta{k, name("Konštanta", k), 1.5 * k});
    for (int t = 1; t <= 3; ++t) {
        auto price = std::make_unique<TCenaV>();
        price->od = kYearStart;
        price->do_ = kYearStart + 365;
        // Types 1 and 2 share druh 1, type 3 alone has druh 2.
        price->druh = t == 3 ? 2 : 1;
        price->typ = t;
        price->cena = 2.869;
        m->CenyList.Add(std::move(price));
    }
    return m;
}
