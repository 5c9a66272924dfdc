#pragma once
// The association record: names, addresses, codes, the data year, print
// titles, currency, billing groups, payment-symbol masks and the address book.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TShortStringList;

// One entry of the association's address book.
struct TAdresa {
    int32_t id = 0;
    // The use for which the entry is the default address; 2 means both uses.
    int32_t typ = -1;
    QString ulica;
    QString mesto;
    int32_t psc = 0;
    QString ine;
};

class TYpx {
public:
    TYpx();

    // "€" for the euro, "Sk" for anything else.
    QString getMenaText() const;

    void AddFS(int32_t id);
    void ClearFS();

    void AddAdresa(const TAdresa& adresa);
    void ClearAdresy();
    // Removes the entry and returns its id; -1 and no change for a bad index.
    int32_t DelAdresa(int32_t index);
    // One more than the highest id that is -1 or more; 0 for an empty book.
    int32_t getNewAdresaID() const;
    int32_t getAdresaIndex(int32_t id) const;
    // Index of the first entry whose use is exactly `typ` (an entry for both
    // uses does not count here); -1 when none.
    int32_t getDefAdresaIndex(int32_t typ) const;
    bool isDefAdresa(int32_t typ) const;

    QString nazovProgramu;
    QString nazov;
    QString nazovPlny;
    int32_t adresaId = 0;
    QString ulica;
    int32_t psc = 0;
    QString mesto;
    QString ulica2;
    QString mesto2;
    int32_t psc2 = 0;
    QString ico;
    QString dic;
    bool poplatky = true;
    uint8_t zhodneAdresy = 1;
    int32_t kod = 0;
    float plochaCP = 0;
    float plochaUP = 0;
    int32_t rok = 0;
    std::array<QString, 9> nadpisy;
    int32_t ostatnePolozky = 0;
    QString textPenale;
    QString textSV;
    QString textTV;
    bool tlacCisla = true;
    bool tlacSkupinu = true;
    int32_t textList = 0;
    int32_t podrobnyRozpis = 0;
    int32_t pocetCasti = 4;
    std::array<int32_t, 4> poradieCasti{0, 1, 2, 3};
    bool zakon630 = true;
    int32_t zakladnaZlozka = 10;
    bool korekciaTUV = true;
    int32_t priradenie = 0;
    // Created by every read of a data file; copies of the record share it.
    std::shared_ptr<TShortStringList> masky;
    int32_t maska = 0;
    int32_t fsSposob = 0;
    std::vector<int32_t> fs;
    int32_t pocetFs = 0;
    double kurz = 31.25;
    int32_t hlavnaMena = 0;
    int32_t druhaMena = 1;
    bool dualne = false;
    int32_t podielMJ = 0;
    bool platbyCezDennik = false;
    std::vector<TAdresa> adresy;
    int32_t pocetAdries = 0;
};

// The association's name as its settings show it and the print-outs'
// addresses print it: the full name, the short one where the full one is
// empty (a file never saved from the settings).
QString associationName(const TYpx& ypx);
