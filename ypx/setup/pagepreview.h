#pragma once
// The preview of one kind of page footer: its two lines, each with a left,
// a centred and a right part, on white as a printed page shows them. Each
// part keeps to its third of the line: a text too long for it ends in "…"
// and shows whole as its tool tip, never running into the next part. A
// line too wide for the printed page, even in the smaller font the page
// takes for it, is marked in red, and its tool tip says why.
#include <QWidget>

#include <array>

class TElidedLabel;

class TFrPataPrew : public QWidget {
    Q_OBJECT
public:
    explicit TFrPataPrew(QWidget* parent = nullptr);

    // Section 0 left, 1 centre, 2 right; line 0 or 1.
    void setText(int section, int line, const QString& text);
    // The whole text of the part.
    QString text(int section, int line) const;
    // The part as it is drawn in its third of the line.
    QString shownText(int section, int line) const;
    // Marks the part as too wide for the page, or takes the mark away.
    void setTooWide(int section, int line, bool tooWide);
    bool isTooWide(int section, int line) const;
    // The tool tip of a part too wide for the page.
    static QString tooWideText();

private:
    TElidedLabel* label(int section, int line) const;

    // Label1..Label3 the first line, Label4..Label6 the second.
    std::array<TElidedLabel*, 6> labels_{};
};
