// The compact form the preview keeps its pages in: every field of every
// operation comes back the same (texts with accents, a lone surrogate,
// turned fonts, coordinates at the ends of their range), a page of owners'
// statements takes a small part of its recorded size, and bytes that are
// not a page written by the same codec are refused, never read past their
// end. The store keeps pages up to its limit and lets go of the farthest
// from the page shown first.
#include "printout/compactpage.h"
#include "printout/likerecords.h"
#include "printout/billingstatement.h"
#include "printout/pagestore.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/printout/recordedpages.h"

#include "common/model/model.h"
#include "folo/tfolo.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

TRecordedPage everyKindOfOperation()
{
    TRecordingCanvas c(600, 600);
    c.setFont(TFontSpec{QStringLiteral("Arial CE"), 80, true, false, true, 0});
    c.textOut(300, 300, QStringLiteral("Vyúčtovanie za rok 2010 – žlťučký kôň"));
    c.textOut(-40, INT_MAX - 1000, QString());
    c.setPen(TPenSpec{QColor(10, 20, 30), 5});
    c.line(INT_MIN, 0, INT_MAX, -1);
    c.setBrushColor(QColor(200, 200, 200));
    c.rectangle(100, 100, 2000, 400);
    c.setBrushClear();
    c.rectangle(100, 500, 2000, 800);
    c.fillRect(0, 0, 10, 10, QColor(1, 2, 3));
    c.setFont(TFontSpec{QStringLiteral("Arial Narrow CE"), 60, false, true, false, -900});
    c.textOut(5000, 100, QString(QChar(0xd800)) + QStringLiteral("€ \U0001F600"));
    c.setFontHeight(75);
    c.textOut(5000, 100, QStringLiteral("Strana 1 z 2"));
    TRecordedPage page = c.takePages().front();
    // A text op with a second point, which the canvas never records.
    TRecordedOp& odd = page.ops.emplace_back();
    odd.text = QStringLiteral("x");
    odd.x2 = 7;
    odd.y2 = -7;
    return page;
}

} // namespace

TEST(CompactPage, EveryFieldOfEveryOperationComesBack)
{
    TPageCodec codec;
    const TRecordedPage page = everyKindOfOperation();
    const QByteArray bytes = codec.encode(page);
    EXPECT_EQ(recordedpages::difference(codec.decode(bytes), page), QString());
    // A page of nothing, and the first page again after others.
    EXPECT_EQ(recordedpages::difference(codec.decode(codec.encode(TRecordedPage{})), TRecordedPage{}), QString());
    EXPECT_EQ(codec.encode(page), bytes);
}

TEST(CompactPage, StatementsTakeASmallPartOfTheirRecordedSize)
{
    auto model = fixtures::billingHouse(fixtures::BillingHouseOptions{20});
    TFolo footer;
    footer.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
    const TStatementData data{*model, &footer, NPrintSetup{true}};
    const std::vector<TRecordedPage> pages = printframe::layOut(
        [&](TPrintJob& job) { drawBillingStatements(job, 0, 20, fixtures::billingHouseDate(), data); });
    ASSERT_GE(pages.size(), 20u);
    TPageCodec codec;
    std::size_t compact = 0, recorded = 0;
    for (const TRecordedPage& page : pages) {
        const QByteArray bytes = codec.encode(page);
        compact += std::size_t(bytes.size());
        recorded += page.ops.size() * sizeof(TRecordedOp);
        for (const TRecordedOp& op : page.ops)
            recorded += std::size_t(op.text.size() + op.font.face.size()) * sizeof(QChar);
        ASSERT_EQ(recordedpages::difference(codec.decode(bytes), page), QString());
    }
    EXPECT_LT(compact * 8, recorded) << compact << " of " << recorded;
}

