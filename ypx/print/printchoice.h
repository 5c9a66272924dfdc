#pragma once
// What the print dialog "Možnosti tlače" hands to the dispatch: the chosen
// print-out, its scope and date, and the raw state of every option, read
// into the print-outs' option records by the dispatch alone.
#include <QDate>
#include <QString>

namespace printsetup {

// The print-outs in the order of the dialog's list; the index is the
// print-out's number.
enum Printout : int {
    kNone = -1,
    kPredpisZaloh = 0,
    kVyuctovanie = 1,
    kVyuctovanieVody = 2,
    kPlatby = 3,
    kSumarPredpisov = 4,
    kSumarVyuctovani = 5,
    kSumarVyuctovaniVody = 6,
    kSumarPlatieb = 7,
    kPrehladPredpisov = 8,
    kPrehladVyuctovani = 9,
    kPrehladPlatieb = 10,
    kZoznamVlastnikov = 11,
    kPrintoutCount = 12,
};

struct TPrintChoice {
    int printout = kNone;
    bool allOwners = false;   // scope "Všetky" (else "Označený") of print-outs 0-3
    int selectedOwner = -1;   // index in the owners list; -1 none selected
    QString dateText;         // the entry of the date list as listed
    QDate from;               // the period "od" - "do"
    QDate to;

    // Options as the dialog's boxes and edits hold them.
    bool byEntrance = false;       // "Rozdeliť zoznam podľa vchodov"
    bool rowLines = false;         // "Oddeliť každý riadok čiarou"
    QString rowHeightText;         // "Výška riadku [mm]"
    QString lastColumnTitle;       // "Nadpis posledného stĺpca sumáru"
    bool lateFees = true;          // "Tlačiť poplatky z omeškania"
    bool lateFeesTotalOnly = false;// "Len celková suma popl. z omeškania"
    bool accountSummary = true;    // "Tlač sumár pohybov účtu"
    bool waterReadings = true;     // "Tlač pre spotrebu vody počiatočný a konečný stav"
    bool flatConsumption = true;   // "Tlačiť spotrebu bytov"
    bool houseConsumption = true;  // "Tlačiť celkovú spotrebu domu"
    bool onlyArrears = false;      // "Len s nedoplatkom"
    QString thresholdText;         // "Nedoplatok od: "
    bool billingArrears = false;   // "Nedoplatok min. vyúčtovania"
    bool listLateFees = true;      // "Poplatky z omeškania"
};

} // namespace printsetup
