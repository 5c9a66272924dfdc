// Writes the example association of the README by walking the program's own
// windows, the same road the end-to-end test takes: three entrances of an
// apartment house with twelve flats, the owners from the owner wizard, the
// association's settings, the prescription of monthly advances for every
// owner, one change of owner in May, the payments of the year (one by hand,
// the others imported from a bank statement), and the file saved through
// the program's own "Uložiť ako". Usage: make_example FILE.ypx
#include "firstmonth.h"
#include "roaddriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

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

QString sk(const char* text)
{
    return QString::fromUtf8(text);
}

QString amount(double value)
{
    return QLocale().toString(value, 'f', 2);
}

road::OwnerEntry owner(const Flat& f, int index)
{
    road::OwnerEntry o;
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
double monthlyAdvance(const road::OwnerEntry& o)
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

void addPrescription(road::Scenario& s)
{
    s.konstantySkupina = QStringLiteral("Zálohy");
    for (const Advance& a : kAdvances) {
        if (s.predpis.empty() || s.predpis.back().nazov != sk(a.group))
            s.predpis.push_back({sk(a.group), {}});
        road::PrescriptionItem item;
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

road::Scenario podHajom()
{
    road::Scenario s;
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
    road::OwnerEntry next = owner(kNewOwner, int(s.owners.size()));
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
        const road::OwnerEntry& o = s.owners[k];
        const Flat& f = k < std::size(kFlats) ? kFlats[k] : kNewOwner;
        const double advance = monthlyAdvance(o) + f.extra;
        for (int month = 1; month <= f.monthsPaid; ++month) {
            const QDate paid(kYear, month, 10);
            QDate leaves;
            for (const road::OwnerEntry& successor : s.owners)
                if (successor.predchodca == int(k))
                    leaves = successor.prihlasenyOd;
            if (paid < o.prihlasenyOd || (leaves.isValid() && paid >= leaves))
                continue;
            if (k == 0 && month == 1) {
                s.platby.push_back({0, paid, amount(advance)});
                continue;
            }
            road::StatementPayment p;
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
        const road::OwnerEntry& o = s.owners[k];
        if (std::any_of(s.owners.begin(), s.owners.end(),
                        [k](const road::OwnerEntry& other) { return other.predchodca == int(k); }))
            continue;
        s.stavy.push_back({int(k), QString::number(o.studenaStav.toInt() + 14 * o.osoby),
                           QString::number(o.teplaStav.toInt() + 9 * o.osoby)});
    }
    s.prehladOwner = 0;
    return s;
}

// The offscreen platform tells of every window feature it lacks.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, text) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietPlatform);
    // The windows are walked without a display, in the Slovak locale, with
    // the program's settings in a folder of their own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: make_example FILE.ypx\n";
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    road::FirstMonth road(podHajom(), home.path(), QFileInfo(target).fileName());
    try {
        road.run();
    } catch (const road::StepFailed& failed) {
        err << "The example could not be made: " << failed.message() << "\n";
        return 1;
    }
    QFile::remove(target);
    if (!QFile::copy(road.fileName(), target)) {
        err << "The example could not be written to " << target << "\n";
        return 1;
    }
    return 0;
}