TEST(CompactPage, BytesThatAreNoPageOfTheCodecAreRefused)
{
    TPageCodec codec;
    const QByteArray bytes = codec.encode(everyKindOfOperation());
    // Every shorter piece of it.
    for (int length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(codec.decode(bytes.left(length)), std::runtime_error) << length;
    // More after its end.
    EXPECT_THROW(codec.decode(bytes + QByteArray(1, '\0')), std::runtime_error);
    // A font, pen or brush that only the other codec knows.
    TPageCodec other;
    EXPECT_THROW(other.decode(bytes), std::runtime_error);
    // An operation count far beyond the bytes, a varint that never ends.
    EXPECT_THROW(codec.decode(QByteArray("\x00\xff\xff\xff\xff\x0f", 6)), std::runtime_error);
    EXPECT_THROW(codec.decode(QByteArray(12, '\xff')), std::runtime_error);
}

TEST(LikeRecords, RecordsComeBackBeforeAndAfterTheDictionaryIsMade)
{
    TLikeRecords records;
    std::vector<QByteArray> originals, packed;
    for (int k = 0; k < 60; ++k) {
        QByteArray record = QByteArray("Vyúčtovanie nákladov za rok 2010, vlastník ") + QByteArray::number(k * 7919);
        record += QByteArray(k % 5 * 300, char('a' + k % 26));
        originals.push_back(record);
        packed.push_back(records.pack(record));
    }
    originals.push_back(QByteArray());
    packed.push_back(records.pack(QByteArray()));
    for (std::size_t k = 0; k < originals.size(); ++k)
        EXPECT_EQ(records.unpack(packed[k]), originals[k]) << k;
    // What the records repeat is kept once: the later ones are small.
    EXPECT_LT(packed[49].size(), originals[49].size() / 4);
}

TEST(LikeRecords, BytesThatAreNoRecordOfItsOwnAreRefused)
{
    TLikeRecords records;
    QByteArray last;
    for (int k = 0; k < 40; ++k)
        last = records.pack(QByteArray(2000, char('a' + k % 3)) + QByteArray::number(k));
    ASSERT_EQ(last[0], char(1));
    for (int length : {0, 1, 4, 5, 6, int(last.size()) - 1})
        EXPECT_THROW(records.unpack(last.left(length)), std::runtime_error) << length;
    EXPECT_THROW(records.unpack(last + QByteArray(1, 'x')), std::runtime_error);
    QByteArray otherSize = last;
    otherSize[1] = char(otherSize[1] + 1);
    EXPECT_THROW(records.unpack(otherSize), std::runtime_error);
    QByteArray huge = last;
    huge[4] = char(0x7f);
    EXPECT_THROW(records.unpack(huge), std::runtime_error);
    EXPECT_THROW(records.unpack(QByteArray(1, char(2)) + last.mid(1)), std::runtime_error);
    // Packed against a dictionary another one has not made.
    TLikeRecords fresh;
    EXPECT_THROW(fresh.unpack(last), std::runtime_error);
}

TEST(PageStore, KeepsUpToItsLimitAndLetsGoOfTheFarthestFromThePageShown)
{
    TRecordingCanvas c(600, 600);
    std::vector<TRecordedPage> pages;
    for (int k = 0; k < 100; ++k) {
        c.textOut(300, 300, QStringLiteral("Strana %1 – vyúčtovanie vlastníka").arg(k + 1));
        pages.push_back(c.takePages().front());
    }
    TPageStore unlimited(std::size_t(1) << 20);
    for (int k = 0; k < 100; ++k)
        unlimited.keep(k, pages[std::size_t(k)], 0);
    std::size_t onePage = unlimited.bytes() / 100;
    for (int k = 0; k < 100; ++k) {
        const auto page = unlimited.page(k);
        ASSERT_TRUE(page);
        EXPECT_EQ(recordedpages::difference(*page, pages[std::size_t(k)]), QString());
    }

    TPageStore store(onePage * 20);
    for (int k = 0; k < 100; ++k) {
        store.keep(k, pages[std::size_t(k)], 70);
        EXPECT_LE(store.bytes(), store.limit());
    }
    EXPECT_TRUE(store.has(70));
    EXPECT_TRUE(store.has(65));
    EXPECT_TRUE(store.has(75));
    EXPECT_FALSE(store.has(0));
    EXPECT_FALSE(store.has(30));
    EXPECT_EQ(store.page(30), nullptr);
    EXPECT_FALSE(store.has(-1));
    EXPECT_FALSE(store.has(100));
    // A page kept already stays as it was.
    store.keep(70, pages[0], 70);
    EXPECT_EQ(recordedpages::difference(*store.page(70), pages[70]), QString());
}
