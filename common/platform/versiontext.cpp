/*
 * Brings a dotted version text to a fixed number of parts and joins them again; the overloads
 * without an argument use YPX_VERSION from the build.
 */
#include "common/platform/versiontext.h"

#include <QStringList>

namespace versiontext {

namespace {
QStringList numbers(const QString& version, int count)
{
    QStringList parts = version.split(QLatin1Char('.'));
    // With a count of 4, "3.1" becomes 3, 1, 0, 0, while "3.1.4.7.9" loses its last part below.
    while (parts.size() < count)
        parts << QStringLiteral("0");
    return parts.mid(0, count);
}
} // namespace

QString shortText(const QString& version)
{
    const QStringList parts = numbers(version, 2);
    // The program has been known by its year since version 2.
    if (parts[0] == QLatin1String("2"))
        return QStringLiteral("2008");
    return parts.join(QLatin1Char('.'));
}

QString fullText(const QString& version)
{
    return numbers(version, 4).join(QLatin1Char('.'));
}

QString shortText()
{
    return shortText(QStringLiteral(YPX_VERSION));
}

QString fullText()
{
    return fullText(QStringLiteral(YPX_VERSION));
}

} // namespace versiontext
