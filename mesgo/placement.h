#pragma once
// Where the program's dialogs and messages appear: over the window that
// asked for them, every time they open, and never off its screen. The
// platform centres a dialog only on its first showing and only over its
// parent, so a dialog shown again, a borderless one or a message asked for
// while another window is active would open elsewhere.
class QWidget;

namespace mesgo {

// The window a message belongs to: the modal dialog on top when one is
// open, else the active window; null when the program has none.
QWidget* askingWindow();

// Moves the window so that it is centred over the owner (over the owner's
// screen when the owner is null or hidden), kept inside that screen's
// available area. Call it before showing or from the window's showEvent.
void centreOver(QWidget* window, const QWidget* owner);

} // namespace mesgo
