#pragma once
// The journal as the program opens it ("Peňažný denník"): the library keeps
// what the program hands it and shows the journal window modally.
#include "kasor/journalcontext.h"

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace kasor {

// Makes the journal window for the owner. The window reads the journal file
// when it is shown and writes it when it closes.
using JournalWindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;
void setJournalWindowFactory(JournalWindowFactory factory);

// Starts the call afresh (no journal, empty opening balances), keeps the
// callbacks, makes the window and, unless the owner index is -1, takes over
// the bundle, the association record, the settings, the file name and the
// bars and shows the window modally. With no window factory nothing is
// shown. When the call ends the library keeps nothing the program lent it
// (bundle, settings, bars, callbacks): they are the caller's, some of them
// locals of its command. The program reads back only what the journal changed through the
// bundle's lists and its journal flag; the flag stays raised only when the
// owners' accounts differ from what they were when the window opened.
void ShowDennik(QWidget* owner, int ownerIndex, const QString& fileName, QStatusBar* status,
                QProgressBar* progress, const TDataFile& bundle, const TYpx& ypx, TProgSetup& setup,
                GetObratListFn turnovers, AktualStavUctuFn accounts);

} // namespace kasor
