/*
 * Checks menu items, texts, busy shapes and controls of TOwnerDraw. The tests that paint draw into
 * a QImage and read single pixels, or into a recording device that keeps the texts with their
 * baseline and colour; some do both for the same item. The painter lives in an inner block so that
 * painting has ended before the result is read. Expected colours are mostly integers with red in
 * the lowest byte, turned into QColor by one helper.
 */
#include "common/ui/ownerdraw.h"
#include "common/ui/shape.h"
#include "testsupport/widgets/paintedtexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

using RecordingDevice = fixtures::PaintedTexts;

// 130 gives (130, 0, 0) and 12632256, which is 0xC0C0C0, gives silver.
QColor win(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

} // namespace

TEST(OwnerDrawMenu, AmpersandIsDroppedAndUnderscoreMarksTheLetter)
{
    QMenu menu;
    QAction* item = menu.addAction(QStringLiteral("&Zmena názvu"));
    RecordingDevice device(QSize(400, 100));
    {
        QPainter p(&device);
        TOwnerDraw draw;
        draw.DrawMenuItem({item, nullptr, nullptr, &p, QRect(0, 0, 200, 22), false, true});
    }
    const auto& texts = device.texts();
    // The mark is drawn first and the caption second; the ASSERT guards the indexing below.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("_"));
    EXPECT_EQ(texts[1].text, QStringLiteral("Zmena názvu"));
    // Nothing precedes the ampersand, so the mark stands under the first letter.
    EXPECT_EQ(texts[0].baseline.x(), texts[1].baseline.x());
    EXPECT_EQ(texts[1].baseline.x(), 25 + 5);
}

TEST(OwnerDrawMenu, SeparatorDrawsOnlyItsLine)
{
    QMenu menu;
    QAction* sep = menu.addSeparator();
    QImage image(300, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TOwnerDraw draw;
        draw.DrawMenuItem({sep, nullptr, nullptr, &p, QRect(0, 0, 300, 20), false, false});
    }
    // The line runs at half the height, row 10 of 20, and ends at two thirds of the width, 200 of
    // 300: column 100 is on it, column 250 is not.
    EXPECT_EQ(image.pixelColor(100, 10), win(1052688));
    EXPECT_EQ(image.pixelColor(250, 10), win(16773874));  // the line stops at two thirds
    EXPECT_EQ(image.pixelColor(100, 5), win(16773874));

    RecordingDevice device(QSize(400, 100));
    {
        QPainter p(&device);
        TOwnerDraw draw;
        draw.DrawMenuItem({sep, nullptr, nullptr, &p, QRect(0, 0, 300, 20), false, false});
    }
    EXPECT_TRUE(device.texts().empty());
}

TEST(OwnerDrawMenu, DisabledItemUsesTheDisabledImageAndASilverCaption)
{
    QMenu menu;
    QAction* item = menu.addAction(QStringLiteral("Tlač"));
    item->setEnabled(false);
    // The index picks the picture from whichever list is used; both lists hold one, red for
    // enabled and blue for disabled, so the colour tells which list was read.
    item->setProperty(kImageIndexProperty, 0);
    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const TImageList enabled{red};
    const TImageList disabled{blue};

    QImage image(200, 22, QImage::Format_RGB32);
    {
        QPainter p(&image);
        TOwnerDraw draw;
        draw.DrawMenuItem({item, &enabled, &disabled, &p, QRect(0, 0, 200, 22), false, false});
    }
    // The centre of a 16 by 16 picture whose corner is at (4, 2).
    EXPECT_EQ(image.pixelColor(4 + 8, 2 + 8), QColor(Qt::blue));

    RecordingDevice device(QSize(400, 100));
    {
        QPainter p(&device);
        TOwnerDraw draw;
        draw.DrawMenuItem({item, &enabled, &disabled, &p, QRect(0, 0, 200, 22), false, false});
    }
    ASSERT_EQ(device.texts().size(), 1u);
    EXPECT_EQ(device.texts()[0].colour, win(12632256));
}

TEST(OwnerDrawMenu, GradientStripAndSelection)
{
    QMenu menu;
    QAction* item = menu.addAction(QStringLiteral("Uložiť"));
    QImage image(200, 22, QImage::Format_RGB32);
    {
        QPainter p(&image);
        TOwnerDraw draw;
        draw.DrawMenuItem({item, nullptr, nullptr, &p, QRect(0, 0, 200, 22), false, true});
    }
    EXPECT_EQ(image.pixelColor(0, 10), win(6908265));
    // The strip's grey is 105 in each channel at column 0 and 209 - 2 * 4 = 201 here, which makes
    // 4 more per column over 24 columns.
    EXPECT_EQ(image.pixelColor(24, 10), win(13750737 - 2 * 263172));  // column 25 lies under the background
    EXPECT_EQ(image.pixelColor(190, 3), win(16773874));
    {
        QPainter p(&image);
        TOwnerDraw draw;
        draw.DrawMenuItem({item, nullptr, nullptr, &p, QRect(0, 0, 200, 22), true, true});
    }
    EXPECT_EQ(image.pixelColor(100, 10), win(14543359));  // selected fill
    // Column 199 is the last one of the item: the outline lies inside the rectangle, not one pixel
    // beyond it.
    EXPECT_EQ(image.pixelColor(199, 10), win(130));       // dark-red outline
}

