/*
 * Keeps pages laid out beforehand and gives them out by index, with null for an index outside the
 * document.
 */
#include "printout/previewpages.h"

TPreviewPages::~TPreviewPages() = default;

TLaidOutPages::TLaidOutPages(std::vector<TRecordedPage> pages)
{
    for (TRecordedPage& p : pages)
        pages_.push_back(std::make_shared<const TRecordedPage>(std::move(p)));
}

std::shared_ptr<const TRecordedPage> TLaidOutPages::page(int index)
{
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)] : nullptr;
}
