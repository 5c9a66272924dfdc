#pragma once
// The orders of the offline list handed to the bank in a batch that is not
// yet confirmed and certified. They leave the list as the bank takes them
// (so a second send never offers them again) and wait in the batch's record
// (handoverrecord.h) until the batch is finished. Until then the person is
// told where they are; once the batch is lost unconfirmed (a logout ends it
// at the bank) they can go back into the list, by the person's choice only,
// and never while the bank may have carried the batch out unseen (a reply
// lost on its way back).
#include "vortel/offlinelistfile.h"

#include <QString>

namespace vortel {

// Where the open batch stands as far as the program knows.
enum class TBatchOutcome {
    Open,                   // at the bank, not yet confirmed
    AwaitingCertification,  // confirmed, waits for its code
    Unknown,                // a confirmation or certification went out and its reply was lost
};

// "1 príkaz", "3 príkazy", "5 príkazov".
QString orderCount(int count);
// "5 príkazov v sume 180,84 EUR".
QString handedOverCount(const TOfflineList& sent);

// The offline page's note while the batch holds orders of the list.
QString handedOverNote(const TOfflineList& sent, const QString& recordPath, TBatchOutcome outcome);

// Told after a confirmation (`confirmed` false) or a certification of the
// batch that the bank refused: where the orders are and what to do (within
// the 255 characters of a notice).
QString unfinishedBatchText(const TOfflineList& sent, const QString& recordPath, bool confirmed);

// Asked once the unconfirmed batch is lost with the login.
QString returnHandedOverQuestion(const TOfflineList& sent);
// Told instead of that question when the bank may have carried the batch
// out: its reply to the confirmation or the certification was lost. The
// file's whole path ends it, so it is shown uncut.
QString handedOverMayBeDoneText(const TOfflineList& sent, const QString& recordPath);
// Told when the person keeps them out of the list; the file's whole path
// ends it, so it is shown uncut.
QString handedOverLeftText(const TOfflineList& sent, const QString& recordPath);

// Told instead of deleting the whole list while the orders handed over wait
// in the old generation, which the deleted list would replace.
QString listKeptWhileHandedOverText(const TOfflineList& sent);
// Told instead of an import while the open batch holds orders handed over:
// their own record, imported, would put them back for the next send to add
// again.
QString importWaitsWhileHandedOverText(const TOfflineList& sent);

// An earlier run that ended before its batch was finished left `kept`; the
// orders of it still in the list (the run ended between recording an order
// and taking it out of the list) are taken out of it, so that no send offers
// them again unseen.
struct TEarlierHandOver {
    int takenOut = 0;     // orders taken out of the list now
    int stillListed = 0;  // orders that should have been, but the list could not be rewritten
    QString listProblem;  // why, when stillListed
};
TEarlierHandOver takeEarlierHandOverOutOfList(const TOffLineFile& file, const TOfflineList& kept);

// Told at the opening of the banking window about orders an earlier run
// handed to the bank in a batch it did not finish, with the whole path of
// the file that keeps them (not cut to a notice's length: the path is what
// the person needs).
QString handedOverByEarlierRunText(const TOfflineList& sent, const TEarlierHandOver& list, const QString& recordPath);
// The same when that file cannot be read.
QString unreadableHandedOverText(const QString& recordPath, const QString& reason);

// Puts `sent` back into the list file after the orders it holds; an order
// the list holds already (one the run could not take out of it) is not put
// there twice. A file that cannot be read is never overwritten.
TListResult returnHandedOverOrders(const TOffLineFile& file, const TOfflineList& sent);

} // namespace vortel
