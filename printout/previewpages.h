#pragma once
// Where the preview takes its pages from: page by page, as they are shown,
// so that the first page of a long document appears without the whole
// document laid out first.
#include "printout/recordingcanvas.h"

#include <chrono>
#include <memory>
#include <vector>

class TPreviewPages {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~TPreviewPages();

    // Page `index` (from 0), laid out now if need be, however long that
    // takes; null when the document has no such page, or when it cannot be
    // laid out just now.
    virtual std::shared_ptr<const TRecordedPage> page(int index) = 0;
    // The same, except that the layout stops once it has ended the section
    // it is in and `budget` has passed: then null while mayCome(index), and
    // the steps below go on toward the page.
    virtual std::shared_ptr<const TRecordedPage> pageWithin(int index, Clock::duration budget)
    {
        (void)budget;
        return page(index);
    }
    // Whether page `index` is laid out: page() gives it without layout.
    virtual bool laidOut(int index) const { return index >= 0 && index < knownPages(); }
    // The pages known to exist so far, and whether that is all of them.
    virtual int knownPages() const = 0;
    virtual bool complete() const = 0;
    // A little more of the layout, done while the preview waits for the
    // user: toward the page asked for last when it is still to come, else
    // toward the document's end, which gives the page count; true once
    // there is nothing left to do.
    virtual bool layoutStep() { return true; }
    // Whether the steps have anything left to do (the document's end, a
    // page asked for, pages passed over on the way to it).
    virtual bool layoutLeft() const { return !complete() && !failed(); }
    // A page is being laid out lower on the stack (the document opened a
    // message box, which lets events run): nothing can be asked just now.
    virtual bool busy() const { return false; }
    // The document could not be drawn to its end.
    virtual bool failed() const { return false; }

    // Whether page `index`, not given now, may still come from the steps.
    bool mayCome(int index) const { return index >= 0 && !failed() && !(complete() && index >= knownPages()); }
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
