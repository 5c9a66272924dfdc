/*
 * Checks the small text helpers around the billing grids: unit, item type and water error texts,
 * splitting at a separator, painting a unit, and reporting a bad cell. The text lookups are driven
 * by tables of code and expected text that include codes outside the known range. The painting
 * tests share a fixture with a white image and compare returned widths with font metrics taken on
 * that same image. The cell error test registers callbacks that outlive a single call, so it has
 * to unregister them before it ends.
 */
#include "ypx/calc/codetexts.h"
#include "ypx/calc/mjdraw.h"
#include "common/text/rettext.h"
#include "ypx/calc/splittext.h"
#include "ypx/calc/taberror.h"

#include "mesgo/scripteddialogs.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct CodeText {
    int code;
    const char* text;
};

// Above 100 the hundreds carry the unit: 401 gives 4, m3, and 1203 gives 12, VP, while 1500 gives
// the unknown 15 and no text. Exactly 100 is not such a code and stays empty instead of giving GJ.
TEST(CodeTexts, UnitTextsWithCombinedCodes)
{
    const CodeText cases[] = {
        {1, "GJ"},      {2, "kWh"},    {3, "m2-UP"},  {4, "m3"},     {5, "byt"},   {6, "osm"},
        {7, "m2-CP"},   {8, "m2"},     {9, "Dielik"}, {10, "byt,Vh"}, {11, "MWh"}, {12, "VP"},
        {13, "m2-vPl"}, {14, "m2-nPl"}, {-1, ""},     {0, ""},       {15, ""},     {100, ""},
        {401, "m3"},    {1500, ""},    {1203, "VP"},  {307, "m2-UP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RetMJText(c.code), QString::fromUtf8(c.text)) << c.code;
}

TEST(CodeTexts, ItemTypeTexts)
{
    const CodeText cases[] = {{1, "S"},   {2, "Z"},   {3, "SV"},  {4, "TUV"}, {5, "UK"}, {6, "FO"},
                              {7, "YPX"}, {8, "TTV"}, {9, "VYT"}, {10, "TZ"}, {-1, ""},  {0, ""}, {11, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(RetTypText(c.code), QString::fromUtf8(c.text)) << c.code;
        // The grid reads its type texts back through the inverse.
        if (c.code >= 1 && c.code <= 10) {
            // This holds only while the ten type texts differ from one another; a shared text
            // would read back as the wrong type.
            EXPECT_EQ(getTypIDByName(QString::fromUtf8(c.text)), c.code) << c.code;
        }
    }
    // The lookup is exact, with case and accents counting. An empty text gives -1, not 0, although
    // code 0 has an empty text.
    EXPECT_EQ(getTypIDByName(QString()), -1);
    EXPECT_EQ(getTypIDByName(QStringLiteral("uk")), -1);
    EXPECT_EQ(getTypIDByName(QStringLiteral("TÚV")), -1);
}

TEST(CodeTexts, WaterErrorTextsGoIntoTheGivenText)
{
    const CodeText cases[] = {
        {1, "(Err #1) Nesprávne zadané obdobie vyúčtovania vody"},
        {2, "(Err #2) Nie je možné vypočítať spotrebu vody"},
        {3, "(Err #3) Neplatné čísla meračov vody"},
        {4, "(Err #4) Nesprávne obdobie alebo záporná spotreba"},
        {0, "(Err #0) Neznáma chyba"},
        {5, "(Err #0) Neznáma chyba"},
    };
    for (const auto& c : cases) {
        // Starts with other content to show that the text is replaced, not appended to.
        QString out = QStringLiteral("old");
        QString& returned = RetVodaErrText(out, c.code);
        // The overload hands back the caller's own string, not a copy, so calls can be chained on
        // it.
        EXPECT_EQ(&returned, &out);
        EXPECT_EQ(out, QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(RetVodaErrText(c.code), QString::fromUtf8(c.text)) << c.code;
    }
}

// Later separators stay in the second part. Without a separator the whole text is the first part,
// and a lone separator gives two empty parts.
TEST(SplitText, SplitsAtTheFirstSeparatorOnly)
{
    const TRetText two = SplitText(QStringLiteral("SK12&1000,50&EUR"), QLatin1Char('&'));
    EXPECT_EQ(two.text1, QStringLiteral("SK12"));
    EXPECT_EQ(two.text2, QStringLiteral("1000,50&EUR"));
    const TRetText none = SplitText(QStringLiteral("bez oddeľovača"), QLatin1Char('&'));
    EXPECT_EQ(none.text1, QStringLiteral("bez oddeľovača"));
    EXPECT_TRUE(none.text2.isEmpty());
    const TRetText edge = SplitText(QStringLiteral("&"), QLatin1Char('&'));
    EXPECT_TRUE(edge.text1.isEmpty());
    EXPECT_TRUE(edge.text2.isEmpty());
}

class DrawMJ : public ::testing::Test {
protected:
    DrawMJ() : image(400, 100, QImage::Format_ARGB32), painter(&image)
    {
        image.fill(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
    }
    // Measured against the image, so that the metrics use the same device resolution as the
    // painter.
    int width(const QString& text) const { return QFontMetrics(painter.font(), &image).horizontalAdvance(text); }
    int reducedWidth(const QString& text) const
    {
        QFont reduced = painter.font();
        // The exponent is drawn at 12 pixels beside the 18 pixel base font; changing the size set
        // in the constructor makes this expectation wrong.
        reduced.setPixelSize(12);
        return QFontMetrics(reduced, &image).horizontalAdvance(text);
    }
    bool blank() const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    // Declared before the painter, so it is built first and destroyed last; a QPainter must not
    // outlive the device it paints on.
    QImage image;
    QPainter painter;
};

// A horizontal position of -1 asks for the width only. For units with a suffix the width covers
// the base letter, the smaller exponent and the suffix.
TEST_F(DrawMJ, MeasuringDrawsNothingAndAddsExponentAndSuffix)
{
    EXPECT_EQ(DrawMJText(3, -1, 0, &painter), width("m") + reducedWidth("2") + width(" (UP)"));
    EXPECT_EQ(DrawMJText(14, -1, 0, &painter), width("m") + reducedWidth("2") + width(" (nPl)"));
    EXPECT_EQ(DrawMJText(5, -1, 0, &painter), width("byt"));
    EXPECT_TRUE(blank());
}

// For these two units the returned width leaves out the exponent, although the unit is painted.
// The painter's font must come back unchanged after the switch to the smaller size.
TEST_F(DrawMJ, VolumeAndPlainAreaGiveTheWidthOfMOnly)
{
    const QFont before = painter.font();
    EXPECT_EQ(DrawMJText(8, 10, 10, &painter), width("m"));
    EXPECT_EQ(DrawMJText(4, 10, 40, &painter), width("m"));
    EXPECT_EQ(painter.font(), before);
    EXPECT_FALSE(blank());
}

TEST_F(DrawMJ, UnknownCodesGiveMinusOne)
{
    EXPECT_EQ(DrawMJText(-1, 0, 0, &painter), -1);
    EXPECT_EQ(DrawMJText(0, 0, 0, &painter), -1);
    EXPECT_EQ(DrawMJText(15, 0, 0, &painter), -1);
    // The hundreds rule applies here too: 404 becomes 4, m3. It is only measured, so the image is
    // still blank below.
    EXPECT_EQ(DrawMJText(404, -1, 0, &painter), width("m"));
    EXPECT_TRUE(blank());
}

TEST(TabError, SelectsTheCellOfTheGridThatOwnsTheColumn)
{
    mesgo::ScriptedDialogs dialogs;
    int selectedCol = -1, selectedRow = -1, constantsCalls = 0;
    setTabErrorSelector(2, [&](int, int) { ++constantsCalls; });
    setTabErrorSelector(4, [&](int col, int row) { selectedCol = col; selectedRow = row; });
    tabError(4, 7);
    EXPECT_EQ(selectedCol, 4);
    EXPECT_EQ(selectedRow, 7);
    EXPECT_EQ(constantsCalls, 0);
    tabError(2, 1);
    EXPECT_EQ(constantsCalls, 1);
    // The callbacks capture this test's local variables, so they must be removed before the
    // function returns. The next call then shows that the message appears even with no callback
    // registered.
    setTabErrorSelector(2, nullptr);
    setTabErrorSelector(4, nullptr);
    tabError(3, 0);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Vyznačená položka obsahuje chybu. Číslo nesmie obsahovať žiadne písmená."));
    EXPECT_EQ(dialogs.shown()[0].kind, 5);
}

} // namespace
