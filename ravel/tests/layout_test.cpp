// The bytes the writer produces, field by field, against the data-file layout.
#include "bytecursor.h"
#include "samplemodel.h"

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
#include "common/model/copymem.h"
#include "common/time/tdatetime.h"
#include "ravel/datafilewriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

double d(int y, int m, int day) { return tdate::encode(y, m, day); }

// Writes into memory straight through writeDataFile, without the password removal that
// saveDataFile does first. A refused write is recorded but does not stop the test, so the caller
// still gets the bytes written so far.
QByteArray writeModel(YpxModel& model, TDataFile bundle)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ravel::writeDataFile(buffer, bundle, model.ypx));
    return out;
}

// Adds a login and password to the bundle the model supplies; expectAssociation later finds the
// password character by character.
TDataFile sampleBundle(YpxModel& model)
{
    TDataFile bundle = model.bundle();
    bundle.login = QStringLiteral("svb12");
    bundle.heslo = QStringLiteral("tajné");
    return bundle;
}

// The seven counts are the records read later: two owners, one prescription, two constant groups,
// one billing, one house consumption, two water items and two price periods. Those sections do not
// repeat the count, so a change to the sample's records has to be matched here too.
void expectHeader(ByteCursor& c)
{
    EXPECT_EQ(c.text(), QStringLiteral("SVB Dlhá 12"));
    const int32_t counts[] = {2, 1, 2, 1, 1, 2, 2};
    for (int32_t n : counts)
        EXPECT_EQ(c.i32(), n);
    // Comparing raw bytes pins the little-endian IEEE 754 image of the version, without relying on
    // the cursor's own conversion.
    EXPECT_EQ(c.raw(8), QByteArray::fromHex("A4703D0AD7A30040")); // 2.08
}

