#pragma once
// After an owner's payments, prescriptions, discounts or tenure changed: his
// penalty cases are taken out of the shared list and computed again, when the
// association charges penalties. Every window that changes such data calls
// this rather than the penalty library directly.
class YpxModel;

// Does nothing for an index outside the owner list.
void recomputeOwnerPenalties(YpxModel& model, int ownerIndex);

// After a change that reaches every owner (the constants, the prescriptions
// of all owners, the penalty rules): the whole case list made anew in one
// pass, when the association charges penalties.
void recomputeAllOwnersPenalties(YpxModel& model);
