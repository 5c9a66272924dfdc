#pragma once
// The journal's services for the program, run on the library's journal
// (kasor::context()): each reads the journal file of a data file, does its
// work, writes a file where it says so, and releases the journal again.
// Each returns a kasorresult code; a journal that could not be read is
// never written over.
#include <QString>

class QProgressBar;
class QStatusBar;
class TPredpis;
class TYpx;

namespace kasor {

// The journal's expense totals into the items of the work object (house
// costs for the annual billing). Nothing is written.
int getNaklady(const QString& dataFile, QStatusBar* status, QProgressBar* progress, TPredpis& costs);
// Converts the data file's journal by the association's rate into its
// currency (`ypx` already has the new one) and writes it back. A data file
// without a journal gets none.
int prepocKonverzMena(const QString& dataFile, const TYpx& ypx);
// Writes the new data file's journal: the same columns and groups, no
// entries, the current journal's closing balances as its opening balances.
// Without a current journal nothing is written.
int exportForNewYear(const QString& currentFile, const QString& newFile, QProgressBar* progress);

} // namespace kasor
