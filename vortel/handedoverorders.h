#pragma once
// The orders of the offline list the bank took into a batch that is not yet
// confirmed and certified. They leave the list as the bank takes them (so a second send
// never offers them again) and wait in the old generation ("OldData.bnk")
// until the batch is confirmed and certified. Until then the person is told where they
// are, and once the batch is lost unconfirmed (a logout ends it at the
// bank) they can go back into the list, by the person's choice only: the
// bank may have confirmed a batch whose reply was lost.
#include "vortel/offlinelistfile.h"

#include <QString>

namespace vortel {

// "5 príkazov (spolu 180,84 EUR)".
QString handedOverCount(const TOfflineList& sent);

// The offline page's note while the open batch holds orders of the list.
QString handedOverNote(const TOfflineList& sent, const QString& oldFilePath);

// Told after a confirmation (`confirmed` false) or a certification of the
// batch that failed: where the orders are and what to do (within the 255
// characters of a notice).
QString unfinishedBatchText(const TOfflineList& sent, bool confirmed);

// Asked once the unconfirmed batch is lost with the login.
QString returnHandedOverQuestion(const TOfflineList& sent);
// Told when the person keeps them out of the list; the file's whole path
// ends it, so it is shown uncut.
QString handedOverLeftText(const TOfflineList& sent, const QString& oldFilePath);

// Told instead of deleting the whole list while the orders handed over wait
// in the old generation, which the deleted list would replace.
QString listKeptWhileHandedOverText(const TOfflineList& sent);

// Told at the opening of the banking window about orders an earlier run
// handed to the bank in a batch it did not finish, with the whole path of
// the file that keeps them (not cut to a notice's length: the path is what
// the person needs).
QString handedOverByEarlierRunText(const TOfflineList& sent, const QString& recordPath);
// The same when that file cannot be read.
QString unreadableHandedOverText(const QString& recordPath, const QString& reason);

// Told after a send whose orders could not all be kept in the batch's own
// file: they are only in the old generation, which the next send replaces.
QString handedOverNotRecordedText(const QString& oldFilePath, const QString& problem);

// Appends `sent` to the waiting orders of `file` (a file that cannot be read
// is never overwritten).
TListResult returnHandedOverOrders(const TOffLineFile& file, const TOfflineList& sent);

} // namespace vortel
