#pragma once
// The prescription and billing sections of the data file, with the import of
// a prescription or a billing into the open model and the scans of their
// dates.
#include <cstdint>

struct SectionContext;

void readPrescriptions(const SectionContext& ctx, int32_t count);
void readBillings(const SectionContext& ctx, int32_t count);
