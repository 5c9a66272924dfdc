#pragma once
// A question that guards data not yet saved ("save before closing?"): as
// MyMessage with a question kind, plus a way back. Esc and the window's
// close box cancel, so only "Nie" lets the caller drop the data. A test's
// ScriptedDialogs records it as "MyMessageCancel" with its kind and answers
// it from the same queue (no answer left: "no").
#include "mesgo/mesgo.h"

#include <QString>

namespace mesgo {
// The answer when the user takes the way back.
constexpr int kCancel = 2;
} // namespace mesgo

// Returns mesgo::kYes, mesgo::kNo or mesgo::kCancel; `enter` is the answer
// Enter gives, stated by every question.
int MyMessageCancel(const QString& caption, const QString& text, mesgo::QuestionKind kind, mesgo::DefaultAnswer enter);
// A question that does not state its answer to Enter does not build.
int MyMessageCancel(const QString& caption, const QString& text, mesgo::QuestionKind kind) = delete;
