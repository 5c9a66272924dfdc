#pragma once
// What the journal print-outs (the journal entries, the cash book, the bank
// book) share: the two-line page header with its rule, the print stamp and
// the text of one journal value in a cell.
#include <QString>
#include <QStringList>

class QDateTime;
class TCanvas;
class TYpx;
struct TDennikStlpec;

namespace journalpage {

// The axis the header lines follow each other on: the sideways page of the
// journal entries (lines from the sheet's right edge leftwards, text turned
// to read downwards) or the upright page of the books.
enum class Axis { Sideways, Upright };

struct THeader {
    Axis axis = Axis::Upright;
    int linePos = 0;    // the first header line: x sideways, y upright
    int lineStart = 0;  // where the lines begin: y sideways, x upright
    int lineLength = 0; // of the lines and the rule
    float scaleY = 1.0f;
    char part = ' ';    // 'A' money, 'B' income, 'C' expense part; ' ' none
    int page = 1;
    int section = -1;   // column section of a part, -1 none
    QString title;
};

// "Strana 2/B1", "Strana 3/A", "Strana 3".
QString pageText(char part, int page, int section);

// Draws the header (with a null canvas only works out where it ends) and
// returns the line position below it. Leaves the canvas at "Arial CE",
// regular, 80 units high, with a solid black pen.
int drawHeader(TCanvas* canvas, const THeader& header, const TYpx& ypx);

// "Vytlačené 05.03.2024  14:07" at the moment given.
QString stampText(const QDateTime& moment);
// The stamp ending at `end` along the text: at (x, end - width) on the
// sideways page, at (end - width, y) on the upright one. The canvas keeps
// its font height.
void drawStamp(TCanvas& canvas, Axis axis, int x, int y, int fontHeight);

// The journal's expense columns (cash, bank, clearing item): printed with
// the sign reversed.
bool isExpenseColumn(int columnId);
// A value's text: a text value as it stands, an amount with the expense
// sign reversed, formatted as a date in the date column, in the short
// number form in the other columns of the entry's own data, and with two
// decimals elsewhere (followed by `currency` when one is given).
QString cellText(const TDennikStlpec& value, int columnId, const QString& currency = QString());
// Two decimals, no thousands separator.
QString amountText(double amount);

// The text shortened with "..." so that it fits `width` in the canvas's
// font: a cell's text never runs over its neighbour.
QString fitText(const TCanvas& canvas, const QString& text, int width);

// A figure of the entry's own data (the voucher number, the date) in a
// narrow cell starting at `along` on the line at `linePos`: in the canvas's
// font when it fits `width`, else in the largest smaller font that does,
// down to two thirds of the height, standing on the same baseline as the
// rest of the row; only a text too long even then is shortened with "...".
// A bank statement's thirteen-digit document number ties the entry to the
// statement and is printed whole. The canvas keeps its font.
void figureOut(TCanvas& canvas, Axis axis, int linePos, int along, const QString& text, int width);

// A column heading in the canvas's font within `width`: one line when it
// fits, else two, broken at the last blank that lets the first line fit
// (each line shortened with "..." when it still does not).
QStringList headingLines(const TCanvas& canvas, const QString& text, int width);

} // namespace journalpage
