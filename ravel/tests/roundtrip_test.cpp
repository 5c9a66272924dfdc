// A written file read back by the program's reader: every value comes back,
// no repair is logged, and writing the read model gives the same bytes.
#include "samplemodel.h"

#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/cp1250.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "ravel/datafilewriter.h"
#include "testsupport/fixtures/modelcompare.h"
#include "testsupport/fixtures/syntheticassociation.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using fixtures::expectSameAccount;
using fixtures::expectSameAssociation;
using fixtures::expectSameHeat;
using fixtures::expectSameOwner;

// The login must already be in the bundle. EXPECT is used because ASSERT cannot return from a
// function with a result; after a failed write the caller still gets whatever reached the buffer.
QByteArray write(const TDataFile& bundle, const TYpx& ypx)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ravel::writeDataFile(buffer, bundle, ypx));
    return out;
}

// SetUp does the whole trip once per test: fill, bundle, write, read. The tests then compare
// original with result.model, or write again and compare with bytes, so they must leave these
// members as SetUp made them.
class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        fillSampleAssociation(original);
        bundle = original.bundle();
        bundle.login = QStringLiteral("svb12");
        // The accented letter makes the password cover more than plain ASCII.
        bundle.heslo = QStringLiteral("tajné heslo");
        bytes = write(bundle, original.ypx);
        // This model ends with SetUp while the tests go on using result, so the values to compare
        // are taken from result.model and not from here.
        YpxModel current;
        DataFileReader reader(datafile::kOpen, -1.0, current, log, checker);
        result = reader.read(bytes);
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference result.model without checking it. TearDown still runs and frees the clock.
        ASSERT_EQ(result.status, DataFileReadResult::Status::Ok) << result.damage.toStdString();
        ASSERT_TRUE(result.model);
    }
    void TearDown() override { ypxclock::reset(); }

    YpxModel original;
    TDataFile bundle;
    QByteArray bytes;
    RepairLog log;
    ValueChecker checker;
    DataFileReadResult result;
};

} // namespace

TEST_F(RoundTrip, NothingIsRepairedAndTheLoginComesBack)
{
    EXPECT_FALSE(log.shouldShow()) << log.entries().join(u'\n').toStdString();
    EXPECT_TRUE(result.hasLogin);
    EXPECT_EQ(result.dbMeno, QStringLiteral("svb12"));
    EXPECT_EQ(result.dbHeslo, QStringLiteral("tajné heslo"));
}

TEST_F(RoundTrip, AssociationTextsAndFooterComeBack)
{
    const YpxModel& read = *result.model;
    // A fatal assertion inside a helper returns from the helper alone; the wrapper makes it stop
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(expectSameAssociation(original.ypx, read.ypx));
    EXPECT_EQ(read.plText.texty, original.plText.texty);
    EXPECT_EQ(read.plText2.texty, original.plText2.texty);
    ASSERT_TRUE(read.pata);
    EXPECT_EQ(read.pata->ciaraP, original.pata->ciaraP);
    EXPECT_EQ(read.pata->ciaraV, original.pata->ciaraV);
    EXPECT_EQ(read.pata->leftPLines, original.pata->leftPLines);
    EXPECT_EQ(read.pata->leftVLines, original.pata->leftVLines);
    EXPECT_EQ(read.pata->stredPLines, original.pata->stredPLines);
    EXPECT_EQ(read.pata->stredVLines, original.pata->stredVLines);
    EXPECT_EQ(read.pata->rightPLines, original.pata->rightPLines);
    EXPECT_EQ(read.pata->rightVLines, original.pata->rightVLines);
}

