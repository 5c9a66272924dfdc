#pragma once
// A printf format and its arguments taken as they are at the call, and
// turned into text only when someone asks: most trace lines fall out of the
// buffer unread, and formatting numbers (floating ones above all) costs more
// than keeping them.
#include <QString>
#include <array>
#include <cstdarg>
#include <string>

class CapturedFormat {
public:
    // Copies the format and its arguments; false (and nothing kept) when
    // the format is too long, has too many conversions or one that is not
    // taken here (wide characters, %n): the caller then formats at once.
    bool capture(const char* format, va_list args);
    // The text vsnprintf would have made of them.
    QString text() const;

private:
    static constexpr int kMaxFormat = 96;
    static constexpr int kMaxArgs = 8;
    struct Arg {
        enum class Kind : unsigned char { Signed, Unsigned, Double, LongDouble, Pointer, Text } kind{};
        long long i = 0;
        unsigned long long u = 0;
        double d = 0.0;
        long double ld = 0.0L;
        const void* p = nullptr;
        std::string s;
        // '*' width and precision, as given.
        int width = 0;
        int precision = 0;
    };
    std::array<char, kMaxFormat> format_{};
    std::array<Arg, kMaxArgs> args_{};
    int argCount_ = 0;
};
