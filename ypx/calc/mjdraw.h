#pragma once
class QPainter;

// Draws the label of a unit code with its raised exponent at (x, y), the top
// left corner of the text, and returns its width in pixels; with x = -1 it only
// measures. An unknown code draws nothing and gives -1.
int DrawMJText(int code, int x, int y, QPainter* canvas);

class QFont;
// The width of the widest unit label in that font: what a column of units
// needs so that no label is cut.
int WidestMJText(const QFont& font);
