/*
 * Walks the owner list from the place the state remembers and stops at the first owner with a
 * match in the enabled scopes. searchStep lowers the word once, and holds() lowers each candidate
 * text to compare with it. The state carries the position and the co-owner and room indexes on to
 * the next step, while the returned hit tells the owner and the kind of match.
 */
#include "ypx/shell/ownersearch.h"

#include "ypx/shell/ownercard.h"

#include "common/model/najomnik.h"

#include <QLocale>

namespace {

QString lower(const QString& text)
{
    static const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    return slovak.toLower(text);
}

bool holds(const QString& candidate, const QString& needle)
{
    // The needle must already be in lower case. The empty check is needed because contains() is
    // true for an empty string.
    return !needle.isEmpty() && lower(candidate).contains(needle);
}

// The first entry of the array that holds the needle, or -1.
template <typename T, typename Test>
int firstHolding(const std::vector<T>& entries, Test test)
{
    for (int i = 0; i < int(entries.size()); ++i)
        if (test(entries[std::size_t(i)]))
            return i;
    return -1;
}

} // namespace

OwnerHit searchStep(OwnerSearchState& state, const NajomnikList& owners, int kod, const QString& word,
                    const OwnerSearchScope& scope)
{
    const QString needle = lower(word);
    OwnerHit hit;
    // Starts behind the last hit; -1 becomes 0, the first owner.
    ++state.owner;
    while (state.owner >= 0 && state.owner < owners.Count()) {
        const Najomnik& o = *owners.Items(state.owner);
        // Cleared for each owner, so no index found in one owner's arrays is taken for another's.
        state.coOwner = state.nevykur = state.vykur = -1;
        // Every match overwrites the one before: the last one decides.
        auto field = [&hit](const char* name) {
            hit.kind = OwnerHitKind::Field;
            hit.field = QString::fromLatin1(name);
        };
        if (scope.ids && holds(ownerIdText(kod, o), needle))
            field("IDcislo");
        if (scope.names) {
            if (holds(o.meno, needle))
                field("EditMeno");
            if (holds(o.priezvisko, needle))
                field("EditPriezvisko");
            state.coOwner = firstHolding(o.spoluB, [&needle](const SpoluB& s) {
                return holds(s.meno, needle) || holds(s.priezvisko, needle);
            });
            if (state.coOwner >= 0) {
                // A co-owner outranks a name match, so the control name left by that match is
                // cleared.
                hit.kind = OwnerHitKind::CoOwner;
                hit.field.clear();
            }
        }
        if (scope.rooms) {
            auto room = [&needle](const Miestnost& m) { return holds(m.nazov, needle); };
            state.nevykur = firstHolding(o.nevykur, room);
            state.vykur = firstHolding(o.vykur, room);
            if (state.nevykur >= 0 || state.vykur >= 0) {
                hit.kind = OwnerHitKind::Room;
                hit.field.clear();
            }
        }
        if (scope.other) {
            // Numbers match as text, by any part: "2" finds flat 12. With "3" in both the flat and
            // the floor, the floor is reported unless the entrance holds it too.
            if (holds(QString::number(o.cisloBytu), needle))
                field("EditBytu");
            if (holds(QString::number(o.podlazie), needle))
                field("EditPoschodie");
            if (holds(QString::number(o.vchod), needle))
                field("EditVchod");
        }
        if (hit.kind != OwnerHitKind::None) {
            hit.owner = state.owner;
            break;
        }
        ++state.owner;
    }
    // Also reached with a hit on the last owner: hit.owner keeps his index though state.owner is
    // already -1.
    if (state.owner >= owners.Count() - 1)
        state.owner = -1;
    return hit;
}
