/*
 * Scripts nest: the newest object is active and its destructor restores the previous one, so they
 * must end in reverse order. One queue serves every kind of dialog, so answers have to be added in
 * the order the dialogs will open.
 */
#include "mesgo/scripteddialogs.h"

namespace mesgo {
namespace {
ScriptedDialogs* current = nullptr;
}

ScriptedDialogs::ScriptedDialogs() : previous_(current) { current = this; }

ScriptedDialogs::~ScriptedDialogs() { current = previous_; }

ScriptedDialogs* ScriptedDialogs::active() { return current; }

ScriptedDialogs& ScriptedDialogs::answer(int result)
{
    queue_.push_back({result, QString(), -1.0});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::text(const QString& entered)
{
    queue_.push_back({0, entered, -1.0});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::dateMemo(double date, const QString& memo)
{
    queue_.push_back({0, memo, date});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerBy(std::function<int(const ShownDialog&)> person)
{
    person_ = std::move(person);
    return *this;
}

bool ScriptedDialogs::take(ScriptedAnswer& out)
{
    // Judges the dialog recorded last, so record() must come before take(); the prefix covers
    // MyMessageCancel too.
    if (queue_.empty() && person_ && !shown_.empty() && shown_.back().function.startsWith(QLatin1String("MyMessage"))) {
        out = {person_(shown_.back()), QString(), -1.0};
        return true;
    }
    if (queue_.empty())
        return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

} // namespace mesgo
