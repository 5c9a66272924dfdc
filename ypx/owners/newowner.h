#pragma once
// Adding the owner that the owner wizard holds to the lists: the checks of
// the required fields, the owner record with the rooms and co-owners of the
// working set, his payment account, heat items and water items with the
// starting readings of his meters.
#include <QString>
#include <QStringList>

class TNajomnik;
class TYpx;
class YpxModel;

// A water meter as page 4 of the wizard holds it; no serial, no meter.
struct NewOwnerMeter {
    double datum = -1.0;
    QString cislo;
    QString stav;
};

// The wizard's fields, as typed.
struct NewOwnerInput {
    QString idText;
    QString titul;
    QString meno;
    QString priezvisko;
    QString vs;
    QString inkaso;
    double datumNar = -1.0;
    double prihlasenyOd = 0.0;
    QString vlastnictvo;
    QString vytah;
    QString cisloBytu;
    QString podlazie;
    QString vchod;
    QString pocetOsob;
    QString plochaCP;
    QString plochaUP;
    QString podielVP;
    QString telDomov;
    QString telPraca;
    QString telMobil;
    QString posta;
    QString email;
    QString bankaMeno;
    int bankaIndex = -1;
    QString cisloUctu;
    QString kodBanky;
    int adresaId = -1;
    NewOwnerMeter studena;
    NewOwnerMeter tepla;
};

struct AddedOwner {
    // The new owner's index in the parallel lists; -1 when nothing was added.
    int index = -1;
    // The names of the required fields left empty, in the order checked.
    QStringList missing;
    // The whole-number fields whose text was no number and counts as 0.
    QStringList zeroed;
    // The ID the owner got (eleven digits), unique among the owners.
    QString idText;
};

// The names of the required fields left empty, in the order checked.
QStringList newOwnerMissingFields(const NewOwnerInput& input);

// Adds the owner, or only reports the empty required fields. The working
// set's rooms and co-owners move into the new owner and are emptied.
AddedOwner PridajDoZoznamu(YpxModel& model, const NewOwnerInput& input, TNajomnik& workingSet);

// Gives the association the two payment-symbol masks "vvbb" and "bbvv" when
// it has no list of masks yet.
void ensurePaymentMasks(TYpx& ypx);
