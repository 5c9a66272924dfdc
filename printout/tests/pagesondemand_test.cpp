// The preview's pages laid out as they are asked for: the same pages as the
// whole layout gives, in any order they are asked for, with only the owners
// up to the page asked for drawn, every page laid out kept so that going
// back lays nothing out, pages let go of beyond the store's limit laid out
// again, a page asked for with a budget reached by the steps, a document
// stopped halfway unwound as an error would unwind it, a failure kept for
// the frame to report, and a document that opens a message box halfway.
// Below it, the stack the document runs on, and the states in which it
// refuses to leave that stack.
#include "printout/fiber.h"
#include "printout/pagesondemand.h"
#include "printout/printframe.h"
#include "testsupport/printout/recordedpages.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <thread>

namespace {

// `sections` owners of one or two pages each ("Strana N z M" on every
// page), counting the owners begun and the documents that ended or were
// unwound.
struct Owners {
    int sections = 40;
    int begun = 0;
    int unwound = 0;
    int failAt = -1;
    // Begins its sections with startSkippableSection(), counting the ones
    // it draws; `drawsSkipped`: draws a section it was told to skip.
    bool skippable = false;
    bool drawsSkipped = false;
    int drawn = 0;
    std::vector<int> drawnEach = std::vector<int>(1000);
    // Opens a modal message box as this owner begins; what `inBox` does
    // runs while it is open, then it is closed.
    int boxAt = -1;
    std::function<void()> inBox;
    // This owner has one page more in every run of the document after its
    // first one.
    int growsAt = -1;
    int runs = 0;

    void draw(TPrintJob& job)
    {
        struct Unwound {
            int& count;
            ~Unwound() { ++count; }
        } guard{unwound};
        ++runs;
        const TScale s = job.scale();
        for (int k = 0; k < sections; ++k) {
            ++begun;
            if (k == failAt)
                throw std::runtime_error("tlačiareň došla");
            if (k == boxAt)
                openBox();
            const auto furniture = [s, k](TCanvas& c, const TPageEnd& end) {
                c.textOut(s.x(300), s.y(6400), QStringLiteral("Vlastník %1, strana %2 z %3").arg(k + 1).arg(end.page).arg(end.pageCount));
            };
            if (!skippable)
                job.startSection(furniture);
            else if (!job.startSkippableSection(furniture) && !drawsSkipped)
                continue;
            ++drawn;
            ++drawnEach[std::size_t(k)];
            job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Vyúčtovanie %1").arg(k + 1));
            if (k % 3 == 0 || (k == growsAt && runs > 1)) {
                job.endPage();
                job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Príloha %1").arg(k + 1));
            }
        }
    }
    void openBox()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Upozornenie"), QStringLiteral("Vlastník nemá adresu."));
        QTimer::singleShot(0, &box, [this, &box] {
            if (inBox)
                inBox();
            box.accept();
        });
        box.exec();
    }
    TPagesOnDemand::TDocument document()
    {
        return [this](TPrintJob& job) { draw(job); };
    }
};

std::vector<TRecordedPage> wholeLayout(int sections)
{
    Owners whole;
    whole.sections = sections;
    return printframe::layOut(whole.document());
}

TPagesOnDemand pagesOf(Owners& owners, std::size_t storeLimit = TPagesOnDemand::kStoreLimit)
{
    return TPagesOnDemand(owners.document(), 600, 600, printframe::a4PrintableSize(600, 600), storeLimit);
}

} // namespace

TEST(Fiber, SuspendsAndResumesAndHandsOnWhatItThrew)
{
    QStringList steps;
    TFiber* self = nullptr;
    TFiber fiber([&] {
        for (int k = 1; k <= 3; ++k) {
            steps << QStringLiteral("krok %1").arg(k);
            EXPECT_TRUE(self->suspend());
        }
        throw std::runtime_error("koniec");
    });
    self = &fiber;
    EXPECT_FALSE(fiber.started());
    // Not from outside it.
    EXPECT_FALSE(fiber.suspend());
    fiber.resume();
    EXPECT_EQ(steps, QStringList{QStringLiteral("krok 1")});
    EXPECT_TRUE(fiber.started());
    EXPECT_FALSE(fiber.finished());
    fiber.resume();
    fiber.resume();
    EXPECT_EQ(steps.size(), 3);
    EXPECT_THROW(fiber.resume(), std::runtime_error);
    EXPECT_TRUE(fiber.finished());
    // A finished fiber does nothing more.
    fiber.resume();
    EXPECT_EQ(steps.size(), 3);
}

