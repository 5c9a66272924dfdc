/*
 * Looks up a Windows font name in a fixed table of replacements and builds fonts from the result.
 */
#include "common/platform/fonts.h"

#include <QFont>

namespace fonts {

QString family(const QString& windowsName)
{
    struct Mapping { const char* windows; const char* here; };
    static const Mapping kMappings[] = {
        {"Arial", "Liberation Sans"},
        {"Arial CE", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Arial Narrow CE", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Tahoma", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
    };
    const QString name = windowsName.trimmed();
    // The whole name must match, so "arial ce" finds the "Arial CE" entry and not "Arial".
    for (const auto& m : kMappings)
        if (name.compare(QLatin1String(m.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.here);
    return name;
}

QFont font(const QString& windowsName, int pixelSize, bool bold)
{
    QFont f(family(windowsName));
    // QFont does not accept a pixel size of zero or less; such a value leaves the default size.
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace fonts
