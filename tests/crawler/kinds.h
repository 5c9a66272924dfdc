#pragma once
// The kind every field declares where it is made (mesgo/fieldkind.h), as
// the crawler reads and describes it.
#include "common/text/numberinput.h"
#include "mesgo/fieldkind.h"

#include <QString>

namespace crawler {

using Kind = mesgo::FieldKind;

// "číslo (2 desatinné, bez znamienka, m2)", "text (255)", "dátum".
QString describe(const Kind& kind);

// One figure the field takes, derived from its limits: 12 or 12,5 (so many
// decimals as it holds), within its bounds.
QString goodFigure(const numinput::Limits& limits);

} // namespace crawler
