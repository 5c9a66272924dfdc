/*
 * Steps one cursor through a data file, with the layout written out as a sequence of read calls.
 * bareWalk takes seven record counts from the head and then goes through the sections in file
 * order, passing the same Walk to each helper. That object holds the position, the checksum and
 * the failure flag. After a failed check further reads return zero, so the helpers report nothing
 * back and the loops only ask ok(). The calls must match the file's field order exactly, since
 * each field is found only by reading those before it.
 */
#include "barewalk.h"

#include "common/model/itemlayout.h"

#include <cstring>

namespace {

// A cursor that checks every read against the end and folds each value into
// a checksum. A failed check ends the walk.
class Walk {
public:
    // Keeps bare pointers into the array, so the array must outlive the walk unchanged.
    explicit Walk(const QByteArray& file) : at_(file.constData()), end_(file.constData() + file.size()) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == end_; }
    uint64_t checksum() const { return sum_; }

    // Values are taken as unsigned bits, so a negative number enters the checksum without sign
    // extension, and floats below are never converted.
    int32_t i32() { return int32_t(take<uint32_t>()); }
    void u8() { take<uint8_t>(); }
    void f32() { take<uint32_t>(); }
    void f64() { take<uint64_t>(); }
    // A text's bytes are read (folded into the checksum) but no text is
    // built from them.
    void text()
    {
        // After a failed read the length is 0, and fold() then fails again without harm.
        const int32_t length = i32();
        if (length < 0 || length > 255)
            return fail();
        fold(length);
    }
    // The length byte and the text's bytes; the padding after them is
    // skipped, as the reader skips it.
    void shortStringImage()
    {
        // The image always fills 256 bytes. The length byte is at most 255, so length and text
        // together never leave it. With length 5 the cursor stands at 6 after fold() and is then
        // set to 256.
        if (!ok_ || end_ - at_ < 256)
            return fail();
        const uint8_t length = uint8_t(*at_);
        const char* image = at_;
        at_ += 1;
        fold(length);
        at_ = image + 256;
    }
    // Reads an element count and refuses one the rest of the file can't hold. minBytes is the
    // least size of one element and must not be zero: with 100 bytes left and 24 per element, 4
    // passes and 5 fails. A failure returns 0, so the caller's loop doesn't start.
    int32_t count(int64_t minBytes)
    {
        const int32_t n = i32();
        if (n < 0 || n > (end_ - at_) / minBytes)
            fail();
        return ok_ ? n : 0;
    }
    void texts()
    {
        for (int32_t i = count(4); i > 0 && ok_; --i)
            text();
    }

private:
    template <typename T>
    T take()
    {
        T value{};
        if (!ok_ || end_ - at_ < qsizetype(sizeof value)) {
            fail();
            return value;
        }
        // Copied instead of read through a cast pointer, because fields may start at any address.
        // The bytes are taken in the machine's own order.
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        sum_ = sum_ * 31 + uint64_t(value);
        return value;
    }
    void fold(int64_t bytes)
    {
        if (!ok_ || end_ - at_ < bytes)
            return fail();
        const char* end = at_ + bytes;
        uint64_t sum = sum_;
        // Takes whole 8-byte words and then single bytes: 21 bytes are two words and five bytes.
        // The words are simply added, so the sum doesn't show their order.
        for (; end - at_ >= 8; at_ += 8) {
            uint64_t word;
            std::memcpy(&word, at_, 8);
            sum += word;
        }
        for (; at_ < end; ++at_)
            sum += uint8_t(*at_);
        sum_ = sum;
    }
    void fail()
    {
        ok_ = false;
        // Moving to the end makes atEnd() true after a failure as well, so it proves nothing
        // without ok().
        at_ = end_;
    }

    const char* at_;
    const char* end_;
    uint64_t sum_ = 0;
    bool ok_ = true;
};

