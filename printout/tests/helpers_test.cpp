// The helpers the print-outs share: the unit label with its raised digit,
// the order of meter billing rows and the list options.
#include "common/model/vodaitems.h"
#include "printout/fontmetrics.h"
#include "printout/metersort.h"
#include "printout/options.h"
#include "printout/recordingcanvas.h"
#include "printout/unitlabel.h"
#include "testsupport/printout/recordedpages.h"

#include <gtest/gtest.h>

// Checks four helpers that do not depend on one another: PrintMJ on a recording canvas,
// ZoradMeracVyuct on rows in memory, the row height of TSetPrint and the kept text widths of
// printfonts. Where a second way to the same result exists, the two are compared: a label measured
// against the same label drawn, a kept width against the font's own metrics. The order of calls
// matters for the widths, which are asked for again after many other texts have passed through.
TEST(UnitLabel, LabelsOfTheReducedCode)
{
    struct Case {
        int code;
        QStringList texts;
    };
    // A raised digit is drawn as a text of its own, so such a label comes back in two or three
    // pieces. 100 and 150 share one label, while 0, 12 and -1 have none: nothing is drawn and the
    // width is -1.
    const Case cases[] = {
        {5, {"byt"}},      {100, {"GJ"}},       {150, {"GJ"}},     {312, {"m", "2", " (UP)"}},
        {4, {"m", "3"}},   {7, {"m", "2", " (CP)"}}, {11, {"MWh"}},  {0, {}},
        {12, {}},          {-1, {}},
    };
    for (const Case& c : cases) {
        TRecordingCanvas canvas;
        canvas.setFontHeight(90);
        const int width = PrintMJ(c.code, 100, 500, &canvas);
        // A canvas nobody drew on has no page at all, so the first page is read only when there is
        // one.
        const QStringList drawn = canvas.pages().empty() ? QStringList() : recordedpages::texts(canvas.pages()[0]);
        EXPECT_EQ(drawn, c.texts) << c.code;
        if (c.texts.isEmpty()) {
            EXPECT_EQ(width, -1) << c.code;
            continue;
        }
        TRecordingCanvas measuring;
        measuring.setFontHeight(90);
        // An x of -1 asks for the width alone. It must equal the drawn width, with no page begun.
        EXPECT_EQ(PrintMJ(c.code, -1, 0, &measuring), width) << c.code;
        EXPECT_TRUE(measuring.pages().empty());
        // The raised digit needs a smaller font; the caller's height must be back afterwards.
        EXPECT_EQ(canvas.font().height, 90);
    }
}

TEST(UnitLabel, RaisedDigitIsTwoThirdsHighAndLifted)
{
    TRecordingCanvas canvas;
    canvas.setFontHeight(90);
    const int width = PrintMJ(4, 100, 500, &canvas);
    const TRecordedPage& page = canvas.pages().at(0);
    const TRecordedOp* m = page.find(QStringLiteral("m"));
    const TRecordedOp* three = page.find(QStringLiteral("3"));
    ASSERT_TRUE(m && three);
    // Two thirds of 90 are 60, and the digit's top is lifted by 20, to y = 480. It follows the
    // letter without a gap.
    EXPECT_EQ(three->font.height, 60);
    EXPECT_EQ(three->y, 500 - 20);
    EXPECT_EQ(three->x, 100 + m->width());
    EXPECT_EQ(width, m->width() + three->width());
}

TEST(MeterSort, ColdBeforeHotEitherWay)
{
    const auto sorted = [](bool ascending) {
        VodaItems items;
        // Given out of order, with both groups mixed, so that a sort that does nothing fails.
        for (int kind : {2, 11, 1, 21, 10}) {
            TMeracVyuct row;
            row.druh = kind;
            items.vyuct.push_back(row);
        }
        ZoradMeracVyuct(&items, ascending);
        std::vector<int> kinds, keys;
        for (const TMeracVyuct& r : items.vyuct) {
            kinds.push_back(r.druh);
            keys.push_back(r.poradie);
        }
        return std::make_pair(kinds, keys);
    };
    EXPECT_EQ(sorted(true).first, (std::vector<int>{1, 10, 11, 2, 21}));
    EXPECT_EQ(sorted(true).second, (std::vector<int>{1, 1, 1, 2, 2}));
    // Descending turns the order round within each group only: 11, 10, 1 and then 21, 2. The keys
    // change places with it, 2 for cold and 1 for hot, so that falling keys still put cold first.
    EXPECT_EQ(sorted(false).first, (std::vector<int>{11, 10, 1, 21, 2}));
    EXPECT_EQ(sorted(false).second, (std::vector<int>{2, 2, 2, 1, 1}));
    // A null list is ignored; the call only has to return.
    ZoradMeracVyuct(nullptr, true);
}

TEST(PrintOptions, RowHeightUsesTheVerticalResolution)
{
    TSetPrint options;
    EXPECT_EQ(options.rowHeightPixels(600), 140); // not a number: the least height
    options.rowHeight = 8.9;                       // with its tenths, not cut to 8 mm
    // 8.9 * 600 / 25.4 is 210.2, cut to 210. Cutting to 8 mm first would give 188, which the check
    // with + 20 below rules out.
    EXPECT_EQ(options.rowHeightPixels(600), int(8.9 * 600 / 25.4));
    // This is 105, less than the 140 expected as the least height at 600, so the least height
    // cannot be one pixel count for all resolutions.
    EXPECT_EQ(options.rowHeightPixels(300), int(8.9 * 300 / 25.4));
    EXPECT_GT(options.rowHeightPixels(600), int(8 * 600 / 25.4) + 20);
    options.rowHeight = 1.0;
    EXPECT_EQ(options.rowHeightPixels(600), 140);
}

// Widths are kept per font: the same text in another font, or measured again
// after more texts than are kept, has the width the font's metrics give.
TEST(FontWidths, KeptWidthsAreTheFontsOwn)
{
    TFontSpec small;
    small.height = 60;
    // Copied from the small font so that the two differ in height and weight alone.
    TFontSpec large = small;
    large.height = 240;
    large.bold = true;
    const QString label = QStringLiteral("Spotrebná zložka (podľa spotreby vody)");
    const auto measured = [&label](const TFontSpec& font) {
        return printfonts::metrics(font).horizontalAdvance(label);
    };
    EXPECT_EQ(printfonts::textWidth(small, label), measured(small));
    EXPECT_EQ(printfonts::textWidth(large, label), measured(large));
    EXPECT_NE(printfonts::textWidth(small, label), printfonts::textWidth(large, label));
    // Each text is new, so the widths kept for the label are put under pressure; the two checks
    // after the loop must stay after it.
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(printfonts::textWidth(small, QString::number(i) + QStringLiteral(",00")),
                  printfonts::metrics(small).horizontalAdvance(QString::number(i) + QStringLiteral(",00")));
    EXPECT_EQ(printfonts::textWidth(small, label), measured(small));
    EXPECT_EQ(printfonts::textWidth(large, label), measured(large));
}
