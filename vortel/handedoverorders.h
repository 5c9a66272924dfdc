#pragma once
// The orders of the offline list handed to the bank in a batch that is not
// yet confirmed and certified. They leave the list as the bank takes them
// (so a second send never offers them again) and wait in the batch's record
// (handoverrecord.h) until the batch is finished. Until then the person is
// told where they are; once the batch is lost unconfirmed (a logout ends it
// at the bank) they can go back into the list, by the person's choice only,
// and never while the bank may have carried the batch out unseen (a reply
// lost on its way back).
#include "vortel/handoverrecord.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QString>
#include <QStringList>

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
// The order as the person recognises it in a question: the amount, the
// account, the symbols and the note.
QString orderLine(const TPlatbaData& order);
// The same with the amount in whole cents as given (one the float of the
// list's format cannot hold, 150 000,01 among them).
QString orderLine(const TPlatbaData& order, int64_t cents);

// In every text below, `stillListed` of the orders `sent` stand in the list
// still, marked as the bank's (the list could not be rewritten without
// them): the texts say so, and that no send offers them again.

// The offline page's note while the batch holds orders of the list.
// `mayHave` of them went with a reply that was lost or could not be read:
// the note says only that the bank may have them.
QString handedOverNote(const TOfflineList& sent, const QString& recordPath, TBatchOutcome outcome,
                       int stillListed = 0, int mayHave = 0);

// The offline page's note of the orders in the list that the bank has
// already from an earlier batch (`handed`, marked) and of those that may be
// such orders or others equal to them (`unsure`); empty when there are none.
QString listMarksNote(int handed, int unsure);

// Told after a confirmation (`confirmed` false) or a certification of the
// batch that the bank refused: where the orders are and what to do.
QString unfinishedBatchText(const TOfflineList& sent, const QString& recordPath, bool confirmed,
                            int stillListed = 0);

// Asked once the unconfirmed batch is lost with the login. `mayHaveGot`:
// the reply to an order added was lost and nothing showed whether the bank
// has it.
QString returnHandedOverQuestion(const TOfflineList& sent, bool mayHaveGot = false);
// Told instead of that question when the bank may have carried the batch
// out: its reply to the confirmation or the certification was lost. The
// file's whole path ends it.
QString handedOverMayBeDoneText(const TOfflineList& sent, const QString& recordPath, int stillListed = 0);
// Told when the person keeps them out of the list; the file's whole path
// ends it.
QString handedOverLeftText(const TOfflineList& sent, const QString& recordPath, int stillListed = 0);

// Asked when the person changed an order of the list that the bank has or
// may have (`handed`, as it stands in the list) into `changed`: whether to
// add the changed copy as a new order.
QString editedHandedOverQuestion(const TPlatbaData& handed, const TPlatbaData& changed);

// Told instead of deleting the whole list while the orders handed over wait
// in the old generation, which the deleted list would replace.
QString listKeptWhileHandedOverText(const TOfflineList& sent);
// Told instead of an import while the open batch holds orders handed over:
// their own record, imported, would put them back for the next send to add
// again.
QString importWaitsWhileHandedOverText(const TOfflineList& sent);

// An earlier run that ended before its batch was finished left `record`;
// the orders of it still in the list, marked (the run ended between
// recording an order and taking it out of the list), are taken out of it,
// so that its "Import" brings each back once.
struct TEarlierHandOver {
    int takenOut = 0;     // orders taken out of the list now
    int stillListed = 0;  // orders that should have been, but the list could not be rewritten
    QString listProblem;  // why, when stillListed
    // Orders of the list equal to one of the record's that may be that one
    // or another (checkHandOver, orderroad.h): the next send asks about them.
    int unsure = 0;
};
TEarlierHandOver takeEarlierHandOverOutOfList(const TOffLineFile& file, const THandOverRecord& record);

