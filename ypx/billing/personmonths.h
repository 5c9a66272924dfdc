#pragma once
// The person-months a flat's billing is computed with by default: the
// flat's head count of every month of the billing period during which the
// owner lived there, the moves in and out compared as full dates.
class Najomnik;

// 0 when the tenure and the period do not overlap.
int osobomesiaceVObdobi(const Najomnik& owner, double od, double do_);
