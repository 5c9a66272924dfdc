#pragma once
// The person-months a flat's billing is computed with by default: the
// flat's head count of every month of the billing period during which the
// owner lived there, the moves in and out compared as full dates.
#include <utility>

class Najomnik;

// The first and the last day (whole days) of the period that the owner
// lived in the flat; the first after the last when they do not overlap.
std::pair<int, int> obdobieVlastnika(const Najomnik& owner, double od, double do_);
// 0 when the tenure and the period do not overlap.
int osobomesiaceVObdobi(const Najomnik& owner, double od, double do_);
// Water billed per person-month (cold or hot water whose unit is "osm").
struct PolozkaPredpisu;
bool isPersonMonthWater(const PolozkaPredpisu& item);

class Predpis;
// Stores a billing's person-months. The water items billed per person-month
// whose quantity was the billing's former count (copied from the
// person-months page) take the new count with it: kept at the old count
// they would bill the flat for other person-months than the house's unit
// price counts for it. A billing that had no count yet changes no item.
void setBillingPersonMonths(Predpis& billing, int count);
