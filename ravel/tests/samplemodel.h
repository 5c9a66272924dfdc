#pragma once
// A small association with every section of the data file filled, with
// values a read gives back unchanged (valid dates, months and areas, no
// trailing blanks, owners for every prescription and billing).
class YpxModel;

void fillSampleAssociation(YpxModel& model);
