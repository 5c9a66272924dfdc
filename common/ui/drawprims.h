#pragma once
// Drawing primitives with the edge rules of the program's drawing code:
// rectangles are given as left, top, right, bottom with right and bottom
// exclusive, and a text is placed by the top-left corner of its line.
#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

namespace drawprims {

// A colour as the window toolkit stores it: decimal, blue-green-red bytes.
QColor winColor(int value);
// The program's menu and list font ("Arial CE") at the painter's size.
QFont arialCeFont(const QFont& base);

void textOut(QPainter* p, int x, int y, const QString& text);
void fillLTRB(QPainter* p, int left, int top, int right, int bottom, const QColor& colour);
// A one-pixel border inside the rectangle.
void frameLTRB(QPainter* p, int left, int top, int right, int bottom, const QColor& colour);
// A filled rectangle with a one-pixel outline in the pen colour.
void rectangleLTRB(QPainter* p, int left, int top, int right, int bottom, const QColor& pen,
                   const QColor& brush);

} // namespace drawprims
