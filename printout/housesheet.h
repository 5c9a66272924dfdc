#pragma once
// Drawing pieces shared by the house summaries (the summary of advance
// items and the house billing summary): their two greys, the grey-edged
// light field and an area followed by " m" and a raised "2".
#include <QColor>
#include <QString>

class TCanvas;

namespace housesheet {

inline const QColor kGrey(219, 219, 219);
inline const QColor kLight(245, 245, 245);
inline const QString kArial = QStringLiteral("Arial CE");
inline const QString kNarrow = QStringLiteral("Arial Narrow CE");

// A grey rectangle with a light one inside it.
void greyAndLight(TCanvas& c, int left, int top, int right, int bottom);

void font(TCanvas& c, int height, bool bold, const QString& face = kArial);

// The value followed by " m" and a raised "2" in the canvas's font; the
// font is regular `height` afterwards.
void squareMetres(TCanvas& c, int x, int y, const QString& value, int height);

// An amount that prints as 0,00.
bool isZero(double value);

} // namespace housesheet