TEST(Fiber, DeepCallsAndFibersInsideFibers)
{
    std::function<int(int)> depth = [&](int n) {
        volatile char room[512] = {};
        return n == 0 ? int(room[0]) : 1 + depth(n - 1);
    };
    int inner = 0;
    bool outerStoppedFromInner = true;
    TFiber* outerSelf = nullptr;
    TFiber outer([&] {
        TFiber* innerSelf = nullptr;
        TFiber nested([&] {
            inner = depth(2000);
            // The outer fiber cannot be stopped from the inner one's stack.
            outerStoppedFromInner = outerSelf->suspend();
            innerSelf->suspend();
            inner = -1;
        });
        innerSelf = &nested;
        nested.resume();
        outerSelf->suspend();
        nested.resume();
    });
    outerSelf = &outer;
    outer.resume();
    EXPECT_EQ(inner, 2000);
    EXPECT_FALSE(outerStoppedFromInner);
    outer.resume();
    EXPECT_EQ(inner, -1);
    EXPECT_TRUE(outer.finished());
}

TEST(Fiber, DestroyedHalfwayUnwindsItsBodyAndNeverStartedRunsNothing)
{
    int unwound = 0;
    int ran = 0;
    {
        TFiber* self = nullptr;
        TFiber fiber([&] {
            struct Guard {
                int& count;
                ~Guard() { ++count; }
            } guard{unwound};
            ++ran;
            self->suspend();
            ++ran; // not reached: the suspend throws to unwind
        });
        self = &fiber;
        fiber.resume();
        EXPECT_EQ(unwound, 0);
    }
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(unwound, 1);
    {
        TFiber idle([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1);
}

// The fiber stays on its stack while the thread's state is tied to it: an
// event loop begun on it (a message box), an exception being handled or
// unwinding; it stops at the first chance after.
TEST(Fiber, StaysOnItsStackWhileALoopOrAnErrorIsOnIt)
{
    TFiber* self = nullptr;
    struct Stops {
        bool inLoop = true, inHandler = true, whileUnwinding = true, after = false;
    } stops;
    TFiber fiber([&] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            stops.inLoop = self->suspend();
            loop.quit();
        });
        loop.exec();
        try {
            throw std::runtime_error("x");
        } catch (const std::exception&) {
            stops.inHandler = self->suspend();
        }
        try {
            struct StopOnUnwind {
                TFiber* self;
                bool& stopped;
                ~StopOnUnwind() { stopped = self->suspend(); }
            } stop{self, stops.whileUnwinding};
            throw std::runtime_error("y");
        } catch (const std::exception&) {
        }
        stops.after = self->suspend();
    });
    self = &fiber;
    fiber.resume();
    // It stopped only at the last suspend.
    EXPECT_FALSE(stops.inLoop);
    EXPECT_FALSE(stops.inHandler);
    EXPECT_FALSE(stops.whileUnwinding);
    EXPECT_FALSE(stops.after);
    EXPECT_FALSE(fiber.finished());
    fiber.resume();
    EXPECT_TRUE(stops.after);
    EXPECT_TRUE(fiber.finished());
}

// Resumed from a catch handler of the caller, the fiber handles and
// throws its own errors without disturbing the caller's.
TEST(Fiber, ResumedWhileTheCallerHandlesAnError)
{
    TFiber* self = nullptr;
    int caught = 0;
    TFiber fiber([&] {
        EXPECT_TRUE(self->suspend());
        try {
            throw std::logic_error("vnútri");
        } catch (const std::logic_error&) {
            ++caught;
        }
    });
    self = &fiber;
    try {
        throw std::runtime_error("vonku");
    } catch (const std::runtime_error& outside) {
        fiber.resume();
        fiber.resume();
        EXPECT_STREQ(outside.what(), "vonku");
        EXPECT_EQ(std::current_exception() != nullptr, true);
    }
    EXPECT_EQ(caught, 1);
    EXPECT_TRUE(fiber.finished());
}

