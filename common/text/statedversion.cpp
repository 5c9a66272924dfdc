#include "common/text/statedversion.h"

#include "common/text/numfmt.h"

#include <cmath>

namespace statedversion {

std::optional<QString> text(double version)
{
    // Versions run from 1.x to a few units (0 stands for none); anything far
    // outside is bytes that were never written as a version.
    if (!std::isfinite(version) || version < 0.0 || version >= 1000.0 || (version > 0.0 && version < 0.01))
        return std::nullopt;
    return numfmt::floatToStr(version);
}

QString notAVersion()
{
    return QStringLiteral("súbor neuvádza platné číslo verzie, môže byť poškodený");
}

} // namespace statedversion
