// The page furniture: the address block, the footer with its field codes
// and the print stamp, drawn on a recording canvas and checked by text and
// position.
#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "printout/footerline.h"
#include "printout/furniture.h"
#include "printout/recordingcanvas.h"
#include "testsupport/printout/recordedpages.h"

#include <gtest/gtest.h>

namespace {

// Builds small associations and footers in memory, hands them to PrintAdresa, PrintPata and
// PrintVytlacene with a recording canvas, and looks the drawn texts up again on page 0. The
// expected positions are sums of the TInfo or TPos passed in and fixed distances, so a changed
// layout distance fails here as a plain number. expandFooterLine, stampText and ownerAddress are
// called directly, without a canvas. This function supplies the address block's data: its adresaId
// and the id of its one address are both 7, and changing only one of them leaves the association
// without an own address.
TYpx association(const QString& name = QStringLiteral("SVB Pod Hájom"), const QString& other = QString())
{
    TYpx y;
    y.nazov = name;
    y.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom");
    y.adresaId = 7;
    TAdresa a;
    a.id = 7;
    a.typ = -1;
    a.ulica = QStringLiteral("Hájová 12");
    a.mesto = QStringLiteral("Žilina");
    // A number has no leading zero, so the block has to pad 1001 to five digits and split it after
    // the third: it prints 010 01.
    a.psc = 1001;
    a.ine = other;
    y.adresy.push_back(a);
    y.pocetAdries = 1;
    return y;
}

// One scale serves both axes. A test that passes 0.5 gives the canvas 300 by 300 to go with it,
// and expects distances in that canvas's units.
TInfo at(int x, int y, float scale = 1.0f)
{
    TInfo info;
    info.scaleX = info.scaleY = scale;
    info.x = x;
    info.y = y;
    return info;
}

// The clock is global, so the destructor must release it: it also runs after a failed ASSERT, and
// without it later tests would still see this moment. Day and month have one digit each, which
// shows whether a text pads them (05.03.2024) or not (5.3.2024).
class ClockFixed : public ::testing::Test {
protected:
    ClockFixed() { ypxclock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7))); }
    ~ClockFixed() override { ypxclock::reset(); }
};

} // namespace

TEST(AddressBlock, ShortNameAtFullHeightAddressBelowIt)
{
    TRecordingCanvas canvas;
    const TYpx y = association();
    const int bottom = PrintAdresa(0, at(300, 100), &canvas, y);
    const TRecordedPage& page = canvas.pages().at(0);
    const TRecordedOp* name = page.find(y.nazov);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->font.height, 170);
    EXPECT_TRUE(name->font.bold);
    EXPECT_EQ(name->y, 100);
    // The result is the y of the address line, not its lower edge: 100 + 210 = 310, the same y the
    // address is found at below.
    EXPECT_EQ(bottom, 100 + 210);
    const QString line = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina");
    const TRecordedOp* address = page.find(line);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->y, 310);
    EXPECT_EQ(address->font.height, 80);
    EXPECT_EQ(address->right(), 300 + 4300); // right-aligned to the block
    // The font is not put back to a plain one after the address, so whoever draws next on this
    // canvas starts with bold.
    EXPECT_TRUE(canvas.font().bold);
}

TEST(AddressBlock, LongNameShrinksAndStandsOnTheSameBaseline)
{
    TRecordingCanvas canvas;
    const TYpx y = association(QStringLiteral("Spoločenstvo vlastníkov bytov a nebytových priestorov Hájová"));
    PrintAdresa(0, at(0, 0), &canvas, y);
    const TRecordedOp* name = canvas.pages().at(0).find(y.nazov);
    ASSERT_TRUE(name);
    EXPECT_LT(name->font.height, 170);
    EXPECT_GT(name->font.height, 80);
    EXPECT_LE(name->width(), 4300);
    // Top plus height stays 170 at whatever size the name is shrunk to. At a height of 120, for
    // example, it would begin at y = 50 and still end at 170.
    EXPECT_EQ(name->y, 170 - name->font.height);

    // Shrinking is given up for a name this long: it is drawn at the full 170 although it runs
    // past the block. The width limit of 4300 therefore holds only for names that a smaller font
    // can make fit.
    TRecordingCanvas tooLong;
    const TYpx huge = association(QString(200, QLatin1Char('W')));
    PrintAdresa(0, at(0, 0), &tooLong, huge);
    EXPECT_EQ(tooLong.pages().at(0).find(huge.nazov)->font.height, 170);
}

