#pragma once
// The heading of an entrance group in the house lists: the street of the
// group's address-book entry and the entrance number.
#include <QString>

class TYpx;
struct TAdrGroup;

// The entry is the one with the group's address id; for the association's
// default address (id -1) the first entry of kind 0, else of kind 2. An
// entry that cannot be found leaves the street empty.
QString entranceHeading(const TAdrGroup& group, const TYpx& ypx);
