#include "podhajom.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace road {

namespace {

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
    const char* plochaUP;
    // Months paid (from January) and an amount paid on top of the advance.
    int monthsPaid;
    double extra;
    const char* email;
};

const Flat kFlats[] = {
    {1, 1, "", "Ján", "Novák", 2, "62,4", 11, 0.0, "jan.novak@example.sk"},
    {1, 2, "Ing.", "Mária", "Kováčová", 3, "74,1", 11, 0.0, "maria.kovacova@example.sk"},
    {1, 3, "", "Peter", "Horváth", 1, "48,7", 9, 0.0, ""},
    {1, 4, "MUDr.", "Eva", "Vargová", 4, "81,3", 11, 5.0, "eva.vargova@example.sk"},
    {2, 1, "", "Jozef", "Tóth", 2, "62,4", 11, 0.0, ""},
    {2, 2, "", "Anna", "Nagyová", 1, "74,1", 10, 0.0, "anna.nagyova@example.sk"},
    {2, 3, "Mgr.", "Milan", "Baláž", 3, "48,7", 11, 0.0, "milan.balaz@example.sk"},
    {2, 4, "", "Zuzana", "Molnárová", 2, "81,3", 7, 0.0, ""},
    {3, 1, "", "Ivan", "Szabó", 2, "62,4", 11, 0.0, "ivan.szabo@example.sk"},
    {3, 2, "Ing.", "Katarína", "Lukáčová", 2, "74,1", 11, 0.0, "katarina.lukacova@example.sk"},
    {3, 3, "", "Martin", "Kollár", 3, "48,7", 11, 0.0, ""},
    // Helena Šimková hands the flat to Roman Šimko on 1 May.
    {3, 4, "", "Helena", "Šimková", 1, "81,3", 4, 0.0, "helena.simkova@example.sk"},
};
const Flat kNewOwner = {3, 4, "", "Roman", "Šimko", 3, "81,3", 11, 0.0, "roman.simko@example.sk"};

QString amount(double value)
{
    return QLocale().toString(value, 'f', 2);
}

OwnerEntry owner(const Flat& f, int index)
{
    OwnerEntry o;
    o.titul = sk(f.titul);
    o.meno = sk(f.meno);
    o.priezvisko = sk(f.priezvisko);
    o.vchod = f.vchod;
    o.byt = f.byt;
    o.podlazie = (f.byt - 1) / 2 + 1;
    o.osoby = f.persons;
    o.prihlasenyOd = QDate(2005 + index % 15, 1 + index % 12, 1);
    o.vs = QStringLiteral("%1%2").arg(f.vchod).arg(f.byt, 2, 10, QLatin1Char('0'));
    o.plochaUP = sk(f.plochaUP);
    o.plochaCP = amount(QLocale().toDouble(o.plochaUP) + 4.5);
    o.podiel = amount(QLocale().toDouble(o.plochaUP) / 100.0);
    o.telMobil = QStringLiteral("0905 %1 %2").arg(101 + index).arg(201 + index);
    o.email = sk(f.email);
    o.meraceOd = QDate(kYear - 1, 12, 31);
    o.studena = QStringLiteral("SV-%1%2").arg(f.vchod).arg(f.byt, 2, 10, QLatin1Char('0'));
    o.studenaStav = QString::number(100 + 7 * f.byt + 3);
    o.tepla = QStringLiteral("TV-%1%2").arg(f.vchod).arg(f.byt, 2, 10, QLatin1Char('0'));
    o.teplaStav = QString::number(100 + 7 * f.byt + 6);
    return o;
}

// The prescription of every owner: each item's price, linked to the
// constant of that name or typed, times its key.
struct Advance {
    const char* group;
    const char* nazov;
    const char* typ;       // the grid's type menu entry
    const char* jednotka;  // the unit menu entry; none for the types without units
    const char* kluc;      // "UP" floor area, "OS" persons, or a typed count
    const char* cena;
    bool linked;
};

const Advance kAdvances[] = {
    {"Služby", "Teplo", "UK - Teplo na kúrenie", "m2-UP", "UP", "0,8", true},
    {"Služby", "Teplá voda", "TUV - Teplá voda", "osm", "OS", "11,5", true},
    {"Služby", "Studená voda", "SV - Studená voda", "osm", "OS", "7,8", true},
    {"Služby", "Výťah", "VYT - Výťah", "osm", "OS", "1,2", true},
    {"Fond opráv", "Fond opráv", "FO - Fond opráv domu", "", "UP", "0,5", true},
    {"Správa", "Správa domu", "YPX - Činnosť spoločenstva", "", "1", "6", false},
};

