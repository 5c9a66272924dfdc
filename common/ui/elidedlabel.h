#pragma once
// A label for a text that comes from data (a name, an address, a file
// name): however long the text, the label asks for no more room than a few
// characters, shows as much as fits with "…" at the end and gives the whole
// text as its tool tip. So no name typed into a record can make a window
// wider than the screen. text() stays the whole text.
#include <QLabel>

class TElidedLabel : public QLabel {
public:
    explicit TElidedLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit TElidedLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    // The width the label asks for at least, however long its text.
    static constexpr int kLeastChars = 6;

    QSize minimumSizeHint() const override;
    // The text as it is drawn in the label's present width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
