/*
 * Packs a recorded page into a short byte string and unpacks it again. The bottom of the last text
 * and the operation count come first, then for each operation a tag byte, the table indexes of
 * changed settings, the points as differences and, for a text, its characters. encode and decode
 * walk the operations in step, remembering the same position and the same last operation of each
 * kind, so a change to one needs its mirror in the other. The tables grow from page to page, and
 * their indexes have meaning only for the codec that wrote them.
 */
#include "printout/compactpage.h"

#include <cstdint>
#include <stdexcept>

namespace {

// The operation's kind in the low two bits of its first byte; the others
// say which of its settings differ from the last operation of that kind.
constexpr std::uint8_t kKindBits = 0x03;
constexpr std::uint8_t kNewFont = 0x04;
constexpr std::uint8_t kNewPen = 0x08;
constexpr std::uint8_t kNewBrush = 0x10;
// A text with a second point (the recording canvas leaves it at 0, 0).
constexpr std::uint8_t kTextEnd = 0x20;
constexpr int kKinds = 4;

class Writer {
public:
    explicit Writer(QByteArray& out) : out_(out) {}
    void byte(std::uint8_t b) { out_.append(char(b)); }
    // Seven bits a byte, the high bit saying that more follow.
    void unsignedInt(std::uint64_t v)
    {
        // 300 becomes the bytes AC 02: its low seven bits, 2C, with the high bit set, then 300 >>
        // 7 = 2.
        while (v >= 0x80) {
            byte(std::uint8_t(v | 0x80));
            v >>= 7;
        }
        byte(std::uint8_t(v));
    }
    // Small magnitudes of either sign in few bytes.
    void signedInt(std::int64_t v) { unsignedInt((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }

private:
    QByteArray& out_;
};

class Reader {
public:
    explicit Reader(const QByteArray& in) : p_(in.constData()), end_(in.constData() + in.size()) {}
    std::uint8_t byte()
    {
        if (p_ == end_)
            damaged();
        return std::uint8_t(*p_++);
    }
    std::uint64_t unsignedInt()
    {
        std::uint64_t v = 0;
        // Ten groups of seven bits cover 64 bits; a tenth byte that still announces more is
        // damage.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = byte();
            v |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80))
                return v;
        }
        damaged();
    }
    std::int64_t signedInt()
    {
        const std::uint64_t v = unsignedInt();
        return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
    }
    int coordinate(std::int64_t base)
    {
        const std::int64_t v = base + signedInt();
        if (v < INT32_MIN || v > INT32_MAX)
            damaged();
        return int(v);
    }
    // A count of things that each take at least one more byte.
    std::size_t count()
    {
        const std::uint64_t n = unsignedInt();
        // Keeps the reserve and resize in decode from asking for more elements than the bytes left
        // could hold.
        if (n > std::uint64_t(end_ - p_))
            damaged();
        return std::size_t(n);
    }
    template <class T> const T& entry(const std::vector<T>& table)
    {
        const std::uint64_t i = unsignedInt();
        if (i >= table.size())
            damaged();
        return table[std::size_t(i)];
    }
    bool atEnd() const { return p_ == end_; }
    [[noreturn]] static void damaged() { throw std::runtime_error("damaged page record"); }

private:
    const char* p_;
    const char* end_;
};

// Gives the index of an equal entry, or appends the value. Entries must never be removed or moved,
// since pages encoded earlier refer to them by index.
template <class T> std::size_t indexIn(std::vector<T>& table, const T& value)
{
    for (std::size_t i = table.size(); i-- > 0;)
        if (table[i] == value)
            return i;
    table.push_back(value);
    return table.size() - 1;
}

} // namespace

