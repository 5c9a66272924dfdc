// The widget-free logic behind the owner windows: the ID text, the birth-number
// decoder, persons by month, adding an owner to the lists and what the
// new-file wizard stores in the association record.
#include "ownerwindowtest.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/vodaitems.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/records.h"
#include "ypx/owners/birthnumber.h"
#include "ypx/owners/newfilesetup.h"
#include "ypx/owners/newowner.h"
#include "ypx/owners/ownerid.h"
#include "ypx/owners/ownerpersons.h"

#include <gtest/gtest.h>

using fixtures::day;

namespace {

// Flat, floor and entrance share six characters, normally two each: 12, 3, 2 gives 12 03 02. A
// flat or entrance of three digits takes its extra digit from the floor: 105, 3, 2 gives 105 3 02,
// and 120, 12, 3 keeps only the floor's last digit, 120 2 03. With both at three digits the floor
// drops out, as in 120 130. A negative number counts as zero, so floor -1 of flat 12, entrance 4,
// gives 12 00 04.
TEST(OwnerId, BlockFromFlatFloorAndEntrance)
{
    struct Case {
        int flat, floor, entrance;
        const char* block;
    };
    const Case cases[] = {
        {12, 3, 2, "120302"},   {105, 3, 2, "105302"},  {7, 0, 0, "070000"},  {120, 12, 130, "120130"},
        {120, 12, 3, "120203"}, {12, -1, 4, "120004"},  {5, 2, 1, "050201"},  {120, 2, 7, "120207"},
        {12, 4, 130, "124130"}, {-3, 2, -1, "000200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownerid::block(c.flat, c.floor, c.entrance), QString::fromLatin1(c.block))
            << c.flat << '/' << c.floor << '/' << c.entrance;
    // The whole ID is eleven characters: two of the first argument, the six of the block and three
    // of the serial, each padded with zeros. The block may be passed as text or as a number; 3,
    // "050201" and 1 join to 03 050201 001.
    EXPECT_EQ(ownerid::text(3, ownerid::block(5, 2, 1), 1), QStringLiteral("03050201001"));
    EXPECT_EQ(ownerid::text(1, 120302, 7), QStringLiteral("01120302007"));
    EXPECT_EQ(ownerid::masked(QStringLiteral("01120302001")), QStringLiteral("01-120302-001"));
    // One stray letter makes the whole text zero instead of yielding the leading 12, while a
    // leading blank is tolerated.
    EXPECT_EQ(ownerid::fieldValue(QStringLiteral("12a")), 0);
    EXPECT_EQ(ownerid::fieldValue(QString()), 0);
    EXPECT_EQ(ownerid::fieldValue(QStringLiteral(" 7")), 7);
}

// The date comes from the first six characters, year, month and day. Fifty is taken off a month
// above 50, so 53 is March and 62 is December, but 63 would be month 13 and is refused. The second
// argument sets the century: against 2016 the year 16 is 2016 and 17 is 1917. The day must exist
// in that year, hence 29 February passes for 2000 and not for 1985.
TEST(BirthNumber, DecodesWithTheCenturyPivotAndRefusesImpossibleDates)
{
    struct Case {
        const char* text;
        int year, month, dayOfMonth; // 0: refused
    };
    const Case cases[] = {
        {"855312", 1985, 3, 12}, {"851312", 0, 0, 0},      {"850232", 0, 0, 0},      {"855115", 1985, 1, 15},
        {"856215", 1985, 12, 15}, {"856315", 0, 0, 0},     {"850431", 0, 0, 0},      {"850229", 0, 0, 0},
        {"000229", 2000, 2, 29}, {"050101", 2005, 1, 1},   {"160101", 2016, 1, 1},   {"170101", 1917, 1, 1},
        {"850100", 0, 0, 0},     {"8501", 0, 0, 0},        {"85 1 5", 1985, 1, 5},
    };
    for (const Case& c : cases) {
        const std::optional<double> date = decodeRodneCislo(QString::fromLatin1(c.text), 2016);
        if (c.year == 0) {
            EXPECT_FALSE(date) << c.text;
        } else {
            // The assertion has to stop the test here, because the next line dereferences the
            // optional.
            ASSERT_TRUE(date) << c.text;
            EXPECT_EQ(*date, day(c.year, c.month, c.dayOfMonth)) << c.text;
        }
    }
}

// The month of moving in counts whole whatever the day: 20 July 2016 fills index 6 to 11 with 3
// and leaves 0 to 5 at zero. A date before the data year fills all twelve months, one after it
// none.
TEST(PersonsByMonth, NewOwnerFromTheMonthOfMovingInWithinTheDataYear)
{
    const OsobyMesacne july = osobyOdPrihlasenia(3, day(2016, 7, 20), 2016);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(july[std::size_t(m)], m < 6 ? 0 : 3) << m;
    const OsobyMesacne earlier = osobyOdPrihlasenia(2, day(2015, 9, 1), 2016);
    const OsobyMesacne later = osobyOdPrihlasenia(2, day(2017, 2, 1), 2016);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(earlier[std::size_t(m)], 2);
        EXPECT_EQ(later[std::size_t(m)], 0);
    }
}

// Only months from the chosen index through the month of moving out are overwritten; the others
// keep their old figure, which is why the array is refilled with 1 between cases. Months count
// from zero, so 2 is March, and -1.0 stands for an owner who has not moved out.
TEST(PersonsByMonth, EditorFromTheChosenMonthThroughMovingOut)
{
    OsobyMesacne osoby{};
    osoby.fill(1);
    nastavOsobyOd(osoby, 2, 3, -1.0, 2016);
    EXPECT_EQ(osoby[1], 1);
    EXPECT_EQ(osoby[2], 3);
    EXPECT_EQ(osoby[11], 3);

    osoby.fill(1);
    // Moving out on 15 October still gives October, index 9, the new figure. November keeps its 1
    // and is not cleared to zero.
    nastavOsobyOd(osoby, 2, 3, day(2016, 10, 15), 2016);
    EXPECT_EQ(osoby[9], 3);
    EXPECT_EQ(osoby[10], 1);

    osoby.fill(1);
    nastavOsobyOd(osoby, 2, 3, day(2015, 10, 15), 2016);
    EXPECT_EQ(osoby[2], 1) << "moved out before the year";
    // With -1 for the month nothing is written. The array is still all ones here because the call
    // before it changed nothing either.
    nastavOsobyOd(osoby, -1, 5, -1.0, 2016);
    EXPECT_EQ(osoby[0], 1);
}

// The month of the change stays with the outgoing owner and the new one starts with the next: 31
// May gives firstNew 5, June. A change on the last day of 2015 hands over the whole of 2016, one
// in 2017 hands over nothing, so firstNew is 12 and no month passes.
TEST(PersonsByMonth, ChangeOfOwnerSplitsAfterTheChangeMonth)
{
    struct Case {
        double change;
        int firstNew; // index of the first month passing to the new owner
    };
    const Case cases[] = {
        {day(2016, 5, 31), 5}, {day(2016, 12, 31), 12}, {day(2015, 12, 31), 0}, {day(2017, 1, 31), 12},
    };
    for (const Case& c : cases) {
        OsobyMesacne outgoing{};
        outgoing.fill(2);
        OsobyMesacne incoming{};
        // The 9 is a figure no case expects, so it shows that the incoming months before the
        // change are set to zero and not merely left alone.
        incoming.fill(9);
        presunOsoby(outgoing, incoming, 4, c.change, 2016);
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(outgoing[std::size_t(m)], m < c.firstNew ? 2 : 0) << tdate::format(c.change).toStdString();
            EXPECT_EQ(incoming[std::size_t(m)], m < c.firstNew ? 0 : 4) << tdate::format(c.change).toStdString();
        }
    }
}

// Input for one complete owner, which each test alters before calling PridajDoZoznamu. Some texts
// are deliberately awkward: a lower-case "áno" for the lift, a decimal comma in an area and an "x"
// for a share. Rooms and the other person of the household wait in work, apart from the typed
// texts, and move from there into the new owner.
class AddOwner : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.ypx.rok = 2016;
        model.ypx.kod = 1;
        in.idText = QStringLiteral("01120302001");
        in.titul = QStringLiteral("Ing.");
        in.meno = QStringLiteral("Ján");
        in.priezvisko = QStringLiteral("Šťastný");
        in.vs = QStringLiteral("1203");
        in.inkaso = QStringLiteral("77");
        in.datumNar = day(1970, 4, 3);
        // The added 0.4 is a time of day; the stored date must come out without it.
        in.prihlasenyOd = day(2016, 7, 1) + 0.4;
        in.vlastnictvo = QStringLiteral("Áno");
        in.vytah = QStringLiteral("áno");
        in.cisloBytu = QStringLiteral("12");
        in.podlazie = QStringLiteral("3");
        in.vchod = QStringLiteral("2");
        in.pocetOsob = QStringLiteral("3");
        in.plochaCP = QStringLiteral("65,5");
        in.plochaUP = QStringLiteral("60");
        in.podielVP = QStringLiteral("x");
        in.email = QStringLiteral("jan@example.sk");
        in.bankaMeno = QStringLiteral("1100 - Tatra banka a.s.");
        in.bankaIndex = 4;
        in.cisloUctu = QStringLiteral("123456");
        in.kodBanky = QStringLiteral("1100");
        work.AddNevykur(QStringLiteral("Pivnica"), 4.5f, 0, 0);
        work.AddVykur(QStringLiteral("Izba"), 18.0f, 5.0f, 4711);
        work.AddSpoluB(QStringLiteral("Eva"), QStringLiteral("Šťastná"), day(1972, 1, 2), QStringLiteral("manželka"));
    }

    YpxModel model;
    NewOwnerInput in;
    TNajomnik work;
};

