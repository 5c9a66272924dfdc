#pragma once
// A date that may be empty, typed as text into the program's date field: an
// empty field is no date, a date is read when the field is left or Enter is
// pressed, and a text that is no date is refused with a message. The pop-up
// menu of the field offers "Odstrániť dátum". Values are day counts, -1.0
// for no date.
#include <QWidget>

namespace mesgo { class TDateField; }

class TOptionalDate : public QWidget {
    Q_OBJECT
public:
    // The field gets the picker's name, so tests and callers find it as the
    // control it stands for; the second name is kept for the empty field's
    // callers and names nothing now.
    TOptionalDate(const QString& pickerName, const QString& placeholderName, QWidget* parent = nullptr);

    // Whole days, or -1.0 for an empty field or a text that is no date.
    double value() const;
    void setValue(double value);
    // A date stands in the field.
    bool pickerShown() const;
    // Reads the typed text: false (with the field's message) when it is no date.
    bool confirm();

    mesgo::TDateField* picker() const { return field_; }

    // "Odstrániť dátum".
    void removeDate();

Q_SIGNALS:
    // The user typed, chose or removed a date.
    void edited();
    // "Odstrániť dátum" was chosen; the caller moves the focus on.
    void dateRemoved();
    // Enter pressed in the field over a date it takes (or none).
    void returnPressed();

private:
    void popupMenu(const QPoint& at);

    mesgo::TDateField* field_;
    bool setting_ = false;
};
