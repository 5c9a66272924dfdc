#pragma once
// The calculations talk to the user only through the program's message
// service, so they run the same without a window.
#include <QString>

namespace calcmessage {
int show(const QString& caption, const QString& text, int kind);
}
