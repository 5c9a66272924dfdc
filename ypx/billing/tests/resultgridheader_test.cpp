// The billing result grid's header as a reader sees it: every column titled,
// "FS" over the box at the right end of an item's name, where the column of
// billing groups stands, and "Náklady" over the advances and the real costs.
#include "common/model/model.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/widgets/paintedtexts.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/wizardmode.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

class ResultGridHeader : public ::testing::Test {
protected:
    ResultGridHeader() : main((housebilling::build(model), model)) {}

    // The first owner's billing shown in its window; the grid's header, or
    // none when the window never showed.
    QHeaderView* openBilling()
    {
        main.selectOwner(0);
        window = std::make_unique<TFormVyuctovanie>(main);
        window->setRezim({0, tdate::format(housebilling::billingDate())});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window->tabVyuct()->horizontalHeader();
    }
    // The window narrower by 80 pixels, the name column given way.
    void narrowWindow(QHeaderView* header)
    {
        const int wide = header->sectionSize(1);
        window->resize(window->width() - 80, window->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(1) < wide; }));
    }

    YpxModel model;
    fixtures::FakeMainForm main;
    std::unique_ptr<TFormVyuctovanie> window;
};

std::map<QString, QRectF> drawnTexts(QHeaderView* header)
{
    fixtures::PaintedTexts painted(header->size());
    header->render(&painted);
    EXPECT_EQ(fixtures::describe(fixtures::cutTexts(painted.texts())).toStdString(), "");
    std::map<QString, QRectF> drawn;
    for (const fixtures::PaintedText& t : painted.texts())
        drawn[t.text] = t.box;
    return drawn;
}

// "Náklady" on a line of its own over the two columns of costs, each of
// which keeps its own caption below it.
void expectCostsTitleOverBothColumns(QHeaderView* header)
{
    std::map<QString, QRectF> drawn = drawnTexts(header);
    for (const char* title : {"Náklady", "Zálohové", "Skutočné", "Počet MJ", "Rozdiel"})
        ASSERT_TRUE(drawn.count(QString::fromUtf8(title))) << title;
    const QRectF costs = drawn[QString::fromUtf8("Náklady")];
    const QRectF advances = drawn[QString::fromUtf8("Zálohové")];
    const QRectF real = drawn[QString::fromUtf8("Skutočné")];
    EXPECT_LE(costs.bottom(), advances.top());
    EXPECT_LE(costs.bottom(), real.top());
    const int left = header->sectionViewportPosition(5);
    const int middle = header->sectionViewportPosition(6);
    const int right = middle + header->sectionSize(6);
    EXPECT_GE(advances.left(), left);
    EXPECT_LE(advances.right(), middle);
    EXPECT_GE(real.left(), middle);
    EXPECT_LE(real.right(), right);
    // Centred over the two columns: it crosses the line between them.
    EXPECT_LT(costs.left(), middle);
    EXPECT_GT(costs.right(), middle);
    EXPECT_NEAR(costs.center().x(), (left + right) / 2.0, 2.0);
    // The other captions stay on the header's one line, clear of the title.
    EXPECT_GE(drawn[QString::fromUtf8("Počet MJ")].right(), 0);
    EXPECT_LE(drawn[QString::fromUtf8("Počet MJ")].right(), left);
    EXPECT_GE(drawn[QString::fromUtf8("Rozdiel")].left(), right);
}

} // namespace

TEST_F(ResultGridHeader, TheBillingGroupsColumnIsTitledBetweenTheNameAndTheUnit)
{
    QHeaderView* header = openBilling();
    ASSERT_NE(header, nullptr);
    std::map<QString, QRectF> drawn = drawnTexts(header);
    for (const char* title : {"Názov", "FS", "MJ"})
        ASSERT_TRUE(drawn.count(QString::fromUtf8(title))) << title;
    const QRectF fs = drawn[QStringLiteral("FS")];
    EXPECT_GT(fs.left(), drawn[QStringLiteral("Názov")].right());
    EXPECT_LT(fs.right(), drawn[QStringLiteral("MJ")].left());
    // Over the box of the name's cell, whatever width the name column has.
    const int nameRight = header->sectionViewportPosition(1) + header->sectionSize(1);
    EXPECT_GE(fs.left(), nameRight - 25);
    EXPECT_LE(fs.right(), nameRight);

    // A narrower window keeps the title over the box.
    ASSERT_NO_FATAL_FAILURE(narrowWindow(header));
    fixtures::PaintedTexts narrower(header->size());
    header->render(&narrower);
    const int narrowRight = header->sectionViewportPosition(1) + header->sectionSize(1);
    bool found = false;
    for (const fixtures::PaintedText& t : narrower.texts())
        if (t.text == QStringLiteral("FS")) {
            found = true;
            EXPECT_GE(t.box.left(), narrowRight - 25);
            EXPECT_LE(t.box.right(), narrowRight);
        }
    EXPECT_TRUE(found);
}

TEST_F(ResultGridHeader, CostsStandOverTheAdvancesAndTheRealCosts)
{
    QHeaderView* header = openBilling();
    ASSERT_NE(header, nullptr);
    expectCostsTitleOverBothColumns(header);

    // A narrower window moves the columns; the title follows them.
    ASSERT_NO_FATAL_FAILURE(narrowWindow(header));
    expectCostsTitleOverBothColumns(header);
}

// At 150 % every bold caption still shows whole, the costs' title too.
TEST_F(ResultGridHeader, CaptionsStayWholeWithLargerFonts)
{
    const QFont normal = QApplication::font();
    QFont larger = normal;
    larger.setPointSizeF(normal.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    QHeaderView* header = openBilling();
    ASSERT_NE(header, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectCostsTitleOverBothColumns(header));
    std::map<QString, QRectF> drawn = drawnTexts(header);
    for (const char* title : {"P.č.", "Názov", "FS", "MJ", "Počet MJ"})
        EXPECT_TRUE(drawn.count(QString::fromUtf8(title))) << title;
    window.reset();
    QApplication::setFont(normal);
}

TEST_F(ResultGridHeader, TheDifferenceIsWhiteOnDarkRed)
{
    QHeaderView* header = openBilling();
    ASSERT_NE(header, nullptr);
    fixtures::PaintedTexts painted(header->size());
    header->render(&painted);
    bool found = false;
    for (const fixtures::PaintedText& t : painted.texts())
        if (t.text == QStringLiteral("Rozdiel")) {
            found = true;
            EXPECT_EQ(t.colour, QColor(Qt::white));
        }
    EXPECT_TRUE(found);
    // The block behind it: the middle of the section, left of the caption.
    const QImage image = header->grab().toImage();
    const int x = header->sectionViewportPosition(7) + 4;
    const QColor behind = image.pixelColor(x, header->height() / 2);
    EXPECT_GT(behind.red(), 100);
    EXPECT_LT(behind.green(), 40);
    EXPECT_LT(behind.blue(), 40);
}
