/*
 * Unpacks and packs colour numbers by byte; the top byte is ignored when reading and zero when
 * writing.
 */
#include "common/platform/wincolor.h"

namespace wincolor {

QColor toQColor(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace wincolor
