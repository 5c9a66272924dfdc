/*
 * Translates between group numbers and the text lines that list them, and renumbers prescription
 * items once groups are deleted. The lines are the working form: groupOf reads each one back to a
 * number, and the duplicate check and the replacement offer both compare through it. Group 1 has
 * its own fixed text, so lineOf and groupOf must treat it alike.
 */
#include "ypx/setup/billinggroups.h"
#include "common/text/numberinput.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "oplex/oplex.h"

#include <algorithm>

namespace billinggroups {

namespace {
// A billing group's number: whole, not below 0.
constexpr numinput::Limits kGroup = numinput::wholeNumber(9);
} // namespace

numinput::Limits groupLimits() { return kGroup; }

QString lineOf(int32_t group) { return group == 1 ? kHlavna : QString::number(group); }

std::optional<int32_t> groupOf(const QString& line)
{
    // The main group's text is no plain number, so it is matched before the numeric reading.
    if (line == kHlavna)
        return 1;
    const std::optional<double> value = numinput::read(line, kGroup).value;
    return value ? std::optional<int32_t>(int32_t(*value)) : std::nullopt;
}

QStringList linesOf(const std::vector<int32_t>& groups)
{
    QStringList lines;
    for (int32_t g : groups)
        lines << lineOf(g);
    return lines;
}

std::vector<int32_t> groupsOf(const QStringList& lines)
{
    std::vector<int32_t> groups;
    // Unreadable lines are skipped, so positions in the result can differ from those in the list.
    for (const QString& line : lines)
        if (const auto g = groupOf(line))
            groups.push_back(*g);
    return groups;
}

std::optional<int32_t> groupToAdd(const QStringList& lines, const QString& typed)
{
    const std::optional<double> read = numinput::read(typed, kGroup).value;
    // 1 is refused even if the list lacks the main group's line.
    if (!read || *read == 1.0)
        return std::nullopt;
    const int32_t value = int32_t(*read);
    // Numbers are compared, not text; a line without a number equals no value and blocks nothing.
    for (const QString& line : lines)
        if (groupOf(line) == value)
            return std::nullopt;
    return value;
}

QStringList byEntrance(const NajomnikList& owners)
{
    QStringList lines{kHlavna};
    // Entrance 1 is skipped because the main group's line already stands for it.
    for (int entrance : RetAllVchod(&owners))
        if (entrance != 1)
            lines << QString::number(entrance);
    return lines;
}

QStringList replacementsFor(const QStringList& lines, int32_t deleted)
{
    QStringList offered;
    for (const QString& line : lines)
        if (groupOf(line) != deleted)
            offered << line;
    return offered;
}

int moveItems(PredpisList& prescriptions, const std::vector<Replacement>& replacements)
{
    auto finalGroup = [&replacements](int32_t group) {
        // Follows the chain of deletions; a cycle ends where it started.
        for (std::size_t step = 0; step <= replacements.size(); ++step) {
            // With pairs 5 to 3 and 3 to 1, an item of group 5 goes to 3, then to 1, where no pair
            // matches and the search stops. If a group is listed twice, its first pair counts.
            const auto it = std::find_if(replacements.begin(), replacements.end(),
                                         [group](const Replacement& r) { return r.first == group; });
            if (it == replacements.end())
                break;
            group = it->second;
        }
        return group;
    };
    int moved = 0;
    for (int p = 0; p < prescriptions.Count(); ++p)
        for (Group& g : prescriptions.Items(p)->skupiny)
            for (PolozkaPredpisu& item : g.polozky) {
                const int32_t target = finalGroup(item.fs);
                // Items whose group has no replacement come back unchanged and are not counted.
                if (target != item.fs) {
                    item.fs = target;
                    ++moved;
                }
            }
    return moved;
}

} // namespace billinggroups
