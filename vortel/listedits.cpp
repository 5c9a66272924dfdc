#include "vortel/listedits.h"

#include "vortel/handedoverorders.h"
#include "vortel/offlinelistformat.h"
#include "vortel/orderroad.h"

#include <QDir>

#include <limits>

namespace vortel {

namespace {

// The list as it stands, its marks checked against the road, and the road
// of the entry `index`; false, with the message, when the list cannot be
// read.
struct TEntry {
    TListResult read{true, QString()};
    TOfflineList asRead;  // as the file and the road say, to be written back changed
    TOfflineList list;
    std::optional<orderroadformat::OrderState> road;
};

// The list file could not take the change of the order `order`, and the
// road still announces it (its steps could not be taken back): the road is
// brought back to the list as it is; where not even that can be written,
// the person is told that the next opening finishes the change, which it
// then does and tells, so that what was told is what happens.
TListResult changeStillAnnounced(const TOffLineFile& file, quint64 order, const TListResult& saved, bool edit)
{
    const TListResult back = listChangeNotWritten(file, order);
    if (back)
        return saved;
    return {false, saved.message
                       + (edit ? QStringLiteral(" Záznam o príkazoch odovzdávaných banke však úpravu už uvádza a "
                                                "vrátiť ju nemožno (%1); pri ďalšom otvorení ju program dokončí.")
                               : QStringLiteral(" Záznam o príkazoch odovzdávaných banke však vymazanie už uvádza a "
                                                "vrátiť ho nemožno (%1); pri ďalšom otvorení ho program dokončí."))
                             .arg(back.message)};
}

TEntry entryOf(const TOffLineFile& file, int index)
{
    TEntry entry;
    const TOfflineListView view = offlineListView(file);
    if (!view.roadProblem.isEmpty() || !view.loaded.ok()) {
        entry.read = {false, view.roadProblem.isEmpty() ? view.loaded.message : view.roadProblem};
        return entry;
    }
    entry.asRead = view.loaded.list;
    entry.list = view.list;
    entry.road = view.state.roadOf(index);
    return entry;
}

} // namespace

TListResult removeListedOrder(const TOffLineFile& file, int index)
{
    if (index == -1)
        return file.remove(index);
    const TEntry entry = entryOf(file, index);
    if (!entry.read)
        return entry.read;
    TOfflineList rest = entry.asRead;
    if (!rest.remove(index))
        return file.remove(index);
    QList<orderroadformat::Frame> removed;
    if (entry.road) {
        removed.append(orderroadformat::Frame{});
        removed.last().step = orderroadformat::Step::Removed;
        removed.last().order = entry.road->order;
    }
    bool stepsStand = false;
    const TListResult saved = TOrderRoad(file.folder()).saveList(file, rest, removed, &stepsStand);
    // Told that nothing was deleted: the road says so too.
    if (!saved && entry.road && stepsStand)
        return changeStillAnnounced(file, entry.road->order, saved, false);
    return saved;
}

TListResult editListedOrder(const TOffLineFile& file, int index, const TPlatbaData& order)
{
    const TEntry entry = entryOf(file, index);
    if (!entry.read)
        return entry.read;
    if (entry.road && entry.road->bankMayHave())
        return {false, QStringLiteral("Príkaz %1 banka dostala alebo mohla dostať; zmeniť ho už nemožno.")
                           .arg(orderLine(entry.list.at(index)))};
    // What the list is about to hold, Klient and Doklad kept.
    TOfflineList changed = entry.asRead;
    if (!changed.replace(index, order))
        return file.replace(index, order);
    QList<orderroadformat::Frame> edited;
    if (entry.road) {
        edited.append(orderroadformat::Frame{});
        edited.last().step = orderroadformat::Step::Edited;
        edited.last().order = entry.road->order;
        edited.last().content = changed.at(index);
    }
    bool stepsStand = false;
    const TListResult saved = TOrderRoad(file.folder()).saveList(file, changed, edited, &stepsStand);
    // Told that the order was not changed: the road says so too.
    if (!saved && entry.road && stepsStand)
        return changeStillAnnounced(file, entry.road->order, saved, true);
    return saved;
}

QList<orderroadformat::Frame> wholeListRemoved(const TOffLineFile& file)
{
    // Each order waiting in the list (typed into it, or put back into it)
    // ends with it; the orders the bank has or may have keep their roads.
    const TListHandOver state = offlineListView(file).state;
    QList<orderroadformat::Frame> removed;
    for (int index : state.waiting) {
        removed.append(orderroadformat::Frame{});
        removed.last().step = orderroadformat::Step::Removed;
        removed.last().order = state.roads.value(index).order;
    }
    return removed;
}

TListResult removeWholeList(const TOffLineFile& file, QString* roadProblem)
{
    if (roadProblem)
        roadProblem->clear();
    // One write before the file changes: the orders' removals, then the
    // whole list named as the old generation it is about to become.
    const QList<orderroadformat::Frame> removed = wholeListRemoved(file);
    const TOrderRoad road(file.folder());
    TRoadSpan span;
    if (const TListResult said = road.append(removed + QList{oldGenerationStep(TOrderRoad::inListWhere())}, &span);
        !said)
        return said;
    const TListResult moved = file.moveToOld();
    if (moved)
        return moved;
    // The list stays as it was: the steps that said it went are taken back;
    // where the record cannot be cut, its orders are listed on it again.
    if (road.takeBack(span) || removed.isEmpty())
        return moved;
    QList<orderroadformat::Frame> back = removed;
    for (orderroadformat::Frame& frame : back)
        frame.step = orderroadformat::Step::Listed;
    if (const TListResult listedAgain = road.append(back); !listedAgain && roadProblem)
        *roadProblem = QStringLiteral("Záznam o príkazoch odovzdávaných banke však príkazy zoznamu uvádza ako "
                                      "vymazané a vrátiť to nemožno (%1). Kým sa dá zapísať, zoznam neodosielajte.")
                           .arg(listedAgain.message);
    return moved;
}

TListResult addListedOrder(const TOffLineFile& file, const TPlatbaData& order)
{
    // The road first: a folder taken over at this reading has its list's
    // orders on it before the list is read. On a road begun, the identity
    // is one look at it, and where the list file is the last version the
    // road wrote, with its marks, the add is one entry added to that
    // version: no order's road is read, and an add costs about a save of
    // the list however long the list has grown. Elsewhere (the list written
    // by someone else, changed or sent from since) where each order stands
    // is read, for the list's marks, not their contents.
    const TOrderRoad road(file.folder());
    std::optional<TRoadLoad> known;
    std::optional<quint64> next = road.nextOrderOnBegunRoad();
    if (!next) {
        known = road.loadPlaces();
        if (!known->ok())
            return {false, known->message};
        next = known->nextOrder();
    }
    TListLoad loaded = file.load();
    if (!loaded.ok())
        return {false, loaded.message};
    const quint64 identity = *next;
    // A list's mark names a place by an int; an identity past it would
    // name another's.
    if (identity > quint64(std::numeric_limits<int>::max()))
        return {false, QStringLiteral("Záznam o príkazoch „%1“ je plný.").arg(road.filePath())};
    TOfflineList list = std::move(loaded.list);
    list.add(order);
    const THandOverMark mark{TOrderRoad::inListWhere(), int(identity)};
    list.mark(list.count() - 1, mark);
    // The road begins as a return into the list: the step that says it is
    // on its way there (and not in the list yet), then the list it is about
    // to be in. No step of its own: a return is what finishes at the next
    // opening, by the list file.
    orderroadformat::Frame entering;
    entering.step = orderroadformat::Step::Returned;
    entering.order = identity;
    entering.where = mark.record;
    entering.place = quint32(identity);
    entering.content = list.at(list.count() - 1);
    orderroadformat::Frame notYet;
    notYet.step = orderroadformat::Step::OutOfList;
    notYet.order = identity;
    const QList<orderroadformat::Frame> steps = {entering, notYet};
    // The list's bytes and their hash made once, for the road and the file.
    const QByteArray bytes = offlinelistformat::toBytes(list);
    const QString hash = TOrderRoad::listHash(bytes);
    TRoadSpan span;
    std::optional<TListResult> said;
    if (!known)
        said = road.appendAddedAtListEnd(steps, list, hash, loaded.hash, &span);
    if (!said) {
        if (!known) {
            known = road.loadPlaces();
            if (!known->ok())
                return {false, known->message};
        }
        said = road.append(steps + TOrderRoad::listLayout(list, *known, steps), &span);
    }
    if (!*said)
        return *said;
    if (const TListResult saved = file.save(list, bytes, hash); !saved) {
        // The list as it was: the order never went into it, and no later
        // opening may finish the return and add it after all. Its steps
        // are taken back (which needs no more room than they took), else
        // its road is ended; where neither can be written, the person is
        // told what the next opening will do.
        if (road.takeBack(span))
            return saved;
        orderroadformat::Frame dropped;
        dropped.step = orderroadformat::Step::Removed;
        dropped.order = identity;
        const TListResult ended = road.append(dropped);
        if (ended)
            return saved;
        return {false, saved.message
                           + QStringLiteral(" Záznam o príkazoch odovzdávaných banke však príkaz už uvádza ako "
                                            "pridávaný a vrátiť to nemožno (%1); pri ďalšom otvorení ho program do "
                                            "zoznamu pridá.")
                                 .arg(ended.message)};
    }
    orderroadformat::Frame listed;
    listed.step = orderroadformat::Step::Listed;
    listed.order = identity;
    // The list holds it: a step that cannot say so leaves it on its way
    // into the list, which the next opening finishes by the list file.
    road.append(listed);
    return {true, QString()};
}

namespace {

using orderroadformat::Frame;
using orderroadformat::Step;

// The one change of an order that the road's last list layout was written
// with, and the bytes (their hash) it announced for the list file.
struct TChangeLeft {
    Frame step;
    QString announced;
    QString before;  // the hash of the list version before it
};

std::optional<TChangeLeft> lastListChange(const TRoadLoad& road)
{
    qsizetype last = -1;
    for (qsizetype i = road.frames.size() - 1; i >= 0 && last < 0; --i)
        if (road.frames[i].step == Step::ListVersion || road.frames[i].step == Step::ListLayout)
            last = i;
    // A layout that names one order taken out by the send, or none with
    // its entries, is no person's change.
    if (last < 1 || road.frames[last].step != Step::ListLayout || road.frames[last].order != 0)
        return std::nullopt;
    auto isChange = [](const Frame& frame) { return frame.step == Step::Edited || frame.step == Step::Removed; };
    // Many removals written together are the whole list deleted or
    // replaced, not one change the list could be made again from.
    if (!isChange(road.frames[last - 1]) || (last >= 2 && isChange(road.frames[last - 2])))
        return std::nullopt;
    for (qsizetype i = last - 2; i >= 0; --i)
        if (road.frames[i].step == Step::ListVersion || road.frames[i].step == Step::ListLayout)
            return TChangeLeft{road.frames[last - 1], road.frames[last].where, road.frames[i].where};
    return std::nullopt;
}

QString changeFinishedText(bool edit, const TPlatbaData& order, const QString& listPath)
{
    return (edit ? QStringLiteral("Úpravu príkazu, ktorú program zapisoval, keď sa skončil, program dokončil: v zozname "
                                  "na odoslanie „%2“ je príkaz %1 tak, ako ste ho upravili.")
                 : QStringLiteral("Vymazanie príkazu %1, ktoré program zapisoval, keď sa skončil, program dokončil: v "
                                  "zozname na odoslanie „%2“ už nie je."))
        .arg(orderLine(order), QDir::toNativeSeparators(listPath));
}

QString changeNotSavedText(bool edit, const std::optional<TPlatbaData>& stays, const TPlatbaData& given,
                           const QString& listPath)
{
    const QString where = QDir::toNativeSeparators(listPath);
    if (!stays)
        return QStringLiteral("Úprava príkazu %1 sa neuložila: program sa skončil skôr, ako ju zapísal, a v zozname na "
                              "odoslanie „%2“ tento príkaz nie je. Ak ho chcete odoslať, zadajte ho znova.")
            .arg(orderLine(given), where);
    if (edit)
        return QStringLiteral("Úprava príkazu sa neuložila: program sa skončil skôr, ako ju zapísal do zoznamu na "
                              "odoslanie „%1“, a dokončiť ju nemožno. V zozname zostal príkaz %2 v pôvodnej podobe; "
                              "zmena na %3 sa nevykonala. Ak ho chcete zmeniť, upravte ho znova.")
            .arg(where, orderLine(*stays), orderLine(given));
    return QStringLiteral("Vymazanie príkazu %1 sa neuložilo: program sa skončil skôr, ako ho zapísal do zoznamu na "
                          "odoslanie „%2“, a dokončiť ho nemožno. Príkaz v zozname zostal; ak ho v ňom nechcete, "
                          "vymažte ho znova.")
        .arg(orderLine(*stays), where);
}

} // namespace

namespace {

// Where the order of `left` stands in the list as read: its entry, found
// by its mark and the road, and the road's state of it.
struct TChangedEntry {
    int index = -1;
    std::optional<orderroadformat::OrderState> road;
};

TChangedEntry changedEntry(const TOffLineFile& file, const TOfflineList& asRead, quint64 order)
{
    // By the marks as read: the check of the hand-over would drop the mark
    // of an order its road already says was removed.
    QList<THandOverMark> marks;
    for (int i = 0; i < asRead.count(); ++i)
        if (const std::optional<THandOverMark> mark = asRead.markOf(i))
            marks << *mark;
    const TRoadByMark roads = TOrderRoad(file.folder()).ordersByMark(marks);
    for (int i = 0; i < asRead.count(); ++i) {
        const std::optional<THandOverMark> mark = asRead.markOf(i);
        const auto road = mark ? roads.find({mark->record, mark->order}) : roads.end();
        if (road != roads.end() && road->order == order)
            return {i, *road};
    }
    return {};
}

// The road brought back to the list file as it is, after the change `left`
// was not written into it: the order's old content, or it listed again
// (of the bank's order only its row was to go: its road stays the bank's),
// or, in no list, its road ended; then the list's layout as it is, so that
// the change is undone once.
TListResult roadBackToTheList(const TOrderRoad& road, const TRoadLoad& known, const TOfflineList& asRead,
                              const TChangeLeft& left, const TChangedEntry& entry)
{
    const bool edit = left.step.step == Step::Edited;
    QList<Frame> back;
    if (entry.index >= 0 && (edit || !entry.road->bankMayHave())) {
        back.append(Frame{});
        back.last().step = edit ? Step::Edited : Step::Listed;
        back.last().order = left.step.order;
        if (edit)
            back.last().content = asRead.at(entry.index);
    } else if (entry.index < 0 && edit) {
        back.append(Frame{});
        back.last().step = Step::Removed;
        back.last().order = left.step.order;
    }
    return road.append(back + TOrderRoad::listLayout(asRead, known, back));
}

} // namespace

TListResult listChangeNotWritten(const TOffLineFile& file, quint64 order)
{
    const TOrderRoad road(file.folder());
    const TRoadLoad known = road.load();
    if (!known.ok())
        return {false, known.message};
    const std::optional<TChangeLeft> left = lastListChange(known);
    // Its step never reached the road, or the list holds the change after all.
    if (!left || left->step.order != order || !road.listIs(left->before))
        return {true, QString()};
    const TListLoad loaded = file.load();
    if (!loaded.ok())
        return {false, loaded.message};
    return roadBackToTheList(road, known, loaded.list, *left, changedEntry(file, loaded.list, order));
}

QString finishListEditLeftHalfWay(const TOffLineFile& file)
{
    const TOrderRoad road(file.folder());
    const TRoadLoad known = road.load();
    if (!known.ok())
        return {};
    // Left half way only while the list file is the version before it:
    // one written since by anyone else, or moved away, is no change of
    // this one's to finish.
    const std::optional<TChangeLeft> left = lastListChange(known);
    if (!left || road.listIs(left->announced) || !road.listIs(left->before))
        return {};
    // A list that cannot be read is told by the page that reads it; the
    // change waits on the road for an opening that can.
    const TListLoad loaded = file.load();
    if (!loaded.ok())
        return {};
    const bool edit = left->step.step == Step::Edited;
    const TChangedEntry entry = changedEntry(file, loaded.list, left->step.order);
    // The change is finished rather than undone: the step and the layout
    // were on the disk before the list was to be written, so what the
    // person last gave the order is known whole, and the hash of the bytes
    // announced proves that the list made again from the list as it is and
    // that step is the one the person was about to be told of. Nothing of
    // it can go twice: an order the bank has or may have is never edited
    // in place, and its removal takes only its row out of the list. Undone
    // only when that proof fails (a list written by someone else since) or
    // the list cannot be written: the person is then told which change
    // was not kept, and the road says what the list holds.
    TOfflineList announced = loaded.list;
    const bool remade = entry.index >= 0
        && (edit ? left->step.content && announced.replace(entry.index, *left->step.content)
                 : announced.remove(entry.index))
        && TOrderRoad::listVersion(announced).where == left->announced;
    if (remade && (file.save(announced) || road.listIs(left->announced)))
        return changeFinishedText(edit, edit ? announced.at(entry.index) : loaded.list.at(entry.index),
                                  file.filePath());
    roadBackToTheList(road, known, loaded.list, *left, entry);
    // A removal whose order the list no longer holds is true as it stands.
    if (entry.index < 0 && !edit)
        return {};
    return changeNotSavedText(edit, entry.index >= 0 ? std::optional(loaded.list.at(entry.index)) : std::nullopt,
                              left->step.content.value_or(TPlatbaData{}), file.filePath());
}

} // namespace vortel
