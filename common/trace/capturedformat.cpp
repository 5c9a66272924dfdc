/*
 * Splits printf formatting into two steps: capture walks the format and stores each argument by
 * value, and text walks the stored format again, printing one conversion at a time. Both use the
 * same parser, so the n-th conversion finds its value in the n-th slot. Strings are copied, so the
 * text can be made after the caller's own are gone. Call text only after a capture that returned
 * true.
 */
#include "common/trace/capturedformat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstddef>
#include <sys/types.h>

namespace {

// One conversion of a format: "%" flags width precision length conversion.
struct Conversion {
    // Both pointers lead into the format being scanned and live no longer than it does.
    const char* begin = nullptr; // at the '%'
    const char* end = nullptr;   // past the conversion character
    bool starWidth = false;
    bool starPrecision = false;
    // At most two letters are stored, so the last byte stays 0 and strcmp can compare it.
    char length[3] = {0, 0, 0}; // "", "hh", "h", "l", "ll", "j", "z", "t", "L"
    char kind = 0; // the conversion character itself
};

// Reads the conversion at `at` (a '%' that is not "%%"); false when the
// format ends inside it.
bool readConversion(const char* at, Conversion& conv)
{
    conv = Conversion{};
    conv.begin = at++;
    // The test of *at is needed because strchr also finds the terminating zero, and the scan would
    // run past the end.
    while (*at && std::strchr("-+ #0'", *at))
        ++at;
    if (*at == '*') {
        conv.starWidth = true;
        ++at;
    } else {
        while (*at >= '0' && *at <= '9')
            ++at;
    }
    if (*at == '.') {
        ++at;
        if (*at == '*') {
            conv.starPrecision = true;
            ++at;
        } else {
            while (*at >= '0' && *at <= '9')
                ++at;
        }
    }
    int n = 0;
    // A third length letter is left to be taken as the conversion character, which capture then
    // refuses.
    while (*at && std::strchr("hljztL", *at) && n < 2)
        conv.length[n++] = *at++;
    if (!*at)
        return false;
    conv.kind = *at++;
    conv.end = at;
    return true;
}

bool is(const Conversion& conv, const char* length) { return std::strcmp(conv.length, length) == 0; }

} // namespace

// Uses up args, so a caller that may still need them passes a copy, as dbgLog does before falling
// back to expand.
bool CapturedFormat::capture(const char* format, va_list args)
{
    argCount_ = 0;
    const std::size_t size = std::strlen(format);
    // The terminator needs a place too, so 95 characters are the most that fit.
    if (size >= std::size_t(kMaxFormat))
        return false;
    std::memcpy(format_.data(), format, size + 1);

    for (const char* at = format; *at; ++at) {
        if (*at != '%')
            continue;
        if (at[1] == '%') {
            ++at;
            continue;
        }
        Conversion conv;
        if (!readConversion(at, conv) || argCount_ == kMaxArgs)
            return false;
        // The slot may hold values of an earlier capture. That does no harm, since text reads only
        // the field that kind names, and width or precision only where the format has a star.
        Arg& arg = args_[std::size_t(argCount_++)];
        // Variable arguments can only be read in order: star width, star precision, then the
        // value. Each must be read with its promoted type, or the later ones come out wrong.
        if (conv.starWidth)
            arg.width = va_arg(args, int);
        if (conv.starPrecision)
            arg.precision = va_arg(args, int);
        switch (conv.kind) {
        case 'd': case 'i': case 'c':
            // With a length this would be a wide character, which is not kept.
            if (conv.kind == 'c' && conv.length[0])
                return false;
            // Signed types all widen to long long. The h and hh values arrive promoted to int and
            // are narrowed again in text.
            arg.kind = Arg::Kind::Signed;
            if (is(conv, "l"))
                arg.i = va_arg(args, long);
            else if (is(conv, "ll"))
                arg.i = va_arg(args, long long);
            else if (is(conv, "j"))
                arg.i = va_arg(args, intmax_t);
            else if (is(conv, "z"))
                arg.i = va_arg(args, ssize_t);
            else if (is(conv, "t"))
                arg.i = va_arg(args, ptrdiff_t);
            else if (is(conv, "") || is(conv, "h") || is(conv, "hh"))
                arg.i = va_arg(args, int);
            else
                return false;
            break;
        case 'u': case 'o': case 'x': case 'X':
            arg.kind = Arg::Kind::Unsigned;
            if (is(conv, "l"))
                arg.u = va_arg(args, unsigned long);
            else if (is(conv, "ll"))
                arg.u = va_arg(args, unsigned long long);
            else if (is(conv, "j"))
                arg.u = va_arg(args, uintmax_t);
            else if (is(conv, "z"))
                arg.u = va_arg(args, size_t);
            else if (is(conv, "t"))
                arg.u = (unsigned long long)va_arg(args, ptrdiff_t);
            else if (is(conv, "") || is(conv, "h") || is(conv, "hh"))
                arg.u = va_arg(args, unsigned int);
            else
                return false;
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            if (is(conv, "L")) {
                arg.kind = Arg::Kind::LongDouble;
                // Kept apart from double, since it is passed differently and would lose digits.
                arg.ld = va_arg(args, long double);
            } else if (is(conv, "") || is(conv, "l")) {
                arg.kind = Arg::Kind::Double;
                arg.d = va_arg(args, double);
            } else {
                return false;
            }
            break;
        case 's': {
            if (conv.length[0])
                return false;
            arg.kind = Arg::Kind::Text;
            const char* text = va_arg(args, const char*);
            // A std::string cannot be built from a null pointer, so the usual placeholder is
            // stored.
            arg.s = text ? text : "(null)";
            break;
        }
        case 'p':
            arg.kind = Arg::Kind::Pointer;
            arg.p = va_arg(args, const void*);
            break;
        default:
            return false;
        }
        // Stops on the last character of the conversion, because the loop's ++at steps past it.
        at = conv.end - 1;
    }
    return true;
}

