#pragma once
// The billing records of a new billing: one per owner, built from the
// owner's prescriptions of the period's year, and the house item table of
// the run; and the empty billing of an owner who has none when an existing
// billing is reopened.
#include "common/model/modellists.h"
#include "common/model/typx.h"

#include <QString>
#include <QStringList>
#include <vector>

class TPredpis;

struct TNoveVyuctVstup {
    const NajomnikList* najomnici = nullptr;
    const PredpisList* predpisy = nullptr;
    TYpx ypx;
    // The billing period of the wizard's first page.
    double datumOd = -1.0;
    double datumDo = -1.0;
    // The row selected in the main window's owner list; -1 none.
    int vybratyVlastnik = -1;
};

// What the wizard's pages show after the records are made.
struct TNoveVyuctVysledok {
    // One row per owner, in list order, for the owner grids.
    struct Riadok {
        QString byt;          // the flat number
        QString menoOsm;      // surname, a blank and first name (person-months grid)
        QString priezvisko;   // surname (consumption grids)
    };
    std::vector<Riadok> riadky;
    // No owners: no billing was made and "Použiť" reads so and is disabled.
    bool bezVlastnikov = true;
    // The person-months of the house's billings under preparation.
    int osmDom = 0;
    // The billing-type choices: "Všetky vyúčtovania" and "Len pre: " with
    // the selected owner's surname; none without a selection.
    QStringList typyVyuctovania;
    // The billing groups of the house item table, in order.
    QStringList skupiny;
    // The names of the items whose per-flat consumption is entered (types
    // SV, TUV, UK, and Z per "byt,Vh"), in the table's order; the wizard adds
    // those its list lacks, compared regardless of letter case.
    QStringList polozkySpotreby;
};

// Appends a billing under preparation (date -1.0) for every owner and builds
// the house item table, each item covering `months` months.
TNoveVyuctVysledok newVyuct(TPredpis& house, PredpisList* billings, int months, const TNoveVyuctVstup& in);

// Gives the target owner a copy of the source owner's billing of the day with
// the flat's own values cleared; nothing without that billing or with a
// negative owner index.
void DoplnPrazdneVyuct(int source, int target, const NajomnikList* owners, PredpisList* billings, int date);
