#pragma once
// Everything the association settings dialog shows, as its pages hold it:
// texts as typed, list positions, ticks, the address book's working copy.
// Loading reads the association without changing it; the apply step parses
// these values back into the association (setupapply.h).
#include "ypx/setup/penaltyrules.h"

#include "common/model/pltext.h"
#include "common/model/typx.h"
#include "common/text/numberinput.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class YpxModel;
struct TProgSetup;

struct TYpxSetupValues {
    // "Základné nastavenia"
    bool poplatky = true;
    bool autoAktual = true;      // shown only
    QString menoYpx;
    bool zhodneAdresy = true;
    int32_t adresaId = -1;       // the chosen entry of the address book
    QString kod;
    int rok = 0;
    QString plochaCP;
    QString plochaUP;
    QString ico;
    QString dic;
    int podielMJ = 0;
    // "Výstupné zostavy"
    std::array<QString, 3> nadpisy{};
    int podrobnyRozpis = 0;
    int ostatnePolozky = 0;
    // "Texty": print titles 4 to 9 (index 3 to 8), and the rest of the page
    std::array<QString, 6> castiNadpisy{};
    QString textPenale;
    QString textSV;
    QString textTV;
    bool tlacCisla = true;
    bool tlacSkupinu = true;
    int textList = 0;
    // "Platby" and "Vyúčtovanie": the eleven payment texts
    TPlText platby;
    bool platbyCezDennik = false;
    bool zakon630 = true;
    QString zakladnaZlozka;
    bool korekciaTUV = true;
    std::array<int32_t, 4> poradieCasti{0, 1, 2, 3};
    // "Import"
    int priradenie = 0;
    QStringList masky;
    int maska = 0;
    QString dbMeno;
    QString dbHeslo;
    // "Poplatky z omeškania"
    penaltyrules::Page penale;
    // "Fakturačné skupiny"
    int fsSposob = 0;
    QStringList fsRiadky;
    // Groups deleted on the page and the group their items move to.
    std::vector<std::pair<int32_t, int32_t>> fsNahrady;
    // "SKK/EUR"
    bool dualne = false;
    int hlavnaMena = 0;
    int druhaMena = 1;
    QString kurz;
    bool konverzia = false;
    // "Adresár": the working copy
    std::vector<TAdresa> adresy;
};

// The pages as the association, the texts and the settings hold them; the
// floor areas are those of the flats on `today`, a data year of -1 shows
// today's year. Nothing is changed.
TYpxSetupValues loadSetupValues(const YpxModel& model, const TProgSetup& setup, int currentYear);

// "07" for 7, "12" for 12: the association code as its two-digit field shows it.
QString associationCodeText(int32_t kod);
// The share of heat for hot water that is consumption: 100 less the base
// share, "00" and "%".
QString spotrebnaZlozkaText(int zakladnaZlozka);

namespace setupvalues {

// What the typed fields of "Základné nastavenia" hold: the data year as
// every year of the data is typed.
inline constexpr numinput::Limits kYearLimits = numinput::dataYear();
// The floor areas in square metres with two decimals, as they are shown; an
// empty field is 0.
inline constexpr numinput::Limits kAreaLimits = [] {
    numinput::Limits limits;
    limits.decimals = 2;
    limits.integerDigits = 7;
    limits.empty = 0.0;
    return limits;
}();
// The base share of heat for hot water, whole per cent.
inline constexpr numinput::Limits kBaseShareLimits = [] {
    numinput::Limits limits;
    limits.decimals = 0;
    limits.integerDigits = 3;
    limits.maximum = 100.0;
    return limits;
}();
// SKK for one euro, with the four decimals the field shows.
inline constexpr numinput::Limits kRateLimits = [] {
    numinput::Limits limits;
    limits.decimals = 4;
    limits.integerDigits = 5;
    limits.aboveZero = true;
    return limits;
}();
// A penalty rule's per cent or amount a day, up to six decimals as shown; an
// empty value is 0.
inline constexpr numinput::Limits kRuleValueLimits = [] {
    numinput::Limits limits;
    limits.decimals = 6;
    limits.integerDigits = 7;
    limits.empty = 0.0;
    return limits;
}();
// A Slovak IČO has eight digits.
inline constexpr int kIcoDigits = 8;

// The question before a data year is applied that lies more than a year
// from the file's own: a typing error ("2062" for "2026") moves every
// period the main window shows. Empty when no question is needed.
QString distantYearQuestion(int fileYear, int newYear);

} // namespace setupvalues
