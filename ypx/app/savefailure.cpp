#include "ypx/app/savefailure.h"

#include "ypx/app/boundlibs.h"

#include <QDir>

namespace savefailure {

QString text()
{
    return QStringLiteral("Údaje sa nepodarilo uložiť.");
}

QString detail(const QString& fileName, const QString& reason, bool oldFileKept)
{
    // The file that was there before is written only through a temporary
    // file that replaces it at the end, so a failed save leaves it whole.
    const QString kept = oldFileKept ? QStringLiteral("Pôvodný súbor zostal bez zmeny.") : QString();
    if (reason.isEmpty())
        return kept;
    QString line = QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + reason;
    if (!line.endsWith(QLatin1Char('.')))
        line += QLatin1Char('.');
    return kept.isEmpty() ? line : line + QLatin1Char(' ') + kept;
}

QString message(const QString& detail)
{
    return detail.isEmpty() ? text() : text() + QLatin1Char('\n') + detail;
}

QString writerReason(const TBoundLibraries& libs)
{
    // Without the writer nothing was written, and its reason, if any, is
    // that of another save.
    return libs.UlozitAko.bound && libs.UlozitAkoChyba.bound ? libs.UlozitAkoChyba.fn() : QString();
}

} // namespace savefailure
