#pragma once
// The orders' database ("OffData.bnk.db", beside the offline list): every
// order sent to the bank or kept in the list, with its identity, its
// content, its amount in whole cents, where its road stands and the history
// of its steps. Each step is one SQLite transaction, committed (and on the
// disk: the rollback journal, synchronous EXTRA) before the step it
// announces begins, so a run that ends at any write, or a disk that fills at
// it, leaves the database as its last committed step said. A step told as
// failed is never in it afterwards.
//
//   orders(id, state, finished, batch, place, where_, out_of_list, cents, content)
//       one row an order; `finished` orders (carried out, removed, refused
//       and out of the list, dropped) are left out of the partial index the
//       opening reads, so what it reads is what is still on the way. The
//       program keeps every order on the road now: single orders an earlier
//       version kept here are read once, to be put on it (ordersLeftUntold,
//       orderroad.h).
//   steps(seq, order_id, step, batch, place, where_, cents, content)
//       the history of those orders, one row a step, as written.
//   road(seq, step, order_id, batch, place, where_, content)
//       the steps of the list's orders' roads (orderroad.h), one row a
//       step, read by order, by the file a step names, by batch.
//   road_orders(order_id, step, out_of_list, where_, settled)
//       where each of those roads stands now; the orders not `settled`
//       (roadOrderSettled) are what an opening reads, by a partial index.
//   list_versions(seq, hash, generation, whole)
//   list_entries(generation, place, order_id, added_at, gone_at, mark_where, mark_place)
//       the last three versions of the list file the database wrote: the
//       SHA-256 of its bytes and the order at each place. A list written
//       whole is a generation of entries; a version that only takes one
//       order out (the send) marks that entry gone at it, one typed in
//       (added at the end) added at it, so that a step costs what it
//       changes, not the list's length.
//   meta(key, value)   the schema's version, whether the road was begun.
//
// The amount is kept in whole cents beside the order: the list's format
// holds it as a single-precision float, which cannot hold every amount a
// person may type (150 000,01 among them).
#include "vortel/offlinelist.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

struct sqlite3;

namespace vortel {

struct TStoreResult {
    bool ok = false;
    QString message;  // not ok: for the person, with the file's path and the reason

    explicit operator bool() const { return ok; }
};

// One step of an order's road. An empty `content` keeps the content the
// order had; `cents` is the content's amount (taken from the float when not
// given).
struct TStoredStep {
    orderroadformat::Step step = orderroadformat::Step::Listed;
    quint32 batch = 0;
    quint32 place = 0;
    QString where;
    std::optional<TPlatbaData> content;
    std::optional<qint64> cents;
};

struct TStoredOrder {
    quint64 id = 0;
    orderroadformat::Step state = orderroadformat::Step::Listed;
    quint32 batch = 0;
    quint32 place = 0;
    QString where;
    bool outOfList = false;
    std::optional<TPlatbaData> content;
    qint64 cents = 0;

    // Nothing is left to tell or send of it.
    bool finished() const;
};

// An order of the road that no reading of the list, the send or the
// opening needs any more: removed, or carried out or given up and out of
// any list (the list rewritten without it, or an order never in one).
// Its steps stay, read only when a record or a mark names it.
bool roadOrderSettled(const orderroadformat::OrderState& order);

class TOrderStore {
public:
    static QString fileName() { return QStringLiteral("OffData.bnk.db"); }

    explicit TOrderStore(const QString& folder);
    ~TOrderStore();
    TOrderStore(const TOrderStore&) = delete;
    TOrderStore& operator=(const TOrderStore&) = delete;

    QString filePath() const;
    // Whether the folder has a database (before open makes one).
    bool exists() const;
    // Opens the database, making it owner-only and with its tables when it
    // is not there yet; not ok, with the reason, when it is no regular file,
    // no database of this program, or cannot be made.
    TStoreResult open();
    bool isOpen() const { return db_ != nullptr; }

    // A new order with its first step, in one transaction: its identity, or
    // 0 with `result` saying why nothing was kept.
    quint64 add(const TStoredStep& first, TStoreResult* result = nullptr);
    // Steps of orders, all in one transaction (all kept or none).
    TStoreResult record(const QList<std::pair<quint64, TStoredStep>>& steps);
    TStoreResult record(quint64 order, const TStoredStep& step) { return record({{order, step}}); }
    // The orders still on the way (not finished), by identity: what the
    // opening reads, however many orders were carried before them.
    QList<TStoredOrder> waiting(QString* error = nullptr) const;

    // The roads of the list's orders (orderroad.h): their steps
    // (orderroadformat::Frame), kept in `road`, and the
    // list versions they announce with their entries in `list_versions` and
    // `list_entries`, the last three of them (a version taken back leaves
    // the two before it). A version that takes one order out of the one
    // before it (the send) marks that entry gone, at the cost of one row.
    //
    // Whether the road was begun: the folder was taken over (roadtakeover.h).
    bool roadBegun(QString* error = nullptr) const;
    // Appends the steps in one transaction (with `begin`, the one that
    // begins the road); `span`, the first and the last row they took.
    TStoreResult appendRoad(const QList<orderroadformat::Frame>& frames, bool begin,
                            std::pair<qint64, qint64>* span = nullptr);
    // Takes back the steps of `span` while they are still the last ones.
    TStoreResult takeBackRoad(const std::pair<qint64, qint64>& span);
    // The road's steps, first to last, the last two list versions with
    // their entries after them (the one before the last written whole with
    // its entries even where it took one order out of the one before it);
    // none while the road is not begun (or, with `error`, cannot be read).
    std::optional<QList<orderroadformat::Frame>> roadFrames(QString* error = nullptr) const;