// Each expectation consumes its field even when the value is wrong, so a wrong number leaves the
// later fields aligned. A missing or extra field shifts everything after it, and the first failure
// is then the one to look at.
void expectAssociation(ByteCursor& c)
{
    EXPECT_EQ(c.text(), QStringLiteral("Spoločenstvo vlastníkov bytov Dlhá 12"));
    EXPECT_EQ(c.i32(), 0);                              // adresaId
    EXPECT_EQ(c.text(), QStringLiteral("Dlhá 12"));
    EXPECT_EQ(c.i32(), 94901);
    EXPECT_EQ(c.text(), QStringLiteral("Nitra"));
    // The first address had the postcode before the town; this one has it after.
    EXPECT_EQ(c.text(), QStringLiteral("Krátka 1"));
    EXPECT_EQ(c.text(), QStringLiteral("Trnava"));
    EXPECT_EQ(c.i32(), 91701);
    EXPECT_EQ(c.text(), QStringLiteral("12345678"));
    EXPECT_EQ(c.text(), QStringLiteral("2020123456"));
    EXPECT_EQ(c.u8(), 1);                               // poplatky
    EXPECT_EQ(c.u8(), 0);                               // zhodneAdresy
    EXPECT_EQ(c.i32(), 17);
    EXPECT_EQ(c.f32(), 1234.5f);
    EXPECT_EQ(c.f32(), 1100.25f);
    EXPECT_EQ(c.i32(), 2024);
    EXPECT_EQ(c.text(), QStringLiteral("Predpis záloh a poplatkov"));
    for (int i = 1; i < 8; ++i)
        c.text();
    EXPECT_EQ(c.text(), QStringLiteral("Iné náklady"));
    EXPECT_EQ(c.text(), QStringLiteral("Penále"));
    EXPECT_EQ(c.u8(), 0);                               // tlacCisla
    EXPECT_EQ(c.u8(), 1);                               // tlacSkupinu
    EXPECT_EQ(c.i32(), 1);                              // textList
    EXPECT_EQ(c.text(), QStringLiteral("svb12"));
    EXPECT_EQ(c.i32(), 5);                              // password: one int32 per character
    // The codes spell "tajné"; é is the single value 0xE9, not the two bytes of UTF-8.
    for (int expected : {0x74, 0x61, 0x6A, 0x6E, 0xE9})
        EXPECT_EQ(c.i32(), expected);
    EXPECT_EQ(c.text(), QStringLiteral("SV"));
    EXPECT_EQ(c.text(), QStringLiteral("TÚV"));
    EXPECT_EQ(c.i32(), 1);                              // fsSposob
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.f64(), 30.126);
    EXPECT_EQ(c.i32(), 1);                              // hlavnaMena
    EXPECT_EQ(c.i32(), 0);                              // druhaMena
    EXPECT_EQ(c.u8(), 1);                               // dualne
    EXPECT_EQ(c.u8(), 1);                               // platbyCezDennik
    EXPECT_EQ(c.i32(), 1);                              // podielMJ
    // Two entries of six fields follow the count: two integers, street, town, postcode and a
    // further text, empty in the first entry.
    EXPECT_EQ(c.i32(), 2);                              // address book
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), -1);
    EXPECT_EQ(c.text(), QStringLiteral("Dlhá 12"));
    EXPECT_EQ(c.text(), QStringLiteral("Nitra"));
    EXPECT_EQ(c.i32(), 94901);
    EXPECT_EQ(c.text(), QString());
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.text(), QStringLiteral("Krátka 1"));
    EXPECT_EQ(c.text(), QStringLiteral("Trnava"));
    EXPECT_EQ(c.i32(), 91701);
    EXPECT_EQ(c.text(), QStringLiteral("kancelária"));
    // Payment texts, masks between slots 2 and 3 of the first set.
    EXPECT_EQ(c.text(), QStringLiteral("Platba podľa predpisu"));
    EXPECT_EQ(c.text(), QStringLiteral("Preplatok - použitý ako platba"));
    EXPECT_EQ(c.text(), QStringLiteral("Platba z úhrady nedoplatku"));
    EXPECT_EQ(c.i32(), 1);                              // priradenie
    // The mask list brings its own count: this 2 is a length, not a setting like the integers
    // before and after the list.
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.text(), QStringLiteral("vvbb"));
    EXPECT_EQ(c.text(), QStringLiteral("000000vvbb"));
    EXPECT_EQ(c.i32(), 1);                              // maska
    EXPECT_EQ(c.text(), QStringLiteral("Vyrovnanie vyúčtovania"));
    EXPECT_EQ(c.text(), QStringLiteral("Úhrada nedoplatku"));
    EXPECT_EQ(c.text(), QStringLiteral("Úrok"));
    EXPECT_EQ(c.text(), QString());
    EXPECT_EQ(c.text(), QStringLiteral("Vrátenie preplatku"));
    EXPECT_EQ(c.text(), QString());
    EXPECT_EQ(c.text(), QString());
    EXPECT_EQ(c.text(), QStringLiteral("13-ta platba"));
    // Second set: slots 0, 1, 3 to 9.
    EXPECT_EQ(c.text(), QStringLiteral("Platba podľa predpisu"));
    EXPECT_EQ(c.text(), QStringLiteral("Preplatok - použitý ako platba"));
    EXPECT_EQ(c.text(), QStringLiteral("Vyrovnanie vyúčtovania"));
    EXPECT_EQ(c.text(), QStringLiteral("Penále"));
    for (int i = 5; i <= 9; ++i)
        c.text();
    EXPECT_EQ(c.i32(), 2);                              // podrobnyRozpis
    // The number of parts comes first, then one value per part. The values 2, 0, 3, 1 all differ,
    // so a wrong order shows up.
    EXPECT_EQ(c.i32(), 4);                              // pocetCasti
    for (int expected : {2, 0, 3, 1})
        EXPECT_EQ(c.i32(), expected);
    EXPECT_EQ(c.u8(), 0);                               // zakon630
    EXPECT_EQ(c.i32(), 30);
    EXPECT_EQ(c.u8(), 0);                               // korekciaTUV
}

// Two integers open the footer, then come six line lists: left, centre and right, P before V in
// each. Every list starts with its own count, so an empty one is a single zero; the counts here
// are 1, 1, 1, 0, 0 and 2.
void expectFooter(ByteCursor& c)
{
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.i32(), 3);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Vypracoval: ##MENO"));  // left P
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Ľavá V"));              // left V
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Strana ##PG z ##CPG")); // centre P
    EXPECT_EQ(c.i32(), 0);                                      // centre V
    EXPECT_EQ(c.i32(), 0);                                      // right P
    EXPECT_EQ(c.i32(), 2);                                      // right V
    EXPECT_EQ(c.text(), QStringLiteral("Pravá V 1"));
    EXPECT_EQ(c.text(), QStringLiteral("Pravá V 2"));
}

