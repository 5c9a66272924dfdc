/*
 * Tests every field before confirming any, so one unreadable text leaves the other fields
 * unconfirmed; an empty list of fields counts as success.
 */
#include "ypx/owners/pagedfields.h"

#include "mesgo/typedfield.h"

namespace ownerui {

bool confirmOnPages(const std::vector<PagedField>& fields, const std::function<void(int)>& showPage)
{
    for (const PagedField& f : fields) {
        if (f.field->holdsValue())
            continue;
        showPage(f.page);
        f.field->confirm();
        return false;
    }
    for (const PagedField& f : fields)
        f.field->confirm();
    return true;
}

} // namespace ownerui
