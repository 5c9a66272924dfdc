// The print job: pages start only when something is drawn on them, page
// furniture learns the page count of its section, the canvas state carries
// over page ends, and the 1/600-inch units truncate per axis.
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "testsupport/printout/recordedpages.h"

#include <gtest/gtest.h>

namespace {

// Draws `count` rows 100 units apart and breaks before the first row of the next page, not after
// the last row of a full one. With 11 rows and 10 per page, the break comes at i = 10 and "riadok
// 11" lands at y 0 of page two.
std::vector<TRecordedPage> lines(int count, int perPage)
{
    return printframe::layOut([&](TPrintJob& job) {
        TCanvas& c = job.canvas();
        for (int i = 0; i < count; ++i) {
            // Since 0 % perPage is 0, without i > 0 the job would be told to end a page before its
            // first row.
            if (i > 0 && i % perPage == 0)
                job.endPage();
            c.textOut(0, (i % perPage) * 100, QStringLiteral("riadok %1").arg(i + 1));
        }
        // A page full at the very end starts nothing more.
        job.endPage();
    });
}

} // namespace

TEST(PrintJob, PagesStartOnlyWithContent)
{
    struct Case {
        int lines;
        int perPage;
        size_t pages;
    };
    // No rows still gives one page. Ten rows never reach the break in the loop, so the closing
    // endPage() must not leave an empty second page.
    for (const Case c : {Case{0, 10, 1}, Case{1, 10, 1}, Case{10, 10, 1}, Case{11, 10, 2}, Case{30, 10, 3}}) {
        const auto pages = lines(c.lines, c.perPage);
        EXPECT_EQ(pages.size(), c.pages) << c.lines;
        // With no rows there is no last text to take from the list.
        if (c.lines > 0) {
            EXPECT_EQ(recordedpages::texts(pages.back()).last(), QStringLiteral("riadok %1").arg(c.lines));
        }
    }
}

TEST(PrintJob, HeaderOnlyOnPagesThatGetContent)
{
    const auto pages = printframe::layOut([](TPrintJob& job) {
        int y = 0;
        job.setPageStart([&] {
            job.canvas().textOut(0, 0, QStringLiteral("Hlavička"));
            y = 100;
        });
        for (int i = 0; i < 5; ++i) {
            // The page start has to run before y is read for the next textOut: r2 would otherwise
            // get the 300 left after r1 instead of 100.
            job.ensurePage();
            job.canvas().textOut(0, y, QStringLiteral("r%1").arg(i));
            y += 100;
            // Pages end after r1 and r3, so r4 stands alone on the third.
            if (i % 2 == 1)
                job.endPage();
        }
        job.endPage();
    });
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(recordedpages::texts(pages[0]), (QStringList{"Hlavička", "r0", "r1"}));
    EXPECT_EQ(recordedpages::texts(pages[2]), (QStringList{"Hlavička", "r4"}));
    EXPECT_EQ(pages[2].find(QStringLiteral("r4"))->y, 100);
}

TEST(PrintJob, FurnitureKnowsThePageCountOfItsSection)
{
    const auto pages = printframe::layOut([](TPrintJob& job) {
        const auto footer = [](const QString& who) {
            // `who` is captured by copy, as the footer is called after the string passed in is
            // gone.
            return [who](TCanvas& c, const TPageEnd& end) {
                c.textOut(0, 5000, QStringLiteral("%1 %2/%3").arg(who).arg(end.page).arg(end.pageCount));
            };
        };
        job.startSection(footer(QStringLiteral("A")));
        for (int i = 0; i < 3; ++i) {
            job.canvas().textOut(0, 0, QStringLiteral("a%1").arg(i));
            job.endPage();
        }
        // Numbering and count begin again here, and B's only page gets its footer without an
        // endPage() of its own.
        job.startSection(footer(QStringLiteral("B")));
        job.canvas().textOut(0, 0, QStringLiteral("b0"));
    });
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(pages[0].find(QStringLiteral("A 1/3")));
    EXPECT_TRUE(pages[2].find(QStringLiteral("A 3/3")));
    EXPECT_TRUE(pages[3].find(QStringLiteral("B 1/1")));
    // The furniture sees where the page's last body text ended.
    int bottom = -1;
    printframe::layOut([&](TPrintJob& job) {
        job.startSection([&](TCanvas&, const TPageEnd& end) { bottom = end.lastTextBottom; });
        job.canvas().setFontHeight(80);
        job.canvas().textOut(0, 1000, QStringLiteral("x"));
    });
    // Text drawn at 1000 with a font height of 80 ends at 1080.
    EXPECT_EQ(bottom, 1080);
}

TEST(PrintJob, FontAndPenCarryOverPageEndsAndFurniture)
{
    const auto pages = printframe::layOut([](TPrintJob& job) {
        job.startSection([](TCanvas& c, const TPageEnd&) {
            c.setFont(TFontSpec{QStringLiteral("Arial CE"), 40, false});
            c.textOut(0, 6000, QStringLiteral("päta"));
        });
        // Set once, before the first page: "2" must still get 120 bold, not the 40 the footer set
        // in between.
        job.canvas().setFont(TFontSpec{QStringLiteral("Arial CE"), 120, true});
        job.canvas().textOut(0, 0, QStringLiteral("1"));
        job.endPage();
        job.canvas().textOut(0, 0, QStringLiteral("2"));
    });
    ASSERT_EQ(pages.size(), 2u);
    const TRecordedOp* second = pages[1].find(QStringLiteral("2"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->font.height, 120);
    EXPECT_TRUE(second->font.bold);
}

TEST(PrintJob, UnitsTruncatePerAxis)
{
    struct Case {
        int dpiX, dpiY, units, x, y;
    };
    // Only 300 dpi leaves a fraction here: 85 * 300 / 600 = 42.5, cut to 42. The cases with
    // unequal axes catch a swapped x and y: 4300 gives 8600 across at 1200 dpi and 2150 down at
    // 300.
    for (const Case c : {Case{600, 600, 85, 85, 85}, Case{300, 300, 85, 42, 42}, Case{600, 1200, 85, 85, 170},
                         Case{1200, 300, 4300, 8600, 2150}}) {
        TRecordingCanvas canvas(c.dpiX, c.dpiY);
        const TScale s = TScale::of(canvas);
        EXPECT_EQ(s.x(c.units), c.x) << c.dpiX;
        EXPECT_EQ(s.y(c.units), c.y) << c.dpiY;
    }
}
