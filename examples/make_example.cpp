// Writes the example association of the README: three entrances of an
// apartment house with twelve flats, the owners' payments, their
// prescriptions of monthly advances, their water meters with readings, and
// one change of owner during the year. The file is written by the project's
// own data-file writer. Usage: make_example FILE.ypx
#include "testsupport/fixtures/records.h"

#include "common/model/datafile.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/shortstringlist.h"
#include "ravel/savedatafile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

using namespace fixtures;

constexpr int kYear = 2026;

// Areas with one decimal and area prices in tens of cents give advances in
// whole cents, so that the payments match the prescriptions exactly.
struct Flat {
    int vchod;
    int byt;
    const char* titul;
    const char* meno;
    const char* priezvisko;
    int persons;
    float plochaUP;
    // Months paid (from January) and an amount paid on top of the advance.
    int monthsPaid;
    double extra;
    const char* email;
};

// Entrance, flat, owner and how he pays.
const Flat kFlats[] = {
    {1, 1, "", "Ján", "Novák", 2, 62.40f, 11, 0.0, "jan.novak@example.sk"},
    {1, 2, "Ing.", "Mária", "Kováčová", 3, 74.10f, 11, 0.0, "maria.kovacova@example.sk"},
    {1, 3, "", "Peter", "Horváth", 1, 48.70f, 9, 0.0, ""},
    {1, 4, "MUDr.", "Eva", "Vargová", 4, 81.30f, 11, 5.0, "eva.vargova@example.sk"},
    {2, 1, "", "Jozef", "Tóth", 2, 62.40f, 11, 0.0, ""},
    {2, 2, "", "Anna", "Nagyová", 1, 74.10f, 10, 0.0, "anna.nagyova@example.sk"},
    {2, 3, "Mgr.", "Milan", "Baláž", 3, 48.70f, 11, 0.0, "milan.balaz@example.sk"},
    {2, 4, "", "Zuzana", "Molnárová", 2, 81.30f, 7, 0.0, ""},
    {3, 1, "", "Ivan", "Szabó", 2, 62.40f, 11, 0.0, "ivan.szabo@example.sk"},
    {3, 2, "Ing.", "Katarína", "Lukáčová", 2, 74.10f, 11, 0.0, "katarina.lukacova@example.sk"},
    {3, 3, "", "Martin", "Kollár", 3, 48.70f, 11, 0.0, ""},
    {3, 4, "", "Helena", "Šimková", 1, 81.30f, 4, 0.0, "helena.simkova@example.sk"},
};

// The advances every flat pays, per month.
struct Advance {
    const char* group;
    const char* nazov;
    int32_t typ;   // 3 cold water, 4 hot water, 5 heating, 6 repair fund, 7 administration, 9 lift
    int32_t mj;    // 3 m2 of floor area, 5 flat, 6 person-month
    int32_t kluc;  // -2 floor area, -4 persons, 1 one flat
    double suma;
};

const Advance kAdvances[] = {
    {"Služby", "Teplo", 5, 3, -2, 0.80},
    {"Služby", "Teplá voda", 4, 6, -4, 11.50},
    {"Služby", "Studená voda", 3, 6, -4, 7.80},
    {"Služby", "Výťah", 9, 6, -4, 1.20},
    {"Fond opráv", "Fond opráv", 6, 3, -2, 0.50},
    {"Správa", "Správa domu", 7, 5, 1, 6.00},
};

double monthlyAdvance(const Najomnik& owner)
{
    double total = 0.0;
    for (const Advance& a : kAdvances) {
        const double quantity = a.kluc == -2 ? double(owner.plochaUP) : a.kluc == -4 ? owner.osoby[0] : a.kluc;
        total += quantity * a.suma;
    }
    return std::round(total * 100.0) / 100.0;
}

void addPrescription(YpxModel& m, const Najomnik& owner)
{
    TPredpis work;
    for (const Advance& a : kAdvances) {
        int g = 0;
        while (g < int(work.skupiny.size()) && work.skupiny[std::size_t(g)].nazov != QString::fromUtf8(a.group))
            ++g;
        if (g == int(work.skupiny.size()))
            work.AddGroup(group(QString::fromUtf8(a.group)));
        work.AddPolozka(g, item(QString::fromUtf8(a.nazov), a.typ, a.mj, a.kluc, a.suma));
    }
    work.AddPoznamka(QStringLiteral("Zálohy sú splatné do 15. dňa v mesiaci."));
    auto predpis = std::make_unique<Predpis>();
    predpis->id = owner.id;
    predpis->idPor = owner.idPor;
    predpis->cislo = 1;
    predpis->datum = day(kYear, 1, 1);
    predpis->copyFrom(work);
    m.PredpisyList.Add(std::move(predpis));
}

void addMeters(YpxModel& m, const Najomnik& owner, int flatNumber)
{
    VodaItems& water = addWater(m.VodaList, owner.id, owner.idPor);
    for (int medium = 1; medium <= 2; ++medium) {
        const QString cislo = QStringLiteral("%1-%2%3").arg(medium == 1 ? QStringLiteral("SV") : QStringLiteral("TV"))
                                  .arg(owner.vchod)
                                  .arg(flatNumber, 2, 10, QLatin1Char('0'));
        const double start = 100.0 + 7.0 * flatNumber + 3.0 * medium;
        const double perPerson = medium == 1 ? 14.0 : 9.0;
        water.AddStav(reading(day(kYear, 1, 1), 1, cislo, medium, start, 1));
        water.AddStav(reading(day(kYear, 6, 30), 1, cislo, medium, start + perPerson * owner.osoby[0], 2));
    }
}

