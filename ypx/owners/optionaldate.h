#pragma once
// A date that may be empty: a date picker, and in its place an empty edit
// while there is no date. Entering the empty edit brings the picker; leaving
// the picker without having chosen a date brings the empty edit back. The
// pop-up menu of both offers "Odstrániť dátum". Values are day counts, -1.0
// for no date.
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QStackedLayout;

class TOptionalDate : public QWidget {
    Q_OBJECT
public:
    // The picker and the empty edit get the two names, so tests and callers
    // find them as the controls they stand for.
    TOptionalDate(const QString& pickerName, const QString& placeholderName, QWidget* parent = nullptr);

    // Whole days, or -1.0.
    double value() const;
    void setValue(double value);
    bool pickerShown() const;

    QDateEdit* picker() const { return picker_; }
    QLineEdit* placeholder() const { return placeholder_; }

    // "Odstrániť dátum".
    void removeDate();

Q_SIGNALS:
    // The user chose or removed a date.
    void edited();
    // "Odstrániť dátum" was chosen; the caller moves the focus on.
    void dateRemoved();
    // Enter pressed in the picker or the empty edit.
    void returnPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicker();
    void showPlaceholder();
    void popupMenu(QWidget* on, const QPoint& at);

    QStackedLayout* stack_;
    QDateEdit* picker_;
    QLineEdit* placeholder_;
    bool hasDate_ = false;
    bool setting_ = false;
};
