#pragma once
// The kind every field declares where it is made (mesgo/fieldkind.h), as
// the crawler reads and describes it.
#include "common/text/numberinput.h"
#include "mesgo/fieldkind.h"

#include <QString>
#include <QStringList>

namespace crawler {

using Kind = mesgo::FieldKind;

// "číslo (2 desatinné, bez znamienka, m2)", "text (255)", "dátum".
QString describe(const Kind& kind);

// One figure the field takes, derived from its limits: 12 or 12,5 (so many
// decimals as it holds), within its bounds.
QString goodFigure(const numinput::Limits& limits);

// The field holds a price, a cost, a quantity, a reading or consumption, a
// count of persons or of months: by its name, as its messages give it.
// Such a figure is never below 0, and nothing typed is no 0.
bool holdsNoSignedFigure(const Kind& kind);

// What such a kind takes that its figures never are (a minus sign, an empty
// text read as a figure) without saying why; empty when nothing.
QString unexplainedLeeway(const Kind& kind);

// One text the kind holds: a short word of letters the data file holds,
// cut to its length.
QString goodText(const Kind& kind);

// Figures at the kind's edges, each only where it means something for the
// kind: "0" where the figure must be above 0 or at least 1, one just past
// its bounds (a month "13"), one with every decimal it holds when it holds
// three or more (stored and drawn with all of them, never rounded).
QStringList edgeFigures(const numinput::Limits& limits);

// A well-formed figure of the kind that names nothing on the example: the
// largest whole figure it takes (no association has 999 flats).
QString namesNothing(const numinput::Limits& limits);

// Part of what an input mask of digits requires ("911" of a postcode's
// "999 99"); empty for a mask of other places or of one place.
QString partOfMask(const QString& inputMask);

// How many digits a mask of digits takes (a postcode's five); -1 for a
// mask that takes letters.
int maskDigitPlaces(const QString& inputMask);

} // namespace crawler
