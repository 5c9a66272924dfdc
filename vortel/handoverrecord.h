#pragma once
// The orders of the offline list handed to the bank in a batch that is not
// yet confirmed and certified, kept in a file of their own beside the list.
// The old generation ("OldData.bnk") holds them too, but the next send of a
// list or a deleted list replaces that file; this one nothing replaces, so
// orders the person chose not to put back, or that a program killed before
// the confirmation left out of the list, stay where the person was told.
// It is in the list's format (and ends in ".bnk"), so "Import" loads it, and
// is named with the moment the batch took its first order of the list.
//
// A mark beside it says the person has not yet been told where the orders
// are: it is made before the first order is kept and goes once the person
// was told. A mark still there when the banking window opens was left by a
// run that ended before the batch was finished.
//
// The record's name says where its orders stand: handed to a batch not
// known to be finished ("Odovzdane_banke_..."), carried out by the bank
// ("Vykonane_banke_..."), or put back into the list ("Vratene_do_zoznamu_...").
// Only the first is what "Import" offers; the others are kept, so that what
// was paid stays on record, and asked about before their orders go into the
// list again.
#include "vortel/offlinelistfile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vortel {

class THandOverRecord {
public:
    enum class State { Waiting, Done, Returned };

    // No record.
    THandOverRecord() = default;
    // A new record in `folder` named after `moment`; nothing is written
    // until it keeps orders. A name a record already has gets a number.
    static THandOverRecord begin(const QString& folder, const QDateTime& moment);

    bool isNull() const { return path_.isEmpty(); }
    QString filePath() const { return path_; }
    // The file's name without its folder.
    QString name() const;
    QString markPath() const;
    bool exists() const;
    State state() const { return stateOfName(name()); }

    // Writes the mark, then the orders sent into the batch so far.
    TListResult keep(const TOfflineList& sent) const;
    // The batch is finished or its orders are back in the list: the record
    // and its mark go.
    void drop() const;
    // The person was told where the orders are: the mark goes, the record
    // stays.
    void told() const;
    // The bank carried the batch out, or its orders went back into the list
    // (or, a return that failed, did not): the record takes the name that
    // says so, and its mark goes. The record as it is named now; this one
    // when the name could not be changed.
    THandOverRecord withState(State state) const;
    // The name the record has in that state (without its folder).
    QString nameIn(State state) const;

    // The records whose mark an earlier run left in `folder`, oldest first.
    static QList<THandOverRecord> untold(const QString& folder);
    // The newest record in `folder` whose batch is not known to be
    // finished, told or not; null when there is none.
    static THandOverRecord newest(const QString& folder);
    // The record that was named `name` in `folder`, under whatever name it
    // has now; null when there is none.
    static THandOverRecord find(const QString& folder, const QString& name);
    // Whether a file of that name (without its folder) is a record, in any
    // state, and which.
    static bool isRecordName(const QString& fileName);
    static State stateOfName(const QString& fileName);
    // Whether two names (without their folder) are one record's, in
    // whatever state each names it.
    static bool sameRecord(const QString& fileName, const QString& other);
    // Every name the record named `fileName` has in one state or another
    // (those sameRecord takes for it); none when it is no record's name.
    static QStringList namesOf(const QString& fileName);
    // The records in `folder`, in any state, oldest first.
    static QList<THandOverRecord> all(const QString& folder);
    // The name the record had while its batch was not known to be finished
    // (the one the list's marks name).
    QString waitingName() const;
    // Removes the temporary files that saves of records or marks killed
    // before their rename left in `folder` (each record has a name of its
    // own, so no later save of it would).
    static void removeLeftovers(const QString& folder);

private:
    explicit THandOverRecord(const QString& path) : path_(path) {}
    QString path_;
};

} // namespace vortel
