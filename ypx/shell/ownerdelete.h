#pragma once
// Deleting an owner with everything that belongs to him, and registering an
// earlier owner of a flat again. Plain list work over the model; the main
// window asks the questions and shows the result.
class YpxModel;

struct OwnerDeletion {
    // The owner left the owner list with his payment account and heat items.
    bool removed = false;
    // The earlier owner of the same flat who was registered again in his
    // place (an index into the owner list after the removal), or -1.
    int reRegistered = -1;
};

// Deletes the owner at `index`: his prescriptions, billings (with house
// consumption records no billing uses any more), payment account, heat
// items and penalty cases, then the owner; the owners behind him move up.
// When he was the flat's registered owner, the most recent earlier owner of
// the same entrance and flat is registered again unless another owner of
// that flat is registered. The house's areas are counted again. An index
// outside the list, or an owner whose position does not match his index,
// changes nothing.
OwnerDeletion deleteOwner(YpxModel& model, int index);

// The house's total areas counted again from the owners living there.
void recountHouseAreas(YpxModel& model);

enum class ReRegistration { Done, Refused, NoOwner };

// Registers the owner at `index` again (no move-out date), unless an owner
// with the same first part of the owner ID is registered already (the owner
// himself included).
ReRegistration reRegisterOwner(YpxModel& model, int index);
