/*
 * Turns codes into display texts by using the code as an index into fixed tables, so the order of
 * the entries must not change. Entry 0 only fills the place of a code without text, and codes
 * below 1 or past the end give an empty string.
 */
#include "ypx/calc/codetexts.h"

#include "ypx/calc/calctrace.h"

#include <array>

namespace {

const std::array<const char*, 15> kMJTexts = {
    "",       "GJ",     "kWh", "m2-UP", "m3",  "byt",    "osm",    "m2-CP",
    "m2",     "Dielik", "byt,Vh", "MWh", "VP", "m2-vPl", "m2-nPl",
};

const std::array<const char*, 11> kTypTexts = {
    "", "S", "Z", "SV", "TUV", "UK", "FO", "YPX", "TTV", "VYT", "TZ",
};

} // namespace

int reduceMJ(int code)
{
    // 1005 becomes 10 and shows "byt,Vh", while 100 itself is not split and so finds no text.
    if (code <= 100)
        return code;
    const int upper = code / 100;
    return upper != 0 ? upper : code % 100;
}

QString RetMJText(int code)
{
    CALC_TRACE("RetMJText", "(mj:%d)", code);
    if (code != -1)
        code = reduceMJ(code);
    if (code < 1 || code >= int(kMJTexts.size()))
        return QString();
    return QString::fromUtf8(kMJTexts[std::size_t(code)]);
}

QString RetTypText(int code)
{
    CALC_TRACE("RetTypText", "(mj:%d)", code);
    if (code < 1 || code >= int(kTypTexts.size()))
        return QString();
    return QString::fromUtf8(kTypTexts[std::size_t(code)]);
}

int getTypIDByName(const QString& text)
{
    // The search starts at 1, so an empty text gives -1 and does not match the blank entry 0.
    for (std::size_t code = 1; code < kTypTexts.size(); ++code)
        if (text == QLatin1String(kTypTexts[code]))
            return int(code);
    return -1;
}

QString& RetVodaErrText(QString& out, int code)
{
    // Code 0 also lands in the default branch and reads as an unknown error, so a caller for whom
    // 0 means success has to test for it first.
    switch (code) {
    case 1: out = QStringLiteral("(Err #1) Nesprávne zadané obdobie vyúčtovania vody"); break;
    case 2: out = QStringLiteral("(Err #2) Nie je možné vypočítať spotrebu vody"); break;
    case 3: out = QStringLiteral("(Err #3) Neplatné čísla meračov vody"); break;
    case 4: out = QStringLiteral("(Err #4) Nesprávne obdobie alebo záporná spotreba"); break;
    default: out = QStringLiteral("(Err #0) Neznáma chyba"); break;
    }
    return out;
}

QString RetVodaErrText(int code)
{
    QString text;
    return RetVodaErrText(text, code);
}
