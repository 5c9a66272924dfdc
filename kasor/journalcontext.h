#pragma once
// The one journal kasor holds at a time, and what the library keeps of the
// program's call that opened it: the journal's definition, entries and
// opening balances; copies of the data bundle and of the association
// record; the data file's name; the caller's settings, bars and bank
// callbacks. Each call of the library (the journal window, the services)
// starts it afresh with `startCall`, so a data file without a journal never
// shows or writes another journal's accounts or balances.
#include "kasor/journalrecords.h"
#include "kasor/postingrecord.h"

#include "common/model/datafile.h"
#include "common/model/typx.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>

class QProgressBar;
class QStatusBar;
struct TGetObratySetup;
struct TImpPlatba;
struct TProgSetup;

namespace kasor {

// The banking library's functions, handed in by the program.
using GetObratListFn = QList<TImpPlatba> (*)(TProgSetup* setup, TGetObratySetup* filter, int account,
                                             QProgressBar* progress, int* status);
using AktualStavUctuFn = QString (*)(TProgSetup* setup, const std::atomic<bool>* cancel);

// How the last read of a journal file ended.
enum class JournalState {
    // Nothing read since the call started.
    None,
    Read,
    // The data file has no journal file yet: a new one may be written.
    Missing,
    // The file exists but could not be read (locked, refused version,
    // damaged): it is never written over.
    Unreadable,
    // The data file's name gives no journal path.
    NoPath,
};

struct TJournalContext {
    // The journal: made by the window or the service that reads it.
    std::unique_ptr<TDefHlavickaDennik> DefDennik;
    std::unique_ptr<TDennikList> DennikList;
    TPocZostatky PocZostatky;

    // The program's bundle and association record as the journal window
    // was opened with them; the lists they point to stay the program's.
    TDataFile DennikDataFile;
    TYpx DennikYpx;
    // The data file whose journal is in memory.
    QString DennikSubor;
    TProgSetup* DennikProgSetup = nullptr;
    GetObratListFn fnGetObratList = nullptr;
    AktualStavUctuFn fnAktualStavUctu = nullptr;

    // Where the journal file's reading and writing show their progress:
    // the caller's bars and the journal window's own (none when absent).
    QPointer<QStatusBar> SuborStatusBar;
    QPointer<QProgressBar> SuborProgressBar;
    QPointer<QStatusBar> OknoStatusBar;
    QPointer<QProgressBar> OknoProgressBar;

    // What the journal changed on owners' accounts in this call since its
    // file was last written: added to the record of what the data file
    // lacks before the journal's file is written (postingrecord.h), and
    // taken back off the accounts when the journal's changes are given up.
    // The first `zapisyVZazname` of them are in the record already.
    std::vector<TJournalPosting> zapisy;
    std::size_t zapisyVZazname = 0;

    JournalState stav = JournalState::None;
    // The journal file the last read refused; writing to it is refused.
    QString necitanySubor;

    // Starts a call: no definition and no entry list, no bars,
    // empty opening balances (clearing item included), nothing refused,
    // no posting to record.
    void startCall();
    // A new definition with the money section and an empty entry list, as
    // a journal without a file starts.
    void newJournal();
    // Releases the definition and the entries.
    void releaseJournal();
    // Drops what the caller lent for its call: the bundle (its lists and
    // its journal flag), the settings, the bars and the bank callbacks.
    void forgetCaller();
};

TJournalContext& context();

} // namespace kasor