TEST(AddressBlock, OtherDataGivesTwoLinesLongerOnTopAndMeasuringAgrees)
{
    const QString other = QStringLiteral("IČO 12345678, DIČ 2020123456, bankové spojenie SK12 0900 0000 0001 2345 6789");
    const TYpx y = association(QStringLiteral("SVB"), other);
    TRecordingCanvas canvas(300, 300);
    const int drawn = PrintAdresa(0, at(10, 20, 0.5f), &canvas, y);
    const TRecordedPage& page = canvas.pages().at(0);
    const TRecordedOp* upper = page.find(other);
    const TRecordedOp* lower = page.find(QStringLiteral("Hájová 12"), true);
    ASSERT_TRUE(upper && lower);
    EXPECT_LT(upper->y, lower->y);
    // With two lines the result is the y of the lower one, as it is the y of the single line when
    // there is no other data.
    EXPECT_EQ(lower->y, drawn);
    EXPECT_EQ(lower->y - upper->y, 47);
    // With 1 as its first argument PrintAdresa only measures and takes a null canvas. Both modes
    // have to give the same y, or space reserved by measuring would not match what is drawn.
    EXPECT_EQ(PrintAdresa(1, at(10, 20, 0.5f), nullptr, y), drawn);
}

TEST(AddressBlock, MissingOwnAddressStillDrawsTheHeading)
{
    TYpx y = association();
    // No address has the id 99, so there is no address line to draw. The result is still 210, as
    // with an address, and what follows the block keeps its place.
    y.adresaId = 99;
    TRecordingCanvas canvas;
    EXPECT_EQ(PrintAdresa(0, at(0, 0), &canvas, y), 210);
    EXPECT_TRUE(canvas.pages().at(0).find(y.nazov));
}

TEST(AddressBlock, OwnerAddressChoice)
{
    TYpx y;
    const auto add = [&](int id, int typ) {
        TAdresa a;
        a.id = id;
        a.typ = typ;
        y.adresy.push_back(a);
    };
    // The address of type 2 comes first on purpose: an exact match of the requested type, id 3 for
    // 0 and id 2 for 1, must win over it although it is found earlier.
    add(1, 2);
    add(2, 1);
    add(3, 0);
    Najomnik owner;
    owner.adresaId = -1;
    EXPECT_EQ(ownerAddress(owner, y, 0)->id, 3);
    EXPECT_EQ(ownerAddress(owner, y, 1)->id, 2);
    // An id set on the owner decides alone: address 1 is of type 2, and it is returned for request
    // 0 although address 3 has exactly that type.
    owner.adresaId = 1;
    EXPECT_EQ(ownerAddress(owner, y, 0)->id, 1);
    // An id that matches no address gives null and does not fall back to the choice by type, so
    // callers must check the result.
    owner.adresaId = 42;
    EXPECT_EQ(ownerAddress(owner, y, 0), nullptr);
    TYpx onlyBoth;
    TAdresa both;
    both.id = 5;
    both.typ = 2;
    onlyBoth.adresy.push_back(both);
    owner.adresaId = -1;
    // Without an exact match the address of type 2 serves both requests.
    EXPECT_EQ(ownerAddress(owner, onlyBoth, 0)->id, 5);
    EXPECT_EQ(ownerAddress(owner, onlyBoth, 1)->id, 5);
}

