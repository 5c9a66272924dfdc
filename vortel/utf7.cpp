#include "vortel/utf7.h"

#include "common/text/cp1250.h"

#include <vector>

namespace vortel {

namespace {

// The value of a letter of the base64 alphabet, -1 for any other byte.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The UTF-16 code units a run of base64 letters carries; false when the run
// is not whole: a code unit cut off, bits left over that are not zero, or a
// surrogate without its partner.
bool decodeRun(const char* run, qsizetype length, std::vector<char16_t>* units)
{
    quint32 bits = 0;
    int count = 0;
    for (qsizetype i = 0; i < length; ++i) {
        bits = (bits << 6) | quint32(base64Value(run[i]));
        count += 6;
        if (count >= 16) {
            count -= 16;
            units->push_back(char16_t((bits >> count) & 0xFFFF));
        }
    }
    if (count >= 6 || (bits & ((1u << count) - 1)) != 0)
        return false;
    for (std::size_t i = 0; i < units->size(); ++i) {
        const char16_t u = (*units)[i];
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 >= units->size() || !QChar::isLowSurrogate((*units)[i + 1]))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(u)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString fromUtf7(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        if (data[i] != '+') {
            qsizetype end = i;
            while (end < size && data[end] != '+')
                ++end;
            out += cp1250::toUnicode(data + i, int(end - i));
            i = end;
            continue;
        }
        if (i + 1 < size && data[i + 1] == '-') {
            out += QLatin1Char('+');
            i += 2;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && base64Value(data[end]) >= 0)
            ++end;
        std::vector<char16_t> units;
        if (end == i + 1 || !decodeRun(data + i + 1, end - i - 1, &units)) {
            // Kept as written; what follows is read afresh.
            out += cp1250::toUnicode(data + i, int(end - i));
            i = end;
            continue;
        }
        out += QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
        i = end;
        if (i < size && data[i] == '-')
            ++i;
    }
    return out;
}

} // namespace vortel
