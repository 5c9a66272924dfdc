#pragma once
// A field whose text is read as a value when it is left, when Enter is
// pressed in it or when its window confirms it (a date, a number). A text
// that holds no such value is marked and refused with a message that names
// it, the field keeps the focus, and the value last taken stays; a window's
// command that moves the focus (its OK, its cancel) is not met by a second
// message, and the click on its button is not lost to the first. The whole
// text is selected when the field takes the focus, so that typing replaces
// it.
#include <QLineEdit>

namespace mesgo {

class TTypedField : public QLineEdit {
    Q_OBJECT
public:
    explicit TTypedField(QWidget* parent = nullptr);

    // Reads the text, as a command of the window that needs the value does:
    // the value is taken, or the text is marked and refused with a message
    // that says why (each time a command is refused for it). True when the
    // field holds a value it takes.
    bool confirm();
    // The text is marked as refused (tests and windows read it).
    bool refused() const { return refused_; }
    // The text holds a value the field would take; nothing is taken and no
    // message shown (a window finds the field to confirm first).
    bool holdsValue() const { return readable(); }

protected:
    // Takes the value the text reads as and returns an empty text, or
    // returns the message that refuses the text.
    virtual QString take() = 0;
    // The text reads as a value (nothing is taken).
    virtual bool readable() const = 0;
    // Clears the mark once a value was taken some other way.
    void clearMark() { mark(false); }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // `tellAgain`: the message also for the text refused last (a command);
    // leaving the field names a text once.
    bool confirmTyped(bool tellAgain);
    void mark(bool refused);

    bool refused_ = false;
    bool confirming_ = false;
    bool messagePending_ = false;
    // The text last refused with a message: the same text is named once.
    QString refusedText_;
};

} // namespace mesgo