void association(Walk& w)
{
    w.text(); // full name
    w.i32();
    w.text();
    w.i32();
    for (int i = 0; i < 3; ++i)
        w.text();
    w.i32();
    w.text();
    w.text();
    w.u8();
    w.u8();
    w.i32();
    w.f32();
    w.f32();
    w.i32();
    for (int i = 0; i < 9; ++i)
        w.text(); // print titles
    w.text();
    w.u8();
    w.u8();
    w.i32();
    w.text(); // login
    for (int32_t i = w.count(4); i > 0 && w.ok(); --i)
        w.i32();
    w.text();
    w.text();
    w.i32();
    for (int32_t i = w.count(4); i > 0 && w.ok(); --i)
        w.i32();
    w.f64();
    w.i32();
    w.i32();
    w.u8();
    w.u8();
    w.i32();
    // 24 is the size of an entry whose three texts are empty: three numbers and three lengths of 4
    // bytes each.
    for (int32_t i = w.count(24); i > 0 && w.ok(); --i) {
        w.i32();
        w.i32();
        w.text();
        w.text();
        w.i32();
        w.text();
    }
    // Payment texts and masks.
    for (int i = 0; i < 3; ++i)
        w.text();
    w.i32();
    w.texts();
    w.i32();
    for (int i = 0; i < 8 + 9; ++i)
        w.text();
    w.i32();
    for (int32_t i = w.count(4); i > 0 && w.ok(); --i)
        w.i32();
    w.u8();
    w.i32();
    w.u8();
}

void footer(Walk& w)
{
    w.i32();
    w.i32();
    for (int i = 0; i < 6; ++i)
        w.texts();
}

// With an empty text a row takes 48 bytes, so the 44 its callers pass to count() is a valid lower
// limit.
void meterRow(Walk& w)
{
    w.i32();
    w.f64();
    w.f64();
    w.text();
    w.i32();
    w.f64();
    w.f64();
    w.i32();
}

void paymentRows(Walk& w, int32_t rows)
{
    for (; rows > 0 && w.ok(); --rows) {
        w.i32();
        w.f64();
        w.f64();
        w.text();
    }
}

void owner(Walk& w)
{
    w.i32();
    w.i32();
    for (int i = 0; i < 3; ++i)
        w.text();
    for (int i = 0; i < 3; ++i)
        w.f64();
    w.i32();
    w.u8();
    w.u8();
    for (int i = 0; i < 12; ++i)
        w.i32(); // persons
    w.i32();
    w.i32();
    for (int i = 0; i < 3; ++i)
        w.f32();
    w.i32();
    w.i32();
    for (int i = 0; i < 5; ++i)
        w.text();
    w.shortStringImage();
    w.i32();
    w.shortStringImage();
    w.shortStringImage();
    w.text();
    w.text();
    w.i32();
    w.i32();
    // The three counts stand together ahead of their entries, so all are read before the first
    // entry. The first two kinds share one layout and are walked in one loop.
    const int32_t nonHeated = w.count(16);
    const int32_t heated = w.count(16);
    const int32_t coOwners = w.count(20);
    for (int32_t i = nonHeated + heated; i > 0 && w.ok(); --i) {
        w.text();
        w.f32();
        w.f32();
        w.i32();
    }
    for (int32_t i = coOwners; i > 0 && w.ok(); --i) {
        w.text();
        w.text();
        w.f64();
        w.text();
    }
    // Payment account.
    const int32_t rows = w.i32();
    for (int i = 0; i < 12; ++i) {
        w.f64();
        w.f64();
    }
    paymentRows(w, rows);
    paymentRows(w, w.count(24));
    // Heat items.
    for (int32_t g = w.count(8); g > 0 && w.ok(); --g) {
        w.i32();
        for (int32_t e = w.count(16); e > 0 && w.ok(); --e) {
            w.f64();
            w.i32();
            w.text();
        }
    }
    for (int32_t r = w.count(44); r > 0 && w.ok(); --r) {
        meterRow(w);
        w.i32();
    }
}