    // What an opening reads of the road, at the cost of what is still on
    // it, however many orders it carried before: every step of the orders
    // not settled (roadOrderSettled) and of those the list versions kept
    // name, the list versions kept (the last two with their entries, as
    // roadFrames gives them), the last old generation and the two steps
    // before the last list version, in the road's order; and the identity
    // and the batch the next order gets, past any the road ever gave.
    struct TRoadReading {
        QList<orderroadformat::Frame> frames;
        QList<quint64> orders;  // the orders all of whose steps are in `frames`
        quint64 nextOrder = 1;
        quint32 nextBatch = 1;
    };
    bool roadReading(TRoadReading* reading, QString* error = nullptr) const;
    // The same orders as roadReading's (those with steps), each folded
    // from its steps without their contents, and the identity the next
    // order gets: what an order typed into the list needs of the road
    // (where each order stands, for the list's marks), without a copy of
    // every waiting order's content.
    struct TRoadPlaces {
        QMap<quint64, orderroadformat::OrderState> orders;  // without contents
        quint64 nextOrder = 1;
    };
    bool roadPlaces(TRoadPlaces* places, QString* error = nullptr) const;
    // An order typed at the end of the list, as one entry added to the last
    // list version the database wrote, at the cost of one row and not of
    // the list's length: where that version is the list file as read (the
    // SHA-256 of its bytes, `readHash`), was itself written by such an add
    // (so its entries are those a layout made from the whole reading gave),
    // nothing since named a file on the road or stepped an order not in
    // it, and its entries are the marks of `list` before its last entry
    // (the order added, marked with its identity), writes `steps` (the
    // order's own, before the layout) and the layout of `list` (the list
    // file about to hold it named by `listHash`) in one transaction, and
    // says so in `applies`. Elsewhere nothing is written
    // and `applies` is false: the layout must then be made from the road
    // (TOrderRoad::listLayout). `span` as appendRoad's.
    TStoreResult appendAddedAtListEnd(const QList<orderroadformat::Frame>& steps, const TOfflineList& list,
                                      const QString& listHash, const QString& readHash, bool* applies,
                                      std::pair<qint64, qint64>* span = nullptr);
    // Every step (before the row `before`, unless 0), with its row, of the
    // orders one of whose steps named one of `wheres` (at `place`, if
    // given): what a record's or a mark's orders are, finished ones
    // included, read by the index of the names.
    bool roadRowsOfOrdersNamed(const QStringList& wheres, std::optional<quint32> place, qint64 before,
                               QList<std::pair<qint64, orderroadformat::Frame>>* rows,
                               QString* error = nullptr) const;
    // Whether an order's road names one of `wheres` now (its last step
    // that named a file named it); none when that cannot be read.
    std::optional<bool> roadOrderNamedNow(const QStringList& wheres, QString* error = nullptr) const;
    // The identity the next order gets, past any the road ever gave (what
    // an order about to be sent needs of the road, without its reading);
    // none, with `error`, when it cannot be read.
    std::optional<quint64> roadNextOrder(QString* error = nullptr) const;
    // The last list version: its hash, and whether it names every entry of
    // the list it was written for with the order `order` among them (as a
    // version written after it taking that order out needs, see
    // insertRoadVersion). No hash when there is none; false, with `error`,
    // when it cannot be read.
    bool lastListVersionHolding(quint64 order, QString* hash, bool* holds, QString* error = nullptr) const;
    // The row and the `where` of the last OldGeneration step; none when
    // there is none (or, with `error`, it cannot be read).
    std::optional<std::pair<qint64, QString>> lastOldGeneration(QString* error = nullptr) const;

    // The same as roadFrames in parts: the steps after the row `after` as
    // stored (the list versions without their entries) with the row of
    // each, and the last two list versions with their entries as
    // roadFrames puts them after their version.
    struct TRoadVersion {
        qint64 seq = 0;
        orderroadformat::Frame frame;          // as roadFrames gives it
        QList<orderroadformat::Frame> entries; // after it
        bool expanded = false;                 // given with its entries
    };
    bool roadRowsAfter(qint64 after, QList<std::pair<qint64, orderroadformat::Frame>>* rows,
                       QString* error = nullptr) const;
    bool lastRoadVersions(QList<TRoadVersion>* versions, QString* error = nullptr) const;

private:
    class Transaction;
    // Where the orders stand now, kept in `road_orders`.
    bool keepRoadOrders(const QMap<quint64, orderroadformat::OrderState>& orders);
    // Folded again from their steps: the orders `ids` (gone when no step
    // is left), or, without, every order of the road.
    bool refoldRoadOrders(const QList<quint64>* ids);
    bool insertRoadVersion(const orderroadformat::Frame& frame, qint64 seq, bool whole);
    // A layout whose `entries` are the last version's with one added at
    // its end (an order typed into the list) is kept as that one entry,
    // added at it in the last version's generation, so that an add costs
    // one row and not the list's length; `added` says whether it was.
    bool insertAddedVersion(const orderroadformat::Frame& frame, qint64 seq,
                            const QList<orderroadformat::Frame>& entries, bool* added);
    // Where the orders `frames` step stand after them, kept in
    // `road_orders`; and the last three list versions kept, the older ones
    // and their entries gone. Both within appendRoad's transaction.
    bool keepRoadOrdersAfter(const QList<orderroadformat::Frame>& frames);
    bool keepLastListVersions();
    bool exec(const char* sql) const;
    QString failure(const QString& what, int code = -1) const;
    bool insertStep(quint64 order, const TStoredStep& step);
    QString folder_;
    sqlite3* db_ = nullptr;
};

} // namespace vortel