TEST(FooterLine, FieldCodes)
{
    struct Case {
        const char* line;
        int page, count;
        const char* text;
        bool signature;
    };
    // Some codes begin with another code, so the longer one has to be recognised first. If
    // ##PREVPODPIS were replaced before ##PREVPODPIS1STR, the third case, page 2 of 2, would give
    // "xPrevzal1STRy" and not "xy". A code is replaced once per line: the second ##PG or ##MENO
    // stays as typed. Where a code does not apply to the page it vanishes, and the text around it
    // stays.
    const Case cases[] = {
        {"Strana ##PG z ##CPG", 2, 3, "Strana 2 z 3", false},
        {"##PREVPODPIS1STR", 1, 2, "Prevzal", true},
        {"x##PREVPODPIS1STRy", 2, 2, "xy", false},
        {"##PREVPODPIS", 1, 1, "Prevzal", true},
        {"##PREVPODPIS", 1, 2, "", false},
        {"##VDATE", 1, 1, "", false},
        {"##MENO2", 1, 2, "", false},
        {"##MENO2", 2, 2, "Ján Novák", false},
        {"##MENO / ##MENO", 1, 1, "Ján Novák / ##MENO", false},
        {"##PG-##PG", 4, 9, "4-##PG", false},
        {"Dňa ##ADATE", 1, 1, "Dňa 5.3.2024", false},
        {"Podpis: ##LN", 1, 1, "Podpis: ", true},
    };
    for (const Case& c : cases) {
        TFooterValues v;
        v.page = c.page;
        v.pageCount = c.count;
        v.today = QStringLiteral("5.3.2024");
        v.ownerName = QStringLiteral("Ján Novák");
        const TFooterLine out = expandFooterLine(QString::fromUtf8(c.line), v);
        EXPECT_EQ(out.text, QString::fromUtf8(c.text)) << c.line;
        EXPECT_EQ(out.signatureLine, c.signature) << c.line;
    }
}

TEST_F(ClockFixed, StampModes)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7));
    EXPECT_EQ(stampText(0, moment), QString());
    EXPECT_EQ(stampText(1, moment), QStringLiteral("Vytlačené: 05.03.2024"));
    EXPECT_EQ(stampText(2, moment), QStringLiteral("Vytlačené: 14:07"));
    EXPECT_EQ(stampText(3, moment), QStringLiteral("Vytlačené: 05.03.2024 - 14:07"));
    // 7 is beyond the known modes and gives date and time, as 3 does.
    EXPECT_EQ(stampText(7, moment), QStringLiteral("Vytlačené: 05.03.2024 - 14:07"));

    TFolo footer;
    footer.dateMode = 0;
    TRecordingCanvas canvas;
    PrintVytlacene(at(10, 20), &footer, &canvas);
    // Mode 0 must not even start a page. The canvas is still empty here, so the stamp of mode 2 is
    // later found on page 0.
    EXPECT_TRUE(canvas.pages().empty());
    // A null canvas is accepted and nothing is drawn.
    PrintVytlacene(at(10, 20), &footer, nullptr);
    footer.dateMode = 2;
    PrintVytlacene(at(10, 20), &footer, &canvas);
    const TRecordedOp* stamp = canvas.pages().at(0).find(QStringLiteral("Vytlačené: 14:07"));
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->x, 10);
    EXPECT_EQ(stamp->y, 20);
}

TEST_F(ClockFixed, FooterColumnsSignatureLinesAndStamp)
{
    TFolo footer;
    footer.ciaraV = 2;
    footer.dateMode = 1;
    footer.AddLeftVLine(QStringLiteral("Vypracoval: správca"));
    footer.AddLeftVLine(QStringLiteral("Tel.: 041 123 456"));
    footer.AddLeftVLine(QStringLiteral("##MENO"));
    footer.AddStredVLine(QStringLiteral("Strana ##PG z ##CPG"));
    footer.AddRightVLine(QStringLiteral("Prevzal: ##LN"));
    // Kind 2 prints the V lines only, so this P line has to stay off the page.
    footer.AddLeftPLine(QStringLiteral("len predpis"));
    Najomnik owner;
    owner.meno = QStringLiteral("Ján");
    owner.priezvisko = QStringLiteral("Novák");

    TRecordingCanvas canvas;
    // The footer writes in the font the canvas already has, so the height is set before PrintPata.
    canvas.setFontHeight(70);
    TInfo info;
    info.page = 2;
    info.pageCount = 3;
    // Left edge 300, width 4300, top 6000 and line step 80. The right edge is therefore 300 + 4300
    // = 4600.
    const TPos pos{300, 4300, 6000, 80};
    PrintPata(2, owner, pos, info, &footer, &canvas);
    const TRecordedPage& page = canvas.pages().at(0);

    EXPECT_FALSE(page.find(QStringLiteral("len predpis")));
    // The separating line is drawn before the texts, which makes it the first operation. Its width
    // is ciaraV, the setting for this kind.
    const TRecordedOp& separator = page.ops.at(0);
    EXPECT_EQ(separator.kind, TRecordedOp::Line);
    EXPECT_EQ(separator.pen.width, 2);
    EXPECT_EQ(separator.y, 6000);
    EXPECT_EQ(separator.x2, 4600);

    EXPECT_EQ(page.find(QStringLiteral("Vypracoval: správca"))->y, 6020);
    // Texts begin 20 below the separating line, and ##MENO is the third line of its column: 6020 +
    // 2 * 80 = 6180.
    EXPECT_EQ(page.find(QStringLiteral("Ján Novák"))->y, 6180);
    const TRecordedOp* centre = page.find(QStringLiteral("Strana 2 z 3"));
    ASSERT_TRUE(centre);
    // Centred on the middle of the footer, 300 + 4300 / 2 = 2450, with half of the text to either
    // side.
    EXPECT_EQ(centre->x, 300 + 2150 - centre->width() / 2);

    // The right column's text and its 750-unit writing line end at the edge.
    const TRecordedOp* right = page.find(QStringLiteral("Prevzal: "));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->x + right->width(), 4600 - 750);
    // The writing line has to lie at the foot of its own text, 6020 plus the text's height, so x,
    // x2 and y are all compared; the separator also ends at 4600 but begins elsewhere.
    bool signature = false;
    for (const TRecordedOp& op : page.ops)
        if (op.kind == TRecordedOp::Line && op.x == 4600 - 750 && op.x2 == 4600 && op.y == 6020 + right->height())
            signature = true;
    EXPECT_TRUE(signature);

    // The stamp stands below the longest column (three lines).
    const TRecordedOp* stamp = page.find(QStringLiteral("Vytlačené: 05.03.2024"));
    ASSERT_TRUE(stamp);
    // The columns hold three, one and one lines, so the stamp's y is 6020 + 240 = 6260. Taking the
    // left column's length alone would pass here too, since that is the longest.
    EXPECT_EQ(stamp->y, 6020 + 3 * 80);
    EXPECT_EQ(stamp->x, 300);
}