// Unlike the other texts, bank texts are fixed 256-byte images: a length byte, the characters,
// then zeros. "0900" becomes the byte 4, four digits and 251 zeros. With the index the block takes
// 3 × 256 + 4 = 772 bytes. The arguments are cp1250 bytes and must be at most 255 long to fit.
void expectBankBlock(ByteCursor& c, const QByteArray& name, int32_t index, const QByteArray& account,
                     const QByteArray& code)
{
    auto image = [](const QByteArray& text) {
        QByteArray out(256, '\0');
        out[0] = char(text.size());
        out.replace(1, text.size(), text);
        return out;
    };
    EXPECT_EQ(c.raw(256), image(name));
    EXPECT_EQ(c.i32(), index);
    EXPECT_EQ(c.raw(256), image(account));
    EXPECT_EQ(c.raw(256), image(code));
}

// Both sample owners share the values fixed here; the parameters carry those that differ.
void expectOwnerHead(ByteCursor& c, uint32_t id, uint32_t idPor, const QString& priezvisko,
                     double odhlasenyK, int32_t cisloBytu)
{
    EXPECT_EQ(c.u32(), id);
    EXPECT_EQ(c.u32(), idPor);
    EXPECT_EQ(c.text(), QStringLiteral("Ing."));
    EXPECT_EQ(c.text(), QStringLiteral("Ľubomír"));
    EXPECT_EQ(c.text(), priezvisko);
    EXPECT_EQ(c.f64(), d(2015, 3, 1));
    EXPECT_EQ(c.f64(), odhlasenyK);
    EXPECT_EQ(c.f64(), d(1960, 7, 14));
    EXPECT_EQ(c.i32(), cisloBytu);
    EXPECT_EQ(c.u8(), 1);
    EXPECT_EQ(c.u8(), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(c.i32(), 2 + i % 3);
    EXPECT_EQ(c.i32(), 3);                              // podlazie
    EXPECT_EQ(c.i32(), 2);                              // vchod
    EXPECT_EQ(c.f32(), 68.25f);
    EXPECT_EQ(c.f32(), 61.5f);
    EXPECT_EQ(c.f32(), 1.375f);                         // podielVP
    EXPECT_EQ(c.i32(), -1);                             // reserved1
    EXPECT_EQ(c.i32(), 77);
    EXPECT_EQ(c.text(), QStringLiteral("02/1234567"));
    EXPECT_EQ(c.text(), QStringLiteral("02/7654321"));
    EXPECT_EQ(c.text(), QStringLiteral("0905 111 222"));
    EXPECT_EQ(c.text(), QStringLiteral("Hlavná 5, Nitra"));
    EXPECT_EQ(c.text(), QStringLiteral("ucet@example.sk"));
}

void expectPaymentRow(ByteCursor& c, int mesiac, double datum, double suma, const QString& popis)
{
    EXPECT_EQ(c.i32(), mesiac);
    EXPECT_EQ(c.f64(), datum);
    EXPECT_EQ(c.f64(), suma);
    EXPECT_EQ(c.text(), popis);
}

// Reads two owner blocks back to back, the first with filled lists, the second with empty ones. No
// marker separates them: the second starts where the counts in the first say it ends.
void expectOwners(ByteCursor& c)
{
    expectOwnerHead(c, 1, 2, QStringLiteral("Novák"), -1.0, 12);
    // The name is given in cp1250 bytes. Its last letter is written \x61 because a plain "a" after
    // \xf2 would be taken as another digit of the hex escape.
    expectBankBlock(c, "Slovensk\xe1 sporite\xbe\xf2\x61", 4, "0011223344", "0900");
    EXPECT_EQ(c.text(), QStringLiteral("SIPO 7"));
    EXPECT_EQ(c.text(), QStringLiteral("0000000212"));
    EXPECT_EQ(c.i32(), 1);                              // adresaId
    EXPECT_EQ(c.i32(), 0);                              // pozicia
    // All three counts come before the first room, and the unheated room before the heated ones,
    // so a reader must hold the counts until the lists are read.
    EXPECT_EQ(c.i32(), 1);                              // non-heated rooms
    EXPECT_EQ(c.i32(), 2);                              // heated rooms
    EXPECT_EQ(c.i32(), 1);                              // co-owners
    EXPECT_EQ(c.text(), QStringLiteral("Pivnica"));
    EXPECT_EQ(c.f32(), 4.5f);
    EXPECT_EQ(c.f32(), 0.0f);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.text(), QStringLiteral("Obývačka"));
    EXPECT_EQ(c.f32(), 20.25f);
    EXPECT_EQ(c.f32(), 5.0f);
    EXPECT_EQ(c.i32(), 1001);
    EXPECT_EQ(c.text(), QStringLiteral("Kuchyňa"));
    EXPECT_EQ(c.f32(), 9.75f);
    EXPECT_EQ(c.f32(), -2.5f);
    EXPECT_EQ(c.i32(), 1002);
    EXPECT_EQ(c.text(), QStringLiteral("Eva"));
    EXPECT_EQ(c.text(), QStringLiteral("Nováková"));
    EXPECT_EQ(c.f64(), d(1962, 1, 30));
    EXPECT_EQ(c.text(), QStringLiteral("manželka"));
    // Payment account.
    EXPECT_EQ(c.i32(), 3);
    // The row count was read before these twelve month pairs, but the rows themselves follow the
    // pairs. The amounts rise from 85.5 to 96.5, so swapped months are noticed.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(c.f64(), d(2024, 1, 1));
        EXPECT_EQ(c.f64(), 85.5 + i);
    }
    expectPaymentRow(c, 1, d(2024, 1, 15), 85.5, QStringLiteral("Platba podľa predpisu"));
    expectPaymentRow(c, 2, d(2024, 2, 14), 86.5, QStringLiteral("Platba podľa predpisu"));
    expectPaymentRow(c, 3, d(2024, 3, 20), 12.34, QStringLiteral("Vyrovnanie vyúčtovania"));
    EXPECT_EQ(c.i32(), 1);
    expectPaymentRow(c, 6, d(2024, 6, 1), 40.0, QStringLiteral("13-ta platba"));
    // Heat items: two groups without entries, one heating row with its order.
    EXPECT_EQ(c.i32(), 2);
    // Each group is a number, 5 and then 9, followed by its entry count of zero.
    EXPECT_EQ(c.i32(), 5);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 9);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 2);                              // odberMiesto
    EXPECT_EQ(c.f64(), d(2023, 1, 1));
    EXPECT_EQ(c.f64(), d(2023, 12, 31));
    EXPECT_EQ(c.text(), QStringLiteral("UK-17"));
    EXPECT_EQ(c.i32(), 3);
    EXPECT_EQ(c.f64(), 340.5);
    EXPECT_EQ(c.f64(), 210.75);
    EXPECT_EQ(c.i32(), 2);                              // fs
    EXPECT_EQ(c.i32(), 4);                              // poradie

    // The second owner: empty bank data, no rooms, no rows, no heat items.
    expectOwnerHead(c, 3, 1, QStringLiteral("Šťastný"), d(2024, 6, 30), 7);
    expectBankBlock(c, "", -1, "", "");
    c.text();
    c.text();
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 1);                              // pozicia
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.i32(), 0);                          // rooms, co-owners, rows
    // An account without payments still fills its place: 12 pairs of doubles, 192 zero bytes.
    // Leaving them out would put the later fields out of place for the reader.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(c.f64(), 0.0);                        // twelve months
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.i32(), 0);                          // 13th rows, groups, heating rows
}

