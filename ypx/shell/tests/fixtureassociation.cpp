/*
 * Fills a model with a small, fully predictable association, so tests can compare against fixed
 * values. One pass per owner builds the owner, a payment account and a heating record, and appends
 * them to three parallel lists. Everything varies only with the loop index, so the same count
 * gives the same data. Existing list entries are not cleared.
 */
#include "fixtureassociation.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

#include <memory>

namespace {

const char* const kFirst[] = {"Ján", "Mária", "Peter", "Eva", "Jozef", "Anna", "Milan", "Zuzana", "Ivan", "Katarína"};
const char* const kLast[] = {"Novák", "Kováčová", "Horváth", "Vargová", "Tóth", "Nagyová", "Baláž", "Molnárová",
                             "Szabó", "Lukáčová"};

} // namespace

void fillFixtureAssociation(YpxModel& model, int owners)
{
    model.ypx.nazov = QStringLiteral("SVB Pod Hájom 12");
    model.ypx.nazovProgramu = QStringLiteral("Ypx Menvor");
    model.ypx.kod = 7;
    model.ypx.rok = 2016;
    model.ypx.hlavnaMena = 1;

    for (int k = 0; k < owners; ++k) {
        // Added in reverse flat order so that sorting has work to do; the
        // last two share entrance 1, flat 1 (an old and a new owner).
        auto o = std::make_unique<Najomnik>();
        const bool changeOfOwner = k >= owners - 2;
        o->vchod = changeOfOwner ? 1 : 1 + (owners - k) % 2;
        o->cisloBytu = changeOfOwner ? 1 : owners - k + 1;
        o->meno = QString::fromUtf8(kFirst[k % 10]);
        // Stepping by 3 keeps the index's parity, so male first names meet male surnames, and ten
        // owners get ten different surnames.
        o->priezvisko = QString::fromUtf8(kLast[(k * 3) % 10]);
        o->id = uint32_t(100 + k);
        o->idPor = 1;
        // The old owner leaves on 9 April and the new one starts on 10 April, without gap or
        // overlap.
        o->prihlasenyOd = k == owners - 1 ? tdate::encode(2016, 4, 10) : tdate::encode(2005, 1, 1);
        o->odhlasenyK = k == owners - 2 ? tdate::encode(2016, 4, 9) : -1.0;
        o->datumNar = tdate::encode(1960 + k, 1 + k % 12, 1 + k % 28);
        o->podlazie = o->cisloBytu / 4;
        o->plochaCP = 60.5f + float(k);
        o->plochaUP = 55.25f + float(k);
        o->vlastnictvo = 1;
        o->vytah = uint8_t(k % 2);
        o->telMobil = QStringLiteral("0905 123 %1").arg(100 + k);
        o->email = k == 0 ? QStringLiteral("@") : QStringLiteral("vlastnik%1@example.sk").arg(k);
        o->vs = QStringLiteral("%1").arg(1000 + k);
        for (int m = 0; m < 12; ++m)
            o->osoby[std::size_t(m)] = 1 + (k + m / 6) % 3;
        // Read before the owner is added, so it equals the index the owner will get.
        o->pozicia = model.NajomniciList.Count();

        auto account = std::make_unique<Platba>();
        account->id = o->id;
        std::vector<PlatbaLine> rows;
        for (int m = 0; m < 12; ++m) {
            account->mesiace[std::size_t(m)] = {tdate::encode(2016, 1, 1), 80.0 + k};
            if (m < 5) {
                // Paid in two parts, the later one stored first.
                rows.push_back({m + 1, tdate::encode(2016, m + 1, 15), 50.0, model.plText[0]});
                // Both parts add up to the prescribed 80 + k, except March, which stays 10 short:
                // 70 of 80 for k = 0.
                rows.push_back({m + 1, tdate::encode(2016, m + 1, 2), 30.0 + k - (m == 2 ? 10 : 0), model.plText[0]});
            }
        }
        account->setPlatby(std::move(rows));

        auto heat = std::make_unique<Kurenie>();
        // Ownership moves here, so the id had to be copied into the account earlier.
        model.NajomniciList.Add(std::move(o));
        model.PlatbyList.Add(std::move(account));
        model.KurenieList.Add(std::move(heat));
    }
}