// A batch an earlier run did not finish, whose orders the person was not
// told of: the bank has or may have them and no one decided where they go.
struct TUntoldHandOver {
    THandOverRecord record;
    // Its orders the person was not told of, as the road keeps them (by
    // their place in the record); as the record holds them when the road
    // does not know it.
    TOfflineList orders;
    QString unreadable;  // why the record cannot be read, when the road does not know it
};
// Read from the orders' road: every record with an order that went to the
// bank (about to be sent, taken, unknown or confirmed) and was neither
// carried out nor put back nor kept. A record the road does not know
// (unreadable when the road began, or a mark whose record is gone) goes by
// the mark beside it, as before the road. Oldest first, those the road
// knows before the others.
QList<TUntoldHandOver> handOversLeftUntold(const TOffLineFile& file);
// A run that ended after writing an order into the record and before its
// step was on the road left it there though it never left the list (or the
// bank refused it and the record could not lose it): the record is written
// again with only the orders the bank may have, so that its "Import" never
// brings back an order that waits in the list.
// Nothing is done to a record the road does not know.
TListResult recordTrimmedToRoad(const TOffLineFile& file, const THandOverRecord& record);

// Told at the opening of the banking window about orders an earlier run
// handed to the bank in a batch it did not finish, with the whole path of
// the file that keeps them (not cut to a notice's length: the path is what
// the person needs).
QString handedOverByEarlierRunText(const TOfflineList& sent, const TEarlierHandOver& list, const QString& recordPath);
// The same when that file cannot be read.
QString unreadableHandedOverText(const QString& recordPath, const QString& reason);

// Told at the opening of the banking window about the orders in no list
// an earlier run left untold (ordersLeftUntold, orderroad.h): those added
// one by one ("Pridať ONLINE") to a batch it did not finish, and those
// sent on their own; each order to the cent, where to look whether the
// bank carried it out, and that nothing else keeps it. One text for each
// kind there is.
QStringList untoldOrdersTexts(const QList<orderroadformat::OrderState>& orders);
// A single order as those texts tell it.
QString singleOrderLine(const orderroadformat::OrderState& order);
// Told at the opening when whether such an order is left could not be read
// (`reason`: why, or empty when it was told just before).
QString singleOrdersUnreadableText(const QString& reason);

// Puts the orders `sent` of `record` back into the list file after the
// orders it holds, and names the record as one whose orders went back (so
// that a second import is asked about, never taken for new orders). An order
// of the record that stands in the list still, marked (one the run could not
// take out of it), is not put there twice: it only loses its mark and waits
// to be sent as any other. An order that may be standing there under a lost
// mark is not added either, and counted. A list file that cannot be read is
// never overwritten, and the record keeps its name unless the list was
// written.
struct TReturnedOrders {
    TListResult result;
    THandOverRecord record;  // as it is named now
    int added = 0;
    int alreadyListed = 0;  // stood in the list, marked: now waiting there
    int unsure = 0;         // an equal order stands in the list, maybe this one
};
TReturnedOrders returnHandedOverOrders(const TOffLineFile& file, const THandOverRecord& record,
                                       const TOfflineList& sent);

// Orders a run that ended while putting them back into the list left
// named on their road as going back: those the list does not hold yet go
// into it now. How many were added; -1, with the problem, when the list
// could not be read or written (they stay named, for the next opening).
// `typed`: of those added, the orders the person was typing into the list
// (addListedOrder), which were no return.
// `renamedRecords`: the records they came back from that the run left
// named as waiting, now named as put back (their paths before and after;
// the same twice when the name could not be changed).
int finishReturnsLeftHalfWay(const TOffLineFile& file, QString* problem, QList<TPlatbaData>* typed = nullptr,
                             QList<std::pair<QString, QString>>* renamedRecords = nullptr);
// Where the orders of the record named `fileName` stand, as their road
// says: carried out when the bank did any, put back when every one is in
// the list again, else waiting. The name says it only of records the road
// does not know.
THandOverRecord::State recordStateOnRoad(const TOffLineFile& file, const QString& fileName);

// Told at the opening after finishReturnsLeftHalfWay added orders: those
// put back from a batch, and those the person was typing into the list.
QString returnsFinishedText(int added);
QString typedAddsFinishedText(const QList<TPlatbaData>& typed);
// A record a finished return renamed (or could not).
QString returnedRecordText(const QString& was, const QString& now);

} // namespace vortel