// The key is signed: the sample passes -2 and -3 as well as 2. The text may be empty, which still
// takes its four length bytes.
void expectPrescriptionItem(ByteCursor& c, int idKonst, const QString& nazov, const QString& text, int kluc,
                            double suma, int typ, int mj, int fs)
{
    EXPECT_EQ(c.i32(), idKonst);
    EXPECT_EQ(c.u8(), 3);
    EXPECT_EQ(c.text(), nazov);
    EXPECT_EQ(c.text(), text);
    EXPECT_EQ(c.i32(), kluc);
    EXPECT_EQ(c.f64(), suma);
    EXPECT_EQ(c.i32(), typ);
    EXPECT_EQ(c.i32(), mj);
    EXPECT_EQ(c.i32(), fs);
}

// A prescription holds counted groups, each with counted items, and ends with a counted list of
// texts. The first item carries 11, the id of the constant "Teplo za m2" further down, and both
// have the value 1.25; the other two items have -1 in that place.
void expectPrescriptionsAndConstants(ByteCursor& c)
{
    EXPECT_EQ(c.u32(), 1u);
    EXPECT_EQ(c.u32(), 2u);
    EXPECT_EQ(c.i32(), 4);
    EXPECT_EQ(c.f64(), d(2024, 1, 1));
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.text(), QStringLiteral("Zálohy"));
    EXPECT_EQ(c.i32(), 2);
    expectPrescriptionItem(c, 11, QStringLiteral("Teplo"), QStringLiteral("ÚK"), -2, 1.25, 1, 2, 1);
    expectPrescriptionItem(c, -1, QStringLiteral("Voda"), QString(), 2, 15.0, 2, 5, 2);
    EXPECT_EQ(c.text(), QStringLiteral("Fond opráv"));
    EXPECT_EQ(c.i32(), 1);
    expectPrescriptionItem(c, -1, QStringLiteral("FO"), QStringLiteral("m2"), -3, 0.5, 4, 1, 1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Splatné do 15. dňa v mesiaci"));

    // Nothing announces the constant groups here: the 2 in the header is the only count of them.
    EXPECT_EQ(c.text(), QStringLiteral("Ceny"));
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.i32(), 11);
    EXPECT_EQ(c.text(), QStringLiteral("Teplo za m2"));
    EXPECT_EQ(c.f64(), 1.25);
    EXPECT_EQ(c.i32(), 12);
    EXPECT_EQ(c.text(), QStringLiteral("Výťah"));
    EXPECT_EQ(c.f64(), 3.5);
    EXPECT_EQ(c.text(), QStringLiteral("Prázdna"));
    EXPECT_EQ(c.i32(), 0);
}

