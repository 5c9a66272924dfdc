#pragma once
// What a person does in a window to get at a field the first tries (its
// page, a wizard's steps, one choice at a time) did not bring: the field's
// page shown again after the other pages were tried, the check boxes that
// turn something on kept ticked (on the field's page and on the window's
// other pages: the penalties switched on in the basic settings before their
// rules), and the page's own commands that show a panel ("Nová adresa",
// "Opraviť"). When the field stays out of reach, why is told as the window
// shows it.
#include <QString>

class QAbstractButton;
class QCheckBox;
class QWidget;

namespace crawler {

// A check box of the window clicked on its box, as a person ticks it: a
// wide check box's middle may lie past its text, where a click ticks
// nothing.
void tickBox(QWidget& window, QCheckBox& box);

// A command that takes something away ("Vymazať", "Odstrániť", a close):
// no road to a field.
bool takesAway(const QAbstractButton& button);

// True when the field is shown and on afterwards (or the window is gone).
bool reachFurther(QWidget& window, QWidget* field);

// A window with a "Ďalej" and a field hidden on a later step: "Ďalej"
// clicked while it is on until the field shows. True when it shows.
bool reachThroughSteps(QWidget& window, QWidget* field);

// Why the field could not be reached: shown but greyed with nothing in the
// window turning it on, or never shown by anything the window offers.
QString whyOutOfReach(QWidget& window, QWidget* field);

} // namespace crawler
