#pragma once
// A synthetic association of any number of owners, as large files look:
// every owner with rooms, a co-owner, 12-24 payment rows, two prescriptions
// of three groups, a water item with four meters and their readings and
// heating rows; constants, prices, penalty rules and overrides for the
// house. The same seed gives the same association.
#include <memory>

class YpxModel;

std::unique_ptr<YpxModel> syntheticAssociation(int owners);