// A cost item is stored in two forms. In a billing it has the one-byte flag but no text, in house
// consumption the text but no flag; the other fields keep the same order. With the empty text, the
// wrong form misplaces the following fields by three bytes, 4 against 1.
void expectCostItem(ByteCursor& c, bool withFlag, bool withText)
{
    EXPECT_EQ(c.i32(), -1);
    if (withFlag) {
        EXPECT_EQ(c.u8(), 3);
    }
    EXPECT_EQ(c.text(), QStringLiteral("Teplo"));
    if (withText) {
        EXPECT_EQ(c.text(), QString());
    }
    EXPECT_EQ(c.i32(), -2);
    EXPECT_EQ(c.f64(), 2.5);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.f64(), d(2023, 12, 31));
    EXPECT_EQ(c.f64(), 600.0);
    EXPECT_EQ(c.f64(), 540.25);
    EXPECT_EQ(c.i32(), 1);
}

// Serves billings and water items alike, as both store consumption rows in this layout. The meter
// number and the integers at either end are the same in the sample rows and so are fixed here.
void expectMeterRow(ByteCursor& c, double od, double doDate, int druh, double spotreba, double naklady)
{
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.f64(), od);
    EXPECT_EQ(c.f64(), doDate);
    EXPECT_EQ(c.text(), QStringLiteral("SV-1"));
    EXPECT_EQ(c.i32(), druh);
    EXPECT_EQ(c.f64(), spotreba);
    EXPECT_EQ(c.f64(), naklady);
    EXPECT_EQ(c.i32(), 1);
}

// A billing gives two ids, three dates, the number 12, nine amounts and twelve pairs of doubles
// before its first counted list. The house consumption after it has no ids: it goes from a date
// straight to the cost groups.
void expectBillingsAndHouse(ByteCursor& c)
{
    EXPECT_EQ(c.u32(), 1u);
    EXPECT_EQ(c.u32(), 2u);
    for (double v : {d(2024, 4, 30), d(2023, 1, 1), d(2023, 12, 31)})
        EXPECT_EQ(c.f64(), v);
    EXPECT_EQ(c.i32(), 12);
    for (double v : {1200.0, 1140.5, 1200.0, 3.25, -10.0, 5.0, 51.25, 7.5, 8.5})
        EXPECT_EQ(c.f64(), v);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(c.f64(), 100.0 + i);
        EXPECT_EQ(c.f64(), 95.0 + i);
    }
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Náklady"));
    EXPECT_EQ(c.i32(), 1);
    expectCostItem(c, /*withFlag=*/true, /*withText=*/false);
    EXPECT_EQ(c.u8(), 1);                               // record flag
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Preplatok bude vrátený"));
    EXPECT_EQ(c.i32(), 2);
    expectMeterRow(c, d(2023, 1, 1), d(2023, 12, 31), 1, 42.0, 120.5);
    // The second row's dates are negated encodings; the sign has to come through unchanged.
    expectMeterRow(c, -d(2023, 1, 1), -d(2023, 6, 30), 10, 3.0, 8.25);

    EXPECT_EQ(c.f64(), d(2024, 4, 30));
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.text(), QStringLiteral("Dom"));
    EXPECT_EQ(c.i32(), 1);
    expectCostItem(c, /*withFlag=*/false, /*withText=*/true);
}

