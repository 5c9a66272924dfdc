#pragma once
// The association's billing groups as the settings page lists them: the
// main group 1 as "Hlavná (1)", the others by number; groups by entrance;
// and the items of a deleted group moved to the group chosen in its place.
#include "common/model/modellists.h"
#include "common/text/numberinput.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace billinggroups {

inline const QString kHlavna = QStringLiteral("Hlavná (1)");

QString lineOf(int32_t group);
// The group of a line; nullopt for a line that is no whole number.
std::optional<int32_t> groupOf(const QString& line);
QStringList linesOf(const std::vector<int32_t>& groups);
// The groups of the lines in order; lines that are no number are left out.
std::vector<int32_t> groupsOf(const QStringList& lines);

// What a typed group number is: whole, not below 0.
numinput::Limits groupLimits();
// The name of the field it is typed into, in its refusals.
inline const QString kGroupField = QStringLiteral("Identifikačné číslo skupiny");

// The group a typed text adds: a whole number other than 1 that is not
// listed yet; nullopt otherwise.
std::optional<int32_t> groupToAdd(const QStringList& lines, const QString& typed);

// "Hlavná (1)" and every other entrance of the house, in ascending order.
QStringList byEntrance(const NajomnikList& owners);

// The groups a deleted group's items may move to: every listed group but it.
QStringList replacementsFor(const QStringList& lines, int32_t deleted);

using Replacement = std::pair<int32_t, int32_t>; // deleted group, its replacement
// Moves the prescription items of every deleted group to its replacement
// (a replacement deleted in its turn passes them on). Returns the number of
// items moved.
int moveItems(PredpisList& prescriptions, const std::vector<Replacement>& replacements);

} // namespace billinggroups
