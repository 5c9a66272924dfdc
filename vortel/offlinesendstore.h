#pragma once
// The orders of the offline list while they are sent as a mass payment:
// each order the bank accepts leaves the list file at once and joins the
// old generation ("OldData.bnk"), which then holds every order sent into the
// open batch. The list file is rewritten first, so an order the bank has is
// never left waiting to be sent again.
#include "vortel/masspayment.h"
#include "vortel/handoverrecord.h"
#include "vortel/offlinelistfile.h"

namespace vortel {

class TOfflineFileSendStore : public TOfflineSendStore {
public:
    // `continuing`: the batch at the bank is already open and the old
    // generation holds what was sent into it; new orders join them.
    // Otherwise the first accepted order starts a new old generation.
    TOfflineFileSendStore(const TOffLineFile& file, bool continuing);

    // The batch's orders are kept in `record` too, each before it leaves
    // the list file. A record that cannot be written does not stop the
    // send (the old generation has the orders): why is in recordProblem.
    void keepRecordIn(const THandOverRecord& record) { record_ = record; }
    // Why the record does not hold every order handed over; empty when it
    // does.
    QString recordProblem() const { return recordProblem_; }

    // Reads the waiting orders; false, with the message, when the list file
    // cannot be read.
    bool open(QString* message);

    int count() const override { return waiting_.count(); }
    TQuery firstQuery() const override;
    bool handOverFirst(QString* problem) override;

    // The orders of the old generation: those sent into the batch.
    const TOfflineList& sent() const { return sent_; }
    // After every order was sent: the empty list file goes, as a list
    // handed over has none. False when it could not be removed.
    bool finish() const;

private:
    TOffLineFile file_;
    bool continuing_;
    TOfflineList waiting_;
    TOfflineList sent_;
    THandOverRecord record_;
    QString recordProblem_;
};

} // namespace vortel
