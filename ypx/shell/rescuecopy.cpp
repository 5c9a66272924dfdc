/*
 * Builds a path for the rescue copy by asking exists about one candidate after another until one
 * is free; it creates no file itself.
 */
#include "ypx/shell/rescuecopy.h"

#include <QDir>
#include <QFileInfo>

namespace rescuecopy {

QString fileName(const QString& dataFile, const QString& fallbackFolder,
                 const std::function<bool(const QString&)>& exists)
{
    const QFileInfo file(dataFile);
    const QDir folder(dataFile.isEmpty() ? fallbackFolder : file.absolutePath());
    const QString name = dataFile.isEmpty() ? QStringLiteral(".ypx") : file.fileName();
    QString candidate = folder.filePath(QStringLiteral("ZACHRANENE_") + name);
    // With ZACHRANENE_a.ypx and ZACHRANENE_1_a.ypx taken, the loop stops at ZACHRANENE_2_a.ypx.
    for (int n = 1; exists(candidate); ++n)
        candidate = folder.filePath(QStringLiteral("ZACHRANENE_%1_").arg(n) + name);
    return candidate;
}

QString fileName(const QString& dataFile, const QString& fallbackFolder)
{
    return fileName(dataFile, fallbackFolder, [](const QString& path) { return QFileInfo::exists(path); });
}

} // namespace rescuecopy
