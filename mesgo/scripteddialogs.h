#pragma once
// The tests' seam for mesgo: while a ScriptedDialogs object lives, no mesgo
// window is shown. Each call of MyMessage, TextInDialog or DateMemoDlg takes
// the next scripted answer in order and is recorded. With no answer left a
// question gets "no", a notice "OK", TextInDialog "" and DateMemoDlg the
// cancel note.
#include "mesgo/mesgo.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace mesgo {

struct ShownDialog {
    QString function; // "MyMessage", "TextInDialog", "DateMemoDlg"
    QString caption;
    QString text;     // message, prompt or memo label
    int kind = 0;     // MyMessage's kind
    // A question's answer to Enter as its caller stated it; empty for a
    // notice, an input, and a question kind given as a number.
    std::optional<DefaultAnswer> enter;
};

struct ScriptedAnswer {
    int answer = 0;
    QString text;
    double date = -1.0;
};

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& answer(int result);                          // MyMessage
    ScriptedDialogs& text(const QString& entered);                // TextInDialog
    ScriptedDialogs& dateMemo(double date, const QString& memo);  // DateMemoDlg
    // Answers MyMessage by what it shows once the scripted answers are used
    // up: a test that plays a person who reads each question.
    ScriptedDialogs& answerBy(std::function<int(const ShownDialog&)> person);

    const std::vector<ShownDialog>& shown() const { return shown_; }
    int remaining() const { return int(queue_.size()); }

    // Used by the dialogs themselves.
    static ScriptedDialogs* active();
    bool take(ScriptedAnswer& out);
    void record(ShownDialog dialog) { shown_.push_back(std::move(dialog)); }

private:
    std::deque<ScriptedAnswer> queue_;
    std::vector<ShownDialog> shown_;
    std::function<int(const ShownDialog&)> person_;
    ScriptedDialogs* previous_ = nullptr;
};

} // namespace mesgo