// The check for required fields comes before any change, so a refusal leaves the four lists empty
// and work still holding its person, ready for another attempt. The missing fields are reported by
// widget name.
TEST_F(AddOwner, MissingRequiredFieldsAddNothing)
{
    in.meno.clear();
    in.podlazie.clear();
    const AddedOwner added = PridajDoZoznamu(model, in, work);
    EXPECT_EQ(added.index, -1);
    EXPECT_EQ(added.missing, (QStringList{QStringLiteral("EditMeno"), QStringLiteral("EditPoschodie")}));
    EXPECT_EQ(model.NajomniciList.Count(), 0);
    EXPECT_EQ(model.PlatbyList.Count(), 0);
    EXPECT_EQ(model.VodaList.Count(), 0);
    EXPECT_EQ(work.spoluB.size(), 1u);
}

// The block and serial of the ID text become the numbers id 120302 and idPor 1. The lists gathered
// in work are handed over, not copied, so work ends empty and cannot give the same rooms to a
// second owner.
TEST_F(AddOwner, BuildsTheOwnerAndHisThreeRecords)
{
    // A meter is kept only if it has a serial number: the cold one has a reading of 1 but no
    // serial and leaves no entry.
    in.studena = {day(2016, 1, 10), QString(), QStringLiteral("1")};
    in.tepla = {day(2016, 1, 11), QStringLiteral("T-77"), QStringLiteral("12,5")};
    const AddedOwner added = PridajDoZoznamu(model, in, work);
    ASSERT_EQ(added.index, 0);
    const Najomnik& o = *model.NajomniciList.Items(0);
    EXPECT_EQ(o.id, 120302u);
    EXPECT_EQ(o.idPor, 1u);
    EXPECT_EQ(o.pozicia, 0);
    EXPECT_EQ(o.priezvisko, QStringLiteral("Šťastný"));
    EXPECT_EQ(o.prihlasenyOd, day(2016, 7, 1));
    EXPECT_EQ(o.odhlasenyK, -1.0);
    EXPECT_EQ(o.datumNar, day(1970, 4, 3));
    EXPECT_EQ(o.vlastnictvo, 1);
    EXPECT_EQ(o.vytah, 0) << "only \"Áno\" exactly means yes";
    EXPECT_FLOAT_EQ(o.plochaCP, 65.5f);
    EXPECT_FLOAT_EQ(o.podielVP, 0.0f);
    EXPECT_EQ(o.reserved1, -1);
    EXPECT_EQ(o.banka.bankaIndex, 4);
    EXPECT_EQ(o.adresaId, -1);
    // Moved in on 1 July, so June (index 5) has nobody and July (index 6) has the three persons.
    EXPECT_EQ(o.osoby[5], 0);
    EXPECT_EQ(o.osoby[6], 3);
    ASSERT_EQ(o.pocetVykur, 1);
    EXPECT_EQ(o.vykur[0].vyrobneCislo, 4711);
    ASSERT_EQ(o.pocetSpoluB, 1);
    EXPECT_EQ(o.spoluB[0].vztah, QStringLiteral("manželka"));
    EXPECT_TRUE(work.spoluB.empty());
    EXPECT_TRUE(work.vykur.empty());
    EXPECT_TRUE(work.nevykur.empty());

    // The owner's payments, heating and water records sit at the same index in their own lists and
    // carry the same identity.
    EXPECT_EQ(model.PlatbyList.Items(0)->id, 120302u);
    EXPECT_EQ(model.KurenieList.Items(0)->id, 120302u);
    EXPECT_EQ(model.KurenieList.Items(0)->idPor, 1u);
    const VodaItems& water = *model.VodaList.Items(0);
    EXPECT_EQ(water.idPor, 1u);
    ASSERT_EQ(water.stavyPocet, 1) << "only the hot-water meter has a serial";
    EXPECT_EQ(water.stavy[0].medium, 2);
    EXPECT_EQ(water.stavy[0].cislo, QStringLiteral("T-77"));
    EXPECT_DOUBLE_EQ(water.stavy[0].stav, 12.5);
    EXPECT_EQ(water.stavy[0].druh, 1);
    EXPECT_EQ(water.stavy[0].datum, day(2016, 1, 11));
}