// What the owner pays a month for the prescription above.
double monthlyAdvance(const OwnerEntry& o)
{
    double total = 0.0;
    for (const Advance& a : kAdvances) {
        const double price = QLocale().toDouble(sk(a.cena));
        const QString key = sk(a.kluc);
        const double quantity = key == QLatin1String("UP")   ? QLocale().toDouble(o.plochaUP)
                                : key == QLatin1String("OS") ? double(o.osoby)
                                                             : QLocale().toDouble(key);
        total += quantity * price;
    }
    return std::round(total * 100.0) / 100.0;
}

void addPrescription(Scenario& s)
{
    s.konstantySkupina = QStringLiteral("Zálohy");
    for (const Advance& a : kAdvances) {
        if (s.predpis.empty() || s.predpis.back().nazov != sk(a.group))
            s.predpis.push_back({sk(a.group), {}});
        PrescriptionItem item;
        item.nazov = sk(a.nazov);
        item.typ = sk(a.typ);
        item.jednotka = sk(a.jednotka);
        item.kluc = sk(a.kluc);
        if (a.linked) {
            item.konstanta = item.nazov;
            s.konstanty.push_back({item.nazov, sk(a.cena)});
        } else {
            item.cena = sk(a.cena);
        }
        s.predpis.back().polozky.push_back(item);
    }
}

} // namespace

Scenario podHajom()
{
    Scenario s;
    s.today = QDate(kYear, 11, 20);
    s.nazov = QStringLiteral("SVB Pod Hájom 12");
    s.ulica = QStringLiteral("Pod Hájom 12");
    s.mesto = QStringLiteral("Trenčín");
    s.psc = QStringLiteral("91101");
    s.rok = kYear;
    s.kod = QStringLiteral("12");
    s.ico = QStringLiteral("42123456");
    for (const Flat& f : kFlats)
        s.owners.push_back(owner(f, int(s.owners.size())));
    OwnerEntry next = owner(kNewOwner, int(s.owners.size()));
    next.prihlasenyOd = QDate(kYear, 5, 1);
    next.predchodca = int(s.owners.size()) - 1;
    s.owners.push_back(next);

    s.maska = QStringLiteral("0000000vbb");
    s.penale = {QStringLiteral("15"), QStringLiteral("0,05")};
    s.predpisOd = QDate(kYear, 1, 1);
    addPrescription(s);

    // Every owner pays his advance on the 10th of the months he pays, from
    // January; the first payment of the house comes by hand, the rest with
    // the bank statement.
    s.vypisOd = QDate(kYear, 1, 1);
    s.vypisDo = QDate(kYear, 11, 19);
    for (std::size_t k = 0; k < s.owners.size(); ++k) {
        const OwnerEntry& o = s.owners[k];
        const Flat& f = k < std::size(kFlats) ? kFlats[k] : kNewOwner;
        const double advance = monthlyAdvance(o) + f.extra;
        for (int month = 1; month <= f.monthsPaid; ++month) {
            const QDate paid(kYear, month, 10);
            QDate leaves;
            for (const OwnerEntry& successor : s.owners)
                if (successor.predchodca == int(k))
                    leaves = successor.prihlasenyOd;
            if (paid < o.prihlasenyOd || (leaves.isValid() && paid >= leaves))
                continue;
            if (k == 0 && month == 1) {
                s.platby.push_back({0, paid, amount(advance)});
                continue;
            }
            StatementPayment p;
            p.owner = int(k);
            p.vs = QStringLiteral("0000000") + o.vs;
            p.centy = std::llround(advance * 100.0);
            p.datum = paid;
            p.text = (o.priezvisko + QStringLiteral(" zaloha ") + QString::number(month)).toUpper();
            s.vypis.push_back(p);
        }
    }
    // The meters are read at the end of June, the former owner's flat
    // aside.
    s.odpocet = QDate(kYear, 6, 30);
    s.odpocetPoznamka = QStringLiteral("Odpis jún");
    for (std::size_t k = 0; k < std::size(kFlats); ++k) {
        const OwnerEntry& o = s.owners[k];
        if (std::any_of(s.owners.begin(), s.owners.end(),
                        [k](const OwnerEntry& other) { return other.predchodca == int(k); }))
            continue;
        s.stavy.push_back({int(k), QString::number(o.studenaStav.toInt() + 14 * o.osoby),
                           QString::number(o.teplaStav.toInt() + 9 * o.osoby)});
    }
    s.prehladOwner = 0;
    return s;
}

