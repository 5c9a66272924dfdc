#pragma once
// The record of every order's road to the bank, in its file beside the
// offline list (orderroadformat.h). It is the one place an order's state is
// kept: what the pages show, what the next send leaves out and what the
// opening tells are read from it; the list file and the files a person may
// import are written from it. Every step is appended and on the disk before
// the step it announces begins, so a run that ends anywhere leaves it saying
// what is true, and a step whose frame could not be written never begins.
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

namespace vortel {

struct TRoadLoad {
    enum class State {
        Absent,      // no record yet: no order has been on a road
        Read,
        Unreadable,  // no regular file, too large, not a record or damaged inside
    };
    State state = State::Absent;
    QList<orderroadformat::Frame> frames;
    QMap<quint64, orderroadformat::OrderState> orders;
    qint64 validBytes = 0;
    bool tornTail = false;  // a run ended while writing the last step, which never began
    QString listVersion;    // the last ListVersion (or ListLayout) step's hash, if any
    QString message;        // Unreadable: for the person, with the file's path

    bool ok() const { return state != State::Unreadable; }
    // The identity the next new order gets.
    quint64 nextOrder() const;
    // The number the next batch of the bank gets on the road.
    quint32 nextBatch() const;
};

// Where steps written together lie in the record, so that they can be taken
// back while they are still its end.
struct TRoadSpan {
    qint64 from = -1;
    qint64 to = -1;
};

// The orders sent from the list, by the hand-over record and the place in
// it that the list's mark of each names (THandOverMark).
using TRoadByMark = QMap<std::pair<QString, int>, orderroadformat::OrderState>;
TRoadByMark ordersByMark(const TRoadLoad& road);

class TOrderRoad {
public:
    static QString fileName() { return orderroadformat::fileName(); }
    // The `where` of an order whose road began in the list, not in a
    // hand-over record (its place is its identity): the list file's name,
    // which no record has.
    static QString inListWhere() { return QStringLiteral("OffData.bnk"); }

    explicit TOrderRoad(const QString& folder);
    QString folder() const { return folder_; }
    QString filePath() const;

    // The first reading of a folder without a road takes the folder over
    // (roadtakeover.h) and writes the road; a road that cannot be written
    // then reads as Unreadable, so nothing is sent that it could not keep.
    TRoadLoad load() const;
    // Appends the steps in one write and puts them on the disk; false, with
    // the message, when the record cannot be read or written (nothing of
    // them is then kept, and the steps they announce must not begin).
    TListResult append(const QList<orderroadformat::Frame>& frames, TRoadSpan* span = nullptr) const;
    TListResult append(const orderroadformat::Frame& frame) const { return append(QList{frame}); }
    // Takes back the steps `span` names, written by the last append: the
    // record becomes what it was before them (cut back, which needs no room
    // on the disk). For steps that announced a change which then could not
    // be made: no later opening may finish what the person was told did not
    // happen. False, with the reason, when they are no longer the record's
    // end or it cannot be cut.
    TListResult takeBack(const TRoadSpan& span) const;
    // Appends the step with room kept after it for its outcome (settle);
    // the place of that room, or -1 when nothing could be written.
    qint64 appendWithReserve(const orderroadformat::Frame& frame, TListResult* result) const;
    // The same for steps written together, the last one's outcome to come.
    qint64 appendWithReserve(const QList<orderroadformat::Frame>& frames, TListResult* result) const;
    // The outcome of the step appendWithReserve kept room for at
    // `reserve`: written over that room while it is still the record's end,
    // else appended.
    TListResult settle(qint64 reserve, const orderroadformat::Frame& outcome) const;
    // Appends `step` for every order `which` picks, in one write (nothing
    // when it picks none).
    TListResult stepEach(const std::function<bool(const orderroadformat::OrderState&)>& which,
                         orderroadformat::Step step) const;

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

    // The list was rewritten without the orders its marks named: said on
    // their roads, so that no later order equal to one is taken for it.
    TListResult leftTheList(const QList<THandOverMark>& marks) const;

    // The ListVersion step for the list file about to hold `list`.
    static orderroadformat::Frame listVersion(const TOfflineList& list);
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
    TListResult saveList(const TOffLineFile& file, const TOfflineList& list,
                         const QList<orderroadformat::Frame>& before = {}, bool* stepsStand = nullptr) const;
    // The same for `rest`, the list the file holds without the order
    // `order`: named as that, in one short step, where the road knows the
    // list the file holds.
    TListResult saveListWithout(const TOffLineFile& file, const TOfflineList& rest, quint64 order) const;
    // Whether the list file holds exactly the bytes `version` names.
    bool listIs(const QString& version) const;

    // Where an order stands after the step, in the person's words.
    static QString stepText(orderroadformat::Step step);

private:
    TRoadLoad loadAsItIs() const;
    void marksFromTheRoad() const;
    QString folder_;
};

} // namespace vortel