TEST(Fiber, RefusesToBeResumedWhileItRunsOrFromAnotherThread)
{
    TFiber* self = nullptr;
    bool refusedInside = false;
    TFiber fiber([&] {
        try {
            self->resume();
        } catch (const std::logic_error&) {
            refusedInside = true;
        }
        self->suspend();
    });
    self = &fiber;
    fiber.resume();
    EXPECT_TRUE(refusedInside);
    bool refusedElsewhere = false;
    std::thread other([&] {
        try {
            fiber.resume();
        } catch (const std::logic_error&) {
            refusedElsewhere = true;
        }
    });
    other.join();
    EXPECT_TRUE(refusedElsewhere);
    EXPECT_FALSE(fiber.finished());
}

TEST(FiberDeathTest, DestroyedFromItsOwnBodyStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TFiber* fiber = nullptr;
            fiber = new TFiber([&] { delete fiber; });
            fiber->resume();
        },
        "destroyed while it runs");
}

TEST(PagesOnDemand, SamePagesAsTheWholeLayoutInAnyOrder)
{
    const std::vector<TRecordedPage> expected = wholeLayout(40);
    ASSERT_EQ(expected.size(), 54u);

    Owners owners;
    TPagesOnDemand pages = pagesOf(owners);
    std::mt19937 random(11);
    std::vector<int> asked = {0, 1, 2, 1, 0, 53, 52, 20, 3, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30};
    for (int k = 0; k < 60; ++k)
        asked.push_back(int(random() % 54));
    for (int index : asked) {
        const std::shared_ptr<const TRecordedPage> page = pages.page(index);
        ASSERT_TRUE(page) << index;
        EXPECT_EQ(recordedpages::difference(*page, expected[std::size_t(index)]), QString()) << index;
    }
    EXPECT_EQ(pages.page(54), nullptr);
    EXPECT_TRUE(pages.complete());
    EXPECT_EQ(pages.knownPages(), 54);
    EXPECT_FALSE(pages.failed());
    // One run of the document gave them all.
    EXPECT_EQ(pages.runs(), 1);
    EXPECT_EQ(owners.begun, 40);
}

TEST(PagesOnDemand, DrawsOnlyUpToThePageAskedForAndStepsAPageAtATime)
{
    Owners owners;
    owners.sections = 300;
    {
        TPagesOnDemand pages = pagesOf(owners);
        pages.setStepTime(TPreviewPages::Clock::duration::zero());
        ASSERT_TRUE(pages.page(0));
        // Owner 1's pages are handed over when owner 2 is laid out; the run
        // stops as owner 2's first page begins.
        EXPECT_EQ(owners.begun, 2);
        EXPECT_EQ(pages.knownPages(), 2);
        EXPECT_FALSE(pages.complete());
        ASSERT_TRUE(pages.page(1));
        EXPECT_EQ(owners.begun, 2);
        ASSERT_TRUE(pages.page(2));
        EXPECT_EQ(owners.begun, 3);

        // The steps: to the next page's beginning or section each, the
        // known pages growing to the end.
        int steps = 0;
        int known = pages.knownPages();
        while (!pages.layoutStep()) {
            EXPECT_GE(pages.knownPages(), known);
            EXPECT_LE(pages.knownPages(), known + 2);
            known = pages.knownPages();
            ++steps;
        }
        EXPECT_TRUE(pages.complete());
        EXPECT_EQ(pages.knownPages(), 400);
        EXPECT_GE(steps, 390);
        EXPECT_EQ(owners.unwound, 1);
        // Every page is kept: going back draws nothing.
        const std::shared_ptr<const TRecordedPage> earlier = pages.page(30);
        ASSERT_TRUE(earlier);
        EXPECT_TRUE(earlier->find(QStringLiteral("Vlastník 23, strana 1 z 1")));
        EXPECT_EQ(owners.begun, 300);
        EXPECT_EQ(pages.runs(), 1);
        EXPECT_TRUE(pages.layoutStep());
    }
    EXPECT_EQ(owners.unwound, 1);
}

TEST(PagesOnDemand, DocumentLeftHalfwayIsUnwoundWhenThePreviewCloses)
{
    Owners owners;
    owners.sections = 300;
    {
        TPagesOnDemand pages = pagesOf(owners);
        ASSERT_TRUE(pages.page(10));
        EXPECT_EQ(owners.unwound, 0);
    }
    EXPECT_EQ(owners.unwound, 1);
    EXPECT_LT(owners.begun, 20);
}

