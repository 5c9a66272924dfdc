#include "vortel/roadtakeover.h"

#include "vortel/handoverrecord.h"
#include "vortel/orderroad.h"

#include "common/io/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vortel {

using namespace orderroadformat;

namespace {

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace


std::optional<QList<Frame>> recordedRoad(const QString& path, QString* unreadable)
{
    const BoundedRead file = readRegularFile(path, kMaxFileBytes);
    switch (file.state) {
    case BoundedRead::State::Absent:
        return std::nullopt;
    case BoundedRead::State::NotRegular:
        *unreadable = QStringLiteral("„%1“ nie je obyčajný súbor, záznam o príkazoch odovzdávaných banke v ňom nie "
                                     "je.")
                          .arg(shownPath(path));
        return std::nullopt;
    case BoundedRead::State::TooLarge:
        *unreadable = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je príliš veľký.").arg(shownPath(path));
        return std::nullopt;
    case BoundedRead::State::Failed:
        *unreadable = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá prečítať (%2).")
                          .arg(shownPath(path), file.reason);
        return std::nullopt;
    case BoundedRead::State::Read:
        break;
    }
    if (file.bytes.size() < kHeaderBytes && header().startsWith(file.bytes))
        return std::nullopt;
    const ReadResult read = orderroadformat::read(file.bytes);
    if (!read.ok()) {
        *unreadable = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je poškodený (%2). Program doň nič "
                                     "nepridá a neodošle nič, čo by v ňom musel zapísať; súbor zostáva bez zmeny.")
                          .arg(shownPath(path), read.reason);
        return std::nullopt;
    }
    // A step a run tore while writing it never began; room kept for an
    // outcome holds none.
    QList<Frame> frames;
    for (const Frame& frame : read.frames)
        if (frame.step != Step::Reserve)
            frames << frame;
    return frames;
}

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
