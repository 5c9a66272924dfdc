#pragma once
// What the new-file wizard stores in the association record when it is
// finished: the name, the owners' and the association's addresses, the data
// year and two address-book entries (the association's own address and the
// owners' address, the default for prescriptions and billings).
#include <QString>
#include <cstdint>

class TYpx;

struct NewFileInput {
    QString nazov;
    bool zhodneAdresy = true;
    // The association's address (ignored when the addresses are the same).
    QString ulica;
    QString mesto;
    QString psc;
    // The owners' address.
    QString ulica2;
    QString mesto2;
    QString psc2;
    // The data year, as its field took it (a text that is no year is
    // refused there, never replaced by this year).
    int rok = 0;
};

// The address-book entries one run of the wizard made, so that finishing it
// again (after going back) corrects them instead of adding two more.
struct NewFileAddresses {
    int32_t vlastnaId = -1;
    int32_t vlastniciId = -1;
};

// A postal code typed in its five-digit field: the number when all five
// digits are there, 0 otherwise.
int32_t pscZTextu(const QString& text);
// A postal code shown in its field: five digits with leading zeros.
QString pscText(int32_t psc);

void applyNewFile(TYpx& ypx, const NewFileInput& input, NewFileAddresses& added);
