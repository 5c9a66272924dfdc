#pragma once
// The steps of every order's road to the bank, as the orders' database
// keeps them (orderstore.h, orderroad.h): each change of an order's state
// is one step, kept before the step it announces begins, and where an
// order stands is its steps folded. `order` is the order's identity, given
// once by the road and never taken from what the order holds, so two equal
// orders are two roads. The record "OffData.bnk.cesta" an earlier version
// kept the steps in is read only to be taken over (roadtakeover.h).
#include "vortel/offlinelist.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

namespace vortel::orderroadformat {

// The states of an order's road, each written before the step it names.
enum class Step : quint8 {
    Listed = 1,    // in the offline list to be sent (its content is the frame's)
    Sending = 2,   // its add request is about to leave: the bank may have it from here on
    Taken = 3,     // the bank took it into batch `batch`
    Refused = 4,   // the bank refused it: it was never the bank's
    Unknown = 5,   // the reply could not be read: the bank may have it
    Confirmed = 6, // its batch was confirmed (waits for its certification)
    Done = 7,      // certified or carried out by the bank
    Returned = 8,  // the person put it back into the list to be sent
    Edited = 9,    // its content changed in the list (the frame's)
    // The person deleted it from the list. Of an order the bank has or may
    // have, only its row in the list: the road keeps its state, out of
    // the list.
    Removed = 10,
    // The person was told that it waits in `where`, or left it out of the
    // list: the bank's as far as anyone knows, until "Import" brings it back.
    Kept = 11,
    // The list file no longer holds it (written once the list was
    // rewritten without it). Not a state of its own: the order stays where
    // its last step put it.
    OutOfList = 12,
    // No step: room kept at the end for the outcome of the step before it
    // (the bank's answer to an order sent), which is written over it, so
    // that a disk filling meanwhile cannot keep the answer off the record.
    Reserve = 13,
    // No order's step: the list file is about to be written with the bytes
    // whose SHA-256 `where` holds (hex). Written together with the steps
    // that put orders back into the list, so that an opening after a run
    // that ended meanwhile knows whether the list holds them, by the file
    // and never by an order being equal to another.
    ListVersion = 14,
    // No order's step: the list file is about to be written with the bytes
    // whose SHA-256 `where` holds (hex), as ListVersion says, and the
    // `place` ListEntry steps that follow it in the same write name the
    // orders it holds. A version whose entries are not all there (a write
    // the end of a run tore) names none. With an `order`, no entries
    // follow: the list is the version before it without that order (the
    // send takes one order out at a time, and a list of many orders would
    // otherwise fill the record with its entries written again and again).
    ListLayout = 15,
    // No order's step: in the list version of the ListLayout before it, the
    // entry `place` is the order `order` (0: an order on no road), marked
    // {`where`, `batch`} when it was written. Its mark follows its road
    // from then on: the list's marks are rebuilt from these when the marks
    // file does not hold for the list.
    ListEntry = 16,
    // No order's step: the old generation ("OldData.bnk") is about to be
    // written with the orders of the hand-over record `where` names, as
    // the road says they went (or, `where` being the list file's name, the
    // whole list is about to become it). An opening after a run that ended
    // meanwhile writes it from the road.
    OldGeneration = 17,
    // Its batch was given up before the bank carried it out (a new batch
    // begun at the bank in its place, its confirmation or certification
    // never answered otherwise): the bank had it, it never will carry it
    // out.
    Dropped = 18,
};
constexpr quint8 kLastStep = 18;
// Steps that are no order's.
inline bool isOrderStep(Step step)
{
    return step != Step::Reserve && step != Step::ListVersion && step != Step::ListLayout && step != Step::ListEntry
        && step != Step::OldGeneration;
}
struct Frame {
    Step step = Step::Listed;
    quint64 order = 0;
    quint32 batch = 0;
    // The order's place in the file `where` (its position in a hand-over
    // record, as the list's mark names it).
    quint32 place = 0;
    QString where;                    // the file the person is told of, or empty
    std::optional<TPlatbaData> content;  // the order, where the step carries it

    bool operator==(const Frame&) const = default;
};

// Where each order's road stands: its last step, the last batch and place
// named, its last content.
struct OrderState {
    quint64 order = 0;
    Step step = Step::Listed;
    quint32 batch = 0;
    quint32 place = 0;
    QString where;
    std::optional<TPlatbaData> content;
    // Sent from the list, and the list was rewritten without it since.
    bool outOfList = false;
    // The bank has or may have it: sent and not refused, not put back
    // (kept out of the list included).
    bool bankMayHave() const;
    // On its way with no one told where it waits: about to be sent, taken,
    // unknown or confirmed (neither carried out nor kept).
    bool untold() const
    {
        return step == Step::Sending || step == Step::Taken || step == Step::Unknown || step == Step::Confirmed;
    }
    // Finished: carried out, removed or refused and out of the list.
    bool isDone() const { return step == Step::Done || step == Step::Removed || step == Step::Dropped; }

    bool operator==(const OrderState&) const = default;
};
QMap<quint64, OrderState> fold(const QList<Frame>& frames);
// The same for steps after those `states` was folded from.
void foldOnto(QMap<quint64, OrderState>& states, const QList<Frame>& frames);

// One list version written with its entries (ListLayout and its ListEntry
// steps): the hash of the list file's bytes and, by index, the order each
// entry is (0: none) and its mark as written.
struct ListLayout {
    QString hash;
    QMap<int, quint64> orders;
    QMap<int, std::pair<QString, int>> marks;
};
// The layout without the entry that is the order `order` (those after it
// one place up).
ListLayout without(const ListLayout& layout, quint64 order);
// The list version the list file whose bytes have the SHA-256 `hash` (hex)
// was written as: only the last version written or the one before it (a
// run that ended between the record and the list file leaves the list one
// version behind); none when neither has that hash or the version has no
// whole entries, as for a list file written by anyone else.
std::optional<ListLayout> layoutOf(const QList<Frame>& frames, const QString& hash);
// The marks of the list file whose bytes are `listBytes`, rebuilt from the
// road's steps (entry index, record, order in it): each entry's mark as its
// road names it now, or as written when its road is not known. None when
// the steps hold no version of that list.
std::optional<QList<std::pair<int, std::pair<QString, int>>>> marksOnRoad(const QList<Frame>& frames,
                                                                         const QByteArray& listBytes);

} // namespace vortel::orderroadformat
