/*
 * Puts up modal notices, yes/no questions and two small input dialogs, or answers them from a
 * script when one is active, in which case no window opens. Every question form ends in
 * askQuestion, which picks the buttons, the Enter button and the Esc button; notices and input
 * dialogs record themselves through scripted() and then take their answer. Where the script gives
 * no answer, the result is the mildest one: No, OK, an empty text or the cancelled note. Windows
 * take their parent from askingWindow().
 */
#include "mesgo/mesgo.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/placement.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>

namespace {

// Cuts scripted texts in both input dialogs and limits the typed note of DateMemoDlg; the edit box
// of TextInDialog goes by the default limit of holdFileText instead.
constexpr int kMaxText = 255;

// Kinds 2, 3 and 4 are questions; 5 and any other number take the notice path of MyMessage.
bool isQuestion(int kind)
{
    return kind == mesgo::kWarningQuestion || kind == mesgo::kQuestion
           || kind == mesgo::kExistsQuestion;
}

// Plain format is set because a label left to itself guesses: a prompt holding "<b>" would be
// shown as rich text and lose those characters.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// DateMemoDlg takes the accepted connection off again by naming the same signal and slot.
// Connected here through a lambda instead, it would survive that disconnect and OK would close the
// dialog past the date check.
QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Null means no script is active and the caller must show its window. The call is recorded before
// its answer is taken, with no Enter answer, since questions record themselves in askQuestion.
mesgo::ScriptedDialogs* scripted(const char* function, const QString& caption, const QString& text,
                                 int kind = 0)
{
    mesgo::ScriptedDialogs* script = mesgo::ScriptedDialogs::active();
    if (script)
        script->record({QString::fromLatin1(function), caption, text, kind, std::nullopt});
    return script;
}

// A message box centred over the window that asked for it once its size is
// known: the box sizes itself to its text only as it is shown, so placing
// it before would centre a box of another size.
class TPlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // Spontaneous show events come from the window system, such as a restore after minimising;
        // centring then would undo a move the person made.
        if (!event->spontaneous())
            mesgo::centreOver(this, parentWidget());
    }
};

