#pragma once
// What the billing wizard was opened for, as the billing options leave it:
// a new billing, or the edit of the billings of one date; and the billing key
// and house date that follow from it.
#include <QString>

struct TSprievodcaRezim {
    // 1 "Vytvoriť nové vyúčtovania", 4 "Editovať vybraté vyúčtovania".
    int operacia = 1;
    // The selected entry of the options' date list: "d.M.yyyy" or "Rok N".
    QString datumText;

    bool novy() const { return operacia == 1; }
    bool editacia() const { return operacia == 4; }
};

// The key by which the billings of this run are found: today for a new
// billing; -N for an entry "Rok N" (minus the current year when N is no
// number); otherwise the entry's date (-1.0 when it is no date).
double convDate(const TSprievodcaRezim& rezim);

// The date whose billings the person-months page totals: -1.0 (billings
// under preparation) for a new billing; in an edit the entry's date, or
// -1.0 when the entry is no date ("Rok N").
double houseDate(const TSprievodcaRezim& rezim);
