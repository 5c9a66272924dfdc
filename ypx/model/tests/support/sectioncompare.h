#pragma once
// Field-by-field comparison of the sections after the owner blocks, for
// tests that read a file back or read it in another version.
class YpxModel;

// Expects the prescriptions, constants, billings, house consumption, water
// items, price periods and penalty settings of the two models to be equal.
void expectSectionsEqual(const YpxModel& expected, const YpxModel& actual);

// What a file of that version cannot hold, set to what the reader puts in
// its place.
void downgradeSections(YpxModel& model, double version);
