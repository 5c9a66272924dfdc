#include "vortel/orderroadformat.h"

#include "vortel/offlinelistformat.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <array>

namespace vortel::orderroadformat {

namespace {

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
    Cursor(const QByteArray& bytes, qsizetype from, qsizetype to) : bytes_(bytes), at_(from), end_(to) {}
    qsizetype remaining() const { return end_ - at_; }
    template <typename T>
    bool get(T& value)
    {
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
    if (!c.get(step) || !c.get(frame.order) || !c.get(frame.batch) || !c.get(frame.place))
        return QStringLiteral("krok je neúplný");
    if (step < 1 || step > kLastStep)
        return QStringLiteral("neznámy krok %1").arg(step);
    frame.step = Step(step);
    if (!c.get(whereBytes) || whereBytes > kMaxWhereBytes || !c.take(whereBytes, where))
        return QStringLiteral("dĺžka názvu súboru nesedí");
    frame.where = QString::fromUtf8(where);
    if (!c.get(orderBytes) || orderBytes > kMaxOrderBytes || !c.take(qsizetype(orderBytes), order))
        return QStringLiteral("dĺžka príkazu nesedí");
    QByteArray padding;
    c.take(c.remaining(), padding);
    if (padding.count('\0') != padding.size())
        return QStringLiteral("za krokom zostali bajty");
    if (!order.isEmpty()) {
        const offlinelistformat::ReadResult list = offlinelistformat::read(order);
        if (!list.ok() || list.list.count() != 1)
            return QStringLiteral("príkaz v kroku sa nedá prečítať");
        frame.content = list.list.at(0);
    }
    return {};
}

} // namespace

quint32 crc32(const QByteArray& bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = kCrcTable[(c ^ quint8(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray header()
{
    QByteArray out = kMagic;
    put<quint16>(out, kVersion);
    return out;
}

QByteArray frameBytes(const Frame& frame, qsizetype size)
{
    if (frame.step == Step::Reserve && size == 0)
        size = kReserveBytes;
    const QByteArray where = frame.where.toUtf8();
    QByteArray order;
    if (frame.content) {
        TOfflineList one;
        one.add(*frame.content);
        order = offlinelistformat::toBytes(one);
    }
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
        if (payload.size() + 8 > size)
            return {};
        payload.append(size - 8 - payload.size(), '\0');
    }
    QByteArray out;
    put<quint32>(out, quint32(payload.size()));
    out += payload;
    put<quint32>(out, crc32(out));
    return out;
}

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
        if (remaining < 8) {
            result.tornTail = true;
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at);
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
        if (const QString why = parsePayload(bytes, at + 4, at + 4 + length, frame); !why.isEmpty()) {
            result.state = ReadResult::State::Damaged;
            result.reason = QStringLiteral("%1 (bajt %2)").arg(why).arg(at);
            return result;
        }
        result.frames.append(std::move(frame));
        at += whole;
        result.validBytes = at;
    }
    result.state = ReadResult::State::Read;
    return result;
}

bool OrderState::bankMayHave() const
{
    switch (step) {
    case Step::Sending:
    case Step::Taken:
    case Step::Unknown:
    case Step::Confirmed:
    case Step::Done:
    // Left out of the list on the person's word (or told of): it waits
    // in its record, the bank's as far as anyone knows.
    case Step::Kept:
        return true;
    default:
        return false;
    }
}

QMap<quint64, OrderState> fold(const QList<Frame>& frames)
{
    QMap<quint64, OrderState> states;
    foldOnto(states, frames);
    return states;
}

void foldOnto(QMap<quint64, OrderState>& states, const QList<Frame>& frames)
{
    for (const Frame& frame : frames) {
        if (!isOrderStep(frame.step))
            continue;
        OrderState& state = states[frame.order];
        state.order = frame.order;
        if (frame.step == Step::OutOfList) {
            state.outOfList = true;
            continue;
        }
        // The person deleting the row of an order the bank has only takes
        // it out of the list: what the bank has stays the bank's.
        if (frame.step == Step::Removed && state.bankMayHave()) {
            state.outOfList = true;
            continue;
        }
        state.step = frame.step;
        // Put back, it is out of the list until it is there again.
        if (frame.step == Step::Refused || frame.step == Step::Listed)
            state.outOfList = false;
        if (frame.batch != 0)
            state.batch = frame.batch;
        if (!frame.where.isEmpty()) {
            state.where = frame.where;
            state.place = frame.place;
        }
        if (frame.content)
            state.content = frame.content;
    }
}

ListLayout without(const ListLayout& layout, quint64 order)
{
    const int gone = layout.orders.key(order, -1);
    ListLayout out;
    out.hash = layout.hash;
    for (auto it = layout.orders.begin(); it != layout.orders.end(); ++it)
        if (it.key() != gone)
            out.orders.insert(it.key() > gone ? it.key() - 1 : it.key(), it.value());
    for (auto it = layout.marks.begin(); it != layout.marks.end(); ++it)
        if (it.key() != gone)
            out.marks.insert(it.key() > gone ? it.key() - 1 : it.key(), it.value());
    return out;
}

std::optional<ListLayout> layoutOf(const QList<Frame>& frames, const QString& hash)
{
    // Every version written, the last two kept: each with whether its
    // entries are whole.
    struct Version {
        ListLayout layout;
        qsizetype expected = -1;  // -1: written without entries
        bool derived = false;     // from the version before: no entries follow
        bool whole() const { return expected >= 0 && layout.orders.size() == expected; }
    };
    std::optional<Version> last;
    std::optional<Version> before;
    for (const Frame& frame : frames) {
        if (frame.step == Step::ListVersion || frame.step == Step::ListLayout) {
            Version next;
            if (frame.step == Step::ListLayout && frame.order != 0) {
                next.derived = true;
                if (last && last->whole() && last->layout.orders.values().contains(frame.order)) {
                    next.layout = without(last->layout, frame.order);
                    next.expected = next.layout.orders.size();
                }
            } else if (frame.step == Step::ListLayout) {
                next.expected = qsizetype(frame.place);
            }
            next.layout.hash = frame.where;
            before = last;
            last = next;
            continue;
        }
        if (frame.step != Step::ListEntry || !last || last->expected < 0 || last->derived)
            continue;
        last->layout.orders.insert(int(frame.place), frame.order);
        if (!frame.where.isEmpty())
            last->layout.marks.insert(int(frame.place), {frame.where, int(frame.batch)});
    }
    for (const std::optional<Version>& version : {last, before}) {
        if (!version || version->layout.hash != hash)
            continue;
        if (!version->whole())
            return std::nullopt;
        return version->layout;
    }
    return std::nullopt;
}

std::optional<QList<std::pair<int, std::pair<QString, int>>>> marksOnRoad(const QByteArray& roadBytes,
                                                                         const QByteArray& listBytes)
{
    const ReadResult road = read(roadBytes);
    if (!road.ok())
        return std::nullopt;
    return marksOnRoad(road.frames, listBytes);
}

std::optional<QList<std::pair<int, std::pair<QString, int>>>> marksOnRoad(const QList<Frame>& frames,
                                                                         const QByteArray& listBytes)
{
    const std::optional<ListLayout> layout = layoutOf(
        frames, QString::fromLatin1(QCryptographicHash::hash(listBytes, QCryptographicHash::Sha256).toHex()));
    if (!layout)
        return std::nullopt;
    const QMap<quint64, OrderState> states = fold(frames);
    QList<std::pair<int, std::pair<QString, int>>> marks;
    for (auto it = layout->orders.begin(); it != layout->orders.end(); ++it) {
        const auto state = states.find(it.value());
        if (it.value() != 0 && state != states.end() && !state->where.isEmpty())
            marks.append({it.key(), {state->where, int(state->place)}});
        else if (layout->marks.contains(it.key()))
            marks.append({it.key(), layout->marks.value(it.key())});
    }
    return marks;
}

} // namespace vortel::orderroadformat
