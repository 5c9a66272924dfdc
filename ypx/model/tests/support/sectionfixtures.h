#pragma once
// Test fixtures of the sections after the owner blocks: a writer of their
// layout for any accepted version, and sample content for every one of them.
#include <cstdint>

class BinaryWriter;
class YpxModel;
struct TMeracVyuct;

// Writes the prescriptions, constants, billings, house consumption, water
// items, price periods and penalty settings of the model as a file of that
// version stores them. Values are written as they stand.
void writeLaterSectionsFixture(BinaryWriter& w, double version, const YpxModel& model);

// A meter billing row as a file of that version stores it: the heat items
// of the owner blocks, billings and water items share it.
void writeMeterRowFixture(BinaryWriter& w, double version, const TMeracVyuct& row);

// Fills every later section of a model made by sampleModel(): prescriptions
// with groups, linked items and notes, constants, billings with meter rows,
// house consumption, water items of both owners and of the house with
// readings and rows, price periods, penalty rules and discounts.
void addSampleSections(YpxModel& model);