void addOwner(YpxModel& m, const Flat& f, uint32_t id, double from, double to, const QString& email)
{
    Najomnik& o = fixtures::addOwner(m.NajomniciList, id, 1);
    o.titul = QString::fromUtf8(f.titul);
    o.meno = QString::fromUtf8(f.meno);
    o.priezvisko = QString::fromUtf8(f.priezvisko);
    o.vchod = f.vchod;
    o.cisloBytu = f.byt;
    o.podlazie = (f.byt - 1) / 2 + 1;
    o.prihlasenyOd = from;
    o.odhlasenyK = to;
    o.datumNar = day(1950 + int(id % 40), 1 + int(id % 12), 1 + int(id % 27));
    o.vlastnictvo = 1;
    o.vytah = f.byt > 2 ? 1 : 0;
    o.osoby.fill(f.persons);
    o.plochaUP = f.plochaUP;
    o.plochaCP = f.plochaUP + 4.5f;
    o.podielVP = f.plochaUP / 10000.0f;
    o.email = email;
    o.telMobil = QStringLiteral("0905 %1 %2").arg(100 + id % 900).arg(200 + id % 700);
    o.vs = QStringLiteral("%1%2").arg(f.vchod).arg(f.byt, 2, 10, QLatin1Char('0'));
    o.banka.bankaMeno = QStringLiteral("Slovenská sporiteľňa");
    o.banka.cisloUctu = QStringLiteral("00%1").arg(11223344 + id);
    o.banka.kodBanky = QStringLiteral("0900");
    o.setVykur({Miestnost{QStringLiteral("Obývačka"), 20.0f, 0.0f, int32_t(id * 10 + 1)},
                Miestnost{QStringLiteral("Spálňa"), 14.0f, 0.0f, int32_t(id * 10 + 2)},
                Miestnost{QStringLiteral("Kuchyňa"), 9.0f, 0.0f, int32_t(id * 10 + 3)}});
    o.setNevykur({Miestnost{QStringLiteral("Pivnica"), 4.0f, 0.0f, 0}});
    o.pozicia = m.NajomniciList.Count() - 1;

    const double advance = monthlyAdvance(o);
    Platba& account = addAccount(m.PlatbyList, id);
    for (auto& month : account.mesiace)
        month = PlatbaMesiac{day(kYear, 1, 1), advance};
    std::vector<PlatbaLine> rows;
    for (int month = 1; month <= 12; ++month) {
        const double paid = day(kYear, month, 10);
        if (paid < from || (to >= 0 && paid > to) || month > f.monthsPaid)
            continue;
        rows.push_back(paymentRow(month, paid, advance + f.extra, m.plText[0]));
    }
    account.setPlatby(std::move(rows));

    auto heat = std::make_unique<Kurenie>();
    heat->id = id;
    heat->idPor = 1;
    m.KurenieList.Add(std::move(heat));

    addPrescription(m, o);
    addMeters(m, o, f.byt);
}

std::unique_ptr<YpxModel> exampleAssociation()
{
    auto m = std::make_unique<YpxModel>();
    TYpx& y = m->ypx;
    y.nazovProgramu = QStringLiteral("Ypx Menvor");
    y.nazov = QStringLiteral("SVB Pod Hájom 12");
    y.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom 12");
    y.ulica = QStringLiteral("Pod Hájom 12");
    y.mesto = QStringLiteral("Trenčín");
    y.psc = 91101;
    y.ico = QStringLiteral("42123456");
    y.dic = QStringLiteral("2023123456");
    y.kod = 12;
    y.rok = kYear;
    y.hlavnaMena = 1;
    y.plochaUP = 0;
    y.masky = std::make_shared<TShortStringList>();
    y.masky->Add(QStringLiteral("vbb"));

    uint32_t id = 1;
    for (const Flat& f : kFlats) {
        if (f.vchod == 3 && f.byt == 4) {
            // The flat changed hands in May: the old owner paid until he left.
            addOwner(*m, f, id++, day(2009, 3, 1), day(kYear, 4, 30), QString::fromUtf8(f.email));
            const Flat next{3, 4, "", "Roman", "Šimko", 3, 81.30f, 11, 0.0, ""};
            addOwner(*m, next, id++, day(kYear, 5, 1), -1.0, QStringLiteral("roman.simko@example.sk"));
            continue;
        }
        addOwner(*m, f, id++, day(2005 + int(id % 15), 1 + int(id % 12), 1), -1.0, QString::fromUtf8(f.email));
    }
    for (int i = 0; i < m->NajomniciList.Count(); ++i)
        y.plochaUP += m->NajomniciList.Items(i)->plochaUP;
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: make_example FILE.ypx\n";
        return 2;
    }
    const std::unique_ptr<YpxModel> model = exampleAssociation();
    TDataFile bundle = model->bundle();
    bundle.nazovYpx = model->ypx.nazov;
    const QString written = ravel::saveDataFile(QString::fromLocal8Bit(argv[1]), bundle, model->ypx);
    if (written.isEmpty()) {
        err << "The example could not be written to " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
