#pragma once
// The orders of the offline list while they are sent as a mass payment.
// Each order is marked in the list (orderroad.h) and written into the
// batch's record (its own file beside the list, which no later send
// replaces) before its request leaves, so that whatever ends the run, the
// record holds every order the bank may have and the list knows which of
// its entries that is; once the bank has it, it leaves the list file. An
// order that cannot be marked and recorded is not sent, and the order the
// bank refused leaves the record and loses its mark again. An order is
// therefore never in neither file: at worst, when the list could not be
// rewritten or the run ended between the two writes, it is in both, marked
// in the list as the bank's, and no later send offers it again.
//
// What the marks stand for is the orders' road (orderroad.h): each order's
// step is on it before the step begins (about to be sent, after the mark and
// the record; taken, unknown or refused, before the list or the marks are
// rewritten), so a mark the list could not lose, a marks file gone or a
// record that could not be rewritten never decides alone.
#include "vortel/handedoverorders.h"
#include "vortel/handoverrecord.h"
#include "vortel/masspayment.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroad.h"

#include <QSet>
#include <QStringList>

namespace vortel {

class TOfflineFileSendStore : public TOfflineSendStore {
public:
    // `handed`: the orders the batch's record keeps already (earlier sends
    // into the same batch), which it keeps together with the new ones.
    TOfflineFileSendStore(const TOffLineFile& file, const THandOverRecord& record, const TOfflineList& handed = {});

    // Reads the waiting orders. Those the bank has already (marked in the
    // list) are not sent again, and leave the list now where it can be
    // rewritten; `leftOut` tells of them. False, with the message, when the
    // list file cannot be read.
    bool open(QString* message);
    // What open left out: a line per order the bank has already.
    const QStringList& leftOut() const { return leftOut_; }
    // Orders that may be ones the bank has, or others equal to them: they
    // go only when the person chose to send them (sendAnyway), and the
    // send asks before anything goes.
    const QList<TUnsureOrder>& unsure() const { return unsure_; }
    const TOfflineList& list() const { return list_; }
    void sendAnyway(int index);

    int count() const override;
    TQuery firstQuery() const override;
    bool recordFirst(QString* problem) override;
    bool handOverFirst(QString* problem) override;
    bool withdrawFirst(QString* problem) override;
    void firstMayBeTaken() override { unknown_ = true; }

    // The bank's batch the orders go into, as the orders' road names it.
    void setBatch(quint32 batch) { batch_ = batch; }

    // The batch's record.
    const THandOverRecord& record() const { return record_; }
    // The orders of lists the batch holds (or may hold) after this send.
    const TOfflineList& handedOver() const { return handed_; }
    // After a send that took every order: the empty list file goes, as a
    // list handed over has none. False when it could not be removed.
    bool finish() const;

private:
    // The entry sent now, or the next to be sent; -1 when none is left.
    int first() const;
    bool sendable(int index) const;

    TOffLineFile file_;
    THandOverRecord record_;
    TOfflineList list_;  // what the list file holds, with its marks
    // The list file's version (TOffLineFile) list_ was read from or last
    // written as: marking an entry, or taking one out of the list, then
    // does not read the whole list again while the file is still that one.
    QByteArray listVersion_;
    TOfflineList handed_;
    QList<TUnsureOrder> unsure_;
    // The marks of orders put back into the list, asked about for every
    // entry each time the next order is looked for.
    QSet<std::pair<QString, int>> waiting_;
    bool waits(const THandOverMark& mark) const { return waiting_.contains({mark.record, mark.order}); }
    QStringList leftOut_;
    int inFlight_ = -1;  // the entry marked and recorded, whose request went out
    quint64 inFlightOrder_ = 0;  // its identity on the orders' road
    qint64 outcomeRoom_ = -1;    // the room its outcome has on the road
    bool unknown_ = false;       // its reply could not tell whether the bank took it
    quint32 batch_ = 0;
    TOrderRoad road_;
};

// A send of the offline list cut short before the request of an order left:
// its mark in the list names the batch's record, and the road, which says
// every order on its way before its request leaves, never said it. The
// order is still the one waiting on its road in the list; the mark goes back
// to that road, so that the next send takes it on along it and no order
// gets a second road. Gives the entries whose mark a send cut short
// rewrote their road's mark back, and drops the batch record begun for them
// that the road never knew. How many entries got it back.
int marksLeftBySendCutShort(const TOffLineFile& file);

} // namespace vortel
