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

// Returns mesgo::kYes, mesgo::kNo or mesgo::kCancel.
int MyMessageCancel(const QString& caption, const QString& text, int kind);
// The same with the answer Enter gives chosen (mesgo.h).
int MyMessageCancel(const QString& caption, const QString& text, int kind, mesgo::DefaultAnswer preset);
