#pragma once
// Typing as a person types: one key click per character into the widget
// that has the focus. QTest knows keys for ASCII only, so the others
// (á, č, ž) go as key events that carry their text, as a Slovak keyboard
// sends them.
class QString;
class QWidget;

namespace fixtures {

void typeText(QWidget* widget, const QString& text);

} // namespace fixtures
