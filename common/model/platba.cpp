/*
 * Replaces an account's payment rows whole, setting each stored count from the new vector.
 */
#include "common/model/platba.h"

void Platba::setPlatby(std::vector<PlatbaLine> rows)
{
    platby = std::move(rows);
    pocetPlatieb = int32_t(platby.size());
}

void Platba::setPlatby13(std::vector<PlatbaLine> rows)
{
    platby13 = std::move(rows);
    pocet13 = int32_t(platby13.size());
}
