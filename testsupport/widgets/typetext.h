#pragma once
// Typing as a person types: one key click per character into the widget
// that has the focus. QTest knows keys for ASCII only, so the others
// (á, č, ž) go as key events that carry their text, as a Slovak keyboard
// sends them.
#include <Qt>

class QString;
class QWidget;

namespace fixtures {

void typeText(QWidget* widget, const QString& text);
// Focus and a key, as a person reaches a control with the keyboard.
void pressKey(QWidget* widget, Qt::Key key = Qt::Key_Space);
// A field typed over: the focus, its text selected, the new text key by key
// and the key that ends the typing (Enter, Tab).
void typeOver(QWidget* field, const QString& text, Qt::Key end = Qt::Key_Return);
// A field reached with the mouse (a click that moves the focus there), its
// text selected and typed over key by key; the typing is not ended, so that
// a road of its own (a click elsewhere, Enter, Tab) can end it.
void clickAndTypeOver(QWidget* field, const QString& text);
// The same, the field emptied first with Backspace, so that an empty text
// leaves it empty.
void clickEmptyAndType(QWidget* field, const QString& text);
// A text pasted as a person pastes it: put on the clipboard, then Ctrl+V
// into the widget that has the focus.
void pasteText(QWidget* widget, const QString& text);

} // namespace fixtures
