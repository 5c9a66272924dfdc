/*
 * Translates the bank's numeric codes to Slovak texts and, for order states and transaction types,
 * back again. Each public function hands its own constant table to textOf or codeOf, which scan
 * from the top and stop at the first match. No state is kept, so a new code needs only a new row
 * in its place.
 */
#include "vortel/codelists.h"

#include <span>

namespace vortel {

namespace {

// One table row. A plain pointer to a literal lets the tables be constexpr; the QString is made in
// the look-ups.
struct CodeText {
    int code;
    const char* text;  // UTF-8
};

// In ascending code order: the reverse look-ups take the first match.
constexpr CodeText kTurnoverKinds[] = {
    {0, "Ostatné"}, {1, "Poplatky"}, {2, "Kartové operácie"}, {3, "Príkazy cez Telebanking"}, {4, "ZPS"},
};

constexpr CodeText kProcessTypes[] = {
    {101, "Okamžitý, neodvolateľný bez opakovania"},
    {102, "Okamžitý, neodvolateľný s opakovaním"},
    {103, "Okamžitý, odvolateľný bez opakovania"},
    {104, "Okamžitý, odvolateľný s opakovaním"},
    {105, "Budúci bez opakovania"},
    {106, "Budúci s opakovaním"},
    {107, "Dnes alebo nikdy, neodvolateľný"},
    {108, "Dnes alebo nikdy, odvolateľný"},
};

// States 102 and 108 share one text, so OrderStateCode(OrderStateText(108)) gives 102. Keep the
// code itself where the two must be told apart.
constexpr CodeText kOrderStates[] = {
    {101, "Formálne skontrolovaný (zadaný)"},
    {102, "Zrušený na základe požiadavky klienta"},
    {103, "Odvolaný na základe požiadavky klienta"},
    {104, "Zrealizovaný"},
    {105, "Nezrealizovaný"},
    {106, "Zaradený do čakajúcich transakcií"},
    {107, "Spracovávaný"},
    {108, "Zrušený na základe požiadavky klienta"},
    {109, "Prikaz na uhradu definitivne ukončený"},
    {110, "Pripravovaný"},
    {111, "Príkaz na úhradu zrušený automaticky"},
    {112, "Čakajúci na potvrdenie z ET"},
    {113, "Čakajúci na potvrdenie z OR"},
    {114, "Rezervovaný"},
    {115, "Čakajúci na podpis"},
};

// The codes have gaps (107 to 109, 120), so a row's position can't stand for its code.
constexpr CodeText kTransactionTypes[] = {
    {101, "Príkaz na úhradu"},
    {102, "E platba"},
    {103, "SimTK platba"},
    {104, "Aktivácia kuriér - voľby disponenta"},
    {105, "Deaktivácia kuriér - voľby disponenta"},
    {106, "Preposlanie e- mail výpisu"},
    {110, "Založenie trvalého príkazu"},
    {111, "Zmena trvalého príkazu"},
    {112, "Zrušenie trvalého príkazu"},
    {113, "Založenie súhlasu s inkasom"},
    {114, "Zmena súhlasu s inkasom"},
    {115, "Zrušenie súhlasu s inkasom"},
    {116, "Založenie TV"},
    {117, "Prívklad na TV"},
    {118, "Výber z TV"},
    {119, "Zrušenie TV"},
    {121, "Aktivácia služby SMS Banking"},
    {122, "Deaktivácia služby SMS Banking"},
    {123, "Aktivácia služby SMS notifikácií"},
    {124, "Deaktivácia služby SMS notifikácií"},
    {125, "Zmena názvu účtu v elektronickom bankovníctve"},
    {126, "Zrušenie služby mailbanking"},
    {127, "Zmena názvu účtu v EB pre telefón- SMS"},
    {128, "Založenie výpisu"},
    {129, "Zmena výpisu"},
    {130, "Zrušenie výpisu"},
    {131, "Zmena e-mailovej adresy nad účtom"},
    {132, "ET Dobi EASY"},
    {133, "ET Faktúra"},
    {134, "ET Úhrada"},
    {135, "OR Dobi Prima"},
    {136, "Zmena modulu"},
    {137, "Zmena limitov karty"},
    {138, "Zrýchlený príkaz na úhradu TPS"},
    {139, "Zmena prevydania karty"},
    {140, "Príkaz na úhradu ZPS"},
    {141, "Zrýchlený príkaz na úhradu ZPS"},
};

// A code the table lacks gives an empty text, not an error; the caller decides what to show for
// it.
QString textOf(std::span<const CodeText> table, int code)
{
    for (const CodeText& entry : table)
        if (entry.code == code)
            return QString::fromUtf8(entry.text);
    return {};
}

// -1 can mark a miss because no table holds a negative code. The whole text is compared, so
// rewording a row also changes what the reverse look-up accepts.
int codeOf(std::span<const CodeText> table, const QString& text)
{
    for (const CodeText& entry : table)
        if (QString::fromUtf8(entry.text) == text)
            return entry.code;
    return -1;
}

} // namespace

QString TurnoverKindText(const QString& code)
{
    bool ok = false;
    const int value = code.toInt(&ok); // outside the reader: a code in the bank's reply
    // Text that is no number becomes -1, which no row has, so "abc" ends as an empty text. Without
    // the check, the 0 that toInt gives on failure would read as "Ostatné".
    return textOf(kTurnoverKinds, ok ? value : -1);
}

QString ProcessTypeText(int code) { return textOf(kProcessTypes, code); }
QString OrderStateText(int code) { return textOf(kOrderStates, code); }
int OrderStateCode(const QString& text) { return codeOf(kOrderStates, text); }
QString TransactionTypeText(int code) { return textOf(kTransactionTypes, code); }
int TransactionTypeCode(const QString& text) { return codeOf(kTransactionTypes, text); }

} // namespace vortel
