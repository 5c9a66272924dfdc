#include "vortel/roadtakeover.h"

#include "vortel/handoverrecord.h"
#include "vortel/orderroad.h"

#include "common/io/wholefile.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace vortel {

using namespace orderroadformat;


QList<Frame> takeOverFrames(const TOffLineFile& file)
{
    const TListLoad waiting = file.load();
    QList<Frame> frames;
    quint64 next = 1;
    // The orders the bank may have whose mark in the list was lost: an
    // entry equal to one of them may be that one.
    QList<TPlatbaData> mayStand;
    for (const THandOverRecord& record : THandOverRecord::all(file.folder())) {
        const TListLoad kept = loadListFile(record.filePath());
        // A record that cannot be read stays as it is, told by its name as
        // before.
        if (!kept.ok())
            continue;
        const QString where = record.waitingName();
        for (int place = 0; place < kept.list.count(); ++place) {
            Frame frame;
            frame.order = next++;
            frame.where = where;
            frame.place = quint32(place);
            frame.content = kept.list.at(place);
            switch (record.state()) {
            case THandOverRecord::State::Waiting: frame.step = Step::Taken; break;
            case THandOverRecord::State::Done: frame.step = Step::Done; break;
            case THandOverRecord::State::Returned: frame.step = Step::Listed; break;
            }
            frames.append(frame);
            // Its mark gone, the person was told where they wait.
            if (record.state() == THandOverRecord::State::Waiting && !QFileInfo::exists(record.markPath())) {
                Frame kept;
                kept.step = Step::Kept;
                kept.order = frame.order;
                frames.append(kept);
            }
            // The list still holds the order only where its mark stands, and
            // may hold it where its mark was lost.
            bool listed = false;
            for (int i = 0; waiting.ok() && i < waiting.list.count() && !listed; ++i)
                listed = waiting.list.markOf(i) == THandOverMark{where, place};
            const std::vector<THandOverMark>& lost = waiting.list.lostMarks();
            // A mark lost is known only while the marks file is there; with
            // the file gone (deleted, a disk restored from a backup,
            // unreadable), an unmarked entry equal to an order the bank has
            // or carried out may be that very order, whatever the record's
            // name says, and is asked about before anything is sent.
            bool equalUnmarked = false;
            for (int i = 0; waiting.ok() && i < waiting.list.count() && !equalUnmarked; ++i)
                equalUnmarked = !waiting.list.isMarked(i) && waiting.list.at(i) == kept.list.at(place);
            const bool mayBeListed
                = !listed
               && (std::find(lost.begin(), lost.end(), THandOverMark{where, place}) != lost.end()
                   || (equalUnmarked && record.state() != THandOverRecord::State::Returned));
            if (!listed && !mayBeListed && record.state() != THandOverRecord::State::Returned) {
                Frame out;
                out.step = Step::OutOfList;
                out.order = frame.order;
                frames.append(out);
            }
            if (mayBeListed && record.state() != THandOverRecord::State::Returned)
                mayStand.append(kept.list.at(place));
        }
    }
    // The file as it is (a list of the older version too), not as the
    // program would write it.
    if (const BoundedRead bytes = readRegularFile(file.filePath(), kMaxListFileBytes);
        waiting.ok() && bytes.state == BoundedRead::State::Read)
        frames += listOnRoad(bytes.bytes, waiting.list, frames, next, mayStand);
    return frames;
}

QList<Frame> listOnRoad(const QByteArray& bytes, const TOfflineList& list, const QList<Frame>& known, quint64& next,
                        const QList<TPlatbaData>& mayStand)
{
    QList<Frame> frames;
    QList<Frame> entries;
    for (int i = 0; i < list.count(); ++i) {
        Frame entry;
        entry.step = Step::ListEntry;
        entry.place = quint32(i);
        if (const std::optional<THandOverMark> mark = list.markOf(i)) {
            entry.where = mark->record;
            entry.batch = quint32(mark->order);
            for (const Frame& frame : known)
                if (!frame.where.isEmpty() && frame.where == mark->record && int(frame.place) == mark->order)
                    entry.order = frame.order;
        } else if (mayStand.contains(list.at(i))) {
            continue;
        } else {
            Frame listed;
            listed.step = Step::Listed;
            listed.order = next++;
            listed.where = TOrderRoad::inListWhere();
            listed.place = quint32(listed.order);
            listed.content = list.at(i);
            frames.append(listed);
            entry.order = listed.order;
            entry.where = listed.where;
            entry.batch = listed.place;
        }
        entries.append(entry);
    }
    Frame layout;
    layout.step = Step::ListLayout;
    layout.where = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    layout.place = quint32(entries.size());
    return frames + QList<Frame>{layout} + entries;
}

} // namespace vortel
