#pragma once
// A wizard's "Ďalej" greyed until its step's fields are filled in (the new
// file's first step until the association has a name): the step's empty
// fields are filled as a person fills them before going on, each with a
// good value of its kind typed key by key, until "Ďalej" lights.
class QAbstractButton;
class QWidget;

namespace crawler {

// The window's "Ďalej", lit if it was greyed: the shown, empty fields of
// the window but `walked` filled one by one with a text or a figure of
// their kind until it is on. nullptr when the window shows no "Ďalej" or
// filling does not light it.
QAbstractButton* litForwardButton(QWidget& window, const QWidget* walked = nullptr);

// A later step's field that shows only after a switch of an earlier step
// (the association's own address once "Áno, " is unticked): the wizard
// taken back to its first step by its "Späť", then forward again with each
// step's shown check boxes clicked before "Ďalej", as a person who looks
// for the field goes through the steps again. True when it shows.
bool reachBehindStepSwitches(QWidget& window, QWidget* field);

} // namespace crawler
