#pragma once
// Cells that storing refuses: which row and column, and why. Every grid of
// the meter windows validates all its rows before anything is stored and
// names the refused cells in one message.
#include "common/text/numberinput.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct CellProblem {
    int row = -1;
    int column = -1;
    QString reason;  // "„31.02.2008“ nie je dátum", "chýba výrobné číslo"
};

namespace cellproblems {

// A billing group's number as a price grid takes it: whole and not below 0.
inline constexpr numinput::Limits kBillingGroup = numinput::wholeNumber(9);

// Reasons, so that every grid words them alike.
QString notADate(const QString& text);
QString notANumber(const QString& text);
QString missing(const QString& what);

// A cell that must hold a date: its day, or nullopt once the reason (no
// date, or not a date) is added to problems for that row and column.
std::optional<double> requiredDate(const QString& cell, int row, int column, std::vector<CellProblem>& problems);

// A cell that must hold a number of the column's kind (`limits`): its
// value, or nullopt once the reason ("chýba <what>", not a number, a sign
// the column does not take, "1.250" that may group thousands) is added to
// problems. The grid's own text of a value reads as it was written.
std::optional<double> requiredNumber(const QString& cell, const QString& what, const numinput::Limits& limits,
                                     int row, int column, std::vector<CellProblem>& problems);

// A cell that holds a price or a sum of money, read by the fields' number
// reader: "1.000" is a thousand to a Slovak reader, so it is refused with
// how to write it, while the grid's own text of a value ("1.125" on a
// desktop with a decimal point) reads as it was written. The value, or
// nullopt once the reason is added to problems; an empty cell is "chýba
// <what>" for requiredAmount and nullopt with no problem for amount.
std::optional<double> amount(const QString& cell, int row, int column, std::vector<CellProblem>& problems);
std::optional<double> requiredAmount(const QString& cell, const QString& what, int row, int column,
                                     std::vector<CellProblem>& problems);
// The reason alone, empty when the cell reads as an amount.
QString amountProblem(const QString& cell);

// A number cell nobody filled in: nothing, or 0.
bool isBlankNumber(const QString& cell);

// "Studená voda, riadok 3, Dátum zmeny: „31.02.2008“ nie je dátum."
QString line(const QString& grid, const QString& columnTitle, const CellProblem& problem);
// The message that refuses storing: a heading, then the lines (at most
// ten, then how many more).
QString refusal(const QStringList& lines);

} // namespace cellproblems
