#pragma once
// The sheet of cash vouchers being put together: three places that keep
// their vouchers from one opening of the voucher form to the next while the
// journal is open, so that vouchers of several entries share one sheet.
#include "kasor/journalprintrecords.h"

#include <array>

namespace kasor {

using TDokladStrana = std::array<TPrijVydFormData, prijvyd::kMiestNaStrane>;

TDokladStrana& DokladStrana();
// Empties every place (a new journal window, a printed sheet).
void clearDokladStrana();

} // namespace kasor
