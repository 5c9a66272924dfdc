#include "ypx/shell/commandline.h"

QString fileNameFromArguments(const QStringList& arguments)
{
    QString text = arguments.join(QLatin1Char(' '));
    // The quotes go one at a time from the left. A text made mostly of
    // quotes, or an endless run of them, stops the removal early; such a
    // name names no file anyway.
    constexpr int kMaxRemovals = 30002;
    int removals = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('"')); at >= 0; at = text.indexOf(QLatin1Char('"'))) {
        text.remove(at, 1);
        ++removals;
        if (text.size() < removals - 1 || removals >= kMaxRemovals)
            break;
    }
    return text;
}

QString dataFileOfJournal(const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".acc"), Qt::CaseSensitive))
        return fileName;
    return fileName.left(fileName.size() - 4) + QStringLiteral(".ypx");
}
