#pragma once
// What the owner card shows for one owner, worked out without a window: the
// tenure line and word, the ID, the areas, the late-payment sum, and the side
// bar's months, prescriptions and period.
#include <QString>
#include <array>
#include <cstdint>

class Najomnik;
class Platba;
class TYpx;

enum class Tenure { Living, NotYet, Left };

// Living: moved in on or before today and not moved out by today.
Tenure tenureOf(const Najomnik& owner, double today);
// The card's tenure line, e.g. "Ján Novák používa byt od 1.3.2016".
QString tenureLine(const Najomnik& owner, Tenure tenure);
// Windows colour of the tenure line: dark green, black, red.
int tenureLineColour(Tenure tenure);
// The owner list's tenure word and its colour.
QString tenureWord(Tenure tenure);
int tenureWordColour(Tenure tenure);

// "07-000123-001": association code, owner key and its second part.
QString ownerIdText(int kod, const Najomnik& owner);

// An amount with the "0.00 " pattern and the currency; with dual currency the
// other currency follows on a second line (CR LF).
QString dualAmountText(double amount, const TYpx& ypx);

// A month range chosen in two boxes (indexes 0-11, -1 none): none becomes
// January and December, and an end before the start becomes the month after
// the start (the start itself in December).
struct MonthRange {
    int from = 0;
    int to = 11;
};
MonthRange normalizedRange(int fromSelection, int toSelection);

// The months of the range the owner lived in the flat during the data year.
MonthRange usedMonths(const Najomnik& owner, int rok, MonthRange range);

// "Obdobie výpočtu 03 - 12/2016".
QString usedPeriodText(MonthRange used, int rok);

// The side bar's yearly prescription overview.
struct SideBarRows {
    std::array<QString, 12> validFrom;  // "dd.MM.yyyy", or "-"
    std::array<QString, 12> amount;     // shortest decimal text, "0" outside the months used
    QString sum;                        // "0.00;;0" and the currency
    QString usedPeriod;
};
SideBarRows sideBarRows(const Platba& account, MonthRange used, const TYpx& ypx);

// The month (1-12) of a date, for the payment dialog and the payment import.
uint16_t dateDecode(double dt);

// "Áno" or "Nie".
QString yesNo(int flag);
