#pragma once
// The name-day calendar "calend.dat" next to the program: the names
// celebrated today and tomorrow, as ready-made texts ("x, y a z").
#include <QByteArray>
#include <QDate>
#include <QString>

namespace namedays {

struct Names {
    QString today;
    QString tomorrow;
};

// One day's names joined: "a", "a a b" or "a, b a c"; any other
// combination (no first name, or a third without a second) gives "".
QString formatNames(const QString& first, const QString& second, const QString& third);

// Reads the calendar's bytes (version 1.1). A file of another version, an
// empty one, or one whose counts or texts do not fit gives no names.
Names read(const QByteArray& bytes, const QDate& today);
// The same from a file; a missing or unreadable file gives no names.
Names readFile(const QString& fileName, const QDate& today);

} // namespace namedays