// A text that is no number does not stop the owner from being added; it is stored as zero. The
// zeroed list names the flat and the persons, but neither the "x" typed for the share nor the cold
// meter's "abc", although both also become zero. That meter is still kept, since it has a serial.
TEST_F(AddOwner, TextsThatAreNoNumbersCountAsZero)
{
    in.cisloBytu = QStringLiteral("12a");
    in.pocetOsob = QStringLiteral("dva");
    in.studena = {day(2016, 1, 10), QStringLiteral("S-1"), QStringLiteral("abc")};
    in.tepla = {day(2016, 1, 10), QStringLiteral("T-1"), QStringLiteral("2")};
    const AddedOwner added = PridajDoZoznamu(model, in, work);
    ASSERT_EQ(added.index, 0);
    EXPECT_EQ(added.zeroed, (QStringList{QStringLiteral("EditBytu"), QStringLiteral("EditPocetOsob")}));
    EXPECT_EQ(model.NajomniciList.Items(0)->cisloBytu, 0);
    EXPECT_EQ(model.NajomniciList.Items(0)->osoby[11], 0);
    const VodaItems& water = *model.VodaList.Items(0);
    ASSERT_EQ(water.stavyPocet, 2);
    EXPECT_EQ(water.stavy[0].medium, 1) << "cold water first";
    EXPECT_DOUBLE_EQ(water.stavy[0].stav, 0.0);
    EXPECT_EQ(water.stavy[1].medium, 2);
}

