#pragma once
// The pages of a document that the preview has laid out, each kept in its
// compact form (compactpage.h), packed against the document's first pages
// (likerecords.h), so that a page shown before, or passed by
// the layout while the window waited, is shown again without laying
// anything out: going back costs what going forward does. The store holds
// at most `limit` bytes; beyond that it lets go of the pages farthest from
// the one shown, which are then laid out again when asked for.
#include "printout/compactpage.h"
#include "printout/likerecords.h"

#include <QByteArray>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class TPageStore {
public:
    explicit TPageStore(std::size_t limit);

    // Keeps page `index` (a page kept already stays as it is). `shown` is
    // the page the window shows, near which pages are kept when the store
    // is full.
    void keep(int index, const TRecordedPage& page, int shown);
    bool has(int index) const;
    // The page as it was kept; null when it is not kept.
    std::shared_ptr<const TRecordedPage> page(int index);

    // The bytes the kept pages take.
    std::size_t bytes() const { return bytes_; }
    std::size_t limit() const { return limit_; }
    // Whether the store has had to let go of pages.
    bool letGoOfAny() const { return letGoOfAny_; }

private:
    void letGo(int shown);

    TPageCodec codec_;
    TLikeRecords packing_;
    std::vector<QByteArray> pages_;
    std::size_t bytes_ = 0;
    std::size_t limit_;
    bool letGoOfAny_ = false;
    // The pages given out last, as the window asks for the same ones again
    // (the page shown, the one before and after it).
    std::vector<std::pair<int, std::shared_ptr<const TRecordedPage>>> recent_;
};
