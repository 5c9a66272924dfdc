#pragma once
// The named labels both penalty windows place: plain text (owner names and
// amounts come from the data), bold where the window asks.
class QLabel;
class QString;
class QWidget;

namespace penvogrid {

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, bool bold = false);

} // namespace penvogrid