TEST(OwnerDrawText, WriteTextOriginByAlignment)
{
    const QRect cell(10, 20, 100, 30);  // right edge at 110 (exclusive)
    struct Case { int alignment; QPoint expected; };
    // The text measures 40 by 11. Centring in height gives 20 + 19 / 2 = 29, as integer division
    // drops the half; centring in width gives 10 + 30 = 40. An unknown alignment gets no vertical
    // centring either.
    const Case cases[] = {
        {0, {10, 20 + (30 - 11) / 2}},
        {1, {110 - 40, 20 + 9}},       // the text's right edge lies on the cell's
        {2, {10 + (100 - 40) / 2, 29}},
        {7, {10, 20}},                 // unknown alignment: the corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(TOwnerDraw::WriteTextOrigin(cell, 40, 11, c.alignment), c.expected) << c.alignment;
    // Halves round toward zero, also when the text is larger than the cell.
    EXPECT_EQ(TOwnerDraw::WriteTextOrigin(QRect(0, 0, 10, 10), 13, 13, 2), QPoint(-1, -1));
}

namespace {
// Measures each character as 10 wide, so the splitting does not depend on fonts: a width of 60 is
// six characters.
int tenPerChar(const QString& s) { return int(s.size()) * 10; }
} // namespace

TEST(OwnerDrawText, SplitTextTwoLines)
{
    struct Case { QString text; int width; QString first; QString second; };
    // For "abcd efghi a" at 80, "abcd efghi" needs 100, so efghi moves down; the last "a" would
    // still fit beside "abcd" but must follow, or the words would change order. A cut text stays
    // under the width here: "ab..." is 50, though "abc..." would be exactly 60.
    const Case cases[] = {
        // four short words, two per line, trailing blanks removed
        {"ab cd ef gh", 60, "ab cd", "ef gh"},
        {"ab cd", 60, "ab cd", ""},
        // a last word too long for the second line is cut and ends with "..."
        {"ab cd ef ghijklmnop", 60, "ab cd", "ef..."},
        {"abcdefghijkl", 60, "", "ab..."},
        // once a word went to the second line, later words stay there
        {"abcd efghi a", 80, "abcd", "efghi a"},
        {"abcd efghi ab", 60, "abcd", "ef..."},
        {"", 60, "", ""},
    };
    for (const auto& c : cases) {
        const TRetText r = TOwnerDraw::SplitTextTwoLines(c.text, c.width, tenPerChar);
        EXPECT_EQ(r.text1, c.first) << c.text.toStdString();
        EXPECT_EQ(r.text2, c.second) << c.text.toStdString();
    }
}

TEST(OwnerDrawBusy, StepsAdvanceOnlyOnTicksAfterPainting)
{
    TShape a, b, c;
    const QColor lit = win(193), dark = win(130);
    TOwnerDraw draw;
    draw.StartBusy();
    EXPECT_TRUE(draw.busyRunning());

    // The first call after StartBusy lights a; the second finds no tick since then and must change
    // nothing, so extra repaints do not speed up the animation.
    draw.StepBusy(&a, &b, &c);
    draw.StepBusy(&a, &b, &c);  // twice between two ticks: the same shape
    EXPECT_EQ(a.brushColor(), lit);
    EXPECT_EQ(b.brushColor(), dark);

    // A tick only allows the next step and is not counted: two ticks followed by one painting move
    // the light from a to b, not to c.
    draw.BusyTimer();
    draw.BusyTimer();  // a tick without painting does not skip a step
    draw.StepBusy(&a, &b, &c);
    EXPECT_EQ(b.brushColor(), lit);
    EXPECT_EQ(a.brushColor(), dark);

    draw.BusyTimer();
    draw.StepBusy(&a, &b, &c);
    EXPECT_EQ(c.brushColor(), lit);
    // The counter is at -1 once the third shape is lit, and the next tick and painting start again
    // with a.
    EXPECT_EQ(draw.krok(), -1);

    draw.BusyTimer();  // after the third, back to the first
    draw.StepBusy(&a, &b, &c);
    EXPECT_EQ(a.brushColor(), lit);
    EXPECT_EQ(c.brushColor(), dark);

    // Stopping takes the shapes as well, since it resets them: brush and pen go dark whichever was
    // lit, and krok and vykreslene go back to 0 and false.
    draw.StopBusy(&a, &b, &c);
    EXPECT_FALSE(draw.busyRunning());
    EXPECT_EQ(draw.krok(), 0);
    EXPECT_FALSE(draw.vykreslene());
    for (TShape* s : {&a, &b, &c}) {
        EXPECT_EQ(s->brushColor(), dark);
        EXPECT_EQ(s->penColor(), dark);
    }
}

TEST(OwnerDrawControls, GroupButtonShrinksItsRectangleAndColoursByState)
{
    struct Case { TButtonDrawState state; int brush; int pen; };
    const Case cases[] = {
        {TButtonDrawState::Hot, 16252413, 130},
        {TButtonDrawState::Selected, 14543359, 130},
        {TButtonDrawState::Normal, 14736093, 12500670},
    };
    for (const Case& c : cases) {
        QImage image(80, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QRect rect(0, 0, 80, 20);
        {
            QPainter p(&image);
            TOwnerDraw draw;
            TGroupButtonInfo info;
            info.caption = QStringLiteral("Zobraziť viac...");
            info.state = c.state;
            // Passed by address: drawing moves the caller's rectangle in by one pixel on each
            // side, which is why rect is set anew in each round.
            info.rect = &rect;
            draw.DrawGroupButton(0, &p, info);
        }
        EXPECT_EQ(rect, QRect(1, 1, 78, 18));  // the caller's rectangle, one pixel in
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(1, 10), win(c.pen));
        EXPECT_EQ(image.pixelColor(3, 3), win(c.brush));
    }
}

TEST(OwnerDrawControls, ListItemSelectedAndPlain)
{
    const QStringList items{QStringLiteral("VÚB a.s."), QStringLiteral("Tatra banka")};
    QImage image(120, 40, QImage::Format_RGB32);
    {
        QPainter p(&image);
        TOwnerDraw draw;
        draw.DrawListItem(&p, 0, QRect(0, 0, 120, 20), true, items, 0, false);
        draw.DrawListItem(&p, 1, QRect(0, 20, 120, 20), false, items, 0, true);
    }
    EXPECT_EQ(image.pixelColor(1, 10), win(130));        // dark-red frame of the selection
    EXPECT_EQ(image.pixelColor(100, 10), win(14543359));
    EXPECT_EQ(image.pixelColor(0, 25), win(15657708));   // the plain item's frame
    EXPECT_EQ(image.pixelColor(100, 25), win(16119285));

    RecordingDevice device(QSize(400, 100));
    {
        QPainter p(&device);
        TOwnerDraw draw;
        draw.DrawListItem(&p, 1, QRect(0, 20, 120, 20), false, items, 0, true);
        draw.DrawListItem(&p, 5, QRect(0, 40, 120, 20), false, items, 0, false);  // no such item: no text
    }
    ASSERT_EQ(device.texts().size(), 1u);
    EXPECT_EQ(device.texts()[0].text, QStringLiteral("Tatra banka"));
    EXPECT_EQ(device.texts()[0].baseline.x(), 4);
}

TEST(OwnerDrawControls, FrameOfABorderlessDialog)
{
    QImage image(50, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TOwnerDraw::DrawFrame(&p, 50, 30);
    }
    // The frame is two pixels wide and its inside stays as it was: (1, 1) is grey 155 and (2, 2)
    // is still white.
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(49, 29), QPoint(48, 28), QPoint(25, 0)})
        EXPECT_EQ(image.pixelColor(at), win(10197915)) << at.x() << "," << at.y();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
}

