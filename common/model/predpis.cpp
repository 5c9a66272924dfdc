/*
 * Edits prescriptions in two forms: TPredpis, the work object in which groups, items and notes are
 * put together, and Predpis, which receives the finished result by copyFrom or takeFrom. Methods
 * that add, delete or replace entries also refresh the stored counts.
 */
#include "common/model/predpis.h"

#include "common/model/vodaitems.h"

#include <utility>

void Group::AddPolozka(const PolozkaPredpisu& polozka)
{
    polozky.push_back(polozka);
    pocet = int32_t(polozky.size());
}

void Group::DelPolozka(int32_t index)
{
    if (index < 0 || index >= int32_t(polozky.size()))
        return;
    polozky.erase(polozky.begin() + index);
    pocet = int32_t(polozky.size());
}

Predpis::Predpis() = default;
Predpis::~Predpis() = default;
Predpis::Predpis(const Predpis&) = default;
Predpis& Predpis::operator=(const Predpis&) = default;

void Predpis::copyFrom(const TPredpis& work, bool bezTextu)
{
    // takeFrom empties its source, so it is given a copy and the caller's work object stays as it
    // was.
    TPredpis copy = work;
    takeFrom(copy, bezTextu);
}

void Predpis::takeFrom(TPredpis& work, bool bezTextu)
{
    skupiny = std::move(work.skupiny);
    // Only the items' texts are dropped; group names and notes are still taken over.
    if (bezTextu)
        for (Group& group : skupiny)
            for (PolozkaPredpisu& polozka : group.polozky)
                polozka.text.clear();
    skupinyPocet = int32_t(skupiny.size());
    poznamky = std::move(work.poznamky);
    poznamkyPocet = int32_t(poznamky.size());
    // Moving leaves the source's contents unspecified and its counts at the old numbers; Clear
    // resets both, so the work object can be filled again.
    work.Clear();
}

void Predpis::setMeracVyuct(std::vector<TMeracVyuct> rows)
{
    meracVyuct = std::move(rows);
    meracVyuctPocet = int32_t(meracVyuct.size());
}

void TPredpis::AddGroup(const Group& group)
{
    // Items in the argument are not taken over; AddFullGroup is the way to add a group with its
    // items.
    Group added;
    added.nazov = group.nazov;
    skupiny.push_back(added);
    skupinyPocet = int32_t(skupiny.size());
}

void TPredpis::AddFullGroup(Group&& group)
{
    // The count is derived from the items, so the value the argument carries does not matter.
    group.pocet = int32_t(group.polozky.size());
    skupiny.push_back(std::move(group));
    skupinyPocet = int32_t(skupiny.size());
}

void TPredpis::DelGroup(int32_t index)
{
    if (index < 0 || index >= int32_t(skupiny.size()))
        return;
    skupiny.erase(skupiny.begin() + index);
    skupinyPocet = int32_t(skupiny.size());
}

void TPredpis::AddPolozka(int32_t group, const PolozkaPredpisu& polozka)
{
    if (group < 0 || group >= int32_t(skupiny.size()))
        return;
    skupiny[std::size_t(group)].AddPolozka(polozka);
}

void TPredpis::DelPolozka(int32_t group, int32_t index)
{
    if (group < 0 || group >= int32_t(skupiny.size()))
        return;
    skupiny[std::size_t(group)].DelPolozka(index);
}

void TPredpis::AddPoznamka(const QString& text)
{
    poznamky.append(text);
    poznamkyPocet = int32_t(poznamky.size());
}

void TPredpis::ClearPoznamky()
{
    poznamky.clear();
    poznamkyPocet = 0;
}

void TPredpis::Clear()
{
    skupiny.clear();
    skupinyPocet = 0;
    ClearPoznamky();
}

// Sorts the items within each group by fs, rising for smer 1 and falling for smer 0; any other
// value changes nothing. The order of the groups stays.
void TPredpis::ZoradPolozky(int32_t smer)
{
    if (smer != 0 && smer != 1)
        return;
    for (Group& group : skupiny) {
        auto& items = group.polozky;
        const int n = int(items.size());
        // This exchange sort is not stable, and a standard sort could leave equal items in another
        // order. With smer 1 and fs values 2a, 2b, 1, the first round exchanges 2a with 1 and
        // gives 1, 2b, 2a, which then stays. An empty group gives n - 1 = -1 and skips the loop,
        // as n is signed.
        for (int j = 0; j < n - 1; ++j)
            for (int k = j; k < n; ++k) {
                const int32_t fj = items[std::size_t(j)].fs;
                const int32_t fk = items[std::size_t(k)].fs;
                if (smer == 1 ? fk < fj : fk > fj)
                    std::swap(items[std::size_t(j)], items[std::size_t(k)]);
            }
    }
}
