#pragma once
// Model changes for tests that read one file in several versions; the
// comparison itself is fixtures::expectSectionsEqual.
class YpxModel;

// What a file of that version cannot hold, set to what the reader puts in
// its place.
void downgradeSections(YpxModel& model, double version);