TEST(PagesOnDemand, GoingBackAndFarAheadAgainLaysNothingOut)
{
    const std::vector<TRecordedPage> expected = wholeLayout(100);
    Owners owners;
    owners.sections = 100;
    TPagesOnDemand pages = pagesOf(owners);
    ASSERT_TRUE(pages.page(120));
    const int begun = owners.begun;
    for (int index : {119, 60, 2, 0, 120, 1}) {
        const auto page = pages.page(index);
        ASSERT_TRUE(page) << index;
        EXPECT_EQ(recordedpages::difference(*page, expected[std::size_t(index)]), QString()) << index;
    }
    EXPECT_EQ(owners.begun, begun);
    EXPECT_EQ(pages.runs(), 1);
    // A few kilobytes at most per page kept.
    EXPECT_LT(pages.store().bytes(), 121u * 1024u);
}

TEST(PagesOnDemand, PagesLetGoOfBeyondTheLimitAreLaidOutAgainFromTheFirst)
{
    const std::vector<TRecordedPage> expected = wholeLayout(100);
    Owners owners;
    owners.sections = 100;
    // Room for some thirty of these pages.
    TPagesOnDemand pages = pagesOf(owners, 4096);
    ASSERT_TRUE(pages.page(120));
    EXPECT_LE(pages.store().bytes(), pages.store().limit());
    // The pages around the one asked for stay.
    EXPECT_TRUE(pages.laidOut(119));
    EXPECT_TRUE(pages.laidOut(110));
    EXPECT_FALSE(pages.laidOut(2));
    EXPECT_EQ(pages.runs(), 1);
    const auto again = pages.page(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(recordedpages::difference(*again, expected[2]), QString());
    EXPECT_EQ(pages.runs(), 2);
    EXPECT_EQ(owners.unwound, 1);
    EXPECT_LE(pages.store().bytes(), pages.store().limit());
    for (int index : {3, 1, 0}) {
        const auto page = pages.page(index);
        ASSERT_TRUE(page) << index;
        EXPECT_EQ(recordedpages::difference(*page, expected[std::size_t(index)]), QString()) << index;
    }
    EXPECT_EQ(pages.runs(), 2);
}

// A page asked for with a budget: the layout ends the section it is in,
// then stops; the steps go on toward the page, not past it, and it comes.
TEST(PagesOnDemand, PageBeyondTheBudgetIsReachedByTheSteps)
{
    const std::vector<TRecordedPage> expected = wholeLayout(300);
    Owners owners;
    owners.sections = 300;
    TPagesOnDemand pages = pagesOf(owners);
    pages.setStepTime(TPreviewPages::Clock::duration::zero());
    EXPECT_EQ(pages.pageWithin(250, TPreviewPages::Clock::duration::zero()), nullptr);
    EXPECT_EQ(pages.knownPages(), 2);
    EXPECT_TRUE(pages.mayCome(250));
    EXPECT_FALSE(pages.laidOut(250));
    int steps = 0;
    while (!pages.laidOut(250)) {
        ASSERT_FALSE(pages.layoutStep());
        ++steps;
    }
    EXPECT_GT(steps, 100);
    EXPECT_LE(pages.knownPages(), 253);
    const auto page = pages.pageWithin(250, TPreviewPages::Clock::duration::zero());
    ASSERT_TRUE(page);
    EXPECT_EQ(recordedpages::difference(*page, expected[250]), QString());
    // A page already there needs no budget.
    EXPECT_TRUE(pages.pageWithin(3, TPreviewPages::Clock::duration::zero()));
    // Past the end: given up once the document has ended.
    EXPECT_EQ(pages.pageWithin(500, TPreviewPages::Clock::duration::zero()), nullptr);
    while (!pages.layoutStep()) {
    }
    EXPECT_TRUE(pages.complete());
    EXPECT_FALSE(pages.mayCome(500));
    EXPECT_TRUE(pages.mayCome(399));
}

TEST(PagesOnDemand, FailureIsKeptForTheFrameAndPagesStop)
{
    Owners owners;
    owners.failAt = 30;
    TPagesOnDemand pages = pagesOf(owners);
    ASSERT_TRUE(pages.page(0));
    EXPECT_FALSE(pages.failed());
    while (!pages.layoutStep()) {
    }
    ASSERT_TRUE(pages.failed());
    EXPECT_FALSE(pages.complete());
    try {
        std::rethrow_exception(pages.failure());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "tlačiareň došla");
    }
    // The pages laid out (owners 1 to 29, 39 pages) stay; nothing more is
    // laid out.
    EXPECT_EQ(pages.knownPages(), 39);
    EXPECT_TRUE(pages.page(0));
    EXPECT_TRUE(pages.page(38));
    EXPECT_EQ(pages.page(39), nullptr);
    EXPECT_FALSE(pages.mayCome(39));
}

