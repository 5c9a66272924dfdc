// The payment sheet: every owner once, on page geometries where the walk
// used to repeat itself without end (December not fitting, a flat taller
// than a page, stale account positions), every payment in its row's month.
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "folo/tfolo.h"
#include "printout/paymentsheet.h"
#include "printout/printframe.h"
#include "testsupport/printout/paymenthouse.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using penvotest::Association;
using penvotest::d;
using penvotest::FixedToday;
namespace paymenthouse {

namespace {

struct Sheet {
    std::vector<TRecordedPage> pages;
    int blocks = 0;
};

Sheet layOutSheet(const Association& a, QSize page, const TFolo* footer = nullptr, int dpi = 600)
{
    TAccountPrintData data{a.ypx, a.owners, a.accounts, a.billings, a.paymentTexts};
    data.footer = footer;
    Sheet sheet;
    sheet.pages = printframe::layOut([&](TPrintJob& job) { sheet.blocks = drawPaymentSheet(job, data); }, dpi, dpi,
                                     page);
    return sheet;
}

// How often each owner's "flat - surname" name cell is drawn.
int nameCells(const Sheet& sheet, const Najomnik& owner)
{
    const QString name = QString::number(owner.cisloBytu) + QStringLiteral(" - ") + owner.priezvisko;
    return int(recordedpages::texts(sheet.pages).count(name));
}

} // namespace

TEST(PaymentSheet, EveryOwnerOnceOnEveryPageGeometry)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house();
    // Stale stored positions: two owners point at each other's accounts.
    std::swap(a->owners.Items(kOnTime)->pozicia, a->owners.Items(kMovedIn)->pozicia);
    a->owners.Items(kInArrears)->pozicia = 99;
    // Flat 5 pays 40 times in March: taller than the short pages below.
    for (int k = 0; k < 40; ++k)
        a->pay(kLastYearBilling, d(2023, 3, 1) + k % 28, 1.0);

    struct Geometry {
        const char* what;
        QSize page;
        int dpi;
    };
    // 4730 - 90 - 700 - 100 is a multiple of 12: December ends on the margin.
    const Geometry geometries[] = {{"A4 at 600 dpi", QSize(4760, 6814), 600},
                                   {"December on the margin", QSize(4730, 6814), 600},
                                   {"short pages", QSize(4730, 1400), 600},
                                   {"very short pages", QSize(2000, 700), 600},
                                   {"A4 at 300 dpi", QSize(2380, 3407), 300},
                                   {"1440 dpi", QSize(11424, 16354), 1440}};
    TFolo footer;
    for (const Geometry& g : geometries) {
        SCOPED_TRACE(g.what);
        const Sheet sheet = layOutSheet(*a, g.page, &footer, g.dpi);
        EXPECT_EQ(sheet.blocks, kOwnerCount);
        EXPECT_LT(sheet.pages.size(), 60u);
        for (int i = 0; i < kOwnerCount; ++i) {
            const int cells = nameCells(sheet, *a->owners.Items(i));
            if (i == kLastYearBilling)
                EXPECT_GE(cells, 1);
            else
                EXPECT_EQ(cells, 1) << i;
        }
        // December is always there, and no page holds only its stamp.
        EXPECT_TRUE(recordedpages::find(sheet.pages, QStringLiteral("December")).op);
        for (const TRecordedPage& page : sheet.pages)
            EXPECT_GE(page.texts().size(), 3u);
        // Every one of flat 5's March payments is printed.
        int march = 0;
        for (const TRecordedPage& page : sheet.pages)
            for (const TRecordedOp* t : page.texts())
                march += t->text == QStringLiteral("1,00");
        EXPECT_EQ(march, 40);
        // Nothing but the stamp below the page's last line.
        for (const TRecordedPage& page : sheet.pages)
            for (const TRecordedOp* t : page.texts())
                if (!t->text.startsWith(QStringLiteral("Vytlačené"))) {
                    EXPECT_LE(t->y + t->height(), g.page.height()) << t->text.toStdString();
                }
    }
}

