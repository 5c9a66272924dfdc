#pragma once
// What the entry dialog computes without a window: the owners of a flat and
// their lines, an owner's prescriptions, the split of a paid amount over the
// income columns by the prescription's monthly shares, and the remainder
// that is still to be split. The split table is kept as its cell texts,
// since the user may type into its amounts.
#include "common/model/modellists.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class Najomnik;
class Predpis;
class TDefHlavickaDennik;

namespace entrysplit {

// One row of the split table.
struct SplitRow {
    QString nazov;   // the journal column
    QString fs;      // billing group
    QString suma;    // the part of the amount (typed or split)
    QString predpis; // the prescription's share
    QString znak;    // "3x" full shares, "0!" the last share only partly
};

// "03-000123-001 Surname": the owner as the owner box lists him.
QString ownerLine(int32_t kodYpx, const Najomnik& owner);
// The first owner whose line equals the text; -1 when none.
int ownerOfLine(const QString& line, int32_t kodYpx, const NajomnikList& owners);

// The list indexes of the owner's prescriptions, by their valid-from days
// (those of one day in list order).
std::vector<int> ownerPrescriptions(uint32_t najID, uint32_t najIDpor, const PredpisList& predpisy);
// "dd.MM.yyyy - 0.00 €": a prescription as the prescription box lists it.
QString prescriptionLine(const Predpis& predpis, const QString& mena);
// Position (in `indexes`) of the last prescription valid from a day not
// after `datum`; -1 when none.
int prescriptionOnDate(const std::vector<int>& indexes, const PredpisList& predpisy, double datum);

// The split of `amount` over the rows by the prescription: row r stands for
// the income column r and takes the share (basis times amount) of the first
// item of that name, pass after pass (at most 1000), until nothing is left.
// With `keepTyped` the typed amounts are only counted. Rows are left alone
// unless there is one for every income column of the definition.
struct SplitOutcome {
    double zostatok = 0.0; // what is left unassigned
};
SplitOutcome splitByPrescription(std::vector<SplitRow>& rows, const TDefHlavickaDennik& def, const Predpis& predpis,
                                 double amount, bool keepTyped);

// The remainder "Zostáva rozúčtovať": the amount less the sum of the row
// amounts (an empty amount cell becomes "0", a cell that is no number counts
// 0). `amountValid` is false when the amount text is empty or no number.
struct Remainder {
    double zostatok = 0.0; // before rounding, as the label shows it
    qint64 centy = 0;      // rounded to whole cents
    bool amountValid = false;
    bool balanced() const { return amountValid && centy == 0; }
};
Remainder remainder(std::vector<SplitRow>& rows, const QString& amountText);
// The same for an amount already read by its field (nullopt: the field holds
// no amount it takes).
Remainder remainder(std::vector<SplitRow>& rows, std::optional<double> amount);

// The text that the amount column shows: "##0.00", 0 for a cell that is no number.
QString amountCell(const QString& cell);
// A part's amount as the table holds it (0 for a cell that is no number).
double partValue(const QString& cell);
// A billing group written by the program (an item's or the association's):
// 1 when there is none.
int32_t billingGroup(const QString& text);

} // namespace entrysplit