// The document opens a modal message box halfway: while it is open, events
// run on the document's stack, and what they ask of the pages is refused
// instead of resuming the document inside itself; the layout goes on once
// the box is closed, the pages the same as the whole layout's.
TEST(PagesOnDemand, MessageBoxOpenedByTheDocumentWhileItIsLaidOut)
{
    const std::vector<TRecordedPage> expected = wholeLayout(40);
    Owners owners;
    owners.boxAt = 20;
    TPagesOnDemand pages = pagesOf(owners);
    struct InBox {
        bool shown = false, busy = false, stepRefused = false;
        bool farPage = true, keptPage = false;
    } seen;
    owners.inBox = [&] {
        seen.shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        seen.busy = pages.busy();
        seen.stepRefused = !pages.layoutStep();
        seen.farPage = pages.page(50) != nullptr;
        seen.keptPage = pages.page(0) != nullptr;
    };
    ASSERT_TRUE(pages.page(0));
    while (!pages.layoutStep()) {
    }
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.busy);
    EXPECT_TRUE(seen.stepRefused);
    EXPECT_FALSE(seen.farPage);
    EXPECT_TRUE(seen.keptPage);
    EXPECT_FALSE(pages.busy());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(pages.knownPages(), 54);
    for (int index = 0; index < 54; ++index)
        EXPECT_EQ(recordedpages::difference(*pages.page(index), expected[std::size_t(index)]), QString()) << index;
    EXPECT_EQ(pages.runs(), 1);
}

// A document whose owners may be skipped: a page far ahead is reached by
// laying the owners before it out for their places only, the pages just
// before it kept; a page passed over is laid out again from its own owner,
// the owners before it skipped; the steps fill in the pages passed over.
// Every page the same as the whole layout's.
TEST(PagesOnDemand, OwnersBeforeAFarPageArePassedOverAndFilledInFromTheirOwn)
{
    const std::vector<TRecordedPage> expected = wholeLayout(300);
    ASSERT_EQ(expected.size(), 400u);
    Owners owners;
    owners.sections = 300;
    owners.skippable = true;
    TPagesOnDemand pages = pagesOf(owners);
    pages.setStepTime(TPreviewPages::Clock::duration::zero());

    ASSERT_TRUE(pages.page(375));
    EXPECT_FALSE(pages.laidOut(0));
    EXPECT_FALSE(pages.laidOut(375 - TPagesOnDemand::kKeptBefore - 1));
    for (int index = 375 - TPagesOnDemand::kKeptBefore; index <= 375; ++index)
        EXPECT_TRUE(pages.laidOut(index)) << index;
    EXPECT_EQ(owners.drawn, owners.begun);

    // Page 200 (owner 151) again: only the owners from 16 pages before it
    // are drawn.
    const int drawnBefore = owners.drawn;
    auto page = pages.page(200);
    ASSERT_TRUE(page);
    EXPECT_EQ(recordedpages::difference(*page, expected[200]), QString());
    EXPECT_EQ(pages.runs(), 2);
    EXPECT_LE(owners.drawn - drawnBefore, TPagesOnDemand::kKeptBefore + 2);
    EXPECT_GT(owners.begun - owners.drawn, 130);

    // The steps lay the rest out, to the end and then the pages passed
    // over, each owner once at most, none whose pages are all kept.
    std::vector<int> firstPage(301);
    for (int k = 0; k < 300; ++k)
        firstPage[std::size_t(k) + 1] = firstPage[std::size_t(k)] + (k % 3 == 0 ? 2 : 1);
    std::vector<bool> kept(300, true);
    for (int k = 0; k < 300; ++k)
        for (int index = firstPage[std::size_t(k)]; index < firstPage[std::size_t(k) + 1]; ++index)
            kept[std::size_t(k)] = kept[std::size_t(k)] && pages.laidOut(index);
    const std::vector<int> drawnBeforeSteps = owners.drawnEach;
    int steps = 0;
    while (!pages.layoutStep())
        ASSERT_LT(++steps, 2000);
    for (std::size_t k = 0; k < 300; ++k)
        EXPECT_LE(owners.drawnEach[k] - drawnBeforeSteps[k], kept[k] ? 0 : 1) << k;
    EXPECT_TRUE(pages.complete());
    ASSERT_EQ(pages.knownPages(), 400);
    for (int index = 0; index < 400; ++index) {
        ASSERT_TRUE(pages.laidOut(index)) << index;
        EXPECT_EQ(recordedpages::difference(*pages.page(index), expected[std::size_t(index)]), QString()) << index;
    }
    const int runs = pages.runs();
    EXPECT_TRUE(pages.layoutStep());
    EXPECT_EQ(pages.runs(), runs);
}

