#pragma once
// What the constants picker puts into a prescription item: the basis code of
// the key chosen (with its count or lift condition), the count shown for the
// selected owner, and the texts of its tree of constants.
#include "common/text/numberinput.h"

#include <QString>
#include <QStringList>

class Najomnik;
class TYpx;
struct Konstanta;
struct PredpisPricing;

namespace constpicker {

// The keys in the order the picker offers them; index 0 is "byt".
const QStringList& keys();
enum Key { kByt = 0, kRadiator, kUP, kCP, kOS, kVodomer, kVP, kVPL, kNPL };

// The basis code: the count for "byt" (also when no key is chosen, -1),
// otherwise minus the key's position; "UP" and "CP" take 1000 more off with
// the lift condition "Áno", 2000 with "Nie".
int kluc(int key, int count, bool vytah, bool ano, bool nie);

// The count shown once the key is chosen for the owner (none: `current`):
// the heated rooms, 1 for an area, the persons by the month of `platiOd`,
// 2 water meters; the other keys keep `current`.
int countFor(int key, const Najomnik* owner, double platiOd, const PredpisPricing& pricing, int current);
// The count typed for "byt": whole, 1 to 99.
numinput::Limits countLimits();
// Only "byt" lets the count be typed.
bool countEditable(int key);
// The lift condition belongs to "byt" (where it changes nothing) and, with
// an owner selected, to the areas.
bool liftEnabled(int key, bool ownerSelected);

// "name (0,00 €)" of a constant in the tree.
QString constantText(const Konstanta& konstanta, const TYpx& ypx);

} // namespace constpicker
