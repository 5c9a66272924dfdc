#pragma once
// A small association for the window tests: owners in several entrances and
// flats (two of them one flat's old and new owner), payment accounts with a
// prescription in every month and payment rows (no billings).
class YpxModel;

// `owners` at least 4; the owners are added unsorted.
void fillFixtureAssociation(YpxModel& model, int owners);
