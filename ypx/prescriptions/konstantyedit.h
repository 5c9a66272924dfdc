#pragma once
// The table of constants edited as a working copy: the grid of one group's
// constants taken over into it, the deletes that a linked prescription
// forbids, and the copy put in place of the table, which reprices every
// linked prescription item and every owner's monthly prescribed amounts.
#include "common/model/modellists.h"
#include "common/text/numberinput.h"

#include <QString>
#include <optional>
#include <vector>

class TKonstanty;
class YpxModel;

namespace konstantyedit {

struct Row {
    QString nazov;
    QString hodnota;
};

// A value as typed, read by the program's number reader (a decimal comma
// or point, whatever the desktop's locale); an empty cell is 0. "1.000" is
// a thousand to a Slovak reader and 1 to the reader, so it does not read,
// unless it is the grid's own text of the value.
std::optional<double> readValue(const QString& text);
// What a "Hodnota" cell takes: a value of any precision and either sign,
// empty for 0.
numinput::Limits valueLimits();
// Why a value that does not read was refused, where the text is a number
// that cannot be taken as it stands ("1.000"); empty for letters and for a
// value that reads.
QString refusedReason(const QString& text);
// A value as the grid shows it for editing.
QString valueText(double value);

struct TakeOverResult {
    // Rows whose value is no number (row index, from 0); nothing of their
    // value was taken.
    std::vector<int> badRows;
    // refusedReason of each bad row's value, in the same order.
    std::vector<QString> badReasons;
    int added = 0;
};

// Takes every row of the grid over into the group: a row of an existing
// constant gives it its name and, when it reads, its value; each row past
// them is a new constant with a new id, in order up to the first whose value
// does not read (it and the rows after it stay new rows).
TakeOverResult takeOver(TKonstanty& table, int group, const std::vector<Row>& rows);

// The first stored prescription with an item linked to the constant, or to
// any constant of the group; -1 when none.
int constantUse(const TKonstanty& table, int group, int index, const PredpisList& predpisy);
int groupUse(const TKonstanty& table, int group, const PredpisList& predpisy);

// "Označená konštanta je použitá [...]" naming the prescription.
QString constantUsedMessage(const Predpis& predpis);
// "Skupina konštánt s názvom "..." už existuje. ..." for adding or renaming.
QString groupExistsMessage(const QString& name, bool renaming);

bool groupNameExists(const TKonstanty& table, const QString& name);

// Puts the copy in place of the model's table, gives the linked items their
// new amounts and computes every owner's monthly prescribed amounts again.
void apply(YpxModel& model, const TKonstanty& table);

// The two tables hold the same groups and constants (names, ids, values):
// nothing of a working copy is left to apply.
bool sameTable(const TKonstanty& a, const TKonstanty& b);

} // namespace konstantyedit
