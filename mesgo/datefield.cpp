#include "mesgo/datefield.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "mesgo/mesgo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

namespace mesgo {

namespace {

const QColor kRefusedBase(255, 200, 200);

} // namespace

TDateField::TDateField(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(20);
    setPlaceholderText(QStringLiteral("d.m.rrrr"));
    // A new text is no longer the refused one.
    connect(this, &QLineEdit::textEdited, this, [this] { mark(false); });
}

void TDateField::setValue(double value)
{
    accept(value < 1.0 ? tdate::kNoDate : value);
}

int TDateField::yearForDayAndMonth() const
{
    if (defaultYear_ > 0)
        return defaultYear_;
    if (shown_ >= 1.0)
        return tdate::yearOf(shown_);
    return tdate::yearOf(ypxclock::today());
}

std::optional<double> TDateField::value() const
{
    if (text().trimmed().isEmpty())
        return tdate::kNoDate;
    return tdate::readTyped(text(), yearForDayAndMonth());
}

bool TDateField::confirm()
{
    messagePending_ = false;
    if (confirming_)
        return !refused_;
    const std::optional<double> date = value();
    if (!date) {
        confirming_ = true;
        mark(true);
        setFocus();
        selectAll();
        // The same text is named once; the mark stays until it is changed.
        if (refusedText_ != text()) {
            refusedText_ = text();
            MyMessage(QStringLiteral("Chyba"), tdate::typedDateRefused(text()), kNotice);
            setFocus();
            selectAll();
        }
        confirming_ = false;
        return false;
    }
    accept(*date);
    return true;
}

void TDateField::accept(double date)
{
    mark(false);
    // As a date picker does, a change is told only when the day changes.
    const bool changed = !tdate::sameDay(date, shown_) || (date < 0) != (shown_ < 0);
    shown_ = date;
    const QString written = date < 0 ? QString() : tdate::format(date);
    if (text() != written)
        setText(written);
    if (changed)
        Q_EMIT valueChanged(shown_);
}

void TDateField::mark(bool refused)
{
    if (!refused)
        refusedText_.clear();
    if (refused_ == refused)
        return;
    refused_ = refused;
    QPalette p = palette();
    if (refused)
        p.setColor(QPalette::Base, kRefusedBase);
    else
        p = QPalette();
    setPalette(p);
}

void TDateField::focusInEvent(QFocusEvent* event)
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

void TDateField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a menu taking the focus is no leaving of the field.
    if (confirming_ || event->reason() == Qt::PopupFocusReason
        || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const std::optional<double> date = value();
    if (date) {
        accept(*date);
        return;
    }
    // Marked at once; the message waits until the click that moved the focus
    // is done, so that a command of the window (its OK confirms the field
    // itself, its cancel closes it) is not met by a second message.
    mark(true);
    messagePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (messagePending_ && refused_ && isVisible())
            confirm();
        messagePending_ = false;
    });
}

void TDateField::keyPressEvent(QKeyEvent* event)
{
    // Enter confirms the date before the window's default button sees it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!confirm()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace mesgo
