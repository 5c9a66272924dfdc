#pragma once
// Which of an owner's stored prescriptions apply in a calendar year, and
// whether a constant is still linked from a prescription item.
#include <vector>

class Predpis;
template <typename T> class OwningList;

// A list of prescription indexes: element 0 holds the count n, elements 1..n
// are indexes into the prescription list.
using PredpisIndexList = std::vector<int>;

// Keeps the latest prescription that starts before the year (none when one
// starts in January of the year) and every prescription that starts in the
// year, in their order. A list with a count below 1 comes back unchanged.
PredpisIndexList filterPredpisRok(int year, PredpisIndexList list, const OwningList<Predpis>* prescriptions);
// The same for a billing period that may run into the next year: the latest
// prescription that starts before the first year (none when one starts in
// January of it) and every one that starts in the first to the last year.
PredpisIndexList filterPredpisRoky(int firstYear, int lastYear, PredpisIndexList list,
                                   const OwningList<Predpis>* prescriptions);

// Index of the first prescription with an item linked to the constant; -1 none.
int isConstUsed(int constID, const OwningList<Predpis>* prescriptions);