// The ID text still ends in 001 on the second call. As that serial is taken for block 120302, the
// owner gets 002, and the text returned and the records checked here all follow it.
TEST_F(AddOwner, SecondOwnerOfTheSameFlatGetsTheNextSerial)
{
    ASSERT_EQ(PridajDoZoznamu(model, in, work).index, 0);
    in.meno = QStringLiteral("Peter");
    const AddedOwner second = PridajDoZoznamu(model, in, work);
    ASSERT_EQ(second.index, 1);
    EXPECT_EQ(second.idText, QStringLiteral("01120302002"));
    EXPECT_EQ(model.NajomniciList.Items(1)->idPor, 2u);
    EXPECT_EQ(model.KurenieList.Items(1)->idPor, 2u);
    EXPECT_EQ(model.VodaList.Items(1)->idPor, 2u);
    EXPECT_EQ(model.NajomniciList.Items(1)->pozicia, 1);
}

// A missing list is created with two masks, but an existing one is left as it is: after one mask
// is deleted, the next call does not bring it back.
TEST(PaymentMasks, MadeOnlyWhenTheAssociationHasNone)
{
    TYpx ypx;
    ensurePaymentMasks(ypx);
    ASSERT_TRUE(ypx.masky);
    ASSERT_EQ(ypx.masky->pocet(), 2);
    EXPECT_EQ((*ypx.masky)[0], QStringLiteral("vvbb"));
    EXPECT_EQ((*ypx.masky)[1], QStringLiteral("bbvv"));
    ypx.masky->Delete(1);
    ensurePaymentMasks(ypx);
    EXPECT_EQ(ypx.masky->pocet(), 1);
}