TEST_F(ClockFixed, EmptyFooterDrawsOnlyTheStampOneStepDown)
{
    TFolo footer;
    footer.dateMode = 3;
    TRecordingCanvas canvas;
    PrintPata(1, Najomnik(), TPos{0, 4000, 1000, 90}, TInfo{}, &footer, &canvas);
    const TRecordedPage& page = canvas.pages().at(0);
    ASSERT_EQ(page.ops.size(), 1u);
    // Without lines the stamp still leaves one step free: 1000 + 20 + 90 = 1110. The single
    // operation also shows that no separating line is drawn.
    EXPECT_EQ(page.ops[0].y, 1020 + 90);
}

// A centre line that would run into a long left line steps aside to the
// right and keeps the footer's font; the right line and its writing line
// stay where the footer puts them.
TEST_F(ClockFixed, CentreLineStepsAsideOfALongLeftLine)
{
    const QString left = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina, IČO 42123456");
    TFolo footer;
    // Keeps the stamp out, so that only the three lines of one row are on the page.
    footer.dateMode = 0;
    footer.AddLeftVLine(left);
    footer.AddStredVLine(QStringLiteral("Strana ##PG z ##CPG"));
    footer.AddRightVLine(QStringLiteral("Prevzal: ##LN"));
    TRecordingCanvas canvas;
    canvas.setFontHeight(70);
    TInfo info;
    info.page = 1;
    info.pageCount = 3;
    PrintPata(2, Najomnik(), TPos{300, 4300, 6000, 80}, info, &footer, &canvas);
    const TRecordedPage& page = canvas.pages().at(0);
    const TRecordedOp* l = page.find(left);
    const TRecordedOp* c = page.find(QStringLiteral("Strana 1 z 3"));
    const TRecordedOp* r = page.find(QStringLiteral("Prevzal: "));
    ASSERT_TRUE(l && c && r);
    // Where the footer centres it, it would begin inside the left line.
    ASSERT_LT(300 + 2150 - c->width() / 2, l->x + l->width());
    EXPECT_EQ(l->font.height, 70);
    EXPECT_EQ(c->font.height, 70);
    EXPECT_EQ(l->x, 300);
    // A font's height apart, so that the one does not read on into the other.
    EXPECT_GE(c->x, l->x + l->width() + 70);
    // The centre line can move right only until it meets the right text, which begins at 3850 less
    // its own width. The gap of a font's height, 70, must therefore hold on this side too.
    EXPECT_GE(r->x, c->x + c->width() + 70);
    // It moves sideways only and is not pushed down to the next row.
    EXPECT_EQ(c->y, l->y);
    EXPECT_EQ(r->x + r->width(), 4600 - 750);
}
