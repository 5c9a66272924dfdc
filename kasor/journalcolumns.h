#pragma once
// Changes of the journal's income and expense columns and of its column
// groups, as the column settings make them. The two lists stay parallel: a
// column is made in both with one id and removed from both at one index.
//
// A column's id is never given to another column while an entry may still
// hold values of it: new ids come after every id the definition and the
// entries use (and after every id given out before, which the caller keeps),
// and a removed column's values are taken out of the entries when the
// removal is applied.
#include "kasor/journalrecords.h"

#include <QString>
#include <set>

namespace journalcolumns {

// A column holds something when an entry has a present value of it, of any
// amount, among its income values or, for the expense column at the same
// index, among its expense values. Such a column is never removed.
bool isInUse(const TDefHlavickaDennik& def, const TDennikList& entries, int index);

// The next column id: above every id of the definition's income and expense
// columns, of the entries' income and expense values, and `highWater` (the
// first id not yet given out in this session; 0 to start).
int32_t newColumnId(const TDefHlavickaDennik& def, const TDennikList& entries, int32_t highWater);

// Appends the column (no group, heading = name) to both lists under a new
// id and returns the id; `highWater` moves past it.
int32_t addColumn(TDefHlavickaDennik& def, const TDennikList& entries, const QString& nazov, int32_t& highWater);

// Removes the income column at the index and the expense column at the same
// index; false (nothing removed) when the column is in use.
bool removeColumn(TDefHlavickaDennik& def, const TDennikList& entries, int index);

// The ids of income and expense columns that `before` had and `after` has
// not.
std::set<int32_t> removedIds(const TDefHlavickaDennik& before, const TDefHlavickaDennik& after);
// Takes the income and expense values of those ids out of every entry;
// true when an entry changed.
bool purgeValues(TDennikList& entries, const std::set<int32_t>& ids);

// Puts the income column at the index, and the expense column at the same
// index when it bears the same name, into the group. A column already in a
// group stays where it is; false then.
bool joinGroup(TDefHlavickaDennik& def, int index, int32_t groupId);
// Takes the column (and its expense twin) out of its group.
bool leaveGroup(TDefHlavickaDennik& def, int index);
// Makes a user group with the next free group id; returns the id.
int32_t addGroup(TDefHlavickaDennik& def, const QString& nazov);
// Every column of the group becomes ungrouped, then the group is removed.
void deleteGroup(TDefHlavickaDennik& def, int32_t groupId);

} // namespace journalcolumns
