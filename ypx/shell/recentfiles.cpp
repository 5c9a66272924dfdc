/*
 * Prunes the caller's list of paths in place, hands back a reversed copy for display, and builds
 * display texts from single paths. Existence checks and change dates come in as functions. Only
 * the one-argument refresh looks at the disk, by passing a check of its own to the other overload.
 */
#include "ypx/shell/recentfiles.h"

#include "common/time/tdatetime.h"

#include <QFileInfo>

namespace recentfiles {

QStringList refresh(QStringList& list, const std::function<bool(const QString&)>& exists)
{
    // Trimming comes before the existence check: of seven entries with the sixth missing, the
    // first two go, then the sixth, and four remain.
    while (list.size() > kSlots)
        list.removeFirst();
    // Backwards, so that a removal does not shift entries still to be checked.
    for (int i = list.size() - 1; i >= 0; --i)
        if (!exists(list[i]))
            list.removeAt(i);
    QStringList newestFirst;
    for (int i = list.size() - 1; i >= 0; --i)
        newestFirst << list[i];
    return newestFirst;
}

QStringList refresh(QStringList& list)
{
    return refresh(list, [](const QString& path) { return QFileInfo(path).isFile(); });
}

QString shorten(const QString& path, int limit)
{
    if (path.size() <= limit)
        return path;
    return QStringLiteral("/...") + path.right(limit - 3);
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString changeText(const QString& dataFile, const std::function<double(const QString&)>& changeDate,
                   const std::function<bool(const QString&)>& exists)
{
    // "dd.mm.yyyy": day and month always with two digits.
    auto dated = [](double day) { return tdate::format(day, QStringLiteral("dd.MM.yyyy")); };
    QString text;
    if (changeDate) {
        const double day = changeDate(dataFile);
        if (day > 0)
            text = QStringLiteral("Posledná zmena: ") + dated(day);
    }
    // "dom.ypx" gives "dom.acc".
    const QString journal = dataFile.left(dataFile.size() - 3) + QStringLiteral("acc");
    if (exists(journal)) {
        if (!text.isEmpty())
            text += QStringLiteral("   ");
        if (changeDate) {
            const double day = changeDate(journal);
            if (day > 0)
                text += QStringLiteral("Posledná zmena v PD: ") + dated(day);
        }
    }
    return text;
}

} // namespace recentfiles
