#include "mesgo/mesgo.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxText = 255;

bool isQuestion(int kind)
{
    return kind == mesgo::kWarningQuestion || kind == mesgo::kQuestion
           || kind == mesgo::kExistsQuestion;
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

mesgo::ScriptedDialogs* scripted(const char* function, const QString& caption, const QString& text,
                                 int kind = 0)
{
    mesgo::ScriptedDialogs* script = mesgo::ScriptedDialogs::active();
    if (script)
        script->record({QString::fromLatin1(function), caption, text, kind});
    return script;
}

} // namespace

int MyMessage(const QString& caption, const QString& text, int kind)
{
    const bool question = isQuestion(kind);
    if (mesgo::ScriptedDialogs* script = scripted("MyMessage", caption, text, kind)) {
        mesgo::ScriptedAnswer a;
        if (script->take(a))
            return a.answer;
        return question ? mesgo::kNo : mesgo::kOk;
    }

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (question) {
        box.setIcon(kind == mesgo::kWarningQuestion ? QMessageBox::Warning : QMessageBox::Question);
        QPushButton* yes = box.addButton(QStringLiteral("Áno"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? mesgo::kYes : mesgo::kNo;
    }
    box.setIcon(caption.startsWith(QStringLiteral("Chyba")) ? QMessageBox::Critical
                                                            : QMessageBox::Information);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return mesgo::kOk;
}

QString TextInDialog(const QString& caption, const QString& prompt, const QString& initial)
{
    if (mesgo::ScriptedDialogs* script = scripted("TextInDialog", caption, prompt)) {
        mesgo::ScriptedAnswer a;
        return script->take(a) ? a.text.left(kMaxText) : QString();
    }

    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(plainLabel(prompt, &dialog));
    auto* edit = new QLineEdit(initial, &dialog);
    edit->setObjectName(QStringLiteral("EText"));
    edit->setMaxLength(kMaxText);
    edit->selectAll();
    layout->addWidget(edit);
    layout->addWidget(okCancel(&dialog));
    dialog.setMinimumWidth(360);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return edit->text();
}

TDateMemo DateMemoDlg(const QString& heading, const QString& memoLabel, const QString& memo,
                      bool /*flag*/, double initialDate)
{
    const double start = initialDate < 0 ? ypxclock::today() : initialDate;
    if (mesgo::ScriptedDialogs* script = scripted("DateMemoDlg", heading, memoLabel)) {
        mesgo::ScriptedAnswer a;
        if (script->take(a))
            return {a.date, a.text.left(kMaxText)};
        return {start, mesgo::kStorno};
    }

    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(heading);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(plainLabel(heading, &dialog));
    auto* date = new QDateEdit(tdate::toQDate(start), &dialog);
    date->setObjectName(QStringLiteral("EDatum"));
    date->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    date->setCalendarPopup(true);
    layout->addWidget(date);
    layout->addWidget(plainLabel(memoLabel, &dialog));
    auto* note = new QLineEdit(memo, &dialog);
    note->setObjectName(QStringLiteral("EPoznamka"));
    note->setMaxLength(kMaxText);
    layout->addWidget(note);
    layout->addWidget(okCancel(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return {start, mesgo::kStorno};
    return {tdate::fromQDate(date->date()), note->text()};
}