TEST(PaymentSheet, PaymentsStandInTheirRowsMonthColumn)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house();
    // Paid on 2 January 2024 for December 2023: it belongs to December.
    Platba& account = *a->accounts.Items(kOnTime);
    account.platby.push_back(PlatbaLine{12, d(2024, 1, 2), 77.0, QStringLiteral("Platba")});
    const Sheet sheet = layOutSheet(*a, QSize(4760, 6814));
    ASSERT_EQ(sheet.pages.size(), 1u);
    const TRecordedPage& page = sheet.pages[0];
    const TRecordedOp* december = page.find(QStringLiteral("December"));
    const TRecordedOp* late = page.find(QStringLiteral("77,00"));
    ASSERT_TRUE(december && late);
    EXPECT_EQ(late->right(), december->right());
    // Two payments in December: two lines for the flat, the second below.
    std::vector<const TRecordedOp*> hundreds;
    for (const TRecordedOp* t : page.texts())
        if (t->text == QStringLiteral("100,00") && t->right() == december->right())
            hundreds.push_back(t);
    ASSERT_FALSE(hundreds.empty());
    EXPECT_EQ(late->y - hundreds.front()->y, 133);
    // Each entrance gets its heading: flat 5 lives in entrance 2.
    EXPECT_TRUE(page.find(QStringLiteral(" 1")));
    EXPECT_TRUE(page.find(QStringLiteral(" 2")));
    EXPECT_TRUE(page.find(QStringLiteral("SVB Pod Hájom - Prehľad platieb (Rok 2023)")));
    // The 13th payments are not on the sheet; a flat without payments has its name.
    EXPECT_FALSE(page.find(QStringLiteral("60,00")));
    EXPECT_TRUE(page.find(QStringLiteral("4 - Kováčová")));
}

// On a device whose two resolutions differ, the lengths across the sheet
// are scaled as those down it: only the left edge follows the horizontal
// resolution. At 1200 by 600 dots per inch the left edge is 200, and 30
// units across are 30 pixels.
TEST(PaymentSheet, LengthsAcrossFollowTheVerticalScale)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house();
    TAccountPrintData data{a->ypx, a->owners, a->accounts, a->billings, a->paymentTexts};
    const QSize page(9520, 6814);
    const std::vector<TRecordedPage> pages =
        printframe::layOut([&](TPrintJob& job) { drawPaymentSheet(job, data); }, 1200, 600, page);
    ASSERT_FALSE(pages.empty());
    const int x0 = 200;
    const int right = page.width() - 90;
    const int column = (right - 700 - x0) / 12;
    const TRecordedOp* title = pages[0].find(QStringLiteral("SVB Pod Hájom - Prehľad platieb (Rok 2023)"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, int(x0 + 3.5 * 30));
    const TRecordedOp* heading = pages[0].find(QStringLiteral("Byt/Meno"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, x0 + 30);
    const TRecordedOp* name = pages[0].find(QStringLiteral("4 - Kováčová"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, int(x0 + 1.2 * 30));
    for (int m : {1, 12}) {
        const TRecordedOp* month = pages[0].find(m == 1 ? QStringLiteral("Január") : QStringLiteral("December"));
        ASSERT_TRUE(month) << m;
        EXPECT_EQ(month->right(), x0 + 700 + m * column - 30) << m;
    }
}

TEST(PaymentSheet, PrintedPdfReadsBack)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plachta.pdf"));
    TAccountPrintData data{a->ypx, a->owners, a->accounts, a->billings, a->paymentTexts};
    ASSERT_TRUE(printframe::printToPdf(file, [&](TPrintJob& job) { drawPaymentSheet(job, data); }));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    const QString text = pdf.pages.join(QLatin1Char('\n'));
    for (const char* name : {"Novák", "Malá", "Šťastný", "Kováčová", "Ďurčová", "Január", "December"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
}

} // namespace paymenthouse