QByteArray TPageCodec::encode(const TRecordedPage& page)
{
    QByteArray out;
    out.reserve(int(page.ops.size()) * 16 + 16);
    Writer w(out);
    w.signedInt(page.lastTextBottom);
    w.unsignedInt(page.ops.size());
    // The last operation of each kind: its settings are not written again.
    const TRecordedOp* last[kKinds] = {};
    // The position runs on across operations of all kinds, unlike the settings, which are compared
    // within one kind.
    int x = 0, y = 0;
    for (const TRecordedOp& op : page.ops) {
        const int kind = int(op.kind) & kKindBits;
        const TRecordedOp* before = last[kind];
        std::uint8_t tag = std::uint8_t(kind);
        if (!before || !(before->font == op.font))
            tag |= kNewFont;
        if (!before || !(before->pen == op.pen))
            tag |= kNewPen;
        if (!before || !(before->brush == op.brush))
            tag |= kNewBrush;
        // Without the flag decode leaves x2 and y2 as a new operation has them, so the round trip
        // counts on 0 there.
        if (op.kind == TRecordedOp::Text && (op.x2 != 0 || op.y2 != 0))
            tag |= kTextEnd;
        w.byte(tag);
        if (tag & kNewFont)
            w.unsignedInt(indexIn(fonts_, op.font));
        if (tag & kNewPen)
            w.unsignedInt(indexIn(pens_, op.pen));
        if (tag & kNewBrush)
            w.unsignedInt(indexIn(brushes_, op.brush));
        w.signedInt(std::int64_t(op.x) - x);
        w.signedInt(std::int64_t(op.y) - y);
        x = op.x;
        y = op.y;
        if (op.kind != TRecordedOp::Text || (tag & kTextEnd)) {
            // Relative to the operation's own first point: a line from (100, 200) to (100, 260)
            // stores 0 and 60.
            w.signedInt(std::int64_t(op.x2) - op.x);
            w.signedInt(std::int64_t(op.y2) - op.y);
        }
        if (op.kind == TRecordedOp::Text) {
            // UTF-16 units as they are (a lone surrogate too), one byte
            // each for the letters of the Latin alphabet, two for the
            // accented ones.
            w.unsignedInt(std::uint64_t(op.text.size()));
            for (const QChar c : op.text)
                w.unsignedInt(c.unicode());
        }
        last[kind] = &op;
    }
    return out;
}

TRecordedPage TPageCodec::decode(const QByteArray& bytes) const
{
    Reader r(bytes);
    TRecordedPage page;
    page.lastTextBottom = r.coordinate(0);
    const std::size_t count = r.count();
    // Needed for more than speed: last points into page.ops, and a reallocation in emplace_back
    // would leave those pointers dangling.
    page.ops.reserve(count);
    const TRecordedOp* last[kKinds] = {};
    int x = 0, y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t tag = r.byte();
        const int kind = tag & kKindBits;
        const TRecordedOp* before = last[kind];
        TRecordedOp& op = page.ops.emplace_back();
        op.kind = TRecordedOp::Kind(kind);
        const bool text = op.kind == TRecordedOp::Text;
        // The first operation of a kind has no earlier one to copy from, so it must bring all
        // three settings; otherwise the null before would be read below.
        if (!before && (tag & (kNewFont | kNewPen | kNewBrush)) != (kNewFont | kNewPen | kNewBrush))
            Reader::damaged();
        if ((tag & kTextEnd) && !text)
            Reader::damaged();
        op.font = (tag & kNewFont) ? r.entry(fonts_) : before->font;
        op.pen = (tag & kNewPen) ? r.entry(pens_) : before->pen;
        op.brush = (tag & kNewBrush) ? r.entry(brushes_) : before->brush;
        op.x = x = r.coordinate(x);
        op.y = y = r.coordinate(y);
        if (!text || (tag & kTextEnd)) {
            op.x2 = r.coordinate(op.x);
            op.y2 = r.coordinate(op.y);
        }
        if (text) {
            const std::size_t length = r.count();
            op.text.resize(qsizetype(length));
            QChar* c = op.text.data();
            for (std::size_t k = 0; k < length; ++k) {
                const std::uint64_t unit = r.unsignedInt();
                if (unit > 0xffff)
                    Reader::damaged();
                c[k] = QChar(char16_t(unit));
            }
        }
        last[kind] = &op;
    }
    // Bytes left over mean that the record does not match its own operation count.
    if (!r.atEnd())
        Reader::damaged();
    return page;
}
