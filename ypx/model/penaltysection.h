#pragma once
// The penalty-settings section of the data file: the calculation method, the
// house-wide rules and the per-owner discount periods.
struct SectionContext;

// An opening puts them into the fresh model's settings through the
// settings' own methods; the other modes read them and keep nothing.
void readPenaltySettings(const SectionContext& ctx);
