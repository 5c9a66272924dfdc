#pragma once
// A document laid out for the preview as its pages are asked for. The
// document is one function that draws from its first page to its last; it
// runs on a stack of its own (fiber.h) and stops once it has handed over
// the page asked for, so the first page of two thousand statements shows
// at once. While the window waits for the user the same run goes on, a
// short step at a time, to the document's end, which gives the page count.
//
// Every page handed over is kept in its compact form (pagestore.h): a page
// behind the one shown, or one far ahead that the steps have passed, is
// shown without laying anything out, so going back or typing a page number
// costs what the next page does, and memory grows by a few kilobytes a
// page. Only past the store's limit are the pages farthest from the one
// shown let go of; such a page, asked for again, is laid out by a new run
// from the first page.
//
// A document whose sections may be skipped (TPrintJob::startSkippableSection,
// the owners' statements) is not laid out whole to reach a page far ahead:
// the owners before it are laid out for their places only, nothing of their
// pages drawn or kept but the last few before the page; which owner begins
// on which page is noted, and a run laying out again skips every owner but
// those whose pages it needs. So the last page of two thousand statements
// typed as the preview opens shows in a fraction of a second, and a page
// passed over costs its own owner's layout; while the window waits, the
// steps fill the pages passed over in. Skipping trusts that a skippable
// section lays out to the same pages in every run; a run that lays one out
// to other pages than an earlier run did fails (TPreviewLayoutError), as
// the pages kept or skipped would stand under other page numbers.
//
// A page asked for with a budget (the window's buttons and page number)
// never keeps the window waiting longer than the section being laid out
// and that budget: a page farther on is reached by the steps, and shown
// when it comes.
#include "printout/pagestore.h"
#include "printout/previewpages.h"
#include "printout/printjob.h"

#include <QSize>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TPagesOnDemand : public TPreviewPages {
public:
    using TDocument = std::function<void(TPrintJob& job)>;

    // The page is `pageSize` device pixels at the resolution given.
    TPagesOnDemand(TDocument document, int dpiX, int dpiY, QSize pageSize, std::size_t storeLimit = kStoreLimit);
    // Unwinds a document left halfway. Not while a page is being laid out
    // (the program stops: the stack it would free is in use).
    ~TPagesOnDemand() override;
    TPagesOnDemand(const TPagesOnDemand&) = delete;
    TPagesOnDemand& operator=(const TPagesOnDemand&) = delete;

    std::shared_ptr<const TRecordedPage> page(int index) override;
    std::shared_ptr<const TRecordedPage> pageWithin(int index, Clock::duration budget) override;
    bool laidOut(int index) const override { return store_.has(index); }
    int knownPages() const override { return known_; }
    bool complete() const override { return complete_; }
    bool layoutStep() override;
    bool layoutLeft() const override;
    bool busy() const override { return busy_; }
    bool failed() const override { return bool(failure_); }
    // What the document threw; null while nothing failed.
    std::exception_ptr failure() const { return failure_; }

    // How long one step may lay out; the window answers between steps. A
    // step toward a page the window waits for may take `awaited`: the
    // person waits for that page anyway, and fewer, longer steps bring it
    // sooner while the window still answers within a moment.
    void setStepTime(Clock::duration time, Clock::duration awaited)
    {
        stepTime_ = time;
        awaitedStepTime_ = awaited;
    }
    void setStepTime(Clock::duration time) { setStepTime(time, time); }
    // The runs of the document begun so far.
    int runs() const { return runs_; }
    const TPageStore& store() const { return store_; }

    // Over a hundred thousand pages of owners' statements (some 200 bytes
    // each).
    static constexpr std::size_t kStoreLimit = std::size_t(32) << 20;
    static constexpr Clock::duration kStepTime = std::chrono::milliseconds(10);
    static constexpr Clock::duration kAwaitedStepTime = std::chrono::milliseconds(20);
    // The pages before a page waited for that are kept on the way to it,
    // for "Späť" right after it shows.
    static constexpr int kKeptBefore = 16;

private:
    class Run;
    friend class Run;

    std::shared_ptr<const TRecordedPage> get(int index, Clock::time_point deadline);
    // Lets the run go on toward page `index` (-1: the end) until the
    // deadline, checked from the start or once a section is handed over.
    void drive(int index, Clock::time_point deadline, bool deadlineAtOnce);
    // A run that will hand page `index` over: the one going on, or a new
    // one when that has passed it.
    void runToward(int index);
    void delivered(int index, TRecordedPage&& page);
    void passedOver(int index);
    // Notes where a section begins and how many pages it has; throws when
    // a skippable one differs from what an earlier run noted.
    void sectionLaidOut(int section, int first, int pages, bool skippable);
    // Whether a run going toward page `until` (-1: the document's end)
    // keeps the drawings of page `index`: a page kept already is not drawn
    // again, and one of a skippable section far before the page waited for
    // is laid out for its place only, to be filled in once that page shows.
    bool wanted(int index, bool skippable, int until) const;
    // The page count of a section such a run need not draw; -1 when it must.
    int skippable(int section, int until) const;
    bool wantedToCome() const;
    // Pages passed over by a run that went for a page far ahead, to be
    // laid out while the window waits; none once the store has let go of
    // pages, lest the steps fill what the store lets go of again.
    bool holesToFill() const;

    TDocument document_;
    int dpiX_;
    int dpiY_;
    QSize pageSize_;
    TPageStore store_;
    // Where each section laid out so far begins and how many pages it has;
    // -1 where not known yet.
    struct Section {
        int first = -1;
        int pages = 0;
    };
    std::vector<Section> sections_;
    std::unique_ptr<Run> run_;
    int runs_ = 0;
    int wanted_ = 0;
    int known_ = 0;
    bool complete_ = false;
    // A run is drawing (a document that shows a message lets events run).
    bool busy_ = false;
    Clock::duration stepTime_ = kStepTime;
    Clock::duration awaitedStepTime_ = kAwaitedStepTime;
    std::exception_ptr failure_;
};