// The first water item has three readings and one consumption row, each list behind its own count.
// The second has zero for both counts, so it ends there and the price periods begin at once.
void expectMetersAndPrices(ByteCursor& c)
{
    EXPECT_EQ(c.u32(), 1u);
    EXPECT_EQ(c.u32(), 2u);
    EXPECT_EQ(c.i32(), 1);                              // fs
    EXPECT_EQ(c.u8(), 0);                               // dom
    EXPECT_EQ(c.i32(), 3);
    struct Reading { double datum; int odber; const char* cislo; int medium; double stav; int druh; };
    const Reading readings[] = {
        {d(2024, 1, 1), 1, "SV-1", 1, 123.5, 1},
        {d(2024, 12, 31), 1, "SV-1", 1, 165.5, 2},
        {d(2024, 12, 31), 2, "TV-9", 2, 17.25, 2},
    };
    for (const Reading& r : readings) {
        EXPECT_EQ(c.f64(), r.datum);
        EXPECT_EQ(c.i32(), r.odber);
        EXPECT_EQ(c.text(), QString::fromLatin1(r.cislo));
        EXPECT_EQ(c.i32(), r.medium);
        EXPECT_EQ(c.f64(), r.stav);
        EXPECT_EQ(c.i32(), r.druh);
    }
    EXPECT_EQ(c.i32(), 1);
    expectMeterRow(c, d(2024, 1, 1), d(2024, 12, 31), 1, 42.0, 120.5);
    EXPECT_EQ(c.u32(), 900u);
    EXPECT_EQ(c.u32(), 1u);
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.u8(), 1);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 0);

    // A price period has a fixed size of 52 bytes. In the first, 4303.5 equals 1500 × 2.869; the
    // second keeps 4303.5 with a price of 0.0712, where the product would be 106.8, so the amount
    // is a stored value and not worked out while writing.
    for (auto [druh, typ, cena, fs] : {std::tuple{1, 1, 2.869, 1}, std::tuple{2, 3, 0.0712, 2}}) {
        EXPECT_EQ(c.f64(), d(2024, 1, 1));
        EXPECT_EQ(c.f64(), d(2024, 12, 31));
        EXPECT_EQ(c.i32(), druh);
        EXPECT_EQ(c.i32(), typ);
        EXPECT_EQ(c.f64(), cena);
        EXPECT_EQ(c.f64(), 1500.0);
        EXPECT_EQ(c.f64(), 4303.5);
        EXPECT_EQ(c.i32(), fs);
    }
}

// Two integers and a flag lead into two counted lists. The rows of the first are 0, 15, 0.05, 0,
// 10 and 1, 45000, 0.5, 1, 1; the 1 after them is the count of the second list, whose single row
// contains two dates.
void expectPenalties(ByteCursor& c)
{
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.u8(), 0);
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 15);
    EXPECT_EQ(c.f64(), 0.05);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 10);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 45000);
    EXPECT_EQ(c.f64(), 0.5);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 2);
    EXPECT_EQ(c.f64(), d(2024, 1, 1));
    EXPECT_EQ(c.f64(), d(2024, 3, 31));
    EXPECT_EQ(c.f64(), 50.0);
    EXPECT_EQ(c.i32(), 2);
}

} // namespace

