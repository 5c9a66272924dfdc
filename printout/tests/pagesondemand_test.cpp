// The preview's pages laid out as they are asked for: the same pages as the
// whole layout gives, in any order they are asked for, with only the owners
// up to the page asked for drawn, the page count found an owner at a time, a
// document stopped halfway unwound as an error would unwind it, and a
// failure kept for the frame to report. Below it, the stack the document
// runs on.
#include "printout/fiber.h"
#include "printout/pagesondemand.h"
#include "printout/printframe.h"

#include <QProgressBar>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// `sections` owners of one or two pages each ("Strana N z M" on every
// page), counting the owners begun and the documents that ended or were
// unwound.
struct Owners {
    int sections = 40;
    int begun = 0;
    int unwound = 0;
    int failAt = -1;

    void draw(TPrintJob& job)
    {
        struct Unwound {
            int& count;
            ~Unwound() { ++count; }
        } guard{unwound};
        const TScale s = job.scale();
        for (int k = 0; k < sections; ++k) {
            ++begun;
            if (k == failAt)
                throw std::runtime_error("tlačiareň došla");
            job.startSection([s, k](TCanvas& c, const TPageEnd& end) {
                c.textOut(s.x(300), s.y(6400), QStringLiteral("Vlastník %1, strana %2 z %3").arg(k + 1).arg(end.page).arg(end.pageCount));
            });
            job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Vyúčtovanie %1").arg(k + 1));
            if (k % 3 == 0) {
                job.endPage();
                job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Príloha %1").arg(k + 1));
            }
        }
    }
    TPagesOnDemand::TDocument document()
    {
        return [this](TPrintJob& job) { draw(job); };
    }
};

QStringList textsOf(const TRecordedPage& page)
{
    QStringList out;
    for (const TRecordedOp* op : page.texts())
        out << op->text;
    return out;
}

TPagesOnDemand pagesOf(Owners& owners)
{
    return TPagesOnDemand(owners.document(), 600, 600, printframe::a4PrintableSize(600, 600));
}

} // namespace

TEST(Fiber, SuspendsAndResumesAndHandsOnWhatItThrew)
{
    QStringList steps;
    TFiber* self = nullptr;
    TFiber fiber([&] {
        for (int k = 1; k <= 3; ++k) {
            steps << QStringLiteral("krok %1").arg(k);
            self->suspend();
        }
        throw std::runtime_error("koniec");
    });
    self = &fiber;
    EXPECT_FALSE(fiber.started());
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
    TFiber* outerSelf = nullptr;
    TFiber outer([&] {
        TFiber* innerSelf = nullptr;
        TFiber nested([&] {
            inner = depth(2000);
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
    outer.resume();
    EXPECT_EQ(inner, -1);
    EXPECT_TRUE(outer.finished());
}

TEST(PagesOnDemand, SamePagesAsTheWholeLayoutInAnyOrder)
{
    Owners whole;
    const std::vector<TRecordedPage> expected = printframe::layOut(whole.document());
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
        EXPECT_EQ(textsOf(*page), textsOf(expected[std::size_t(index)])) << index;
    }
    EXPECT_EQ(pages.page(54), nullptr);
    EXPECT_TRUE(pages.complete());
    EXPECT_EQ(pages.knownPages(), 54);
    EXPECT_FALSE(pages.failed());
}

TEST(PagesOnDemand, DrawsOnlyUpToThePageAskedForAndCountsAPageAtATime)
{
    Owners owners;
    owners.sections = 300;
    {
        TPagesOnDemand pages = pagesOf(owners);
        ASSERT_TRUE(pages.page(0));
        // Owner 1's pages are handed over when owner 2 begins; the run stops
        // when owner 3 begins, owner 2 laid out.
        EXPECT_EQ(owners.begun, 3);
        EXPECT_EQ(pages.knownPages(), 2);
        EXPECT_FALSE(pages.complete());
        ASSERT_TRUE(pages.page(1));
        EXPECT_EQ(owners.begun, 3);
        ASSERT_TRUE(pages.page(2));
        EXPECT_EQ(owners.begun, 4);

        // The count: an owner a step, the known pages growing to the end.
        int steps = 0;
        int known = pages.knownPages();
        while (!pages.countStep()) {
            EXPECT_GE(pages.knownPages(), known);
            known = pages.knownPages();
            ++steps;
        }
        EXPECT_TRUE(pages.complete());
        EXPECT_EQ(pages.knownPages(), 400);
        EXPECT_GE(steps, 290);
        // The run that counted ended; the one that shows stopped halfway,
        // and goes on from there to the pages further on.
        EXPECT_EQ(owners.unwound, 1);
        const std::shared_ptr<const TRecordedPage> later = pages.page(30);
        ASSERT_TRUE(later);
        EXPECT_TRUE(later->find(QStringLiteral("Vlastník 23, strana 1 z 1")));
        EXPECT_EQ(owners.unwound, 1);
    }
    // Closing the preview unwinds the document that was left halfway.
    EXPECT_EQ(owners.unwound, 2);
}

TEST(PagesOnDemand, PageFarBehindIsLaidOutAgainFromTheFirst)
{
    Owners owners;
    owners.sections = 100;
    TPagesOnDemand pages = pagesOf(owners);
    ASSERT_TRUE(pages.page(120));
    const int afterFront = owners.begun;
    // Still kept: no new run.
    ASSERT_TRUE(pages.page(120 - TPagesOnDemand::kKept));
    EXPECT_EQ(owners.begun, afterFront);
    // Forgotten: laid out again from the first owner.
    ASSERT_TRUE(pages.page(2));
    EXPECT_GT(owners.begun, afterFront);
    EXPECT_EQ(owners.unwound, 1);
}

TEST(PagesOnDemand, FailureIsKeptForTheFrameAndPagesStop)
{
    Owners owners;
    owners.failAt = 30;
    TPagesOnDemand pages = pagesOf(owners);
    ASSERT_TRUE(pages.page(0));
    EXPECT_FALSE(pages.failed());
    while (!pages.countStep()) {
    }
    ASSERT_TRUE(pages.failed());
    EXPECT_FALSE(pages.complete());
    try {
        std::rethrow_exception(pages.failure());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "tlačiareň došla");
    }
    // The page shown stays; nothing more is laid out.
    EXPECT_TRUE(pages.page(0));
    EXPECT_EQ(pages.page(35), nullptr);
}
