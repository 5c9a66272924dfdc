#pragma once
// Modal messages and small input dialogs shared by the program and its
// libraries. Texts are shown as plain text.
#include <QString>

namespace mesgo {
// Answers of MyMessage.
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
// Kinds of MyMessage: 2, 3 and 4 ask yes/no, 5 is a notice.
constexpr int kWarningQuestion = 2;
constexpr int kQuestion = 3;
constexpr int kExistsQuestion = 4;
constexpr int kNotice = 5;
// The note DateMemoDlg returns when cancelled.
inline const QString kStorno = QStringLiteral("###STORNO");
// The answer a question's window gives to Enter: "Áno", or "Nie" for a
// question whose "yes" deletes (or cancels for good) what it names, so that
// an Enter meant for something else deletes nothing.
enum class DefaultAnswer { Yes, No };
} // namespace mesgo

// The date and note DateMemoDlg returns; memo "###STORNO" means cancelled.
struct TDateMemo {
    double datum = -1.0;
    QString memo;
};

// Shows the text under the caption and returns the answer: for kinds 2, 3
// and 4 a question, mesgo::kYes (6) or mesgo::kNo; for any other kind a
// notice with one button, mesgo::kOk. Callers go on only when the answer is 6.
int MyMessage(const QString& caption, const QString& text, int kind);
// The same with the answer Enter gives to a question chosen.
int MyMessage(const QString& caption, const QString& text, int kind, mesgo::DefaultAnswer preset);

// One edit box preset to the initial text; returns what was entered, an empty
// text when cancelled.
QString TextInDialog(const QString& caption, const QString& prompt, const QString& initial);

// Asks for a date and a note: `heading` is the window's caption and heading,
// `memoLabel` the note's label, `memo` its initial text. `flag` is kept for
// the family's callers and changes nothing here.
TDateMemo DateMemoDlg(const QString& heading, const QString& memoLabel, const QString& memo,
                      bool flag, double initialDate);
