/*
 * Settles entries left typed but not taken on a window's pages before a command or a closing goes
 * on. The builders wrap pages and field sets of different types into one TypedEntry of three
 * callbacks, so the settling functions need to know no page type. They look for anything typed
 * first, then let the user's answer run the takes or the drops; settleOrTake() leaves out the
 * question when its step is Take.
 */
#include "ypx/owners/typedentries.h"

#include "mesgo/unstorededits.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/frnewnaj3.h"
#include "ypx/owners/frnewnaj3edit.h"
#include "ypx/owners/typedfields.h"

#include <algorithm>

namespace ownerui {

namespace {

// A page's three steps over what its fields hold typed.
template <class Page>
TypedEntry pageEntry(Page* page, bool (Page::*typed)() const, bool (Page::*take)(), void (Page::*drop)(),
                     std::function<void()> showPage)
{
    // The callbacks hold the bare page pointer, so an entry must not be called after its page is
    // destroyed.
    return {[page, typed] { return (page->*typed)(); },
            [page, take, showPage = std::move(showPage)] {
                // Shown before the take, so that a refusal is met on a visible page.
                showPage();
                return (page->*take)();
            },
            [page, drop] { (page->*drop)(); }};
}

} // namespace

TypedEntry typedCoOwner(TFrNewNaj2* page, std::function<void()> showPage)
{
    return pageEntry(page, &TFrNewNaj2::hasTypedEntry, &TFrNewNaj2::takeTypedEntry, &TFrNewNaj2::dropTypedEntry,
                     std::move(showPage));
}

TypedEntry typedRoom(TFrNewNaj3* page, std::function<void()> showPage)
{
    return pageEntry(page, &TFrNewNaj3::hasTypedRoom, &TFrNewNaj3::takeTypedRoom, &TFrNewNaj3::dropTypedRoom,
                     std::move(showPage));
}

TypedEntry typedRoom(TFrNewNaj3Edit* page, std::function<void()> showPage)
{
    return pageEntry(page, &TFrNewNaj3Edit::hasTypedRoom, &TFrNewNaj3Edit::takeTypedRoom,
                     &TFrNewNaj3Edit::dropTypedRoom, std::move(showPage));
}

TypedEntry typedRecord(TypedFields& fields, std::function<bool()> add)
{
    // `fields` is held by reference and must outlive the entry.
    return {[&fields] { return fields.typed(); }, std::move(add), [&fields] { fields.restore(); }};
}

bool anyTyped(const std::vector<TypedEntry>& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const TypedEntry& e) { return e.typed(); });
}

bool takeTyped(const std::vector<TypedEntry>& entries)
{
    // Entries taken before a refusal stay taken: with three typed and the second refused, the
    // first is in and the third is untouched.
    for (const TypedEntry& e : entries)
        if (e.typed() && !e.take())
            return false;
    return true;
}

bool settleTypedEntries(const QString& caption, const QString& question, const std::vector<TypedEntry>& entries)
{
    if (!anyTyped(entries))
        return true;
    if (!mesgo::mayDropEdits(caption, question, [&entries] { return takeTyped(entries); }))
        return false;
    // "Nie": what was typed goes, so that it is neither taken later nor
    // asked about again.
    for (const TypedEntry& e : entries)
        if (e.typed())
            e.drop();
    return true;
}

bool settleOrTake(TypedEntriesStep step, const QString& caption, const QString& question,
                  const std::vector<TypedEntry>& entries)
{
    return step == TypedEntriesStep::Take ? takeTyped(entries) : settleTypedEntries(caption, question, entries);
}

} // namespace ownerui