// A postal code must be five digits. Three digits, or five characters with a blank among them,
// give 0. As the number loses its leading zero, 1234 is padded back to "01234" for showing.
TEST(NewFile, PostalCodesFallBackAndTheYearIsTheOneTaken)
{
    EXPECT_EQ(pscZTextu(QStringLiteral("01234")), 1234);
    EXPECT_EQ(pscZTextu(QStringLiteral("012")), 0);
    EXPECT_EQ(pscZTextu(QStringLiteral("01 34")), 0);
    EXPECT_EQ(pscZTextu(QString()), 0);
    EXPECT_EQ(pscText(1234), QStringLiteral("01234"));

    TYpx ypx;
    NewFileAddresses added;
    NewFileInput in;
    in.nazov = QStringLiteral("SVB Pod hájom");
    in.rok = 2017;
    applyNewFile(ypx, in, added);
    EXPECT_EQ(ypx.rok, 2017);
}

// With zhodneAdresy set, the second address serves for both and the street typed as the first,
// "Iná 1", is ignored. Two addresses are in the book beforehand, so the new entries must get the
// next ids, 2 and 3, and adresaId must point to the first of them.
TEST(NewFile, SameAddressesAndTheTwoBookEntries)
{
    TYpx ypx;
    ypx.AddAdresa(TAdresa{0, 0, QStringLiteral("A"), QStringLiteral("B"), 1, QString()});
    ypx.AddAdresa(TAdresa{1, 1, QStringLiteral("C"), QStringLiteral("D"), 2, QString()});
    NewFileInput in;
    in.nazov = QStringLiteral("SVB Pod hájom");
    in.zhodneAdresy = true;
    in.ulica = QStringLiteral("Iná 1");
    in.ulica2 = QStringLiteral("Hájová 5");
    in.mesto2 = QStringLiteral("Žilina");
    in.psc2 = QStringLiteral("01001");
    in.rok = 2016;
    // The same object has to go into both calls: it remembers which entries the first one added,
    // and a fresh one would lose track of them.
    NewFileAddresses added;
    applyNewFile(ypx, in, added);
    EXPECT_EQ(ypx.nazov, QStringLiteral("SVB Pod hájom"));
    EXPECT_EQ(ypx.nazovPlny, QStringLiteral("SVB Pod hájom"));
    EXPECT_EQ(ypx.zhodneAdresy, 1);
    EXPECT_EQ(ypx.ulica, QStringLiteral("Hájová 5"));
    EXPECT_EQ(ypx.psc, 1001);
    ASSERT_EQ(ypx.adresy.size(), 4u);
    EXPECT_EQ(ypx.adresy[2].id, 2);
    EXPECT_EQ(ypx.adresy[2].typ, -1);
    EXPECT_EQ(ypx.adresy[2].ulica, QStringLiteral("Hájová 5"));
    EXPECT_EQ(ypx.adresy[3].id, 3);
    EXPECT_EQ(ypx.adresy[3].typ, 2);
    EXPECT_EQ(ypx.adresaId, 2);

    // Finished again after going back: the two entries are corrected, not added.
    in.zhodneAdresy = false;
    in.ulica = QStringLiteral("Úradná 2");
    in.mesto = QStringLiteral("Žilina");
    in.psc = QStringLiteral("010");
    // Now the first address is read from its own fields, so entry 2 changes while entry 3 keeps
    // "Hájová 5". The code "010" is too short and is stored as 0.
    applyNewFile(ypx, in, added);
    ASSERT_EQ(ypx.adresy.size(), 4u);
    EXPECT_EQ(ypx.adresy[2].ulica, QStringLiteral("Úradná 2"));
    EXPECT_EQ(ypx.adresy[2].psc, 0);
    EXPECT_EQ(ypx.adresy[3].ulica, QStringLiteral("Hájová 5"));
    EXPECT_EQ(ypx.adresaId, 2);
    EXPECT_EQ(ypx.pocetAdries, 4);
}

} // namespace