// A document that draws an owner it was told to skip would put its pages in
// the place of others: the run fails instead.
TEST(PagesOnDemand, DrawingASkippedOwnerIsAFailureNotOtherPages)
{
    Owners owners;
    owners.sections = 100;
    owners.skippable = true;
    owners.drawsSkipped = true;
    TPagesOnDemand pages = pagesOf(owners);
    ASSERT_TRUE(pages.page(120));
    EXPECT_EQ(pages.page(20), nullptr);
    ASSERT_TRUE(pages.failed());
    EXPECT_THROW(std::rethrow_exception(pages.failure()), TPreviewLayoutError);
}

// Skipping trusts that a skippable owner lays out to the same pages in every
// run. One that comes out with another page count when a later run lays it
// out again fails the run, as a fault of the preview's layout: the pages
// after it would stand under other numbers than the ones kept and skipped.
TEST(PagesOnDemand, SkippableOwnerLaidOutToOtherPagesAgainIsALayoutFailure)
{
    Owners owners;
    owners.sections = 300;
    owners.skippable = true;
    // Owner 143 has page 191 alone: passed over on the way to page 376,
    // laid out again on the way back to page 201.
    owners.growsAt = 142;
    TPagesOnDemand pages = pagesOf(owners);
    ASSERT_TRUE(pages.page(375));
    EXPECT_FALSE(pages.failed());
    EXPECT_EQ(pages.page(200), nullptr);
    EXPECT_EQ(pages.runs(), 2);
    ASSERT_TRUE(pages.failed());
    try {
        std::rethrow_exception(pages.failure());
    } catch (const TPreviewLayoutError& e) {
        EXPECT_STREQ(e.what(), "Časť dokumentu: najprv strana 191, pri ďalšom zostavení strany 191 až 192.");
    } catch (...) {
        ADD_FAILURE() << "not a fault of the preview's layout";
    }
    // Nothing more is laid out; the pages kept before stay.
    EXPECT_FALSE(pages.layoutLeft());
    EXPECT_TRUE(pages.layoutStep());
    EXPECT_EQ(pages.runs(), 2);
    EXPECT_TRUE(pages.page(375));
    EXPECT_EQ(pages.page(250), nullptr);
}

// Pages passed over are filled in only while the store keeps everything:
// once it has let go of pages, the steps end instead of filling in what it
// lets go of again.
TEST(PagesOnDemand, PassedOverPagesAreNotFilledInOnceTheStoreLetsGo)
{
    const std::vector<TRecordedPage> expected = wholeLayout(300);
    Owners owners;
    owners.sections = 300;
    owners.skippable = true;
    TPagesOnDemand pages = pagesOf(owners, 4096);
    pages.setStepTime(TPreviewPages::Clock::duration::zero());
    ASSERT_TRUE(pages.page(375));
    int steps = 0;
    while (!pages.layoutStep())
        ASSERT_LT(++steps, 2000);
    EXPECT_TRUE(pages.complete());
    EXPECT_TRUE(pages.store().letGoOfAny());
    EXPECT_LE(pages.store().bytes(), pages.store().limit());
    for (int index : {0, 100, 374, 399}) {
        const auto page = pages.page(index);
        ASSERT_TRUE(page) << index;
        EXPECT_EQ(recordedpages::difference(*page, expected[std::size_t(index)]), QString()) << index;
    }
}
