#pragma once
// The sections after the owner blocks, in file order: prescriptions,
// constants, billings, house consumption, water items, price periods and the
// penalty settings.
struct DataFileHeader;
struct SectionContext;

void readLaterSections(const SectionContext& ctx, const DataFileHeader& header);
