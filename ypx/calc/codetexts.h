#pragma once
// Texts of the unit-of-measure, item-type and water-error codes that the
// billing windows, the prescription editor and the print-outs show.
#include <QString>

// A unit code above 100 combines two units; the upper one is shown, or the
// lower one when the upper part is 0. Other codes come back unchanged.
int reduceMJ(int code);

QString RetMJText(int code);
QString RetTypText(int code);
// The type code of a type text ("S" 1 ... "TZ" 10), exactly as RetTypText
// writes it; -1 for any other text.
int getTypIDByName(const QString& text);
// Writes the text of a water-billing error code into out and returns it.
QString& RetVodaErrText(QString& out, int code);
// The same text returned by value, for callers that keep no text of their own.
QString RetVodaErrText(int code);
