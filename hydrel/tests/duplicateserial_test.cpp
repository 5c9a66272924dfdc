#include "hydrel/duplicateserial.h"
#include "hydrel/meterlists.h"
#include "hydrelfixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

struct Expect { int32_t id, idPor, typ; };

void expectResult(const TExMerac& r, Expect e, const std::string& name)
{
    EXPECT_EQ(r.IDcislo, e.id) << name;
    EXPECT_EQ(r.IDpor, e.idPor) << name;
    EXPECT_EQ(r.typ, e.typ) << name;
    EXPECT_FALSE(r.chybaPredpisu) << name;
}

constexpr Expect kNone{-1, -1, -1};

// The test as a plain scan over the other flats' meter lists, for comparing
// the indexed sweep against.
TExMerac scanReference(int najIndex, const HydrelFixture& f)
{
    TExMerac result;
    if (najIndex < 0)
        return result;
    for (int medium : {1, 2}) {
        for (const auto& own : RetAllMerac(najIndex, medium, false, f.najomnici, f.voda))
            for (int k = 0; k < f.najomnici.Count(); ++k) {
                if (k == najIndex)
                    continue;
                for (const auto& other : RetAllMerac(k, medium, false, f.najomnici, f.voda))
                    if (other.cislo == own.cislo) {
                        result.IDcislo = int32_t(f.najomnici.Items(k)->id);
                        result.IDpor = int32_t(f.najomnici.Items(k)->idPor);
                        result.typ = medium;
                        return result;
                    }
            }
    }
    return result;
}

} // namespace

TEST(DuplicateSerial, Cases)
{
    HydrelFixture f;
    // 0: cold meter shared with flat 1, hot meter "T" shared with flat 2
    auto* f0 = f.flat(101);
    f0->AddStav(reading(1, s("T"), 2));
    f0->AddStav(reading(1, s("S1"), 1));
    // 1: shares "S1" as a cold meter
    f.flat(102)->AddStav(reading(1, s("S1"), 1));
    // 2: "T" as hot water and "S1" as hot water (no duplicate of the cold "S1")
    auto* f2 = f.flat(103, 2);
    f2->AddStav(reading(1, s("T"), 2));
    f2->AddStav(reading(1, s("S1"), 2));
    // 3: an exchanged meter: old "E1" ended, new "E2" started; flat 5 has "E2"
    auto* f3 = f.flat(104);
    f3->AddStav(reading(1, s("E1"), 1, 1));
    f3->AddStav(reading(50, s("E1"), 1, 3));
    f3->AddStav(reading(50, s("E2"), 1, 1));
    // 4: an owner with no water item
    f.owner(105);
    // 5: the last flat, "e2" differs in case, "E2" equal
    auto* f5 = f.flat(106);
    f5->AddStav(reading(1, s("e2"), 1));
    f5->AddStav(reading(1, s("E2"), 1));
    f.house(1)->AddStav(reading(1, s("S1"), 1)); // house meters are no flat's

    struct Case { const char* name; int owner; Expect expected; };
    const Case cases[] = {
        {"cold meters first, lowest other flat", 0, {102, 1, 1}},
        {"the shared cold meter seen from the other flat", 1, {101, 1, 1}},
        {"hot meter; a cold and a hot meter of one serial are no duplicate", 2, {101, 1, 2}},
        {"the new meter of an exchange", 3, {106, 1, 1}},
        {"owner without a water item", 4, kNone},
        {"the last flat with all its meters", 5, {104, 1, 1}},
        {"negative index", -1, kNone},
        {"index past the owners", 6, kNone},
    };
    const TExMeracIndex index(f.voda, f.najomnici);
    for (const auto& c : cases) {
        expectResult(TestExMerac(c.owner, f.voda, f.najomnici), c.expected, c.name);
        expectResult(index.test(c.owner), c.expected, std::string("indexed: ") + c.name);
    }
}

TEST(DuplicateSerial, NoDuplicates)
{
    HydrelFixture f;
    f.flat(1)->AddStav(reading(1, s("A"), 1));
    f.flat(2)->AddStav(reading(1, s("a"), 1));
    f.flat(3);
    for (int i = 0; i < 3; ++i)
        expectResult(TestExMerac(i, f.voda, f.najomnici), kNone, "flat " + std::to_string(i));
    HydrelFixture empty;
    expectResult(TestExMerac(0, empty.voda, empty.najomnici), kNone, "empty lists");
}

TEST(DuplicateSerial, LastFlatIsTestedWithBothMedia)
{
    // The last flat of both lists: its unique cold meter is passed over and
    // its hot meter found in the first flat; seen from the first flat, the
    // search reaches the last index.
    HydrelFixture f;
    auto* first = f.flat(1);
    first->AddStav(reading(1, s("C1"), 1));
    first->AddStav(reading(1, s("H"), 2));
    f.flat(2)->AddStav(reading(1, s("C2"), 1));
    auto* last = f.flat(3);
    last->AddStav(reading(1, s("C3"), 1));
    last->AddStav(reading(2, s("H"), 2));
    const TExMeracIndex index(f.voda, f.najomnici);
    struct Case { const char* name; int owner; Expect expected; };
    const Case cases[] = {
        {"the last flat", 2, {1, 1, 2}},
        {"the first flat finds the last one", 0, {3, 1, 2}},
        {"a flat without a shared meter", 1, kNone},
    };
    for (const auto& c : cases) {
        expectResult(TestExMerac(c.owner, f.voda, f.najomnici), c.expected, c.name);
        expectResult(index.test(c.owner), c.expected, std::string("indexed: ") + c.name);
    }
}

TEST(DuplicateSerial, OwnersPastTheNumberOfWaterItemsAreTested)
{
    // Three owners, two water items: the last owner's meter must still be
    // found, even though its owner index is not below the number of items.
    HydrelFixture f;
    f.owner(1);
    f.flat(2)->AddStav(reading(1, s("X"), 1));
    f.flat(3)->AddStav(reading(1, s("X"), 1));
    expectResult(TestExMerac(1, f.voda, f.najomnici), {3, 1, 1}, "from the middle flat");
    expectResult(TestExMerac(2, f.voda, f.najomnici), {2, 1, 1}, "from the last flat");
}

TEST(DuplicateSerial, IndexedSweepEqualsPlainScan)
{
    std::mt19937 random(7);
    HydrelFixture f;
    for (uint32_t flat = 0; flat < 60; ++flat) {
        if (flat % 13 == 5) {
            f.owner(1000 + flat); // owners without water items
            continue;
        }
        auto* v = f.flat(1000 + flat, 1 + flat % 3);
        const int meters = int(random() % 5);
        for (int m = 0; m < meters; ++m) {
            const int medium = 1 + int(random() % 2);
            const QString serial = QStringLiteral("M%1").arg(random() % 150);
            v->AddStav(reading(double(random() % 400), serial, medium, 1 + int(random() % 3)));
        }
    }
    const TExMeracIndex index(f.voda, f.najomnici);
    int found = 0;
    for (int i = 0; i < f.najomnici.Count(); ++i) {
        const TExMerac expected = scanReference(i, f);
        const TExMerac got = index.test(i);
        EXPECT_EQ(got.IDcislo, expected.IDcislo) << i;
        EXPECT_EQ(got.IDpor, expected.IDpor) << i;
        EXPECT_EQ(got.typ, expected.typ) << i;
        found += got.found();
    }
    EXPECT_GT(found, 5) << "the fixture must hold duplicates";
}
