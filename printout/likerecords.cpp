#include "printout/likerecords.h"

#include <new>
#include <stdexcept>
#include <zlib.h>

namespace {

// The first byte of a packed record.
constexpr char kAsItIs = 0;
constexpr char kDeflated = 1;
// Then, for a deflated one, its size in four bytes, low byte first.
constexpr int kHeader = 5;
// No page comes near it; a larger size is damage, not a page.
constexpr quint32 kLargestRecord = 64u << 20;
// The first records make the dictionary, at most this many of them.
constexpr int kDictionaryRecords = 16;
// What zlib looks back at.
constexpr int kWindow = 32 * 1024;
// Raw deflate: no header or checksum of its own.
constexpr int kRawWindowBits = -15;

[[noreturn]] void damaged()
{
    throw std::runtime_error("damaged packed record");
}

const Bytef* bytes(const QByteArray& a)
{
    return reinterpret_cast<const Bytef*>(a.constData());
}

} // namespace

struct TLikeRecords::Deflater {
    z_stream stream{};
    int records = 0;

    Deflater()
    {
        // The fastest level: the pages are packed while the preview lays
        // them out, and the dictionary does most of the work.
        if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&stream); }
};

TLikeRecords::TLikeRecords() : deflater_(std::make_unique<Deflater>()) {}

TLikeRecords::~TLikeRecords() = default;

QByteArray TLikeRecords::pack(const QByteArray& record)
{
    if (!dictionaryDone_) {
        dictionary_.append(record);
        if (dictionary_.size() >= kDictionarySize || ++deflater_->records >= kDictionaryRecords) {
            dictionary_ = dictionary_.right(kWindow);
            dictionary_.squeeze();
            dictionaryDone_ = true;
        }
        return QByteArray(1, kAsItIs) + record;
    }
    z_stream& s = deflater_->stream;
    if (deflateReset(&s) != Z_OK || deflateSetDictionary(&s, bytes(dictionary_), uInt(dictionary_.size())) != Z_OK)
        throw std::runtime_error("deflate");
    QByteArray out(kHeader + qsizetype(deflateBound(&s, uLong(record.size()))), Qt::Uninitialized);
    out[0] = kDeflated;
    const quint32 size = quint32(record.size());
    for (int i = 0; i < 4; ++i)
        out[1 + i] = char((size >> (8 * i)) & 0xff);
    s.next_in = const_cast<Bytef*>(bytes(record));
    s.avail_in = uInt(record.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data() + kHeader);
    s.avail_out = uInt(out.size() - kHeader);
    if (deflate(&s, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(kHeader + qsizetype(s.total_out));
    return out;
}

QByteArray TLikeRecords::unpack(const QByteArray& packed) const
{
    if (packed.isEmpty())
        damaged();
    if (packed[0] == kAsItIs)
        return packed.mid(1);
    if (packed[0] != kDeflated || packed.size() < kHeader || !dictionaryDone_)
        damaged();
    quint32 size = 0;
    for (int i = 0; i < 4; ++i)
        size |= quint32(quint8(packed[1 + i])) << (8 * i);
    if (size > kLargestRecord)
        damaged();
    z_stream s{};
    if (inflateInit2(&s, kRawWindowBits) != Z_OK)
        throw std::bad_alloc();
    struct End {
        z_stream& s;
        ~End() { inflateEnd(&s); }
    } end{s};
    if (inflateSetDictionary(&s, bytes(dictionary_), uInt(dictionary_.size())) != Z_OK)
        damaged();
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    s.next_in = const_cast<Bytef*>(bytes(packed) + kHeader);
    s.avail_in = uInt(packed.size() - kHeader);
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(size);
    // A stream that ends before the size, or would go on past it, or is
    // followed by more bytes, is damaged.
    if (inflate(&s, Z_FINISH) != Z_STREAM_END || s.total_out != size || s.avail_in != 0)
        damaged();
    return out;
}
