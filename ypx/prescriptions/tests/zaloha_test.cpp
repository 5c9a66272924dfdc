/*
 * Covers the advance payment proposed for an item: the formula itself, the paid and billed amounts
 * that feed it, and the run that writes a new advance into the prescriptions of all owners. The
 * last two tests add last year's billing to a fixture association, and the final one then compares
 * the amounts in the model before and after the run's reach.
 */
#include "ypx/prescriptions/zaloha.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

using fixtures::day;

TEST(Zaloha, TheAdvanceSpreadsWhatIsLeftOfTheCost)
{
    struct Case {
        TZalohaData data;
        double zaloha;
    };
    // The advance is (cost × coefficient − paid) / months. The second row gives (300 × 1.1 − 80) /
    // 8 = 31.25. A negative remainder and a month count of 0 both give 0.
    const Case cases[] = {
        {{12.0, 0.0, 300.0, 1.0}, 25.0},
        {{8.0, 80.0, 300.0, 1.1}, 31.25},
        {{8.0, 400.0, 300.0, 1.0}, 0.0},  // paid more than it cost
        {{0.0, 0.0, 300.0, 1.0}, 0.0},    // no months
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NewZaloha(c.data), c.zaloha);

    TYpx euro;
    euro.hlavnaMena = 1;
    TYpx crowns;
    // Euro amounts show cents, while crowns are rounded to a tenth and still printed with two
    // decimals.
    EXPECT_EQ(zalohaAmountText(123.456, euro), QStringLiteral("123,46"));
    EXPECT_EQ(zalohaAmountText(123.46, crowns), QStringLiteral("123,50"));
    EXPECT_EQ(koeficientText(1.0), QStringLiteral("1,00"));
    EXPECT_EQ(koeficientText(1.05), QStringLiteral("1,050"));
}

TEST(Zaloha, PaidAndBilledAmountsOfAnItem)
{
    auto model = fixtures::prescriptionAssociation();
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    const auto* owners = &model->NajomniciList;
    const auto* predpisy = &model->PredpisyList;
    // The water of May's prescription (index 2): 2 × 10 a month, January to April.
    EXPECT_DOUBLE_EQ(RetZalohuPr(0, 2, 1, 4, 0, 1, owners, predpisy, model->ypx), 80.0);
    // An empty range of months, ending at 0, adds up to nothing.
    EXPECT_DOUBLE_EQ(RetZalohuPr(0, 2, 1, 0, 0, 1, owners, predpisy, model->ypx), 0.0) << "from January";
    EXPECT_DOUBLE_EQ(RetZalohuPr(0, 2, 1, 4, 0, 9, owners, predpisy, model->ypx), 0.0) << "no such row";
    EXPECT_DOUBLE_EQ(RetVNakladyPol(0, 2, 0, 1, owners, predpisy, &model->VyuctovaniaList, model->ypx), 300.0);
    // The billing was added for owner 0, so owner 1 has no cost.
    EXPECT_DOUBLE_EQ(RetVNakladyPol(1, 2, 0, 1, owners, predpisy, &model->VyuctovaniaList, model->ypx), 0.0);
    EXPECT_TRUE(maVyuctovanieMinulehoRoka(0, *model));
    EXPECT_FALSE(maVyuctovanieMinulehoRoka(1, *model));
}

TEST(Zaloha, EveryOwnersAdvanceGoesIntoHisPrescriptionOfTheDay)
{
    auto model = fixtures::prescriptionAssociation();
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    fixtures::addLastYearsBilling(*model, 1, 0.0);
    // Malá's water sits in the other group of her prescription.
    Predpis& mala = *model->PredpisyList.Items(1);
    // Copy first, then delete: afterwards row 1 of the first group is gone.
    mala.skupiny[1].AddPolozka(mala.skupiny[0].polozky[1]);
    mala.skupiny[0].DelPolozka(1);

    ZalohaCiel ciel;
    // The position holds for the chosen owner's prescription; other owners' items are matched by
    // nazov.
    ciel.predpis = 2;
    ciel.group = 0;
    ciel.row = 1;
    ciel.mesiac = 5;
    ciel.den = day(2016, 5, 1);
    ciel.nazov = QStringLiteral("Studená voda");
    std::vector<int> steps;
    const ZalohaVsetkymResult result =
        zalohaVsetkym(*model, ciel, 8.0, 1.1, 0, [&steps](int owner) { steps.push_back(owner); });
    // Progress is reported for the third owner too, although none of his prescriptions is changed.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(result.zalohaVybraneho, 31.25);
    // Novák: 31.25 a month for a count of 2: 15.625 each, to cents.
    EXPECT_DOUBLE_EQ(model->PredpisyList.Items(2)->skupiny[0].polozky[1].suma, 15.63);
    EXPECT_DOUBLE_EQ(model->PredpisyList.Items(0)->skupiny[0].polozky[1].suma, 10.0) << "January stays";
    // Malá: found by name; her billing found no cost, so nothing is left.
    EXPECT_DOUBLE_EQ(mala.skupiny[1].polozky.back().suma, 0.0);
    // Malá counts as changed even though her new amount is 0.
    EXPECT_EQ(result.zmenene, 2);

    // A linked item keeps taking its price from the constant.
    ciel.row = 0;
    ciel.nazov = QStringLiteral("Fond opráv");
    // The empty callback is accepted, so progress reporting is optional.
    EXPECT_EQ(zalohaVsetkym(*model, ciel, 8.0, 1.0, 0, {}).zmenene, 0);
}
