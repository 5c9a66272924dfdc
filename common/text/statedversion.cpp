#include "common/text/statedversion.h"

#include "common/text/numfmt.h"

#include <QLocale>
#include <cmath>

namespace statedversion {

std::optional<QString> text(double version)
{
    // Versions run from 1.x to a few units (0 stands for none); anything far
    // outside is bytes that were never written as a version.
    if (!std::isfinite(version) || version < 0.0 || version >= 1000.0 || (version > 0.0 && version < 0.01))
        return std::nullopt;
    // Fifteen digits are the program's way of showing a number, but a
    // version a hair off the current one would show as the current one.
    const QString shown = numfmt::floatToStr(version);
    if (numfmt::parse(shown, QLocale()) == version)
        return shown;
    return QLocale().toString(version, 'f', QLocale::FloatingPointShortest);
}

QString notAVersion()
{
    return QStringLiteral("súbor neuvádza platné číslo verzie, môže byť poškodený");
}

} // namespace statedversion