TEST_F(RoundTrip, OwnerBlocksComeBack)
{
    const YpxModel& read = *result.model;
    // The three counts come first because the loop uses one index for all three lists. Their order
    // must therefore follow the owners: in the sample, index 1 is id 3 in each of them.
    ASSERT_EQ(read.NajomniciList.Count(), original.NajomniciList.Count());
    ASSERT_EQ(read.PlatbyList.Count(), original.PlatbyList.Count());
    ASSERT_EQ(read.KurenieList.Count(), original.KurenieList.Count());
    for (int i = 0; i < original.NajomniciList.Count(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(expectSameOwner(*original.NajomniciList.Items(i), *read.NajomniciList.Items(i)));
        // Compares the account's id with the owner's, not with the original account's, so an
        // account that slipped to another owner is noticed.
        EXPECT_EQ(read.PlatbyList.Items(i)->id, original.NajomniciList.Items(i)->id);
        ASSERT_NO_FATAL_FAILURE(expectSameAccount(*original.PlatbyList.Items(i), *read.PlatbyList.Items(i)));
        ASSERT_NO_FATAL_FAILURE(expectSameHeat(*original.KurenieList.Items(i), *read.KurenieList.Items(i)));
    }
}

// The expected numbers are written out here instead of being taken from original, so a change in
// samplemodel.cpp must be repeated here. Each size is asserted before its elements are indexed,
// since a short vector would otherwise be read past its end.
TEST_F(RoundTrip, PrescriptionsConstantsBillingsAndHouseComeBack)
{
    const YpxModel& read = *result.model;
    ASSERT_EQ(read.PredpisyList.Count(), 1);
    const Predpis& p = *read.PredpisyList.Items(0);
    EXPECT_EQ(p.cislo, 4);
    ASSERT_EQ(p.skupiny.size(), 2u);
    ASSERT_EQ(p.skupiny[0].polozky.size(), 2u);
    EXPECT_EQ(p.skupiny[0].polozky[0].idKonst, 11);
    EXPECT_EQ(p.skupiny[0].polozky[0].text, QStringLiteral("ÚK"));
    EXPECT_EQ(p.skupiny[0].polozky[1].fs, 2);
    EXPECT_EQ(p.poznamky, original.PredpisyList.Items(0)->poznamky);

    ASSERT_EQ(read.konstanty->skupiny.size(), 2u);
    ASSERT_EQ(read.konstanty->skupiny[0].konstanty.size(), 2u);
    EXPECT_EQ(read.konstanty->skupiny[0].konstanty[1].nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(read.konstanty->skupiny[0].konstanty[1].hodnota, 3.5);
    // The sample's second group of constants is left without entries, so a group of length zero
    // also has to survive.
    EXPECT_TRUE(read.konstanty->skupiny[1].konstanty.empty());

    ASSERT_EQ(read.VyuctovaniaList.Count(), 1);
    const Predpis& v = *read.VyuctovaniaList.Items(0);
    EXPECT_EQ(v.zostatok, 51.25);
    EXPECT_EQ(v.sumaB, 8.5);
    // The last month of the billing: the sample stores 95.0 + i, which for i = 11 gives 106.0.
    EXPECT_EQ(v.mesiace[11].b, 106.0);
    EXPECT_EQ(v.priznak, 1);
    ASSERT_EQ(v.meracVyuct.size(), 2u);
    EXPECT_EQ(v.meracVyuct[1].druh, 10);
    EXPECT_EQ(v.skupiny[0].polozky[0].naklady, 540.25);

    ASSERT_EQ(read.SpDomuList.Count(), 1);
    EXPECT_EQ(read.SpDomuList.Items(0)->skupiny[0].polozky[0].zaloha, 600.0);
}

TEST_F(RoundTrip, MetersPricesAndPenaltySettingsComeBack)
{
    const YpxModel& read = *result.model;
    ASSERT_EQ(read.VodaList.Count(), 2);
    const VodaItems& flat = *read.VodaList.Items(0);
    // Three readings in the order they were added, so index 2 is the reading of TV-9 with the
    // state 17.25.
    ASSERT_EQ(flat.stavy.size(), 3u);
    EXPECT_EQ(flat.stavy[2].cislo, QStringLiteral("TV-9"));
    EXPECT_EQ(flat.stavy[2].odberMiesto, 2);
    EXPECT_EQ(flat.stavy[2].stav, 17.25);
    ASSERT_EQ(flat.vyuct.size(), 1u);
    EXPECT_TRUE(read.VodaList.Items(1)->dom);
    EXPECT_EQ(read.VodaList.Items(1)->fs, 2);

    ASSERT_EQ(read.CenyList.Count(), 2);
    // The comparison is exact although 0.0712 has no exact binary form, so a price that passed
    // through a float on its way would fail here.
    EXPECT_EQ(read.CenyList.Items(1)->cena, 0.0712);
    EXPECT_EQ(read.CenyList.Items(1)->typ, 3);

    ASSERT_TRUE(read.omesk);
    const TPoplatkyOmesk& o = *read.omesk;
    EXPECT_EQ(o.TypVypoctu, 1);
    EXPECT_EQ(o.PocitajOd, 1);
    EXPECT_FALSE(o.AutoAktual);
    ASSERT_EQ(o.DefCount(), 2);
    // The sample's first setting is {0, 15, 0.05, 0, 10}; the day is its second value and the
    // payment type its last.
    EXPECT_EQ(o.DefNastavenie(0).Den, 15);
    EXPECT_EQ(o.DefNastavenie(0).TypPlatby, 10);
    EXPECT_EQ(o.DefNastavenie(1).Hodnota, 0.5);
    ASSERT_EQ(o.NajCount(), 1);
    EXPECT_EQ(o.NajNastav(0).ZlavaPercento, 50.0);
    EXPECT_EQ(o.NajNastav(0).PlatiPre, 2);
}

// Covers fields that no other test names: if one is lost or altered in reading and is written from
// the model, the bytes differ. The login has to be put back by hand because it is returned beside
// the model.
TEST_F(RoundTrip, TheReadModelWritesTheSameBytes)
{
    TDataFile again = result.model->bundle();
    again.login = result.dbMeno;
    again.heslo = result.dbHeslo;
    const QByteArray rewritten = write(again, result.model->ypx);
    EXPECT_EQ(rewritten.size(), bytes.size());
    EXPECT_TRUE(rewritten == bytes);
}

// A plain TEST without the fixture, so it pins and frees the clock itself.
TEST(RoundTripLarge, ASyntheticAssociationRewritesTheSameBytes)
{
    ypxclock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    const auto model = syntheticAssociation(300);
    const QByteArray bytes = write(model->bundle(), model->ypx);
    YpxModel current;
    RepairLog log;
    ValueChecker checker;
    DataFileReadResult result = DataFileReader(datafile::kOpen, -1.0, current, log, checker).read(bytes);
    // Done before the first ASSERT, which could otherwise leave the test with the clock still
    // pinned for those that follow.
    ypxclock::reset();
    ASSERT_EQ(result.status, DataFileReadResult::Status::Ok) << result.damage.toStdString();
    EXPECT_FALSE(log.shouldShow()) << log.entries().join(u'\n').toStdString();
    EXPECT_EQ(result.model->NajomniciList.Count(), 300);
    // The generator makes two prescriptions for each of the 300 owners on average, hence 600; the
    // number must follow if the generator changes.
    EXPECT_EQ(result.model->PredpisyList.Count(), 600);
    EXPECT_TRUE(write(result.model->bundle(), result.model->ypx) == bytes);
}

// Files of older builds carry whatever memory held past each short string of
// the bank data; the reader takes only the text, and the saved file has
// zeros there.
TEST_F(RoundTrip, NoiseInTheBankBlockIsReadOverAndSavedAsZeros)
{
    const Najomnik& owner = *original.NajomniciList.Items(0);
    // Lays a text out as a short string of 256 bytes: a length byte, the text in cp1250, then
    // zeros. For "0900" that is the byte 4, four characters and 251 zeros. The text must not
    // exceed 255 bytes, the most the length byte can hold.
    auto image = [](const QString& text) {
        const QByteArray bytes = cp1250::fromUnicode(text);
        return char(bytes.size()) + bytes + QByteArray(255 - bytes.size(), '\0');
    };
    // The 772-byte block: name image, bank index, account image, code image.
    QByteArray block = image(owner.banka.bankaMeno);
    block += QByteArray(4, '\0');
    // The index follows the first 256-byte image, so it sits at offset 256; the sample's 4 becomes
    // the bytes 04 00 00 00.
    qToLittleEndian<qint32>(owner.banka.bankaIndex, block.data() + 256);
    block += image(owner.banka.cisloUctu) + image(owner.banka.kodBanky);
    // The place is found by content, so the test needs no file offsets. The block has to occur
    // exactly once, or the noise might land in other data; the second owner's bank is left at its
    // defaults for that reason to hold.
    const qsizetype at = bytes.indexOf(block);
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.indexOf(block, at + 1), -1);

    QByteArray noisy = bytes;
    // Starts of the three images: the name at 0, the account at 256 + 4 = 260 and the code at 260
    // + 256 = 516. The index in bytes 256 to 259 is left alone.
    for (const qsizetype start : {qsizetype(0), qsizetype(260), qsizetype(516)}) {
        const int length = uint8_t(noisy[at + start]);
        // The length byte and the text stay as they are; for "0900" the noise covers bytes 5 to
        // 255 of its image. The pattern changes with i, so it cannot pass for a run of zeros.
        for (int i = 1 + length; i < 256; ++i)
            noisy[at + start + i] = char(0xA5 ^ i);
    }
    // Makes sure the noise really changed the file; without it the rest could pass on an unchanged
    // copy.
    ASSERT_NE(noisy, bytes);

    YpxModel current;
    RepairLog noisyLog;
    const DataFileReadResult read = DataFileReader(datafile::kOpen, -1.0, current, noisyLog, checker).read(noisy);
    ASSERT_EQ(read.status, DataFileReadResult::Status::Ok) << read.damage.toStdString();
    const BankSpojenie& banka = read.model->NajomniciList.Items(0)->banka;
    EXPECT_EQ(banka.bankaMeno, owner.banka.bankaMeno);
    EXPECT_EQ(banka.bankaIndex, owner.banka.bankaIndex);
    EXPECT_EQ(banka.cisloUctu, owner.banka.cisloUctu);
    EXPECT_EQ(banka.kodBanky, owner.banka.kodBanky);

    TDataFile again = read.model->bundle();
    again.login = read.dbMeno;
    again.heslo = read.dbHeslo;
    // Compared with the bytes from SetUp, not with noisy: equality means the noise was not carried
    // through the model.
    EXPECT_TRUE(write(again, read.model->ypx) == bytes);
}
