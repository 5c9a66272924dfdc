#include "common/text/cp1250.h"

#include <array>
#include <unordered_map>

namespace {

// Upper half of the code page. The five bytes the code page leaves unassigned
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the same number, as
// Windows does, so that every byte survives a round trip.
constexpr std::array<char16_t, 128> kUpper = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Every byte's code point, so that decoding is one lookup per byte.
constexpr std::array<char16_t, 256> kAll = [] {
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 128; ++i)
        table[std::size_t(i)] = char16_t(i);
    for (int i = 0; i < 128; ++i)
        table[std::size_t(128 + i)] = kUpper[std::size_t(i)];
    return table;
}();

const std::unordered_map<char16_t, unsigned char>& reverseTable()
{
    static const auto table = [] {
        std::unordered_map<char16_t, unsigned char> map;
        for (int i = 0; i < 128; ++i)
            map.emplace(kUpper[i], static_cast<unsigned char>(0x80 + i));
        return map;
    }();
    return table;
}

} // namespace

namespace cp1250 {

QChar toUnicode(unsigned char byte)
{
    return QChar(kAll[byte]);
}

QString toUnicode(const char* data, int length)
{
    if (length <= 0)
        return QString();
    // The text's final size at once, filled through one pointer: no growth
    // and no check for a shared copy at every character.
    QString out(length, Qt::Uninitialized);
    char16_t* chars = reinterpret_cast<char16_t*>(out.data());
    for (int i = 0; i < length; ++i)
        chars[i] = kAll[static_cast<unsigned char>(data[i])];
    return out;
}

QString toUnicode(const QByteArray& bytes)
{
    return toUnicode(bytes.constData(), int(bytes.size()));
}

char fromUnicode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return static_cast<char>(u);
    const auto& table = reverseTable();
    const auto it = table.find(u);
    return it == table.end() ? '?' : static_cast<char>(it->second);
}

bool holds(QChar c)
{
    return c.unicode() < 0x80 || reverseTable().count(c.unicode()) != 0;
}

QStringList missing(const QString& text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (holds(text.at(i)))
            continue;
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (!found.contains(character))
            found << character;
        i += pair ? 1 : 0;
    }
    return found;
}

QByteArray fromUnicode(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = fromUnicode(text.at(i));
    return out;
}

} // namespace cp1250
