#pragma once
// The window definitions name Windows fonts; this platform has metric-
// compatible or close free ones. Every font the program asks for by name goes
// through here.
#include <QString>

class QFont;

namespace fonts {

// "Arial", "Arial CE" -> "Liberation Sans"; "Arial Narrow", "Arial Narrow
// CE" -> "Liberation Sans Narrow"; "Times New Roman" ->
// "Liberation Serif"; "Tahoma", "MS Sans Serif" -> "DejaVu Sans"; any other
// name is kept (case of the Windows name does not matter).
QString family(const QString& windowsName);

// A font of the mapped family; size in pixels as the windows give it.
QFont font(const QString& windowsName, int pixelSize, bool bold = false);

} // namespace fonts