namespace {
// What the Slovak catalogue of Qt's own texts does to the key names.
class KeyNamesCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        if (qstrcmp(source, "Ins") == 0)
            return QStringLiteral("Insert");
        if (qstrcmp(source, "Del") == 0)
            return QStringLiteral("Delete");
        // A null string makes Qt go on to the next translator and at last to the source text, so
        // "F5" and "Ctrl" keep their names.
        return {};
    }
};
} // namespace

TEST(OwnerDrawMenu, KeysAreNamedAsTheProgramNamesThem)
{
    // With Qt's catalogue loaded, as the program loads it, the menus still
    // name the keys "Ctrl+Ins", "Ctrl+Del", "Ins", "Del", "F5", "Ctrl+S".
    KeyNamesCatalogue catalogue;
    // The translator installed last is asked first. It is taken out at the end so that other tests
    // see no changed names.
    QCoreApplication::installTranslator(&catalogue);
    struct Case {
        QKeySequence keys;
        const char* shown;
    };
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), "Ctrl+Ins"}, {QKeySequence(Qt::CTRL | Qt::Key_Delete), "Ctrl+Del"},
        {QKeySequence(Qt::Key_Insert), "Ins"},                 {QKeySequence(Qt::Key_Delete), "Del"},
        {QKeySequence(Qt::Key_F5), "F5"},                      {QKeySequence(Qt::CTRL | Qt::Key_S), "Ctrl+S"},
    };
    for (const Case& c : cases) {
        QMenu menu;
        QAction* item = menu.addAction(QStringLiteral("Zapísať platbu"));
        item->setShortcut(c.keys);
        RecordingDevice device(QSize(400, 100));
        {
            QPainter p(&device);
            TOwnerDraw draw;
            draw.DrawMenuItem({item, nullptr, nullptr, &p, QRect(0, 0, 260, 22), false, true});
        }
        const auto& texts = device.texts();
        ASSERT_EQ(texts.size(), 2u) << c.shown;
        // The caption comes first and the keys second. Through the catalogue, the first case would
        // read "Ctrl+Insert" here.
        EXPECT_EQ(texts[1].text, QString::fromLatin1(c.shown));
    }
    QCoreApplication::removeTranslator(&catalogue);
}
