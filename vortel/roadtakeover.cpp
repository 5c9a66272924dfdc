/*
 * Brings orders kept in older forms onto the road as a list of frames. One way in is recordedRoad,
 * which reads a record file, has roadrecord::read check it frame by frame, and drops the reserves.
 * The other is takeOverFrames, which goes through the hand-over records, numbers their orders from
 * 1, and then lets listOnRoad number the list's unmarked orders from where it stopped and describe
 * the list's entries. In both, the order of the frames carries meaning: later ones refer to an
 * order by the identity an earlier one introduced. The functions here return frames or bytes and
 * write no file themselves.
 */
#include "vortel/roadtakeover.h"

#include "vortel/handoverrecord.h"
#include "vortel/offlinelistformat.h"
#include "vortel/orderroad.h"

#include "common/io/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace vortel {

using namespace orderroadformat;

namespace roadrecord {

namespace {

// Works out, for each byte value, what eight single-bit steps of the reflected CRC-32 would do, so
// that crc32 can go a byte at a time. For 128, seven shifts bring the bit down to 1 and the eighth
// step leaves 0xEDB88320 in table[128].
constexpr std::array<quint32, 256> makeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<quint32, 256> kCrcTable = makeCrcTable();

// Appends the value low byte first whatever the machine's own order is. Callers name T outright,
// because it sets the field's width in the file: put<quint16>(out, 1) adds the bytes 1 and 0.
template <typename T>
void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, qsizetype(sizeof(T)));
}

