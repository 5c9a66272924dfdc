#pragma once
// Due dates of a penalty rule.

enum class DueDateKind {
    First = 1,     // the rule's first due date
    OfMonth = 2,   // the due date of the given month index
    NextMonth = 3, // the due date of the month after the given month index
};

// The due date of a rule as a whole day number. A monthly rule (`Intenzita`
// 0) falls due on day `Den` of the month; a day the month lacks becomes the
// nearest earlier day (`PocitajOd` 0) or the nearest later one (any other
// `PocitajOd`). A one-off rule (`Intenzita` 1) falls due on `Den` itself, and
// its later due dates are 31 December of the year. Month indexes count from 0
// for January.
double DatumSplatnosti(int kind, int Intenzita, int PocitajOd, int Den, short year, int monthIndex);
