#pragma once
// A backup of the offline order list: the list file copied to a file the
// user chooses, and such a copy (or a list from another computer) brought
// back in its place. The copy goes to a temporary file beside the target and
// replaces it in one step, so a failed copy leaves both files as they were;
// the list file itself cannot be chosen as the other side.
#include <QString>

namespace vortel {

class TOffLineFile;

struct TCopyResult {
    bool ok = false;
    QString caption;  // of the message: "Informácia" or "Chyba!"
    QString message;  // for the user, on success as on failure

    explicit operator bool() const { return ok; }
};

// Copies the list file byte for byte to `target`.
TCopyResult exportOfflineList(const TOffLineFile& file, const QString& target);
// Puts a copy of `source` in place of the list file. The source is read and
// checked like the list file itself: a file that is damaged or no list of
// this program is refused and the list stays as it was.
TCopyResult importOfflineList(const TOffLineFile& file, const QString& source);
// Adds the orders of `source`, a record of orders handed to the bank
// (handoverrecord.h; checked like the list file), to those the list holds,
// after them: an order of it that stands in the list still, marked as the
// bank's, is not added a second time (handedoverorders.h). Its record is
// named as returned afterwards.
TCopyResult addOfflineListOrders(const TOffLineFile& file, const QString& source);

} // namespace vortel
