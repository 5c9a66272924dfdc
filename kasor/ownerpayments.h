#pragma once
// The payment row on an owner's payment account that a journal entry was
// posted to: found by its date and amount, removed when the entry goes.
#include "common/model/modellists.h"

#include <cstdint>

namespace platbaosucet {
constexpr int kPlatby = 100;   // the payment rows
constexpr int kPlatby13 = 101; // the 13th-payment rows
} // namespace platbaosucet

// The first payment row of the owner's account whose date and amount equal
// the given ones to the last bit; -1 when none or the owner index is below
// 0 or outside the list.
int findPlatbaOsUcet(int najomnik, double datum, double suma, const PlatbaList& platby);
// The same over the 13th-payment rows.
int find13PlatbaOsUcet(int najomnik, double datum, double suma, const PlatbaList& platby);
// Removes the row (mode platbaosucet::kPlatby or kPlatby13); false, and no
// change, for an owner or row outside its list or another mode.
bool DelPlatbaOsUcet(int najomnik, int riadok, int rezim, PlatbaList& platby);
