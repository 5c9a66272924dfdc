#include "ypx/owners/optionaldate.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStackedLayout>

TOptionalDate::TOptionalDate(const QString& pickerName, const QString& placeholderName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(pickerName + QStringLiteral("Box"));
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    placeholder_ = new QLineEdit(this);
    placeholder_->setObjectName(placeholderName);
    placeholder_->setReadOnly(true);
    placeholder_->setContextMenuPolicy(Qt::CustomContextMenu);
    picker_ = new QDateEdit(this);
    picker_->setObjectName(pickerName);
    picker_->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    picker_->setCalendarPopup(true);
    picker_->setContextMenuPolicy(Qt::CustomContextMenu);
    stack_->addWidget(placeholder_);
    stack_->addWidget(picker_);
    setFocusProxy(placeholder_);
    placeholder_->installEventFilter(this);
    picker_->installEventFilter(this);

    connect(picker_, &QDateEdit::dateChanged, this, [this]() {
        if (setting_)
            return;
        hasDate_ = true;
        Q_EMIT edited();
    });
    connect(placeholder_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu(placeholder_, at); });
    connect(picker_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu(picker_, at); });
    showPlaceholder();
}

double TOptionalDate::value() const
{
    return hasDate_ ? double(tdate::wholeDay(tdate::fromQDate(picker_->date()))) : -1.0;
}

void TOptionalDate::setValue(double value)
{
    const QDate date = value == -1.0 ? QDate() : tdate::toQDate(value);
    hasDate_ = date.isValid() && tdate::wholeDay(value) != -1;
    setting_ = true;
    // With no date the picker opens on today, which counts only once chosen.
    picker_->setDate(hasDate_ ? date : tdate::toQDate(ypxclock::today()));
    setting_ = false;
    if (hasDate_)
        showPicker();
    else
        showPlaceholder();
}

bool TOptionalDate::pickerShown() const
{
    return stack_->currentWidget() == picker_;
}

void TOptionalDate::removeDate()
{
    const bool had = hasDate_;
    setValue(-1.0);
    if (had)
        Q_EMIT edited();
    Q_EMIT dateRemoved();
}

void TOptionalDate::showPicker()
{
    stack_->setCurrentWidget(picker_);
    setFocusProxy(picker_);
}

void TOptionalDate::showPlaceholder()
{
    stack_->setCurrentWidget(placeholder_);
    setFocusProxy(placeholder_);
}

bool TOptionalDate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == placeholder_ && event->type() == QEvent::FocusIn) {
        showPicker();
        picker_->setFocus(static_cast<QFocusEvent*>(event)->reason());
    } else if (watched == picker_ && event->type() == QEvent::FocusOut) {
        // The calendar pop-up takes the focus for a moment; that is no leaving.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !hasDate_)
            showPlaceholder();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT returnPressed();
            return true;
        }
        // The shortcut of "Odstrániť dátum".
        if (key == Qt::Key_Delete && (watched == placeholder_ || watched == picker_)) {
            removeDate();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TOptionalDate::popupMenu(QWidget* on, const QPoint& at)
{
    QMenu menu(on);
    QAction* remove = menu.addAction(QStringLiteral("Odstrániť dátum"));
    remove->setObjectName(QStringLiteral("Odstrnidtum1"));
    remove->setShortcut(QKeySequence(Qt::Key_Delete));
    if (menu.exec(on->mapToGlobal(at)) == remove)
        removeDate();
}
