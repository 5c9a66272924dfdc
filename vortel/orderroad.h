#pragma once
// The road of every order of the offline list to the bank, kept in the
// orders' database beside the list (orderstore.h) as its steps
// (orderroadformat.h). It is the one place an order's
// state is kept: what the pages show, what the next send leaves out and
// what the opening tells are read from it; the list file and the files a
// person may import are written from it. Steps written together are one
// transaction, committed before the step they announce begins, so a run
// that ends anywhere leaves it saying what is true, and a step that could
// not be written never begins.
//
// A folder whose roads an earlier version kept in the record
// "OffData.bnk.cesta" has them taken into the database at its first
// reading (roadtakeover.h, which alone reads the record's bytes); the
// record is then put out of the way (recordTakenOverName).
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace vortel {

class TOrderStore;

// An order sent to the bank on its own, in no list and no file: the
// domestic order of "Zadať platbu" or the foreign payment of the wizard.
// Its `where` is a name no file has, that says which page sent it (so no
// hand-over record is ever taken for one); it is out of any list from its
// first step, so no order of the list is ever taken for it. An order added
// online to the open batch ("Pridať ONLINE") has no `where`. Either keeps
// its amount in whole cents in `Doklad`, which such an order has no use
// for: the list's float cannot hold every amount to the cent (150 000,01).
enum class TSingleOrderKind { Domestic, Foreign };
QString singleOrderWhere(TSingleOrderKind kind);
bool isSingleOrder(const orderroadformat::OrderState& order);
// `order` with its amount `cents` (in `Suma` and, whole, in `Doklad`).
TPlatbaData withCentsSent(TPlatbaData order, qint64 cents);
// The amount an order in no list was sent with, in whole cents.
qint64 centsSent(const TPlatbaData& order);

// The orders in no list (sent on their own, or added online) that an
// earlier run left on their way to the bank with no one told what became
// of them: about to be sent, taken, unknown or confirmed, neither carried
// out nor kept; each with its content.
struct TUntoldOrders {
    QList<orderroadformat::OrderState> orders;
    // The orders' database (the road, or the table of orders an earlier
    // version kept single orders in) cannot be read: why, for the person.
    // Whether any other such order is left is then not known: `orders`
    // holds those the road could say (none when it is the road).
    QString unreadable;

    // Whether `order` is one of them.
    bool holds(const orderroadformat::OrderState& order) const;
};
// What the opening tells. Single orders an earlier version kept in the
// database's own table of orders, apart from the road, are put on it first.
TUntoldOrders ordersLeftUntold(const QString& folder);

// What an opening reads of the road: what is still on it, never its
// history. `frames` holds, in the road's order, every step of the orders
// not settled (roadOrderSettled, orderstore.h) and of those the kept list
// versions name, the list versions kept (the last two with their entries),
// the last OldGeneration step and the two steps before the last list
// version; `orders`, where each of those orders stands. An order carried
// out and out of the list is read only when asked for: by a record that
// names it (TOrderRoad::ordersOfRecord) or a mark (ordersByMark).
struct TRoadLoad {
    enum class State {
        Absent,      // no record yet: no order has been on a road
        Read,
        Unreadable,  // the database or the record it takes over cannot be read or written
    };
    State state = State::Absent;
    QList<orderroadformat::Frame> frames;
    QMap<quint64, orderroadformat::OrderState> orders;
    QString listVersion;    // the last ListVersion (or ListLayout) step's hash, if any
    QString message;        // Unreadable: for the person, with the file's path
    quint64 next = 1;
    quint32 nextBatchNumber = 1;

    bool ok() const { return state != State::Unreadable; }
    // The identity the next new order gets: past any the road ever gave.
    quint64 nextOrder() const { return next; }
    // The number the next batch of the bank gets on the road.
    quint32 nextBatch() const { return nextBatchNumber; }
};

// Where steps written together lie on the road, so that they can be taken
// back while they are still its last.
struct TRoadSpan {
    qint64 from = -1;
    qint64 to = -1;
};

// The orders sent from the list, by the hand-over record and the place in
// it that the list's mark of each names (THandOverMark).
using TRoadByMark = QMap<std::pair<QString, int>, orderroadformat::OrderState>;

class TOrderRoad {
public:
    // The record an earlier version kept the roads in, and its name once
    // taken over.
    static QString recordFileName() { return QStringLiteral("OffData.bnk.cesta"); }
    static QString recordTakenOverName() { return recordFileName() + QStringLiteral(".prevzate"); }
    // The `where` of an order whose road began in the list, not in a
    // hand-over record (its place is its identity): the list file's name,
    // which no record has.
    static QString inListWhere() { return QStringLiteral("OffData.bnk"); }

    explicit TOrderRoad(const QString& folder);
    QString folder() const { return folder_; }
    // The orders' database.
    QString filePath() const;
    QString recordPath() const;
    // Whether the folder's roads were begun (in the database or in the
    // record not taken over yet), without taking the folder over.
    bool begun() const;

    // The first reading of a folder without a road takes the record over,
    // or without one the folder (roadtakeover.h), and writes the road; a
    // road that cannot be written then reads as Unreadable, so nothing is
    // sent that it could not keep.
    TRoadLoad load() const;
    // What an order typed into the list needs of the road: the orders of
    // load()'s reading, where each stands, without their contents, and the
    // identity the next order gets; `frames` and the list versions are not
    // read. A folder not taken over yet is taken over and read whole, by
    // load().
    TRoadLoad loadPlaces() const;
    // The identity the next new order gets (TRoadLoad::nextOrder) without
    // a reading of the road: what a send needs of it for each order. A
    // folder not taken over yet is taken over first. None, with the
    // message, when the road cannot be read.
    std::optional<quint64> nextOrder(QString* message) const;
    // The identity the next new order gets, as loadPlaces gives it, where
    // the road was begun, without reading where any order stands; none
    // where it was not begun (or cannot be read): loadPlaces then says.
    std::optional<quint64> nextOrderOnBegunRoad() const;
    // An order typed at the end of `list` (its last entry, marked with the
    // identity of the order `steps` are of; `listHash`, the hash of the
    // list file about to hold it), written as one entry added to the
    // road's last list version where that version is the list file as
    // read (`readHash`, TListLoad::hash) with its marks
    // (TOrderStore::appendAddedAtListEnd): the result of the write, or none
    // where it is not, nothing written (the layout is then made from the
    // road, listLayout).
    std::optional<TListResult> appendAddedAtListEnd(const QList<orderroadformat::Frame>& steps,
                                                    const TOfflineList& list, const QString& listHash,
                                                    const QString& readHash, TRoadSpan* span) const;
    // The orders one of whose steps named the record `name` (under any of
    // its names), finished ones included, where each stands now (or, with
    // `before`, after the steps before that row), with their steps in
    // `frames`; none, with `error`, when the road cannot be read.
    QMap<quint64, orderroadformat::OrderState> ordersOfRecord(const QString& name,
                                                              QList<orderroadformat::Frame>* frames = nullptr,
                                                              qint64 before = 0, QString* error = nullptr) const;
    // Whether an order on the road names the record `name` now.
    bool recordKnown(const QString& name) const;
    // The orders the marks name now (of two, the later one), finished ones
    // included: those the list's entries are, read by their marks.
    TRoadByMark ordersByMark(const QList<THandOverMark>& marks) const;
    // Every order the reading holds and those the marks of `list` (its
    // lost ones included) name, by the mark each has now.
    TRoadByMark ordersByMark(const TRoadLoad& reading, const TOfflineList& list) const;
    // `road` with the orders the marks of `list` name, for a layout of it.
    // False, with `error` saying why, when they cannot be read.
    bool withOrdersOfMarks(TRoadLoad& road, const TOfflineList& list, QString* error = nullptr) const;
    // The row and the `where` of the last OldGeneration step.
    std::optional<std::pair<qint64, QString>> lastOldGeneration() const;

    // Appends the steps in one transaction, committed; false, with the
    // message, when the road cannot be read or written (nothing of them is
    // then kept, and the steps they announce must not begin).
    TListResult append(const QList<orderroadformat::Frame>& frames, TRoadSpan* span = nullptr) const;
    TListResult append(const orderroadformat::Frame& frame) const { return append(QList{frame}); }
    // Takes back the steps `span` names, written by the last append: the
    // road becomes what it was before them. For steps that announced a
    // change which then could not be made: no later opening may finish
    // what the person was told did not happen. False, with the reason, when
    // they are no longer the road's last or cannot be taken back.
    TListResult takeBack(const TRoadSpan& span) const;
    // Appends the steps whose outcome is to come (settle): where they lie,
    // or -1 when nothing could be written.
    qint64 appendWithReserve(const orderroadformat::Frame& frame, TListResult* result) const;
    qint64 appendWithReserve(const QList<orderroadformat::Frame>& frames, TListResult* result) const;
    // The outcome of the steps appendWithReserve wrote. A database needs
    // no room kept for it: a disk that filled meanwhile is told as the
    // outcome not written (the order then stays where the step before
    // put it, the safe side: the bank may have it).
    TListResult settle(qint64 reserve, const orderroadformat::Frame& outcome) const;
    // Appends `step` for every order `which` picks, in one write (nothing
    // when it picks none).
    TListResult stepEach(const std::function<bool(const orderroadformat::OrderState&)>& which,
                         orderroadformat::Step step) const;

    // An order sent on its own about to be sent: on the road before its
    // request leaves. Its identity; 0, with `result` saying why, when the
    // road cannot keep it (then it must not be sent).
    quint64 sendingAlone(TSingleOrderKind kind, const TPlatbaData& content, TListResult* result) const;
    // The step `step` of the order `order` sent on its own: the bank's
    // answer (taken, refused, unknown or carried out), or Done once its
    // certification is confirmed. Nothing for no order (0). Should the road
    // refuse it, the order stays where it was, the side that never sends it
    // twice: the next opening tells that the bank may have it.
    TListResult stepAlone(quint64 order, orderroadformat::Step step) const;
    // The orders ordersLeftUntold reads that `which` picks get `step`: Kept
    // once the person was told of them (at the opening, or saw their
    // outcome before the login ended), Dropped with a batch given up before
    // the bank carried it out. No opening tells them again.
    TListResult untoldNoMore(const std::function<bool(const orderroadformat::OrderState&)>& which,
                             orderroadformat::Step step = orderroadformat::Step::Kept) const;

    // Whether the order went into the bank's batch `batch` or into the
    // record named `record` (in whatever state its name says).
    static bool ofBatch(const orderroadformat::OrderState& order, quint32 batch, const QString& record);
    // The batch was confirmed: its orders the bank may have (and has not
    // carried out) wait for the certification.
    TListResult batchConfirmed(quint32 batch, const QString& record) const;
    // The person was told that the orders of the record named `record`
    // wait in it, or chose to leave them out of the list: the bank's still,
    // out of the person's sight no more.
    TListResult keptIn(const QString& record) const;

    // What the person is told when an outcome could not be kept (`kept`
    // not ok): the reason, and what the next opening says of the order or
    // of the batch's orders. Empty when it was kept.
    static QString outcomeNotKeptText(const TListResult& kept, bool batch = false);
    // The same for keptIn: the orders the person was just told of are told
    // again at the next opening.
    static QString toldNotKeptText(const TListResult& kept);

    // The list was rewritten without the orders its marks named: said on
    // their roads, so that no later order equal to one is taken for it.
    TListResult leftTheList(const QList<THandOverMark>& marks) const;

    // The ListVersion step for the list file about to hold `list`.
    static orderroadformat::Frame listVersion(const TOfflineList& list);
    // What a list version is named by: the SHA-256 of the list file's
    // bytes, in hex.
    static QString listHash(const QByteArray& bytes);
    // The steps that say the list file is about to hold `list`, with the
    // order each marked entry is on `road` (orderroadformat::ListLayout):
    // written before the list, they let its marks be rebuilt whatever
    // happens to the marks file.
    // The orders that `before`, about to be appended with it, puts on the
    // road are named too.
    static QList<orderroadformat::Frame> listLayout(const TOfflineList& list, const TRoadLoad& road,
                                                    const QList<orderroadformat::Frame>& before = {});
    // Writes `list` into `file` with its layout on the road first, after the
    // steps `before` in the same write: nothing is written when the road
    // cannot say it. A list file that cannot be written takes the steps
    // back; `stepsStand` says whether even that failed and the road still
    // announces them.
    // `fileVersion`, when given, gets the list file's version written
    // (TOffLineFile::save).
    TListResult saveList(const TOffLineFile& file, const TOfflineList& list,
                         const QList<orderroadformat::Frame>& before = {}, bool* stepsStand = nullptr,
                         QByteArray* fileVersion = nullptr) const;
    // The same for `rest`, the list the file holds without the order
    // `order`: named as that, in one short step, where the road knows the
    // list the file holds. `fileVersion` (TOffLineFile's) is the version
    // the caller knows the file to be, if any, and gets the one written:
    // while the file is still that one, it is not read again to tell
    // whether it holds the road's last version.
    TListResult saveListWithout(const TOffLineFile& file, const TOfflineList& rest, quint64 order,
                                QByteArray* fileVersion = nullptr) const;
    // Whether the list file holds exactly the bytes `version` names.
    bool listIs(const QString& version) const;

    // Where an order stands after the step, in the person's words.
    static QString stepText(orderroadformat::Step step);

private:
    friend std::optional<QList<orderroadformat::Frame>> roadFramesAsTheyAre(const QString& folder);
    void marksFromTheRoad() const;
    bool openTakenOver(TOrderStore& store) const;
    // Whether the road can be read (a folder not taken over yet is taken
    // over first, by load()), without reading it: Unreadable with the
    // message when it cannot, else Read with nothing in it.
    TRoadLoad readable() const;
    // The orders one of whose steps named one of the marks, folded.
    QMap<quint64, orderroadformat::OrderState> ordersNamedBy(const QList<THandOverMark>& marks,
                                                             QString* error = nullptr) const;
    TRoadLoad readRoad(const TOrderStore& store) const;
    // What `read` makes of the database where the road was begun; none
    // where it was not (the database closed again); the reason where it
    // cannot be opened.
    std::optional<TRoadLoad> readBegun(const std::function<TRoadLoad(const TOrderStore&)>& read) const;
    QString folder_;
};

// What the marks of the offline list stand for, read from the road: which
// entries the bank has or may have, and which went back into the list. An
// order the bank has stands in the list only where the list could not be
// rewritten without it (a full disk, a run that ended first); it is
// recognised by its own mark, never by being equal to another order, so a
// second payment typed alike is sent as any other. Where a mark was lost
// (offlinelistfile.h), an order equal to the one it names may be that very
// order or another one: the program cannot tell, and the person is asked.

// An order of the list that may be one the bank has, or another equal to it.
struct TUnsureOrder {
    int index = -1;      // in the list
    QString recordPath;  // the file that keeps the order the bank may have
    // The lost mark the order is equal to; none when the entry is marked
    // but its record cannot be read.
    std::optional<THandOverMark> lostMark;
};

struct TListHandOver {
    // The entries the bank has or may have: marked, and their road (or,
    // for a record the road does not know, the record) holds them.
    QList<int> handed;
    QList<TUnsureOrder> unsure;
    // The entries that went back into the list from a batch: they wait to
    // be sent as any other, and their mark names their road (an edit, a
    // removal, the next send go on it).
    QList<int> waiting;
    // The road each entry of those two is on, by its index.
    QMap<int, orderroadformat::OrderState> roads;

    bool isHanded(int index) const { return handed.contains(index); }
    bool isUnsure(int index) const;
    // The order's road on which the entry stands, by its mark: the bank's,
    // or one put back into the list; none for an order that never left the
    // list, or whose mark was lost.
    std::optional<orderroadformat::OrderState> roadOf(int index) const;
    // The entries that stand in the list for the record of that name.
    int handedFor(const TOfflineList& list, const QString& recordName) const;
};

// Checks the marks of `list`, read from `file`'s folder, against the road.
// A mark whose order the road says never went or is no longer the bank's
// leaves `list`, as does a lost mark whose order the list does not hold;
// what stays is told. A mark of a record the road does not know (one that
// could not be read when the folder was taken over, or put back into the
// folder since) goes by what that record holds, as before the road.
TListHandOver checkHandOver(const TOffLineFile& file, TOfflineList& list);

// The person chose to send the unsure entry as an order of its own: its
// mark, or the lost mark it was taken for, goes from `list`.
void clearUnsure(TOfflineList& list, const TUnsureOrder& unsure);

// The list as the offline page, an edit and the next send read it: the
// road first (a folder taken over at this reading has its list's orders on
// it before the list is read), then the list file, its marks checked
// against that one reading. So the page and the send cannot tell two
// stories.
struct TOfflineListView {
    TListLoad loaded;    // the list file as read (its message, when it cannot be)
    TOfflineList list;   // the rows, in the list's order, their marks checked
    TListHandOver state; // the entries the bank has or may have, and those put back
    // The rows drawn apart: the bank has them, or they may be ones it has
    // (the send asks about those, Enter sends nothing).
    QList<int> grey;
    // What the next send takes without asking: the total shown.
    TOfflineList toSend;
    QString roadProblem;  // the road cannot be read: nothing can be sent
};
TOfflineListView offlineListView(const TOffLineFile& file);

// The old generation of the offline list ("OldData.bnk"): the orders of
// the list as they were last handed over to the bank, or the whole list as
// the person deleted it. It is written from the road, after the step that
// names it (orderroadformat::Step::OldGeneration): a run that ends or a
// disk that fills between the two leaves the road saying which generation
// the file is to hold, and the next opening writes it from the road, each
// order that went once and none missing.
// The orders the road, as `frames` leave it, says went to the bank into
// the hand-over record `record` (sent and not refused), in the order they
// went.
TOfflineList handedOverOnRoad(const QList<orderroadformat::Frame>& frames, const QString& record);

// A send handed orders of the list over into the record `record`: they
// become the old generation, named on the road first. False, with the
// message, when either could not be written (the record keeps them).
TListResult oldGenerationFromRecord(const TOffLineFile& file, const QString& record);
// The step that names the old generation about to be written: the orders
// of the record `where`, or (the list file's `where`) the whole list, which
// becomes it by one rename when the person deletes it (removeWholeList).
orderroadformat::Frame oldGenerationStep(const QString& where);
// At the opening: the old generation the road names last is written when
// the file does not hold it already. True when nothing was left to do.
TListResult finishOldGeneration(const TOffLineFile& file);

// The road's steps as they stand, for the list's marks: without taking
// the folder over or writing anything; none when there is no road yet or
// it cannot be read.
std::optional<QList<orderroadformat::Frame>> roadFramesAsTheyAre(const QString& folder);

} // namespace vortel
