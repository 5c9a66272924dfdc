#pragma once
// The dates of the print dialog: the entries of its date list and the
// period of whole months in the data year.
#include <QDate>
#include <QStringList>

class YpxModel;

namespace printsetup {

// The entries of the date list of the print-out, each day once ("d.M.yyyy")
// in the order of the records' first occurrence; "Rok NNNN" for a billing
// taken over from the previous year (only "Sumár vyúčtovaní" lists those).
// Scope "Označený" of "Predpis záloh" lists only the selected owner's
// prescriptions up to the day he moved out (none without a selected owner). Empty while there are no
// owners or the print-out has no date list.
QStringList dateEntries(int printout, bool allOwners, int selectedOwner, const YpxModel& model);

// The entry chosen in a date list made anew (-1: none): the one chosen
// before, when the new list holds it; else the only entry; else, for the
// billing print-outs, the latest billing ("Rok NNNN" counting as the end of
// that year).
int chosenEntry(int printout, const QStringList& entries, const QString& chosenBefore);

struct TPeriod {
    QDate from;
    QDate to;
};

// The period set on opening: from 1 January of the data year to today, or
// to 31 December when the data year is not the current one. It never ends
// before it starts: a data year after the current year runs whole.
TPeriod openingPeriod(int dataYear, const QDate& today);

// A start picked by the user becomes the first day of its month in the
// data year; an end the last day of its month. An end before the start
// moves the start to the first day of the end's month.
TPeriod pickFrom(const TPeriod& period, const QDate& picked, int dataYear);
TPeriod pickTo(const TPeriod& period, const QDate& picked, int dataYear);

} // namespace printsetup
