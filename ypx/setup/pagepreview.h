#pragma once
// The preview of one kind of page footer: its two lines, each with a left,
// a centred and a right part, on white as a printed page shows them.
#include <QWidget>

#include <array>

class QLabel;

class TFrPataPrew : public QWidget {
    Q_OBJECT
public:
    explicit TFrPataPrew(QWidget* parent = nullptr);

    // Section 0 left, 1 centre, 2 right; line 0 or 1.
    void setText(int section, int line, const QString& text);
    QString text(int section, int line) const;

private:
    // Label1..Label3 the first line, Label4..Label6 the second.
    std::array<QLabel*, 6> labels_{};
};
