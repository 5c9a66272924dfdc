/*
 * Keeps five lists of one owner: two of rooms, one of co-owners and two of payment rows. Every
 * method here that changes a list's size ends in syncCounts, which rewrites all five count fields
 * from the lists' sizes, so the counts are right after the call whichever list changed. The lists
 * are public, so code that resizes one directly leaves its count stale until the next such call.
 * Sorting changes no size and leaves the counts alone.
 */
#include "common/model/tnajomnik.h"

#include "common/time/tdatetime.h"

#include <utility>

namespace {

// An index outside the list, -1 included, leaves it unchanged, so the Del methods need no check of
// their own.
template <typename T>
void removeAt(std::vector<T>& items, int32_t index)
{
    if (index >= 0 && index < int32_t(items.size()))
        items.erase(items.begin() + index);
}

// The exchange sort the owner card relies on: rows of one day are never
// swapped with each other directly, so their final order follows from this
// exact procedure.
void sortRowsByDay(std::vector<PlatbaLine>& rows, int32_t smer)
{
    if (smer != 0 && smer != 1)
        return;
    const int n = int(rows.size());
    // Each pass settles position i by swapping it with any later row that belongs before it. Rows
    // of one day can still change order through a third row: ascending, days 5a, 5b, 3 become 3,
    // 5b, 5a, because the swap that brings 3 forward sends 5a behind 5b. A stable sort would give
    // a different result.
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j) {
            // Whole days are compared, so a time of day in the date has no effect on the order.
            const int ki = tdate::wholeDay(rows[std::size_t(i)].datum);
            const int kj = tdate::wholeDay(rows[std::size_t(j)].datum);
            const bool swap = smer == 1 ? kj < ki : ki < kj;
            if (swap)
                std::swap(rows[std::size_t(i)], rows[std::size_t(j)]);
        }
}

Miestnost makeRoom(const QString& nazov, float plocha, float korekcia, int32_t vyrobneCislo)
{
    Miestnost room;
    room.nazov = nazov;
    room.plocha = plocha;
    room.korekcia = korekcia;
    room.vyrobneCislo = vyrobneCislo;
    return room;
}

} // namespace

void TNajomnik::syncCounts()
{
    pocetNevykur = int32_t(nevykur.size());
    pocetVykur = int32_t(vykur.size());
    pocetSpoluB = int32_t(spoluB.size());
    pocetPlatieb = int32_t(platby.size());
    pocet13 = int32_t(platby13.size());
}

void TNajomnik::AddNevykur(const QString& nazov, float plocha, float korekcia, int32_t vyrobneCislo)
{
    nevykur.push_back(makeRoom(nazov, plocha, korekcia, vyrobneCislo));
    syncCounts();
}

void TNajomnik::AddNevykur(Miestnost&& room)
{
    nevykur.push_back(std::move(room));
    syncCounts();
}

void TNajomnik::DelNevykur(int32_t index)
{
    removeAt(nevykur, index);
    syncCounts();
}

void TNajomnik::ClearNevykur()
{
    nevykur.clear();
    syncCounts();
}

void TNajomnik::AddVykur(const QString& nazov, float plocha, float korekcia, int32_t vyrobneCislo)
{
    vykur.push_back(makeRoom(nazov, plocha, korekcia, vyrobneCislo));
    syncCounts();
}

void TNajomnik::AddVykur(Miestnost&& room)
{
    vykur.push_back(std::move(room));
    syncCounts();
}

void TNajomnik::DelVykur(int32_t index)
{
    removeAt(vykur, index);
    syncCounts();
}

void TNajomnik::ClearVykur()
{
    vykur.clear();
    syncCounts();
}

void TNajomnik::AddSpoluB(const QString& meno, const QString& priezvisko, double datumNar, const QString& vztah)
{
    SpoluB coOwner;
    coOwner.meno = meno;
    coOwner.priezvisko = priezvisko;
    coOwner.datumNar = datumNar;
    coOwner.vztah = vztah;
    spoluB.push_back(coOwner);
    syncCounts();
}

void TNajomnik::AddSpoluB(SpoluB&& coOwner)
{
    spoluB.push_back(std::move(coOwner));
    syncCounts();
}

void TNajomnik::DelSpoluB(int32_t index)
{
    removeAt(spoluB, index);
    syncCounts();
}

void TNajomnik::ClearSpoluB()
{
    spoluB.clear();
    syncCounts();
}

void TNajomnik::AddPlatba(const PlatbaLine& row)
{
    platby.push_back(row);
    syncCounts();
}

void TNajomnik::AddPlatba(PlatbaLine&& row)
{
    platby.push_back(std::move(row));
    syncCounts();
}

void TNajomnik::DelPlatba(int32_t index)
{
    removeAt(platby, index);
    syncCounts();
}

void TNajomnik::ClearPlatby()
{
    platby.clear();
    syncCounts();
}

void TNajomnik::ZoradPlatby(int32_t smer)
{
    sortRowsByDay(platby, smer);
}

void TNajomnik::Add13Platba(const PlatbaLine& row)
{
    platby13.push_back(row);
    syncCounts();
}

void TNajomnik::Add13Platba(PlatbaLine&& row)
{
    platby13.push_back(std::move(row));
    syncCounts();
}

void TNajomnik::Del13Platba(int32_t index)
{
    removeAt(platby13, index);
    syncCounts();
}

void TNajomnik::Clear13Platby()
{
    platby13.clear();
    syncCounts();
}

void TNajomnik::Zorad13Platby(int32_t smer)
{
    sortRowsByDay(platby13, smer);
}

// The owner's index is kept; only the lists and their counts are reset.
void TNajomnik::ClearAll()
{
    nevykur.clear();
    vykur.clear();
    spoluB.clear();
    platby.clear();
    platby13.clear();
    syncCounts();
}
