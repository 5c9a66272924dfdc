#include "mesgo/typedfield.h"

#include "mesgo/mesgo.h"
#include "mesgo/refusedmark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

namespace mesgo {

TTypedField::TTypedField(QWidget* parent) : QLineEdit(parent)
{
    // A new text is no longer the refused one.
    connect(this, &QLineEdit::textEdited, this, [this] { mark(false); });
}

namespace {

// Runs `then` once the mouse button pressed now is released, after the
// release has reached its widget: a message shown between the press and the
// release would take the release, and the button pressed would never see
// its click.
class AfterRelease : public QObject {
public:
    AfterRelease(QObject* context, std::function<void()> then) : QObject(context), then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, parent(), then_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

} // namespace

bool TTypedField::confirm()
{
    return confirmTyped(true);
}

bool TTypedField::confirmTyped(bool tellAgain)
{
    messagePending_ = false;
    if (confirming_)
        return !refused_;
    const QString refusal = take();
    if (refusal.isEmpty()) {
        mark(false);
        return true;
    }
    confirming_ = true;
    mark(true);
    setFocus();
    selectAll();
    // Leaving the field names a text once (the mark stays until it is
    // changed); a command refused for it, or Enter, says why every time.
    if (tellAgain || refusedText_ != text()) {
        refusedText_ = text();
        MyMessage(QStringLiteral("Chyba"), refusal, kNotice);
        setFocus();
        selectAll();
    }
    confirming_ = false;
    return false;
}

void TTypedField::mark(bool refused)
{
    if (!refused)
        refusedText_.clear();
    if (refused_ == refused)
        return;
    refused_ = refused;
    markRefused(this, refused);
}

void TTypedField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    selectAll();
    // A click's press places the cursor after this and drops the selection:
    // select again once the click has been handled.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

void TTypedField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a menu taking the focus is no leaving of the field.
    if (confirming_ || event->reason() == Qt::PopupFocusReason
        || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (readable()) {
        confirm();
        return;
    }
    // Marked at once; the message waits until the click that moved the focus
    // is done, so that a command of the window (its OK confirms the field
    // itself, its cancel closes it) is not met by a second message, and its
    // button gets its click.
    mark(true);
    messagePending_ = true;
    const auto tell = [this] {
        if (messagePending_ && refused_ && isVisible())
            confirmTyped(false);
        messagePending_ = false;
    };
    if (event->reason() == Qt::MouseFocusReason)
        new AfterRelease(this, tell);
    else
        QTimer::singleShot(0, this, tell);
}

void TTypedField::keyPressEvent(QKeyEvent* event)
{
    // Enter confirms the value before the window's default button sees it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!confirm()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace mesgo
