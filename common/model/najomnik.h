#pragma once
// The owner (or tenant) and flat record with its rooms, co-owners and bank
// data. Owners, payment accounts and heat items stand at the same index of
// their three lists; `pozicia` keeps that index.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

template <typename T> class OwningList;

struct Miestnost {
    QString nazov;
    float plocha = 0;
    float korekcia = 0;
    int32_t vyrobneCislo = 0;
};

struct SpoluB {
    QString meno;
    QString priezvisko;
    double datumNar = 0.0;
    QString vztah;
};

struct BankSpojenie {
    QString bankaMeno;
    int32_t bankaIndex = -1;
    QString cisloUctu;
    QString kodBanky;

    // The state the old (520-byte) bank block is read into.
    void initOldBankRec();
};

class Najomnik {
public:
    // The area of the heated rooms (the quantity "m2-vPl").
    double SumaVykurPlochy() const;
    // The area of the non-heated rooms (the quantity "m2-nPl").
    double SumaNevykurPlochy() const;

    // Replace the room and co-owner arrays whole, keeping the counts in step.
    void setNevykur(std::vector<Miestnost> rooms);
    void setVykur(std::vector<Miestnost> rooms);
    void setSpoluB(std::vector<SpoluB> coOwners);

    uint32_t id = 0;
    uint32_t idPor = 0;
    QString titul;
    QString meno;
    QString priezvisko;
    double prihlasenyOd = 0.0;
    double odhlasenyK = 0.0;
    double datumNar = 0.0;
    int32_t cisloBytu = 0;
    uint8_t vlastnictvo = 0;
    uint8_t vytah = 0;
    std::array<int32_t, 12> osoby{};
    int32_t podlazie = 0;
    int32_t vchod = 0;
    float plochaCP = 0;
    float plochaUP = 0;
    float podielVP = 0;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    QString telDomov;
    QString telPraca;
    QString telMobil;
    QString posta;
    QString email;
    BankSpojenie banka;
    int32_t pozicia = -1;
    int32_t pocetNevykur = 0;
    int32_t pocetSpoluB = 0;
    int32_t pocetVykur = 0;
    std::vector<Miestnost> nevykur;
    std::vector<Miestnost> vykur;
    std::vector<SpoluB> spoluB;
    QString inkaso;
    QString vs;
    int32_t adresaId = -1;
};

// The total ownership share of the owners still living in their flats, each
// share taken as it was typed (as a flat's own share is priced), rounded to
// three decimal places.
double getSumaVP(const OwningList<Najomnik>* owners);
