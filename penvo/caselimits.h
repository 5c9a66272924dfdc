#pragma once
// What limits a penalty case once it is computed: the owner's tenure, the
// period asked for, and the owner's discount periods. Each takes the rule's
// rate mode, with which it recomputes the penalty of a case it shortens.
#include "common/model/modellists.h"

struct TEvPoplOmesk;
struct TObdobieDat;
class TPoplatkyOmesk;
class TYpx;

// The penalty of one day of the case: per cent of the unpaid amount (rate
// mode 0), a constant amount (rate mode 1), nothing under any other mode.
double dailyPenalty(const TEvPoplOmesk& c, int rateMode);
// The penalty of the case over the given number of days.
double penaltyForDays(const TEvPoplOmesk& c, int rateMode, int days);

// Limits the case to the owner's tenure; false drops it.
bool DatPrihlaseniaTest(TEvPoplOmesk* c, int ownerIndex, const NajomnikList* owners, int rateMode);
// Limits the case to the period (open ends: 1 January and 31 December of the
// data year); false drops it. A case cut at the period end is left open there.
bool ObdobieTest(TEvPoplOmesk* c, const TObdobieDat& period, const TYpx& ypx, int rateMode);
// Sets the discount that the owner's discount periods grant on the case.
void Zlava(TEvPoplOmesk* c, int rateMode, const TPoplatkyOmesk* settings);
