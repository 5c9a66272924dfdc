// The payments overview list: each flat's figures, the "Len s nedoplatkom"
// filter (only real arrears), the page and house sums over many pages, and
// a printed PDF read back.
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/text/numfmt.h"
#include "folo/tfolo.h"
#include "oplex/oplex.h"
#include "printout/paymentlist.h"
#include "printout/printframe.h"
#include "testsupport/printout/paymenthouse.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using penvotest::Association;
using penvotest::d;
using penvotest::FixedToday;
namespace paymenthouse {

namespace {

// The returned data keeps the addresses of the association's cases and settings and the footer
// pointer as passed, so the association and the footer must both outlive it. A null footer is the
// default; only the test of many pages passes one.
TAccountPrintData listDataOf(const Association& a, const TFolo* footer = nullptr)
{
    TAccountPrintData data{a.ypx, a.owners, a.accounts, a.billings, a.paymentTexts, &a.cases, &a.settings};
    data.footer = footer;
    return data;
}

using printedfigures::crowns;

// Runs the same drawPaymentList() that the PDF test prints with, but into recorded pages, so that
// texts can be looked up without a file. The drawing lambda captures `data` and the arguments by
// reference, which holds because layOut() has returned the finished pages before they go out of
// scope.
std::vector<TRecordedPage> layOutPaymentList(const Association& a, const TDelit& options, const TSetPrint& layout = {},
                                  const TObdobie& period = {}, const TFolo* footer = nullptr)
{
    const TAccountPrintData data = listDataOf(a, footer);
    return printframe::layOut([&](TPrintJob& job) { drawPaymentList(job, options, layout, period, data); });
}

// Options with the billing column on, grouped by entrance. The threshold is in crowns and the
// cases below use it together with `onlyArrears`; with `onlyArrears` false every row is expected
// to be listed.
TDelit billingColumn(bool onlyArrears, double threshold = 0.0)
{
    TDelit options;
    options.byEntrance = true;
    options.onlyArrears = onlyArrears;
    options.billingArrears = true;
    options.threshold = threshold;
    return options;
}

} // namespace

// Checks rows straight from paymentListRow(), with no layout between. The regular prescription is
// 100 a month: 1200 for the whole year, 900 for nine months from April, 200 for April and May.
TEST(PaymentList, EachFlatsFiguresOverItsTenureInThePeriod)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house(true);
    const TAccountPrintData data = listDataOf(*a);
    struct Case {
        int owner;
        TObdobie period;
        double prescribed, paid, billing;
    };
    // An empty period `{}` stands for the whole data year. The expected difference has no column
    // of its own.
    const Case cases[] = {
        {kOnTime, {}, 1200, 1200, 0},
        {kInArrears, {}, 1200, 350, 0},
        {kMovedIn, {}, 900, 900, 0},                                   // from April
        {kMovedIn, {d(2023, 2, 1), d(2023, 5, 31)}, 200, 200, 0},      // April and May
        {kThirteenthOnly, {}, 1200, 0, 0},                             // 13th payments are not read
        {kLastYearBilling, {}, 1200, 1200, 50 - 80},                   // settled 50 of 80
        {kLastYearBilling, {d(2023, 3, 1), d(2023, 4, 30)}, 200, 200, -80}, // the settlement was in February
    };
    // The difference is paid less prescribed, so arrears are negative: 350 - 1200 gives -850 for
    // kInArrears. The billing is a separate figure and does not enter it.
    for (const Case& c : cases) {
        const TPaymentListRow row = paymentListRow(c.owner, billingColumn(false), c.period, data);
        EXPECT_DOUBLE_EQ(row.prescribed, c.prescribed) << c.owner;
        EXPECT_DOUBLE_EQ(row.paid, c.paid) << c.owner;
        EXPECT_DOUBLE_EQ(row.difference, c.paid - c.prescribed) << c.owner;
        EXPECT_DOUBLE_EQ(row.billing, c.billing) << c.owner;
        EXPECT_TRUE(row.listed);
    }
    // Compared with SumaOmesk() over the same owners and cases, so this holds the row to that
    // function's result and not to a fixed amount.
    TDelit fees;
    fees.lateFees = true;
    EXPECT_DOUBLE_EQ(paymentListRow(kInArrears, fees, {}, data).fees, SumaOmesk(kInArrears, &a->owners, &a->cases));
}

