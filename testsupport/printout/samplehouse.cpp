/*
 * Builds sample data from constants, with the number of rounds as the only input. One function
 * fills a record with its single address and heading texts; the other turns a constant table into
 * groups of items. Neither keeps changing state between calls.
 */
#include "testsupport/printout/samplehouse.h"

namespace samplehouse {

TYpx association()
{
    TYpx y;
    y.nazov = QStringLiteral("SVB Pod Hájom");
    y.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom");
    y.ulica = QStringLiteral("Hájová 12");
    y.mesto = QStringLiteral("Žilina");
    y.psc = 1001;
    y.adresaId = 0;
    TAdresa own;
    own.id = 0;
    own.typ = 2;
    own.ulica = y.ulica;
    own.mesto = y.mesto;
    own.psc = y.psc;
    y.adresy.push_back(own);
    // Counts the one entry just pushed into adresy, whose street, town and postcode are copied
    // from the record so that both agree.
    y.pocetAdries = 1;
    y.plochaCP = 1432.5f;
    y.plochaUP = 1288.25f;
    y.rok = 2024;
    y.hlavnaMena = 1;
    y.nadpisy = {QStringLiteral("Predpis záloh a poplatkov"), QStringLiteral("Vyúčtovanie"),
                 QStringLiteral("skutočných nákladov za služby spojené s bývaním"), QStringLiteral("Zálohové platby"),
                 QStringLiteral("Platby do fondu opráv"), QStringLiteral("Ostatné platby"),
                 QStringLiteral("Mimoriadne náklady"),
                 QStringLiteral("Náklady spojené so správou a činnosťou spoločenstva"),
                 QStringLiteral("Ostatné náklady")};
    return y;
}

TPredpis advanceSummary(int rounds)
{
    struct Item {
        const char* name;
        int typ;
        int mj;
        double suma;
        double naklady;
    };
    // Rows with typ 100 have mj -1 and carry their amount in naklady; the others carry it in suma.
    // The last row is zero in both.
    static const Item kItems[] = {
        {"Teplo na vykurovanie", 5, 3, 18240.50, 0},
        {"Teplo na ohrev TÚV", 8, 1, 6120.00, 0},
        {"Studená voda", 3, 4, 4310.40, 0},
        {"Teplá úžitková voda", 4, 4, 3920.75, 0},
        {"Výťah", 2, 6, 1460.00, 0},
        {"Elektrina spoločných priestorov", 2, 5, 984.20, 0},
        {"Upratovanie", 2, 8, 1716.00, 0},
        {"Odvoz odpadu", 2, 12, 640.00, 0},
        {"Fond opráv", 6, 3, 21480.00, 0},
        {"Správa domu", 7, 5, 5040.00, 0},
        {"Poistenie domu", 1, 5, 1320.60, 0},
        {"Výmena vchodových dverí", 100, -1, 0.0, 3400.00},
        {"Nevyčerpaná rezerva", 100, -1, 0.0, 0.0},
    };
    TPredpis summary;
    // Two rounds give the groups Skupina 1 and Skupina 2 with 13 items each; zero or fewer give no
    // group.
    for (int r = 0; r < rounds; ++r) {
        Group group;
        group.nazov = QStringLiteral("Skupina %1").arg(r + 1);
        summary.AddGroup(group);
        for (const Item& i : kItems) {
            PolozkaPredpisu item;
            item.nazov = QString::fromUtf8(i.name);
            item.typ = i.typ;
            item.mj = i.mj;
            item.suma = i.suma;
            item.naklady = i.naklady;
            // Relies on AddGroup having appended to skupiny: the last index is then this round's
            // group.
            summary.AddPolozka(int(summary.skupiny.size()) - 1, item);
        }
    }
    return summary;
}

} // namespace samplehouse
