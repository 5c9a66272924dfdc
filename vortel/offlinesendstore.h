#pragma once
// The orders of the offline list while they are sent as a mass payment.
// Each order is written into the batch's record (its own file beside the
// list, which no later send replaces) before its request leaves, so that
// whatever ends the run, the record holds every order the bank may have;
// once the bank has it, it leaves the list file. An order whose record
// cannot be written is not sent, and the order the bank refused leaves the
// record again. An order is therefore never in neither file: at worst, in a
// run that ended between the two writes, it is in both.
#include "vortel/handoverrecord.h"
#include "vortel/masspayment.h"
#include "vortel/offlinelistfile.h"

namespace vortel {

class TOfflineFileSendStore : public TOfflineSendStore {
public:
    // `handed`: the orders of lists the open batch holds already (earlier
    // sends into it), which the record keeps together with the new ones.
    TOfflineFileSendStore(const TOffLineFile& file, const THandOverRecord& record, const TOfflineList& handed = {});

    // Reads the waiting orders, without those the batch holds already;
    // false, with the message, when the list file cannot be read.
    bool open(QString* message);

    int count() const override { return waiting_.count(); }
    TQuery firstQuery() const override;
    bool recordFirst(QString* problem) override;
    bool handOverFirst(QString* problem) override;
    void withdrawFirst() override;

    // The orders of lists the batch holds (or may hold) after this send.
    const TOfflineList& handedOver() const { return handed_; }
    // After a send that took every order: the empty list file goes, as a
    // list handed over has none. False when it could not be removed.
    bool finish() const;

private:
    TOffLineFile file_;
    THandOverRecord record_;
    TOfflineList waiting_;
    TOfflineList handed_;
};

} // namespace vortel
