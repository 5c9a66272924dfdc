#pragma once
// The roads by which a person gives a window's command after typing into
// one of its fields, for the tables that check that every road records the
// same values, and those that were on the screen when the command was given:
//   Click  the command clicked with the mouse, a real press that moves the
//          focus out of the field (the window shown and active);
//   Enter  Enter in the field: the command itself where Enter gives it, else
//          Enter and then the command clicked;
//   Tab    Tab out of the field, then the command clicked.
// A window that changed what it shows as the command was given records
// nothing and shows the change; the person then clicks the command again,
// on what is shown, and that is what must be recorded.
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;

namespace fixtures {

enum class Road { Click, Enter, Tab };
inline constexpr Road kRoads[] = {Road::Click, Road::Enter, Road::Tab};
const char* roadName(Road road);

struct RoadWindow {
    // The field typed last, which the road leaves.
    QWidget* field = nullptr;
    // The command given.
    QAbstractButton* command = nullptr;
    // Enter in the field gives the command itself.
    bool enterGivesCommand = false;
    // The values the command reads, as the window shows them.
    std::function<QStringList()> shown;
    // What the command recorded (added, printed, saved); nullopt while it
    // recorded nothing.
    std::function<std::optional<QStringList>()> recorded;
};

struct RoadOutcome {
    // What was recorded in the end (nullopt: nothing, even when given again).
    std::optional<QStringList> recorded;
    // Shown when the command that recorded it was given.
    QStringList shownAtCommand;
    // Shown when the command was first given, and whether it recorded
    // nothing then and had to be given again on a changed screen.
    QStringList shownFirst;
    bool givenAgain = false;
};

// Ends the typing in `window.field` by `road` and gives the command, again
// when the first one recorded nothing; checks on the way that a click moved
// the focus out of the field and that a command refused showed a change.
RoadOutcome giveCommand(Road road, const RoadWindow& window);

// A mouse click on the command as a person's: the press moves the focus
// when the button takes it (checked), then the release.
void clickCommand(QAbstractButton* command);

} // namespace fixtures