TEST(PaymentList, OnlyRealArrearsAreListed)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house();
    const TAccountPrintData data = listDataOf(*a);
    struct Case {
        const char* what;
        TDelit options;
        std::vector<int> listed;
    };
    // The expected indexes must stand in ascending order, since the loop below collects them that
    // way and the vectors are compared element by element. The arrears to filter are 850, 1200 and
    // the billing's 30: a threshold of 40 drops the 30, and 1000 leaves only the 1200.
    const Case cases[] = {
        {"every flat", billingColumn(false), {kOnTime, kInArrears, kMovedIn, kThirteenthOnly, kLastYearBilling}},
        // A difference of exactly 0.00 is no arrear, even with threshold 0.
        {"arrears from 0", billingColumn(true), {kInArrears, kThirteenthOnly, kLastYearBilling}},
        {"arrears from 20: the billing's 30 counts", billingColumn(true, 20), {kInArrears, kThirteenthOnly, kLastYearBilling}},
        {"arrears from 40", billingColumn(true, 40), {kInArrears, kThirteenthOnly}},
        {"arrears from 1000", billingColumn(true, 1000), {kThirteenthOnly}},
    };
    for (const Case& c : cases) {
        std::vector<int> listed;
        for (int i = 0; i < kOwnerCount; ++i)
            if (paymentListRow(i, c.options, {}, data).listed)
                listed.push_back(i);
        EXPECT_EQ(listed, c.listed) << c.what;
    }
    // The printed list holds exactly the listed flats.
    const QStringList texts = recordedpages::texts(layOutPaymentList(*a, billingColumn(true, 40)));
    // Absent names are checked as well as present ones, because a list printed without the filter
    // would also contain the first two.
    EXPECT_TRUE(texts.contains(QStringLiteral("Eva Malá")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Mária Kováčová")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Ján Novák")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Zuzana Ďurčová")));
}

TEST(PaymentList, PageSumsAddUpToTheHouseOverManyPages)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house();
    // 60 more flats in entrance 1, each paying 10 less than prescribed in March.
    for (int k = 0; k < 60; ++k) {
        // The index returned by addOwner() serves both the owner's record and the payment. At 100
        // a month the year's prescription is 1200, so the single payment of 1190 leaves 10 owing.
        const int i = a->addOwner(100.0);
        Najomnik& owner = *a->owners.Items(i);
        owner.cisloBytu = 10 + k;
        owner.meno = QStringLiteral("Vlastník");
        owner.priezvisko = QString::number(k);
        owner.vchod = 1;
        a->pay(i, d(2023, 3, 10), 1190.0);
    }
    TDelit options;
    options.lateFees = true;
    TFolo footer;
    const std::vector<TRecordedPage> pages = layOutPaymentList(*a, options, {}, {}, &footer);
    // On a single page the test would say nothing about sums carried across page breaks, so it
    // stops here.
    ASSERT_GE(pages.size(), 2u);
    const QStringList texts = recordedpages::texts(pages);
    // count() compares whole strings, so "Vlastník 1" is not found in "Vlastník 10". Exactly one
    // means that no flat is lost or repeated where a page breaks.
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(texts.count(QStringLiteral("Vlastník ") + QString::number(k)), 1);
    // Every page: its header, its page number and the stamp at the foot.
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].find(QStringLiteral("PREHĽAD PLATIEB"))) << p;
        EXPECT_TRUE(pages[p].find(QStringLiteral("- %1 -").arg(p + 1))) << p;
        EXPECT_TRUE(pages[p].find(QStringLiteral("Vytlačené:"), true)) << p;
    }
    // The fees' column is headed by the association's text, in two lines where it is long.
    EXPECT_TRUE(pages[0].find(QStringLiteral("Poplatky z omeškania")) || pages[0].find(QStringLiteral("omeškania")));
    // The house's prescription: 65 flats of 1200 but the moved-in one's 900.
    const int dom = int(texts.indexOf(QStringLiteral("DOM")));
    // Without this check a missing "DOM" would give -1, and mid() would then return the whole
    // list, letting a figure from elsewhere pass for the house's sum.
    ASSERT_GE(dom, 0);
    const QStringList house = texts.mid(dom);
    // 64 x 1200 + 900 = 77700. Only texts from "DOM" on are searched, so a page sum printed before
    // it cannot match.
    EXPECT_TRUE(house.contains(crowns(64 * 1200.0 + 900.0)));
    // Arrears: 60 x 10, flat 2's 850, flat 4's 1200.
    EXPECT_TRUE(house.contains(crowns(-(600.0 + 850.0 + 1200.0))));
}

TEST(PaymentList, PeriodHeadingAndPdf)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house();
    const TAccountPrintData data = listDataOf(*a);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zoznam.pdf"));
    const TDelit options = billingColumn(false);
    // The pages are read back from the file, so a failed print ends the test here. The temporary
    // directory removes the file when the test ends.
    ASSERT_TRUE(printframe::printToPdf(
        file, [&](TPrintJob& job) { drawPaymentList(job, options, {}, {}, data); }));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    // The pages are joined so that the checks do not depend on which page a text falls on.
    const QString text = pdf.pages.join(QLatin1Char('\n'));
    // No period chosen: the whole data year.
    EXPECT_TRUE(text.contains(QStringLiteral("Byty (Obdobie: 01.01.2023 - 31.12.2023)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PREHĽAD PLATIEB")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rok 2022")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zuzana Ďurčová")));
    // The billing's 50 settled of 80, and below it the 350 paid of 1200, both printed with a
    // decimal comma and the currency.
    EXPECT_TRUE(text.contains(QStringLiteral("-30,00 Sk")));
    EXPECT_TRUE(text.contains(QStringLiteral("-850,00 Sk")));
}

} // namespace paymenthouse
