#pragma once
// Whether a window has finished laying itself out after a change of what it
// shows (a panel filled in or closed, a longer text, a new size): it is at
// least the size its layout asks for, its controls are placed for that size,
// and the platform holds it where the window says, so no resize or move of
// it is still on its way. Geometry is checked once this holds, never after a
// fixed wait.
#include <QWidget>

#include <functional>

namespace fixtures {

bool isLaidOut(const QWidget& window);

// Lets what the last change posted run (the layout's request among it), then
// waits until the window is laid out and `also` holds, for `timeoutMs` at
// most; false when it never was.
bool waitUntilLaidOut(QWidget& window, const std::function<bool()>& also = {}, int timeoutMs = 5000);

} // namespace fixtures
