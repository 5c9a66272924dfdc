/*
 * Edits the table of constants, a list of groups that each hold constants, and copies the vector
 * sizes into the pocet counters after each change. Edits with an index outside the list do nothing
 * and report nothing.
 */
#include "common/model/konstanty.h"

namespace {

bool validIndex(int32_t index, std::size_t count)
{
    return index >= 0 && std::size_t(index) < count;
}

} // namespace

void TKonstanty::AddGroup(const CGroup& group)
{
    // Constants in the argument are dropped; they go in afterwards through AddKonstanta, with the
    // new group's index pocet - 1.
    CGroup added;
    added.nazov = group.nazov;
    skupiny.push_back(added);
    pocet = int32_t(skupiny.size());
}

void TKonstanty::DelGroup(int32_t index)
{
    if (!validIndex(index, skupiny.size()))
        return;
    skupiny.erase(skupiny.begin() + index);
    pocet = int32_t(skupiny.size());
}

void TKonstanty::AddKonstanta(int32_t group, const Konstanta& konstanta)
{
    if (!validIndex(group, skupiny.size()))
        return;
    CGroup& g = skupiny[std::size_t(group)];
    g.konstanty.push_back(konstanta);
    g.pocet = int32_t(g.konstanty.size());
}

void TKonstanty::DelKonstanta(int32_t group, int32_t index)
{
    if (!validIndex(group, skupiny.size()))
        return;
    CGroup& g = skupiny[std::size_t(group)];
    if (!validIndex(index, g.konstanty.size()))
        return;
    g.konstanty.erase(g.konstanty.begin() + index);
    g.pocet = int32_t(g.konstanty.size());
}

void TKonstanty::Clear()
{
    skupiny.clear();
    pocet = 0;
}
