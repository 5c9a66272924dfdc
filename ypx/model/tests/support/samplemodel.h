#pragma once
// A small association with every kind of value the data file's first
// sections hold: two owners with rooms, co-owners, payments, thirteenth
// payments, heat groups and heating rows, addresses, masks, texts and footer
// lines. Dates lie in 2024; fix the clock in that year or later.
#include <memory>

class YpxModel;

std::unique_ptr<YpxModel> sampleModel();
