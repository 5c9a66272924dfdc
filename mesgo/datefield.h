#pragma once
// A date typed as text, as a person writes it ("15.3.2026", or "15.3" in
// the field's year), read by the program's one date reader when the field is
// left or its window confirms it. A text that is no date is refused with a
// message and marked, never rolled into another day; typing over the
// selected date replaces it whole, and the whole date is selected when the
// field takes the focus. The same on every desktop, whatever its locale.
#include "mesgo/typedfield.h"

#include <optional>

namespace mesgo {

class TDateField : public TTypedField {
    Q_OBJECT
public:
    explicit TDateField(QWidget* parent = nullptr);

    // The year a day and month typed alone fall in; 0 (the default) is the
    // year of the date shown last, else today's.
    void setDefaultYear(int year) { defaultYear_ = year; }

    // A field that always holds a date (a prescription's valid-from day):
    // emptied, it shows the date taken last again.
    void setKeepsDate(bool keeps) { keepsDate_ = keeps; }

    // A date typed whole (day, month and a four-digit year) is taken as its
    // last digit is typed, as a date picker takes the day chosen, so that
    // what the window does with it (a proposal, a lookup) is seen before
    // any command reads it. The text stays as typed until the field is left
    // or confirmed; a shorter form ("15.3") is taken then.
    void setTakenWhenWhole(bool taken) { takenWhenWhole_ = taken; }

    // Shows a date ("d.M.yyyy"); a value below 1 (no date) empties the field.
    void setValue(double value);
    // The date the text reads as: tdate::kNoDate for an empty field,
    // nullopt for a text that is no date.
    std::optional<double> value() const;
    // The date taken last (set, or read from a text the field took):
    // what stands while the text is no date. tdate::kNoDate for none.
    double taken() const { return shown_; }

    // confirm() reads the text: a date is written back in the program's form
    // ("15.3" becomes "15.3.2026"); a text that is no date is marked and
    // refused with a message, and the field keeps the focus. True when the
    // field holds a date or is empty.

Q_SIGNALS:
    // The day shown changed, set or typed (tdate::kNoDate when emptied).
    void valueChanged(double value);

protected:
    QString take() override;
    bool readable() const override { return value().has_value(); }

private:
    int yearForDayAndMonth() const;
    // Takes a date read from the text: written back in the program's form.
    void accept(double date);
    // Typing made the text a whole date: taken, the text left as typed.
    void takeWholeDate();

    int defaultYear_ = 0;
    double shown_ = -1.0;
    bool keepsDate_ = false;
    bool takenWhenWhole_ = false;
};

} // namespace mesgo
