#include "ypx/app/savefailure.h"

#include "ypx/app/boundlibs.h"

#include <QDir>

namespace savefailure {

QString text()
{
    return QStringLiteral("Údaje sa nepodarilo uložiť.");
}

QString detail(const QString& fileName, const QString& reason)
{
    if (reason.isEmpty())
        return {};
    return QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + reason;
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
