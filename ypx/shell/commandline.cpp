#include "ypx/shell/commandline.h"

QString fileNameFromArguments(const QStringList& arguments)
{
    QString text = arguments.join(QLatin1Char(' '));
    text.remove(QLatin1Char('"'));
    return text;
}

QString dataFileOfJournal(const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".acc"), Qt::CaseSensitive))
        return fileName;
    return fileName.left(fileName.size() - 4) + QStringLiteral(".ypx");
}
