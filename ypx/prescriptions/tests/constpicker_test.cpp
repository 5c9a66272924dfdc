/*
 * Checks how a chosen key, a count and the lift condition become the basis code of an item, and
 * which count is shown for an owner. The first test works on bare values; the second uses the
 * shared fixture association, where the owner's data and the date decide the count.
 */
#include "ypx/prescriptions/constpicker.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <gtest/gtest.h>

namespace constpicker {

TEST(ConstPicker, BasisCodesOfTheKeys)
{
    struct Case {
        int key;
        int count;
        bool vytah, ano, nie;
        int kluc;
    };
    // For the area keys the lift condition shifts the code: -2 becomes -1002 with a lift and -2002
    // without one. A plain count is its own code, so 3 stays 3.
    const Case cases[] = {
        {-1, 1, false, false, false, 1},  // no key chosen: "byt"
        {kByt, 3, true, true, false, 3},  // the lift changes nothing for "byt"
        {kRadiator, 5, false, false, false, -1},
        {kUP, 1, false, false, false, -2},
        {kUP, 1, true, true, false, -1002},
        {kUP, 1, true, false, true, -2002},
        {kCP, 1, true, true, false, -1003},
        {kCP, 1, true, false, true, -2003},
        {kOS, 3, true, true, false, -4},  // no lift condition for persons
        {kVodomer, 2, false, false, false, -5},
        {kVP, 1, false, false, false, -6},
        {kVPL, 1, false, false, false, -7},
        {kNPL, 1, false, false, false, -8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kluc(c.key, c.count, c.vytah, c.ano, c.nie), c.kluc) << c.key;
    EXPECT_EQ(keys().size(), 9);
    EXPECT_TRUE(countEditable(kByt));
    EXPECT_FALSE(countEditable(kOS));
    // The lift choice is open for "byt" although it leaves the code alone; for the area the second
    // argument decides, and for persons it is closed even when that is true.
    EXPECT_TRUE(liftEnabled(kByt, false));
    EXPECT_TRUE(liftEnabled(kUP, true));
    EXPECT_FALSE(liftEnabled(kUP, false));
    EXPECT_FALSE(liftEnabled(kOS, true));
}

TEST(ConstPicker, CountsShownForTheOwner)
{
    auto model = fixtures::prescriptionAssociation();
    const Najomnik* novak = model->NajomniciList.Items(0);
    const PredpisPricing pricing = predpisPricing(*model);
    const double may = fixtures::day(2016, 5, 1);
    // The last argument, 7, is the fallback: it comes back for the share key and when there is no
    // owner to count for.
    EXPECT_EQ(countFor(kRadiator, novak, may, pricing, 7), 2);
    EXPECT_EQ(countFor(kUP, novak, may, pricing, 7), 1);
    EXPECT_EQ(countFor(kOS, novak, may, pricing, 7), 3);
    EXPECT_EQ(countFor(kOS, novak, fixtures::day(2015, 5, 1), pricing, 7), 2) << "January of an earlier year";
    EXPECT_EQ(countFor(kVodomer, novak, may, pricing, 7), 2);
    EXPECT_EQ(countFor(kVP, novak, may, pricing, 7), 7);
    EXPECT_EQ(countFor(kRadiator, nullptr, may, pricing, 7), 7);
    EXPECT_EQ(constantText(model->konstanty->skupiny[0].konstanty[0], model->ypx),
              QStringLiteral("Fond opráv (0,50 €)"));
}

} // namespace constpicker
