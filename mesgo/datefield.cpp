#include "mesgo/datefield.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "mesgo/fieldkind.h"

#include <QRegularExpression>

namespace mesgo {

TDateField::TDateField(QWidget* parent) : TTypedField(parent)
{
    setMaxLength(20);
    setPlaceholderText(QStringLiteral("d.m.rrrr"));
    // Named by the window that makes it, where its messages need a name.
    declareKind(this, dateKind());
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (takenWhenWhole_)
            takeWholeDate();
    });
}

void TDateField::takeWholeDate()
{
    // Whole: with the year's four digits. A year of two digits or a day and
    // month alone may be the start of a longer date.
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d{1,2}\\s*\\.\\s*\\d{1,2}\\s*\\.\\s*\\d{4}\\s*$"));
    if (!whole.match(text()).hasMatch())
        return;
    const std::optional<double> date = value();
    if (!date || tdate::sameDay(*date, shown_))
        return;
    clearMark();
    shown_ = *date;
    Q_EMIT valueChanged(shown_);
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
        return keepsDate_ && shown_ >= 1.0 ? shown_ : tdate::kNoDate;
    return tdate::readTyped(text(), yearForDayAndMonth());
}

QString TDateField::take()
{
    const std::optional<double> date = value();
    if (!date)
        return tdate::typedDateRefused(text());
    accept(*date);
    return {};
}

void TDateField::accept(double date)
{
    clearMark();
    // As a date picker does, a change is told only when the day changes.
    const bool changed = !tdate::sameDay(date, shown_) || (date < 0) != (shown_ < 0);
    shown_ = date;
    const QString written = date < 0 ? QString() : tdate::format(date);
    if (text() != written)
        setText(written);
    if (changed)
        Q_EMIT valueChanged(shown_);
}

} // namespace mesgo
