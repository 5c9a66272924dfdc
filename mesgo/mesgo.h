#pragma once
// Modal messages and small input dialogs shared by the program and its
// libraries. Texts are shown as plain text.
#include <QString>

namespace mesgo {
// Answers of MyMessage.
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
// Kinds of MyMessage: the three question kinds ask yes/no, 5 is a notice.
// A question kind is a type of its own, so that a question cannot be asked
// without stating the answer Enter gives (see MyMessage below).
enum QuestionKind : int { kWarningQuestion = 2, kQuestion = 3, kExistsQuestion = 4 };
constexpr int kNotice = 5;
// The note DateMemoDlg returns when cancelled.
inline const QString kStorno = QStringLiteral("###STORNO");
// The answer a question's window gives to Enter. "Nie" for every question
// whose "Áno" drops work not yet saved, deletes, overwrites or cancels for
// good what it names, so that an Enter meant for something else loses
// nothing; "Áno" only where "Áno" keeps everything (as "save before
// closing?" does).
enum class DefaultAnswer { Yes, No };

// A reason and the question it leads to, as two sentences: the reason gets
// its full stop unless it already ends a sentence ("…nie je dosť miesta.
// Zatvoriť program aj napriek tomu?").
QString reasonThenQuestion(const QString& reason, const QString& question);
} // namespace mesgo

// The date and note DateMemoDlg returns; memo "###STORNO" means cancelled.
struct TDateMemo {
    double datum = -1.0;
    QString memo;
};

// A notice with one button under the caption; returns mesgo::kOk. Every
// question is asked by the form below: a question kind given here as a
// number is still asked, with "Nie" for Enter, but a source check of the
// tree refuses such a call (cmake/CheckQuestionAnswers.cmake).
int MyMessage(const QString& caption, const QString& text, int kind);
// A question: mesgo::kYes (6) or mesgo::kNo. `enter` is the answer Enter
// gives; Esc and the window's close box answer "Nie". Callers go on only
// when the answer is 6.
int MyMessage(const QString& caption, const QString& text, mesgo::QuestionKind kind, mesgo::DefaultAnswer enter);
// A question that does not state its answer to Enter does not build.
int MyMessage(const QString& caption, const QString& text, mesgo::QuestionKind kind) = delete;

// One edit box preset to the initial text; returns what was entered, an empty
// text when cancelled.
QString TextInDialog(const QString& caption, const QString& prompt, const QString& initial);

// Asks for a date and a note: `heading` is the window's caption and heading,
// `memoLabel` the note's label, `memo` its initial text. `flag` is kept for
// the family's callers and changes nothing here.
TDateMemo DateMemoDlg(const QString& heading, const QString& memoLabel, const QString& memo,
                      bool flag, double initialDate);
