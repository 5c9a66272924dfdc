// The billing result grid's header as a reader sees it: every column titled,
// "FS" over the box at the right end of an item's name, where the column of
// billing groups stands.
#include "common/model/model.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/widgets/paintedtexts.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/wizardmode.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

class ResultGridHeader : public ::testing::Test {
protected:
    ResultGridHeader() : main((housebilling::build(model), model)) {}

    YpxModel model;
    fixtures::FakeMainForm main;
};

} // namespace

TEST_F(ResultGridHeader, TheBillingGroupsColumnIsTitledBetweenTheNameAndTheUnit)
{
    main.selectOwner(0);
    TFormVyuctovanie window(main);
    window.setRezim({0, tdate::format(housebilling::billingDate())});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHeaderView* header = window.tabVyuct()->horizontalHeader();
    fixtures::PaintedTexts painted(header->size());
    header->render(&painted);
    std::map<QString, QRectF> drawn;
    for (const fixtures::PaintedText& t : painted.texts())
        drawn[t.text] = t.box;
    for (const char* title : {"Názov", "FS", "MJ"})
        ASSERT_TRUE(drawn.count(QString::fromUtf8(title))) << title;
    const QRectF fs = drawn[QStringLiteral("FS")];
    EXPECT_GT(fs.left(), drawn[QStringLiteral("Názov")].right());
    EXPECT_LT(fs.right(), drawn[QStringLiteral("MJ")].left());
    // Over the box of the name's cell, whatever width the name column has.
    const int nameRight = header->sectionViewportPosition(1) + header->sectionSize(1);
    EXPECT_GE(fs.left(), nameRight - 25);
    EXPECT_LE(fs.right(), nameRight);
    EXPECT_EQ(fixtures::describe(fixtures::cutTexts(painted.texts())), QString());

    // A narrower window keeps the title over the box.
    const int wide = header->sectionSize(1);
    window.resize(window.width() - 80, window.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(1) < wide; }));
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