// One cursor runs through the whole file, so the helpers must be called in file order and each has
// to stop exactly where the next begins. A new field in the format needs a read in the matching
// helper.
TEST(DataFileLayout, EverySectionFieldByField)
{
    YpxModel model;
    fillSampleAssociation(model);
    ByteCursor c(writeModel(model, sampleBundle(model)));
    {
        // The trace lasts until the closing brace and tags failures with the section, which helps
        // with helpers such as expectMeterRow that two sections use.
        SCOPED_TRACE("header");
        expectHeader(c);
    }
    {
        SCOPED_TRACE("association");
        expectAssociation(c);
    }
    {
        SCOPED_TRACE("footer");
        expectFooter(c);
    }
    {
        SCOPED_TRACE("owners");
        expectOwners(c);
    }
    {
        SCOPED_TRACE("prescriptions and constants");
        expectPrescriptionsAndConstants(c);
    }
    {
        SCOPED_TRACE("billings and house consumption");
        expectBillingsAndHouse(c);
    }
    {
        SCOPED_TRACE("water items and price periods");
        expectMetersAndPrices(c);
    }
    {
        SCOPED_TRACE("penalty settings");
        expectPenalties(c);
    }
    // Without this check, a field written after the last expected one would pass unnoticed.
    EXPECT_TRUE(c.atEnd()) << "trailing bytes from " << c.pos();
}

// Without records, the counted sections take no bytes: the penalty settings follow directly on the
// footer. The header, association, footer and penalty settings are still written, with defaults in
// place of the missing objects.
TEST(DataFileLayout, AnEmptyBundleWritesEmptySectionsAndDefaults)
{
    YpxModel model;
    model.ypx.nazov = QStringLiteral("Nové");
    TDataFile bundle; // no lists, table, footer or penalty settings at all
    ByteCursor c(writeModel(model, bundle));
    EXPECT_EQ(c.text(), QStringLiteral("Nové"));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.f64(), 2.08);
    // Skip the association section up to the masks: a new record has none.
    c.text();
    c.i32();
    for (int i = 0; i < 2; ++i) {
        c.text();
        c.i32();
        c.text();
    }
    c.text();
    c.text();
    // The skipped sizes stand for fields that expectAssociation reads one by one, here two flags,
    // an integer, two floats and an integer, 18 bytes. A change to that layout has to be made in
    // both places.
    c.raw(1 + 1 + 4 + 4 + 4 + 4);
    for (int i = 0; i < 10; ++i)
        c.text();
    c.raw(1 + 1 + 4);
    EXPECT_EQ(c.text(), QString());                     // login
    EXPECT_EQ(c.i32(), 0);                              // password
    c.text();
    c.text();
    EXPECT_EQ(c.i32(), 0);                              // fsSposob
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.f64(), 31.25);
    c.raw(4 + 4 + 1 + 1 + 4);
    EXPECT_EQ(c.i32(), 0);                              // no addresses
    for (int i = 0; i < 3; ++i)
        c.text();
    EXPECT_EQ(c.i32(), 0);                              // priradenie
    EXPECT_EQ(c.i32(), 0);                              // no mask list
    EXPECT_EQ(c.i32(), 0);                              // maska
    // Eight texts remain in the first set after the masks, and nine make up the second.
    for (int i = 0; i < 8 + 9; ++i)
        c.text();
    // Of these 30 bytes, 16 are the four part values, which a new record has too.
    c.raw(4 + 4 + 16 + 1 + 4 + 1);
    // Footer: no lines.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(c.i32(), 0);
    // Penalty settings as a new object has them.
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.u8(), 1);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_EQ(c.i32(), 0);
    EXPECT_TRUE(c.atEnd());
}

// Removes the entries at index 1, the second owner's, so the account and heat lists no longer
// match the owner list. The writer has to put empty blocks in their place; otherwise the zero
// months and counts would be missing and a reader would lose its position.
TEST(DataFileLayout, ListsOutOfStepStillGiveAReadableOwnerBlock)
{
    YpxModel model;
    fillSampleAssociation(model);
    model.PlatbyList.Delete(1);
    model.KurenieList.Delete(1);
    YpxModel intact;
    fillSampleAssociation(intact);
    // The second owner had an empty account and no heat items: the bytes
    // are those of the intact model.
    EXPECT_EQ(writeModel(model, sampleBundle(model)), writeModel(intact, sampleBundle(intact)));
}

// The 300 characters come back as 255, the limit that ByteCursor::text checks and the largest
// length one byte can hold. The bank name is overlong too, so the write also has to succeed with a
// text longer than its fixed 256-byte field.
TEST(DataFileLayout, LongTextsAreCutToAShortString)
{
    YpxModel model;
    fillSampleAssociation(model);
    model.NajomniciList.Items(0)->banka.bankaMeno = QString(300, u'B');
    model.ypx.nazov = QString(300, u'N');
    ByteCursor c(writeModel(model, sampleBundle(model)));
    EXPECT_EQ(c.text(), QString(255, u'N'));
}
