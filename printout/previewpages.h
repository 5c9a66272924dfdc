#pragma once
// Where the preview takes its pages from: page by page, as they are shown,
// so that the first page of a long document appears without the whole
// document laid out first.
#include "printout/recordingcanvas.h"

#include <memory>
#include <vector>

class TPreviewPages {
public:
    virtual ~TPreviewPages();

    // Page `index` (from 0), laid out now if need be; null when the document
    // has no such page, or when it cannot be laid out just now.
    virtual std::shared_ptr<const TRecordedPage> page(int index) = 0;
    // The pages known to exist so far, and whether that is all of them.
    virtual int knownPages() const = 0;
    virtual bool complete() const = 0;
    // A little more of the work that finds the page count, done while the
    // preview waits for the user; true once there is nothing left to do.
    virtual bool countStep() { return true; }
    // The document could not be drawn to its end.
    virtual bool failed() const { return false; }
};

// Pages laid out before: the pictures of the docs, the tests.
class TLaidOutPages : public TPreviewPages {
public:
    explicit TLaidOutPages(std::vector<TRecordedPage> pages);
    std::shared_ptr<const TRecordedPage> page(int index) override;
    int knownPages() const override { return int(pages_.size()); }
    bool complete() const override { return true; }

private:
    std::vector<std::shared_ptr<const TRecordedPage>> pages_;
};
