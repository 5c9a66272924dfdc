#pragma once
// A document laid out for the preview as its pages are asked for. The
// document is one function that draws from its first page to its last; it
// runs on a stack of its own (fiber.h) and stops once it has handed over the
// page asked for and laid out the next section (the next owner), so the
// first page of two thousand statements shows at once, and goes on from
// there when a later page is asked for. A second run of the document,
// a page at a time while the preview waits for the user, finds the page
// count. Only the pages around the one asked for are kept: memory does not
// grow with the document. A page behind the run that is no longer kept is
// laid out again by a run from the first page.
#include "printout/previewpages.h"
#include "printout/printjob.h"

#include <QSize>
#include <exception>
#include <functional>
#include <map>
#include <memory>

class TPagesOnDemand : public TPreviewPages {
public:
    using TDocument = std::function<void(TPrintJob& job)>;

    // The page is `pageSize` device pixels at the resolution given.
    TPagesOnDemand(TDocument document, int dpiX, int dpiY, QSize pageSize);
    ~TPagesOnDemand() override;
    TPagesOnDemand(const TPagesOnDemand&) = delete;
    TPagesOnDemand& operator=(const TPagesOnDemand&) = delete;

    std::shared_ptr<const TRecordedPage> page(int index) override;
    int knownPages() const override { return known_; }
    bool complete() const override { return complete_; }
    bool countStep() override;
    bool failed() const override { return bool(failure_); }
    // What the document threw; null while nothing failed.
    std::exception_ptr failure() const { return failure_; }

    // Pages kept on either side of the one last asked for.
    static constexpr int kKept = 8;

private:
    class Run;
    friend class Run;

    std::unique_ptr<Run> start();
    // Lets the run go on until it has handed over page `index` or ended.
    void drive(Run& run, int index);
    void delivered(int index, TRecordedPage&& page);
    void forgetFarPages();

    TDocument document_;
    int dpiX_;
    int dpiY_;
    QSize pageSize_;
    std::unique_ptr<Run> viewer_;
    std::unique_ptr<Run> counter_;
    std::map<int, std::shared_ptr<const TRecordedPage>> kept_;
    int wanted_ = 0;
    int known_ = 0;
    bool complete_ = false;
    // A run is drawing (a document that shows a message lets events run).
    bool busy_ = false;
    std::exception_ptr failure_;
};