QString CapturedFormat::text() const
{
    std::string out;
    std::string one;
    int next = 0;
    // Measures first, then prints into a buffer with one byte more for the terminator, which the
    // last resize drops.
    const auto put = [&one](const std::string& conv, auto... values) {
        const int size = std::snprintf(nullptr, 0, conv.c_str(), values...);
        if (size <= 0) {
            // Without this, an empty result such as "%s" of "" would append the previous
            // conversion's text again.
            one.clear();
            return;
        }
        one.assign(std::size_t(size) + 1, '\0');
        std::snprintf(one.data(), one.size(), conv.c_str(), values...);
        one.resize(std::size_t(size));
    };
    for (const char* at = format_.data(); *at; ++at) {
        if (*at != '%') {
            out += *at;
            continue;
        }
        if (at[1] == '%') {
            out += '%';
            ++at;
            continue;
        }
        Conversion conv;
        if (!readConversion(at, conv) || next >= argCount_)
            break;
        const Arg& arg = args_[std::size_t(next++)];
        // The conversion as written, with its stars filled in and its
        // length widened to the type the value was kept in.
        std::string written;
        for (const char* c = conv.begin; c < conv.end; ++c) {
            if (*c == '*') {
                // The character before the star tells which number it stands for. A width of -5
                // turns "%*d" into "%-5d", which aligns left just as the star would have.
                const bool isPrecision = c > conv.begin && c[-1] == '.';
                written += std::to_string(isPrecision ? arg.precision : arg.width);
            } else if (!std::strchr("hljztL", *c)) {
                // Length letters are dropped here and put back to suit the stored type: "%-8ld" is
                // printed as "%-8lld".
                written += *c;
            }
        }
        // The conversion character is taken off so that the new length can go in before it.
        const char conversion = written.back();
        written.pop_back();
        switch (arg.kind) {
        case Arg::Kind::Signed:
            // A character is printed from an int and must not get the "ll" of the last branch.
            if (conversion == 'c')
                put(written + 'c', int(arg.i));
            else if (is(conv, "hh"))
                put(written + conversion, int((signed char)arg.i));
            else if (is(conv, "h"))
                put(written + conversion, int(short(arg.i)));
            else
                put(written + "ll" + conversion, arg.i);
            break;
        case Arg::Kind::Unsigned:
            // Narrowing repeats what printf does with these lengths: 300 under "%hhu" prints 44.
            if (is(conv, "hh"))
                put(written + conversion, unsigned((unsigned char)arg.u));
            else if (is(conv, "h"))
                put(written + conversion, unsigned((unsigned short)arg.u));
            else
                put(written + "ll" + conversion, arg.u);
            break;
        case Arg::Kind::Double:
            put(written + conversion, arg.d);
            break;
        case Arg::Kind::LongDouble:
            put(written + 'L' + conversion, arg.ld);
            break;
        case Arg::Kind::Pointer:
            put(written + conversion, arg.p);
            break;
        case Arg::Kind::Text:
            put(written + conversion, arg.s.c_str());
            break;
        }
        out += one;
        at = conv.end - 1;
    }
    // Decoded once at the end, because the loop copies single bytes and a character of several
    // bytes must stay whole.
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
}
