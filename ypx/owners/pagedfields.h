#pragma once
// The typed fields (dates, figures) of a window with pages, read as its
// command reads them: the first one whose text holds no value of its kind is
// shown on its page and refused there, naming it, and nothing is taken.
#include <functional>
#include <vector>

namespace mesgo {
class TTypedField;
}

namespace ownerui {

struct PagedField {
    int page;
    mesgo::TTypedField* field;
};

// True when every field took its value; `showPage` brings a page forward.
bool confirmOnPages(const std::vector<PagedField>& fields, const std::function<void(int)>& showPage);

} // namespace ownerui
