#pragma once
// The prescription items that could still become journal columns: the
// column settings offer them by name.
#include <memory>

#include "common/model/modellists.h"

class TDefHlavickaDennik;
class TPredpis;

// Groups and items of the prescriptions valid from a year not later than
// `rok`, each group name once and each item name once within its group;
// items that already name an income or an expense column of `def` (when
// given) are left out. The items carry their name, text, type and unit.
std::unique_ptr<TPredpis> getPredpisPolozky(const PredpisList& predpisy, int rok, const TDefHlavickaDennik* def);
