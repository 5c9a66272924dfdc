#pragma once
// Colours as the window definitions give them: a decimal number whose bytes
// are, from the high byte down, blue, green and red (130 is dark red).
#include <QColor>

namespace wincolor {

QColor toQColor(quint32 value);
quint32 fromQColor(const QColor& color);

} // namespace wincolor
