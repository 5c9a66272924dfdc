/*
 * Builds a model with fixed, known values for the first sections of a data file: the association's
 * own data, purpose texts, footer lines and two owners. The first owner is filled in nearly
 * everywhere, the second leaves much at its defaults, so both full and sparse records occur.
 * addOwner keeps the three owner lists in step, which the file writer relies on. Prescriptions,
 * billings, water and prices are not filled here; addSampleSections adds them and needs the two
 * owners made here.
 */
#include "ypx/model/tests/support/samplemodel.h"
#include "testsupport/fixtures/records.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"

namespace {

using fixtures::paymentRow;

// Fixes the values that do not matter to the caller and adds poradie, which meterRow takes no
// argument for. The file writer stores poradie for these rows only.
TMeracVyuct heatRow(double od, double do_, const QString& cislo, int fs, int odberMiesto)
{
    TMeracVyuct r = fixtures::meterRow(3, od, do_, cislo, 12.5, 310.75, fs, odberMiesto);
    r.poradie = 7;
    return r;
}

// Adds to all three lists at once, so that one index means one owner throughout. The lists take
// over the objects, so callers must finish reading from n, p and k first.
void addOwner(YpxModel& m, std::unique_ptr<Najomnik> n, std::unique_ptr<Platba> p, std::unique_ptr<Kurenie> k)
{
    m.NajomniciList.Add(std::move(n));
    m.PlatbyList.Add(std::move(p));
    m.KurenieList.Add(std::move(k));
}

} // namespace

