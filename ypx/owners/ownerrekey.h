#pragma once
// Carries a change of an owner's key (ID number and serial) into every
// record that finds the owner by it: his prescriptions and billings, his
// water items, his payment account and heat items (at his index), his
// penalty discounts. His penalty cases under the old key are dropped; they
// are computed again under the new one.
#include <cstdint>

class YpxModel;

void carryOwnerKey(YpxModel& model, int ownerIndex, uint32_t oldId, uint32_t oldIdPor);
