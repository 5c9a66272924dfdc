#include "printout/pagestore.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What a kept page costs besides its bytes: the array's header and its
// place in the list.
constexpr std::size_t kPageOverhead = 48;
// The pages given out that stay decoded.
constexpr std::size_t kRecent = 4;

} // namespace

TPageStore::TPageStore(std::size_t limit) : limit_(limit) {}

bool TPageStore::has(int index) const
{
    return index >= 0 && index < int(pages_.size()) && !pages_[std::size_t(index)].isNull();
}

void TPageStore::keep(int index, const TRecordedPage& page, int shown)
{
    if (index < 0 || has(index))
        return;
    if (index >= int(pages_.size()))
        pages_.resize(std::size_t(index) + 1);
    QByteArray bytes = packing_.pack(codec_.encode(page));
    bytes.squeeze();
    bytes_ += std::size_t(bytes.size()) + kPageOverhead;
    pages_[std::size_t(index)] = std::move(bytes);
    if (bytes_ > limit_)
        letGo(shown);
}

void TPageStore::letGo(int shown)
{
    // Down to three quarters of the limit at once, so that a layout going
    // on past the limit does not look for the farthest page at every page.
    std::vector<int> kept;
    for (int i = 0; i < int(pages_.size()); ++i)
        if (has(i))
            kept.push_back(i);
    std::sort(kept.begin(), kept.end(), [shown](int a, int b) { return std::abs(a - shown) > std::abs(b - shown); });
    const std::size_t target = limit_ / 4 * 3;
    for (int i : kept) {
        if (bytes_ <= target)
            break;
        bytes_ -= std::size_t(pages_[std::size_t(i)].size()) + kPageOverhead;
        pages_[std::size_t(i)] = QByteArray();
        letGoOfAny_ = true;
    }
}

std::shared_ptr<const TRecordedPage> TPageStore::page(int index)
{
    for (const auto& [i, page] : recent_)
        if (i == index)
            return page;
    if (!has(index))
        return nullptr;
    auto decoded = std::make_shared<const TRecordedPage>(codec_.decode(packing_.unpack(pages_[std::size_t(index)])));
    if (recent_.size() >= kRecent)
        recent_.erase(recent_.begin());
    recent_.emplace_back(index, decoded);
    return decoded;
}
