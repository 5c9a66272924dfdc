#pragma once
// A field that shows only after a command near it (the price panel under
// a grid of prices, shown by the grid's "Opraviť", "Pridať" or a
// double-click on a row): reached by giving those commands, as a person
// opens the panel, and looking again. Found from the live widget tree: the
// commands are those of the part of the window the hidden field sits in.
#include <QPointer>

#include <vector>

class QAbstractButton;
class QWidget;

namespace crawler {

// True when the field shows and takes typing afterwards. The rows of the
// lists and grids there are tried first (a row double-clicked opens it
// for correction with its own figures, so that the other fields of the
// panel hold good ones), then the buttons there, cancels aside (the bank's
// "Odhlásiť" shows its login). A button refused for what the shown fields
// lack (the foreign order's "Krok 2" before the payee's name) is given
// again once each field its refusal leaves the focus in is filled with a
// text, a figure or an item of its kind.
bool reachThroughCommands(QWidget& window, QWidget* field);

// A field listed by the crawl that the window opened anew does not hold
// (a grid column whose cells take typing only for another date, medium or
// row chosen): the window's choices made one by one, as a person looks for
// where to type, until the field is there. True when it is.
bool reachMissingField(QWidget& window, const QString& name);

// A choice of the window left empty (no day chosen in the print dialog's
// list of days) gets its first item from the keyboard, as a person fills
// in what the greyed command waits for, when a command of the window is
// greyed.
void chooseEmptyChoices(QWidget& window);

// The window's commands shown and greyed now.
std::vector<QPointer<QAbstractButton>> greyedCommands(QWidget& window);
// Those greyed as the window's first step began (`first`: it begins now,
// noted anew), kept for the later steps in the same window: typing in an
// earlier step may have lit one without storing anything.
std::vector<QPointer<QAbstractButton>> greyedSinceOpening(QWidget& window, bool first);
// The first of them a road turned on (a panel's OK that moved the typed
// figure into its grid lights the window's "Použiť"): the command a person
// gives next to store what the road left in the window, so that the road
// is followed to what the program holds. Cancels are no such command.
QAbstractButton* turnedOn(const std::vector<QPointer<QAbstractButton>>& greyed);
// One of them is on now but not shown (the meter register's "Použiť" off
// its price page): what was typed is stored by the window's closing,
// which asks about it.
bool turnedOnUnseen(const std::vector<QPointer<QAbstractButton>>& greyed);

} // namespace crawler