// `enter` is empty only for a question kind given as a number: it is
// answered as a question that states "Nie".
int askQuestion(const QString& caption, const QString& text, int kind, bool cancelable,
                std::optional<mesgo::DefaultAnswer> enter)
{
    // Closing over typed work was confirmed a moment ago in this window's
    // closing: its own "store before closing?" is answered as the person
    // answered that one.
    if (cancelable && mesgo::droppedOnWord())
        return mesgo::kNo;
    // Stands after the early return, so a question answered from the earlier confirmation is not
    // reported, while a scripted one is.
    mesgo::questionAsked();
    if (mesgo::ScriptedDialogs* script = mesgo::ScriptedDialogs::active()) {
        script->record({cancelable ? QStringLiteral("MyMessageCancel") : QStringLiteral("MyMessage"), caption, text, kind,
                        enter});
        mesgo::ScriptedAnswer a;
        // A missing answer is No even for a cancelable question, not Cancel.
        return script->take(a) ? a.answer : mesgo::kNo;
    }
    TPlacedMessageBox box(mesgo::askingWindow());
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(kind == mesgo::kWarningQuestion ? QMessageBox::Warning : QMessageBox::Question);
    QPushButton* yes = box.addButton(QStringLiteral("Áno"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    QPushButton* cancel = cancelable ? box.addButton(QStringLiteral("Zrušiť"), QMessageBox::RejectRole) : nullptr;
    // An empty `enter` compares unequal to Yes, so it falls to "Nie".
    box.setDefaultButton(enter == mesgo::DefaultAnswer::Yes ? yes : no);
    // Esc and the close box answer with the button that loses nothing.
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return mesgo::kYes;
    // Anything but the two answer buttons counts as Cancel here, including no clicked button at
    // all; without a Cancel button the same case falls through to No.
    if (cancel && box.clickedButton() != no)
        return mesgo::kCancel;
    return mesgo::kNo;
}

} // namespace

QString mesgo::reasonThenQuestion(const QString& reason, const QString& question)
{
    QString text = reason.trimmed();
    // Also keeps back() below from being called on an empty text.
    if (text.isEmpty())
        return question;
    static const QString sentenceEnds = QStringLiteral(".!?…");
    // "Disk je plný" with "Zatvoriť?" gives "Disk je plný. Zatvoriť?"; a reason ending in "!" gets
    // only the space.
    if (!sentenceEnds.contains(text.back()))
        text += QLatin1Char('.');
    return text + QLatin1Char(' ') + question;
}

int MyMessage(const QString& caption, const QString& text, int kind)
{
    // Must come before scripted(), or a question would be recorded twice.
    if (isQuestion(kind))
        return askQuestion(caption, text, kind, false, std::nullopt);
    if (mesgo::ScriptedDialogs* script = scripted("MyMessage", caption, text, kind)) {
        mesgo::ScriptedAnswer a;
        return script->take(a) ? a.answer : mesgo::kOk;
    }

    TPlacedMessageBox box(mesgo::askingWindow());
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The caption, not the kind, chooses the icon: "Chyba!" gives the critical one, "Pozor" the
    // information one. The comparison is case-sensitive.
    box.setIcon(caption.startsWith(QStringLiteral("Chyba")) ? QMessageBox::Critical
                                                            : QMessageBox::Information);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return mesgo::kOk;
}

int MyMessage(const QString& caption, const QString& text, mesgo::QuestionKind kind, mesgo::DefaultAnswer enter)
{
    return askQuestion(caption, text, kind, false, enter);
}

int MyMessageCancel(const QString& caption, const QString& text, mesgo::QuestionKind kind, mesgo::DefaultAnswer enter)
{
    return askQuestion(caption, text, kind, true, enter);
}

QString TextInDialog(const QString& caption, const QString& prompt, const QString& initial)
{
    if (mesgo::ScriptedDialogs* script = scripted("TextInDialog", caption, prompt)) {
        mesgo::ScriptedAnswer a;
        return script->take(a) ? a.text.left(kMaxText) : QString();
    }

    QDialog dialog(mesgo::askingWindow());
    mesgo::typingIsAnAnswer(&dialog);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(plainLabel(prompt, &dialog));
    auto* edit = new QLineEdit(initial, &dialog);
    edit->setObjectName(QStringLiteral("EText"));
    // Every caller keeps the text as a name in one of the files.
    mesgo::holdFileText(edit);
    edit->selectAll();
    layout->addWidget(edit);
    layout->addWidget(okCancel(&dialog));
    dialog.setMinimumWidth(360);
    mesgo::fitTitle(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // An empty text confirmed with OK looks the same to the caller as a cancel.
    return edit->text();
}

TDateMemo DateMemoDlg(const QString& heading, const QString& memoLabel, const QString& memo,
                      bool /*flag*/, double initialDate)
{
    // A negative date means today. Zero is kept as the start, but OK then refuses it, as it is
    // below 1.0.
    const double start = initialDate < 0 ? ypxclock::today() : initialDate;
    if (mesgo::ScriptedDialogs* script = scripted("DateMemoDlg", heading, memoLabel)) {
        mesgo::ScriptedAnswer a;
        if (script->take(a))
            return {a.date, a.text.left(kMaxText)};
        return {start, mesgo::kStorno};
    }

    QDialog dialog(mesgo::askingWindow());
    mesgo::typingIsAnAnswer(&dialog);
    dialog.setWindowTitle(heading);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(plainLabel(heading, &dialog));
    auto* date = new mesgo::TDateField(&dialog);
    date->setObjectName(QStringLiteral("EDatum"));
    date->setValue(start);
    layout->addWidget(date);
    layout->addWidget(plainLabel(memoLabel, &dialog));
    auto* note = new QLineEdit(memo, &dialog);
    note->setObjectName(QStringLiteral("EPoznamka"));
    mesgo::declareText(note, QStringLiteral("Poznámka"), kMaxText);
    layout->addWidget(note);
    QDialogButtonBox* buttons = okCancel(&dialog);
    // OK takes only a date: a text that is no date or none is refused.
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // Each early return leaves the dialog open with what was typed. confirm() runs first, so
    // value() is read only once the field has accepted its text.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, date] {
        if (!date->confirm())
            return;
        if (date->value().value_or(tdate::kNoDate) < 1.0) {
            date->setFocus();
            MyMessage(QStringLiteral("Chyba"), tdate::typedDateRefused(date->text()), mesgo::kNotice);
            return;
        }
        dialog.accept();
    });
    layout->addWidget(buttons);
    dialog.setMinimumWidth(300);
    // The heading is the window's title too; a narrow window would cut it.
    mesgo::fitTitle(&dialog);
    date->setFocus();
    // The date returned on cancel is an ordinary one, so callers must test the memo to know.
    if (dialog.exec() != QDialog::Accepted)
        return {start, mesgo::kStorno};
    return {date->value().value_or(start), note->text()};
}
