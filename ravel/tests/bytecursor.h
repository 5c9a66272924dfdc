/*
 * Decodes little-endian bytes into numbers and texts. The reads share one position, so calls must
 * follow the file's field order; they go through take(), which returns a pointer to the field and
 * moves on. Failures are recorded without stopping the test.
 */
#pragma once
// Walks a written data file field by field for the layout tests: each read
// takes the next field, and a read past the end fails the test.
#include "common/text/cp1250.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

class ByteCursor {
public:
    explicit ByteCursor(QByteArray bytes) : bytes_(std::move(bytes)) {}

    int32_t i32() { return qFromLittleEndian<int32_t>(take(4)); }
    uint32_t u32() { return qFromLittleEndian<uint32_t>(take(4)); }
    uint8_t u8() { return uint8_t(*take(1)); }
    float f32()
    {
        // The bits are copied rather than cast, which keeps to the aliasing rules.
        const uint32_t bits = qFromLittleEndian<uint32_t>(take(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    double f64()
    {
        const uint64_t bits = qFromLittleEndian<uint64_t>(take(8));
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    QString text()
    {
        // A text is an int32 length, 0 to 255, followed by that many cp1250 bytes.
        const int32_t n = i32();
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 255);
        const char* p = take(std::max(0, n));
        return cp1250::toUnicode(p, std::max(0, n));
    }
    QByteArray raw(int n) { return QByteArray(take(n), n); }

    qsizetype pos() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    const char* take(int n)
    {
        static const char zeros[256] = {};
        if (pos_ + n > bytes_.size()) {
            // Jumping to the end makes later non-empty reads fail too; the zeros let the caller go
            // on decoding.
            ADD_FAILURE() << "read past the end at " << pos_;
            pos_ = bytes_.size();
            return zeros;
        }
        const char* p = bytes_.constData() + pos_;
        pos_ += n;
        return p;
    }

    QByteArray bytes_;
    qsizetype pos_ = 0;
};
