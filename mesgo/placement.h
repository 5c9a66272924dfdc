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
// available area; a window larger than that area is made smaller, as far as
// its minimum size lets it. Call it once the window's size is known: from
// its showEvent, after the base class's.
void centreOver(QWidget* window, const QWidget* owner);

// Makes the window at least as wide as its title needs in a title bar, with
// room for the bar's icon and buttons, so that the title is not cut.
void fitTitle(QWidget* window);

} // namespace mesgo
