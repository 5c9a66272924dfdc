#pragma once
// The list of recently opened data files (oldest first, newest last) as the
// menus and the start panel offer it: at most five, only files that still
// exist, long paths shortened, and the change dates of a file and its
// journal.
#include <QString>
#include <QStringList>
#include <functional>

namespace recentfiles {

constexpr int kSlots = 5;

// Drops the oldest entries beyond five, then every entry whose file does not
// exist any more. Returns what is left, newest first (slot 1 first).
QStringList refresh(QStringList& list, const std::function<bool(const QString&)>& exists);
QStringList refresh(QStringList& list);

// A path of at most `limit` characters whole; a longer one as "/..." and its
// last limit - 3 characters.
QString shorten(const QString& path, int limit);

// The file name of a path without its folder.
QString fileNameOf(const QString& path);

// "Posledná zmena: d" for the data file and, when its journal (the name with
// "acc" for its last three characters) exists, "Posledná zmena v PD: d",
// separated by three blanks. `changeDate` gives a file's last change as a
// day count; a value of 0 or less means no date. Without it, no dates.
QString changeText(const QString& dataFile, const std::function<double(const QString&)>& changeDate,
                   const std::function<bool(const QString&)>& exists);

} // namespace recentfiles
