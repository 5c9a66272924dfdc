#pragma once
// A small association for the settings tests: three owners in entrances 1,
// 2 and 5 with payments and a 13th payment, constants, three prescriptions
// (items of their own amount, with and without a second amount, and one
// linked to a constant), a billing of last year (advances, unit prices,
// quantities with every meter marker, costs, an item not priced yet, meter
// rows) with its house record and the wizard's house item table, a price
// period, heat costs, a penalty rule of a fixed amount a day, and an address
// book of one entry, the default of both kinds of print-out. Its amounts are
// in crowns.
#include <memory>

class YpxModel;

namespace setuptest {

std::unique_ptr<YpxModel> association();

} // namespace setuptest