std::unique_ptr<YpxModel> sampleModel()
{
    auto m = std::make_unique<YpxModel>();
    // The file writer dereferences pata without a check, and the footer lines below are added to
    // this object.
    m->pata = std::make_shared<TFolo>();
    m->omesk = std::make_shared<TPoplatkyOmesk>();
    m->omeskList = std::make_shared<TOmeskList>();

    TYpx& y = m->ypx;
    y.nazov = QStringLiteral("SVB Ružová 12");
    y.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Ružová 12, Žilina");
    // Refers to the address with id 3 added below; the first owner uses the other one, id 5.
    y.adresaId = 3;
    y.ulica = QStringLiteral("Ružová 12");
    y.psc = 1001;
    y.mesto = QStringLiteral("Žilina");
    y.ulica2 = QStringLiteral("Ružová 14");
    y.mesto2 = QStringLiteral("Žilina 2");
    y.psc2 = 1002;
    y.ico = QStringLiteral("12345678");
    y.dic = QStringLiteral("2020123456");
    y.poplatky = false;
    y.zhodneAdresy = 0;
    y.kod = 7;
    y.plochaCP = 812.5f;
    y.plochaUP = 790.25f;
    y.rok = 2024;
    for (int i = 0; i < 9; ++i)
        y.nadpisy[std::size_t(i)] = QStringLiteral("Nadpis %1").arg(i);
    y.textPenale = QStringLiteral("Penále");
    y.textSV = QStringLiteral("SV tabuľka");
    y.textTV = QStringLiteral("TV tabuľka");
    y.tlacCisla = false;
    y.tlacSkupinu = false;
    y.textList = 1;
    y.podrobnyRozpis = 2;
    y.pocetCasti = 4;
    // A reversed order differs from the plain index in each of the four positions, so an order
    // that was lost or replaced by 0, 1, 2, 3 would show.
    y.poradieCasti = {3, 2, 1, 0};
    y.zakon630 = true;
    y.zakladnaZlozka = 25;
    y.korekciaTUV = false;
    y.priradenie = 1;
    y.masky = std::make_shared<TShortStringList>();
    y.masky->Add(QStringLiteral("000000vvbb"));
    y.masky->Add(QStringLiteral("vvbb"));
    y.masky->Add(QStringLiteral("bb00vv"));
    y.maska = 2;
    y.fsSposob = 0;
    // Cleared first, so that the list does not depend on what a new TYpx starts with.
    y.ClearFS();
    y.AddFS(1);
    y.AddFS(4);
    y.kurz = 30.5;
    y.hlavnaMena = 1;
    y.druhaMena = 0;
    y.dualne = true;
    y.podielMJ = 1;
    y.platbyCezDennik = true;
    TAdresa a;
    a.id = 3;
    a.typ = 2;
    a.ulica = QStringLiteral("Ružová 12");
    a.mesto = QStringLiteral("Žilina");
    a.psc = 1001;
    a.ine = QStringLiteral("vchod A");
    y.AddAdresa(a);
    // The same variable is changed for the second address: mesto and psc stay "Žilina" and 1001,
    // while ine is emptied.
    a.id = 5;
    a.typ = -1;
    a.ulica = QStringLiteral("Hlavná 1");
    a.ine.clear();
    y.AddAdresa(a);

    // Each slot gets its own number, so texts that land in the wrong slot can be told apart. "Typ
    // 2" and "Typ 10" do not reach a file, as the writer skips those two slots of plText2.
    for (int i = 0; i < 11; ++i) {
        m->plText[i] = QStringLiteral("Účel %1").arg(i);
        m->plText2[i] = QStringLiteral("Typ %1").arg(i);
    }

    // stredV and rightP get no line and stredP gets two, so empty, single and longer lists all
    // occur among the six.
    TFolo& f = *m->pata;
    f.ciaraP = 2;
    f.ciaraV = 3;
    f.AddLeftPLine(QStringLiteral("Vypracoval: ##MENO"));
    f.AddLeftVLine(QStringLiteral("ľavá V"));
    f.AddStredPLine(QStringLiteral("Strana ##PG z ##CPG"));
    f.AddStredPLine(QStringLiteral("druhý riadok"));
    f.AddRightVLine(QStringLiteral("pravá V"));

    // Base for the payment dates, to which whole days are added: 31, 60, 91 and 150 days later are
    // 10 February, 10 March, 10 April and 8 June 2024, a leap year. Each falls in the month given
    // in its row.
    const double jan10 = tdate::encode(2024, 1, 10);
    {
        auto n = std::make_unique<Najomnik>();
        // The id agrees with the flat, floor and entrance set below: 12, 3 and 2 give 120302, as
        // 13, 3 and 2 give 130302 for the second owner. Change them together.
        n->id = 120302;
        n->idPor = 1;
        n->titul = QStringLiteral("Ing.");
        n->meno = QStringLiteral("Ján");
        n->priezvisko = QStringLiteral("Novák");
        n->prihlasenyOd = tdate::encode(2001, 3, 1);
        // Here odhlasenyK is -1.0 and datumNar a date; the second owner has it the other way
        // round, so both fields occur in both forms.
        n->odhlasenyK = -1.0;
        n->datumNar = tdate::encode(1970, 5, 17);
        n->cisloBytu = 12;
        n->vlastnictvo = 1;
        n->vytah = 1;
        // Gives 2, 3, 4 repeated four times, so neighbouring months differ.
        for (int i = 0; i < 12; ++i)
            n->osoby[std::size_t(i)] = 2 + i % 3;
        n->podlazie = 3;
        n->vchod = 2;
        n->plochaCP = 68.5f;
        n->plochaUP = 64.25f;
        n->podielVP = 8.125f;
        n->reserved1 = -1;
        n->reserved2 = 77;
        n->telDomov = QStringLiteral("041 123");
        n->telPraca = QStringLiteral("041 456");
        n->telMobil = QStringLiteral("0905 111");
        n->posta = QStringLiteral("P.O. Box 1");
        n->email = QStringLiteral("jan@example.sk");
        n->banka.bankaMeno = QStringLiteral("Slovenská sporiteľňa");
        n->banka.bankaIndex = 4;
        // The leading zeros are lost in files below version 1.61, where the writer stores the
        // number as the integer 123456.
        n->banka.cisloUctu = QStringLiteral("0000123456");
        n->banka.kodBanky = QStringLiteral("0900");
        n->inkaso = QStringLiteral("Stredisko 1");
        n->vs = QStringLiteral("1202");
        n->adresaId = 5;
        n->pozicia = 0;
        n->setNevykur({Miestnost{QStringLiteral("Pivnica"), 4.5f, 0.0f, 0}});
        n->setVykur({Miestnost{QStringLiteral("Obývačka"), 20.0f, 10.0f, 55501},
                     Miestnost{QStringLiteral("Spálňa"), 14.25f, 0.0f, 55502}});
        n->setSpoluB({SpoluB{QStringLiteral("Eva"), QStringLiteral("Nováková"), tdate::encode(1972, 8, 1),
                             QStringLiteral("manželka")}});

        auto p = std::make_unique<Platba>();
        p->id = n->id;
        for (int i = 0; i < 12; ++i)
            p->mesiace[std::size_t(i)] = PlatbaMesiac{tdate::encode(2024, 1, 1), 85.5};
        // The second and fourth descriptions differ only in the case of their first letter, and
        // the third is of another kind.
        p->setPlatby({paymentRow(1, jan10, 85.5, QStringLiteral("Platba podľa predpisu")),
                      paymentRow(2, jan10 + 31, 85.5, QStringLiteral("Platba nájomného")),
                      paymentRow(3, jan10 + 60, 40.0, QStringLiteral("Vyrovnanie nedoplatku")),
                      paymentRow(4, jan10 + 91, 10.0, QStringLiteral("platba nájomného"))});
        p->setPlatby13({paymentRow(6, jan10 + 150, 20.0, QStringLiteral("Platba nájomného"))});

        auto k = std::make_unique<Kurenie>();
        k->id = n->id;
        k->idPor = n->idPor;
        k->AddKGroup(11);
        k->AddKGroup(12);
        k->skupiny[1].odpisy.push_back(KOdpis{jan10, 5, QStringLiteral("odpis")});
        // The push_back above goes straight into the vector, so pocet has to be raised by hand.
        // Group 11, at index 0, stays without entries.
        k->skupiny[1].pocet = 1;
        k->AddVyuct(heatRow(tdate::encode(2023, 1, 1), tdate::encode(2023, 12, 31), QStringLiteral("UK-1"), 4, 2));
        addOwner(*m, std::move(n), std::move(p), std::move(k));
    }
    {
        // Titles, persons, bank data, rooms and co-owners are left at their defaults. The payment
        // and heating objects stay empty but must exist, since the writer dereferences one of each
        // per owner.
        auto n = std::make_unique<Najomnik>();
        n->id = 130302;
        n->idPor = 2;
        n->meno = QStringLiteral("Peter");
        n->priezvisko = QStringLiteral("Kráľ");
        n->prihlasenyOd = tdate::encode(2010, 7, 1);
        n->odhlasenyK = tdate::encode(2024, 6, 30);
        n->datumNar = -1.0;
        n->cisloBytu = 13;
        n->podlazie = 3;
        n->vchod = 2;
        n->plochaCP = 50.0f;
        n->plochaUP = 48.0f;
        n->adresaId = -1;
        n->pozicia = 1;
        auto p = std::make_unique<Platba>();
        auto k = std::make_unique<Kurenie>();
        addOwner(*m, std::move(n), std::move(p), std::move(k));
    }
    return m;
}
