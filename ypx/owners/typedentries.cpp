#include "ypx/owners/typedentries.h"

#include "mesgo/unstorededits.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/frnewnaj3.h"
#include "ypx/owners/frnewnaj3edit.h"

#include <algorithm>

namespace ownerui {

TypedEntry typedCoOwner(TFrNewNaj2* page, std::function<void()> showPage)
{
    return {[page] { return page->hasTypedEntry(); },
            [page, showPage = std::move(showPage)] {
                showPage();
                return page->takeTypedEntry();
            },
            [page] { page->dropTypedEntry(); }};
}

namespace {

// Both room pages, the wizard's and the editor's, name their steps alike.
template <class RoomPage>
TypedEntry roomEntry(RoomPage* page, std::function<void()> showPage)
{
    return {[page] { return page->hasTypedRoom(); },
            [page, showPage = std::move(showPage)] {
                showPage();
                return page->takeTypedRoom();
            },
            [page] { page->dropTypedRoom(); }};
}

} // namespace

TypedEntry typedRoom(TFrNewNaj3* page, std::function<void()> showPage)
{
    return roomEntry(page, std::move(showPage));
}

TypedEntry typedRoom(TFrNewNaj3Edit* page, std::function<void()> showPage)
{
    return roomEntry(page, std::move(showPage));
}

bool anyTyped(const std::vector<TypedEntry>& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const TypedEntry& e) { return e.typed(); });
}

bool takeTyped(const std::vector<TypedEntry>& entries)
{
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

} // namespace ownerui