// Reads little-endian fields off a piece of bytes, never past its end.
class Cursor {
public:
    // The bytes are held by reference and must outlive the cursor; `from` and `to` must lie within
    // them, as the reads are checked against `to` alone.
    Cursor(const QByteArray& bytes, qsizetype from, qsizetype to) : bytes_(bytes), at_(from), end_(to) {}
    qsizetype remaining() const { return end_ - at_; }
    template <typename T>
    bool get(T& value)
    {
        // A field that does not fit leaves both the value and the position as they were.
        if (remaining() < qsizetype(sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(bytes_.constData() + at_);
        at_ += qsizetype(sizeof(T));
        return true;
    }
    bool take(qsizetype count, QByteArray& out)
    {
        if (count < 0 || remaining() < count)
            return false;
        out = bytes_.mid(at_, count);
        at_ += count;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_;
    qsizetype end_;
};

// The payload of a frame whose checksum held; a reason when it is not one.
QString parsePayload(const QByteArray& bytes, qsizetype from, qsizetype to, Frame& frame)
{
    Cursor c(bytes, from, to);
    quint8 step = 0;
    quint16 whereBytes = 0;
    quint32 orderBytes = 0;
    QByteArray where;
    QByteArray order;
    // The short-circuit keeps the reads in the order of the payload's layout, so these calls must
    // not be rearranged.
    if (!c.get(step) || !c.get(frame.order) || !c.get(frame.batch) || !c.get(frame.place))
        return QStringLiteral("krok je neúplný");
    // The range is checked on the plain number, before it becomes a Step that other code switches
    // on.
    if (step < 1 || step > kLastStep)
        return QStringLiteral("neznámy krok %1").arg(step);
    frame.step = Step(step);
    if (!c.get(whereBytes) || whereBytes > kMaxWhereBytes || !c.take(whereBytes, where))
        return QStringLiteral("dĺžka názvu súboru nesedí");
    frame.where = QString::fromUtf8(where);
    // The limit is tested before the length is used, so a wild length is refused without copying
    // anything.
    if (!c.get(orderBytes) || orderBytes > kMaxOrderBytes || !c.take(qsizetype(orderBytes), order))
        return QStringLiteral("dĺžka príkazu nesedí");
    QByteArray padding;
    c.take(c.remaining(), padding);
    // Zero bytes are what frameBytes pads with; anything else left over means the lengths before
    // it did not describe this payload.
    if (padding.count('\0') != padding.size())
        return QStringLiteral("za krokom zostali bajty");
    // Many steps carry no order, and their content then stays unset. One that is there must be a
    // list of exactly one order, the form frameBytes writes.
    if (!order.isEmpty()) {
        const offlinelistformat::ReadResult list = offlinelistformat::read(order);
        if (!list.ok() || list.list.count() != 1)
            return QStringLiteral("príkaz v kroku sa nedá prečítať");
        frame.content = list.list.at(0);
    }
    return {};
}

} // namespace

// Starts from all ones and inverts at the end, as the usual CRC-32 does, so the nine bytes
// "123456789" give 0xCBF43926 and no bytes give 0. A change to either step would make the frames
// already on disk fail their check.
quint32 crc32(const QByteArray& bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = kCrcTable[(c ^ quint8(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray header()
{
    // Eight bytes of magic and two of version make up kHeaderBytes, the place where read expects
    // the first frame.
    QByteArray out = kMagic;
    put<quint16>(out, kVersion);
    return out;
}

QByteArray frameBytes(const Frame& frame, qsizetype size)
{
    // A reserve asked for without a size gets the standard room, so that an outcome can later be
    // written over it at the same length.
    if (frame.step == Step::Reserve && size == 0)
        size = kReserveBytes;
    const QByteArray where = frame.where.toUtf8();
    QByteArray order;
    if (frame.content) {
        TOfflineList one;
        one.add(*frame.content);
        order = offlinelistformat::toBytes(one);
    }
    // Checked before the lengths are narrowed to their fields below. The empty result is the sole
    // sign of failure, so a caller has to test for it.
    if (where.size() > kMaxWhereBytes || order.size() > qsizetype(kMaxOrderBytes))
        return {};
    QByteArray payload;
    put<quint8>(payload, quint8(frame.step));
    put<quint64>(payload, frame.order);
    put<quint32>(payload, frame.batch);
    put<quint32>(payload, frame.place);
    put<quint16>(payload, quint16(where.size()));
    payload += where;
    put<quint32>(payload, quint32(order.size()));
    payload += order;
    if (size > 0) {
        // The 8 bytes are the length in front and the checksum behind. With size 64 and neither
        // name nor order the payload is 23 bytes, 33 zeros bring it to 56, and the frame is 64
        // bytes long.
        if (payload.size() + 8 > size)
            return {};
        payload.append(size - 8 - payload.size(), '\0');
    }
    QByteArray out;
    put<quint32>(out, quint32(payload.size()));
    out += payload;
    // The checksum is computed before it is appended, so it covers the length and the payload but
    // not itself.
    put<quint32>(out, crc32(out));
    return out;
}

// Walks the frames from the header on and sorts a failure into two kinds: an unfinished end, which
// still reads as valid with tornTail set, and damage, which ends with a reason. After damage the
// frames before it and their validBytes remain in the result.
ReadResult read(const QByteArray& bytes)
{
    ReadResult result;
    if (bytes.size() < kHeaderBytes || !bytes.startsWith(kMagic)) {
        result.state = ReadResult::State::NotARecord;
        result.reason = QStringLiteral("nie je to záznam o príkazoch");
        return result;
    }
    const quint16 version = qFromLittleEndian<quint16>(bytes.constData() + kMagic.size());
    if (version != kVersion) {
        result.state = ReadResult::State::NotARecord;
        result.reason = QStringLiteral("záznam neznámej verzie %1").arg(version);
        return result;
    }
    qsizetype at = kHeaderBytes;
    result.validBytes = at;
    while (at < bytes.size()) {
        const qsizetype remaining = bytes.size() - at;
        // Even a frame without payload takes 8 bytes, so fewer cannot hold one.
        if (remaining < 8) {
            result.tornTail = true;
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at);
        // Comes before the test for a cut frame: a length beyond the limit would otherwise look
        // like a frame that simply runs past the end.
        if (length > kMaxPayloadBytes) {
            result.state = ReadResult::State::Damaged;
            result.reason = QStringLiteral("krok na bajte %1 má dĺžku, akú žiadny nemá").arg(at);
            return result;
        }
        const qsizetype whole = 8 + qsizetype(length);
        if (remaining < whole) {
            // Only a write cut short by the end of a run leaves a frame
            // longer than what follows it: it is the last one.
            result.tornTail = true;
            break;
        }
        const quint32 stored = qFromLittleEndian<quint32>(bytes.constData() + at + 4 + length);
        if (crc32(bytes.mid(at, 4 + qsizetype(length))) != stored) {
            // Position decides: a bad checksum with nothing behind the frame passes as an
            // unfinished write, while one with more bytes after it is damage.
            if (remaining == whole) {
                // The last frame, its blocks not all on the disk when the
                // run ended.
                result.tornTail = true;
                break;
            }
            result.state = ReadResult::State::Damaged;
            result.reason = QStringLiteral("kontrolný súčet kroku na bajte %1 nesedí").arg(at);
            return result;
        }
        Frame frame;
        // The checksum held, so these are the bytes as they were written; a payload that makes no
        // sense is damage even in the last frame.
        if (const QString why = parsePayload(bytes, at + 4, at + 4 + length, frame); !why.isEmpty()) {
            result.state = ReadResult::State::Damaged;
            result.reason = QStringLiteral("%1 (bajt %2)").arg(why).arg(at);
            return result;
        }
        result.frames.append(std::move(frame));
        at += whole;
        // Moved on only after the frame was accepted, so it marks the end of the last good one: 10
        // after the header, 74 after one 64-byte frame.
        result.validBytes = at;
    }
    result.state = ReadResult::State::Read;
    return result;
}

} // namespace roadrecord

namespace {

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace


// Gives nullopt both when there is no record and when it cannot be taken; the two differ by
// `unreadable`, which is set in the second case alone. It is written without a null test, so it
// must point to a string. A file holding just the header gives an empty list, not nullopt.
std::optional<QList<Frame>> recordedRoad(const QString& path, QString* unreadable)
{
    const BoundedRead file = readRegularFile(path, roadrecord::kMaxFileBytes);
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
    // A file that stops within its own header, an empty one included, was begun and never
    // finished. Other short files go on to read, which refuses them.
    if (file.bytes.size() < roadrecord::kHeaderBytes && roadrecord::header().startsWith(file.bytes))
        return std::nullopt;
    const roadrecord::ReadResult read = roadrecord::read(file.bytes);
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

// Gives each order of a readable record a first frame with its identity, place and content, then
// bare frames with the identity alone for what else is known of it. While doing so it gathers in
// mayStand the orders that may still be in the list without a mark, which listOnRoad needs at the
// end.
QList<Frame> takeOverFrames(const TOffLineFile& file)
{
    const TListLoad waiting = file.load();
    QList<Frame> frames;
    // Identities begin at 1 because 0 in a list entry means that no order of the road was found
    // for it.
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
            // The record's state becomes the order's first step; a returned order goes back to
            // Listed, as one that waits in the list.
            switch (record.state()) {
            case THandOverRecord::State::Waiting: frame.step = Step::Taken; break;
            case THandOverRecord::State::Done: frame.step = Step::Done; break;
            case THandOverRecord::State::Returned: frame.step = Step::Listed; break;
            }
            // Appended before the Kept and OutOfList frames, which name the order by its identity
            // alone.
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
            // A mark names the record and the place in it, so of two equal orders just the one
            // really marked is matched.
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
            // Said only where nothing suggests that the list still holds the order. A returned one
            // is left out, since its step already puts it in the list.
            if (!listed && !mayBeListed && record.state() != THandOverRecord::State::Returned) {
                Frame out;
                out.step = Step::OutOfList;
                out.order = frame.order;
                frames.append(out);
            }
            // For example, an order whose record is Done and which equals an unmarked entry lands
            // here, and listOnRoad then gives that entry no road of its own.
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

// Builds two runs side by side: Listed frames for orders new to the road, and a ListEntry for each
// entry taken up. In an entry, `place` is its index in the list, while `where` and `batch` name
// the record and the place within it. On return `next` is the first identity not used.
QList<Frame> listOnRoad(const QByteArray& bytes, const TOfflineList& list, const QList<Frame>& known, quint64& next,
                        const QList<TPlatbaData>& mayStand)
{
    QList<Frame> frames;
    QList<Frame> entries;
    for (int i = 0; i < list.count(); ++i) {
        Frame entry;
        entry.step = Step::ListEntry;
        entry.place = quint32(i);
        // A marked entry takes its identity from the known frame with the same record and place;
        // when none fits, the identity stays 0. Frames without a `where` are passed over, as they
        // name no record.
        if (const std::optional<THandOverMark> mark = list.markOf(i)) {
            entry.where = mark->record;
            entry.batch = quint32(mark->order);
            for (const Frame& frame : known)
                if (!frame.where.isEmpty() && frame.where == mark->record && int(frame.place) == mark->order)
                    entry.order = frame.order;
        } else if (mayStand.contains(list.at(i))) {
            // The skipped entry leaves a gap in the places: of three entries with the middle one
            // skipped, those written have places 0 and 2.
            continue;
        } else {
            Frame listed;
            listed.step = Step::Listed;
            listed.order = next++;
            listed.where = TOrderRoad::inListWhere();
            // Orders that begin in the list share one `where`, so the identity serves as the place
            // and keeps them apart. With `next` at 5, two such orders get places 5 and 6, and
            // their entries carry these as `batch`.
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
    // The version is the SHA-256 of the file's exact bytes, in hex, so a list file changed in any
    // way no longer matches this layout.
    layout.where = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    // Counts the entries that follow, not those of the list; the two differ when some were
    // skipped.
    layout.place = quint32(entries.size());
    // New orders come first so that their identities exist when the entries name them, and the
    // layout stands directly before the entries it counts.
    return frames + QList<Frame>{layout} + entries;
}

} // namespace vortel