// The billing of 2026, done on 25 January 2027:
// - Teplo: 7 560,00 € over the 1 260 units of the heating-cost file, 6,00 €
//   a unit; the change of owner in May gives Šimková 4/12 and Šimko 8/12
//   of their units' cost.
// - Teplá voda 1 336,00 € and Studená voda 835,00 € over the house's 334
//   person-months: 4,00 € and 2,50 € a person-month. Nagyová had a lodger
//   for half a year: 18 person-months instead of her 12.
// - Výťah 600,00 €: no owner's card has the lift, so no flat pays it.
// - Fond opráv and Správa domu cost what was prescribed.
// - Oprava strechy: 30,00 € from every owner but Šimková, who had left.
// The heat's 7 560,00 € is first typed as 7 650,00 €, and set right by
// editing the billing the same day.
YearEndScenario podHajomYearEnd()
{
    YearEndScenario e;
    // Novák pays December's advance in cash on the 10th; the repair of the
    // entrance door is paid from the cash box, from the repair fund and the
    // management's money.
    e.dennikDen = QDate(kYear, 12, 10);
    e.hotovost = {QStringLiteral("P-1"), QString(), QStringLiteral("128,12"), 0,
                  QStringLiteral("Platba podľa predpisu"), {}};
    e.vydavok = {QStringLiteral("V-1"), QStringLiteral("Oprava vchodových dverí"), QStringLiteral("90"), -1, QString(),
                 {{QStringLiteral("Fond opráv"), QStringLiteral("60")}, {QStringLiteral("Správa domu"), QStringLiteral("30")}}};
    // Tóth and Szabó pay December's advance to the bank on the 14th; the
    // statement is imported into the journal.
    e.ucetNazov = QStringLiteral("Bežný účet");
    e.ucetCislo = QStringLiteral("2620012345");
    e.ucetBanka = QStringLiteral("1100");
    e.vypisOd = QDate(kYear, 12, 1);
    e.vypisDo = QDate(kYear, 12, 31);
    constexpr int kToth = 4;
    constexpr int kSzabo = 8;
    e.vypis = {{kToth, QStringLiteral("0000000201"), 12812, QDate(kYear, 12, 14), QStringLiteral("TOTH ZALOHA 12")},
               {kSzabo, QStringLiteral("0000000301"), 12812, QDate(kYear, 12, 14), QStringLiteral("SZABO ZALOHA 12")}};
    e.today = QDate(2027, 1, 25);
    e.teplo = QStringLiteral("Teplo");
    for (const char* units : {"100", "120", "80", "130", "95", "110", "70", "125", "100", "115", "75", "50", "90"})
        e.teploJednotky.push_back(QString::fromLatin1(units));
    e.podlaOsob = {QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")};
    // The owners as the scenario lists them: the flats, then Šimko.
    constexpr int kNagyova = 5;
    constexpr int kSimkova = 11;
    e.osobomesiace = {{kNagyova, QStringLiteral("18")}};
    ExtraItem roof{QStringLiteral("Oprava strechy"), {}};
    for (int k = 0; k <= int(std::size(kFlats)); ++k)
        roof.sumy.push_back(k == kSimkova ? QString() : QStringLiteral("30"));
    e.mimoriadne = {roof};
    e.naklady = {{QStringLiteral("Teplo"), QStringLiteral("7650"), QStringLiteral("1260")},
                 {QStringLiteral("Teplá voda"), QStringLiteral("1336"), QStringLiteral("334")},
                 {QStringLiteral("Studená voda"), QStringLiteral("835"), QStringLiteral("334")},
                 {QStringLiteral("Výťah"), QStringLiteral("600"), QStringLiteral("334")}};
    e.oprava = {QStringLiteral("Teplo"), QStringLiteral("7560"), QString()};
    e.poznamka = QStringLiteral("Preplatky vratime do 31.3.");
    e.vypisOwner = 1;  // Kováčová
    // Vargová's and Baláž's overpayments go back to their accounts.
    constexpr int kVargova = 3;
    constexpr int kBalaz = 6;
    e.vratky = {{kVargova, QStringLiteral("19"), QStringLiteral("2611223344"), QStringLiteral("0900- Slovenská sporiteľňa a.s."),
                 QStringLiteral("Preplatok 2026 byt 1/4")},
                {kBalaz, QStringLiteral("0"), QStringLiteral("2944556677"), QStringLiteral("1100 - Tatra banka a.s."),
                 QStringLiteral("Preplatok 2026 byt 2/3")}};
    e.bankaKlient = QStringLiteral("12345678");
    e.bankaHeslo = QStringLiteral("heslo");
    return e;
}

} // namespace road