// Serves three sections; the layout says which optional fields an item has. The flag adds one
// byte, the text at least four and the costs 24.
void groups(Walk& w, ItemLayout layout)
{
    for (int32_t g = w.count(8); g > 0 && w.ok(); --g) {
        w.text();
        for (int32_t i = w.count(16); i > 0 && w.ok(); --i) {
            w.i32();
            if (layout.flag)
                w.u8();
            w.text();
            if (layout.text)
                w.text();
            w.i32();
            w.f64();
            w.i32();
            w.i32();
            if (layout.costs) {
                w.f64();
                w.f64();
                w.f64();
            }
            w.i32();
        }
    }
}

} // namespace

BareWalkResult bareWalk(const QByteArray& file)
{
    Walk w(file);
    BareWalkResult result;
    w.text();
    // All seven counts come before any record. They are not checked against the file size; the
    // ok() test in each loop stops a count that is too large.
    int32_t counts[7];
    for (int32_t& n : counts)
        n = w.i32();
    w.f64(); // version
    association(w);
    footer(w);
    // The record counter moves on after the body, so a record broken off by a failed read is still
    // counted.
    for (int32_t i = 0; i < counts[0] && w.ok(); ++i, ++result.records)
        owner(w);
    for (int32_t i = 0; i < counts[1] && w.ok(); ++i, ++result.records) {
        w.i32();
        w.i32();
        w.i32();
        w.f64();
        groups(w, kPrescriptionItem);
        w.texts();
    }
    for (int32_t i = 0; i < counts[2] && w.ok(); ++i, ++result.records) {
        w.text();
        for (int32_t k = w.count(16); k > 0 && w.ok(); --k) {
            w.i32();
            w.text();
            w.f64();
        }
    }
    for (int32_t i = 0; i < counts[3] && w.ok(); ++i, ++result.records) {
        w.i32();
        w.i32();
        for (int f = 0; f < 3; ++f)
            w.f64();
        w.i32();
        for (int f = 0; f < 9 + 24; ++f)
            w.f64();
        groups(w, kBillingItem);
        w.u8();
        w.texts();
        for (int32_t r = w.count(44); r > 0 && w.ok(); --r)
            meterRow(w);
    }
    for (int32_t i = 0; i < counts[4] && w.ok(); ++i, ++result.records) {
        w.f64();
        groups(w, kHouseItem);
    }
    for (int32_t i = 0; i < counts[5] && w.ok(); ++i, ++result.records) {
        w.i32();
        w.i32();
        w.i32();
        w.u8();
        for (int32_t s = w.count(32); s > 0 && w.ok(); --s) {
            w.f64();
            w.i32();
            w.text();
            w.i32();
            w.f64();
            w.i32();
        }
        for (int32_t r = w.count(44); r > 0 && w.ok(); --r)
            meterRow(w);
    }
    for (int32_t i = 0; i < counts[6] && w.ok(); ++i, ++result.records) {
        for (int f = 0; f < 2; ++f)
            w.f64();
        w.i32();
        w.i32();
        for (int f = 0; f < 3; ++f)
            w.f64();
        w.i32();
    }
    // Penalty settings.
    w.i32();
    w.i32();
    w.u8();
    // These entries hold no texts, so 24 here and 36 below are their exact sizes.
    for (int32_t r = w.count(24); r > 0 && w.ok(); --r) {
        w.i32();
        w.i32();
        w.f64();
        w.i32();
        w.i32();
    }
    for (int32_t n = w.count(36); n > 0 && w.ok(); --n) {
        w.i32();
        w.i32();
        w.f64();
        w.f64();
        w.f64();
        w.i32();
    }
    // Both tests are needed: a failure also leaves the cursor at the end, and a walk without
    // failure may still leave bytes unread.
    result.ok = w.ok() && w.atEnd();
    result.checksum = w.checksum();
    return result;
}
