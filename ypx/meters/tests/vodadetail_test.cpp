// The water detail of a flat and the flat's water billing grid, for a flat
// whose cold meter was exchanged: the meters, the consumption by period and
// the billing rows, the cursor passing over heading and text rows, and the
// steps to the previous and next flat.
#include "registertestsupport.h"

#include "common/model/vodaitems.h"
#include "common/ui/filedialogs.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/meters/frfemerac5.h"
#include "ypx/meters/vodadetail.h"
#include "ypx/meters/waterrecompute.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using heathouse::d;

class WaterDetail : public MeterRegister {
protected:
    void SetUp() override
    {
        MeterRegister::SetUp();
        meterhouse::exchangeColdMeter(*model);
        recomputeAll(*model, true);
        main->windows.insert(window->objectName(), window.get());
        select(0);
        detail = std::make_unique<TVodaDetail>(*main);
        detail->show();
    }
    static QStringList gridRow(const TMeterGrid* grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->text(r, c);
        return cells;
    }
    static int currentRow(const TMeterGrid* grid)
    {
        const QModelIndex current = grid->selectionModel()->currentIndex();
        return current.isValid() ? current.row() : -1;
    }

    std::unique_ptr<TVodaDetail> detail;
};

TEST_F(WaterDetail, TheMetersAndTheConsumptionByPeriod)
{
    EXPECT_EQ(detail->Meno->text(), QStringLiteral("1 - Ján Novák"));
    ASSERT_EQ(detail->TabMerac->rowCount(), 3);
    EXPECT_EQ(gridRow(detail->TabMerac, 0), (QStringList{"A1", "SV"}));
    EXPECT_EQ(gridRow(detail->TabMerac, 1), (QStringList{"N1", "SV"}));
    EXPECT_EQ(gridRow(detail->TabMerac, 2), (QStringList{"B1", "TV"}));
    const TMeterGrid* grid = detail->TabVyuct;
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(gridRow(grid, 0), (QStringList{"Studená voda", "NV", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 1), (QStringList{"A1", "1.1.2008 - 30.6.2008", "2", "12", "24"}));
    EXPECT_EQ(gridRow(grid, 2), (QStringList{"N1", "30.6.2008 - 31.12.2008", "2", "7", "14"}));
    EXPECT_EQ(gridRow(grid, 3), (QStringList{"Teplá voda", "NV", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 4), (QStringList{"B1", "1.1.2008 - 31.12.2008", "5", "8", "40"}));

    // The cursor passes over a heading row in the direction it came from.
    detail->TabVyuct->setFocus();
    detail->TabVyuct->setCurrentCell(2, 0);
    QTest::keyClick(detail->TabVyuct, Qt::Key_Down);
    EXPECT_EQ(currentRow(grid), 4);
    QTest::keyClick(detail->TabVyuct, Qt::Key_Up);
    EXPECT_EQ(currentRow(grid), 2);
    EXPECT_EQ(detail->lastForcedRow(), 2);
}

TEST_F(WaterDetail, FallingReadingsAndPeriodsOutsideTheYearGiveNoRows)
{
    // A reading of the next year: its period is not the year's.
    model->VodaList.Items(0)->AddStav(fixtures::reading(d(2009, 1, 15), 1, "B1", 2, 9.0, 2));
    // Flat 2's meter reads less at the end of the year than at its start.
    model->VodaList.Items(1)->stavy[1].stav = 3.0;
    detail->FormShow();
    EXPECT_EQ(detail->TabVyuct->rowCount(), 5);
    EXPECT_EQ(detail->TabVyuct->text(4, 1), QStringLiteral("1.1.2008 - 31.12.2008"));

    window->ZozNaj->setCurrentRow(1);
    detail->FormShow();
    EXPECT_EQ(gridRow(detail->TabMerac, 0), (QStringList{"A2", "SV"}));
    ASSERT_EQ(detail->TabVyuct->rowCount(), 1);
    EXPECT_EQ(gridRow(detail->TabVyuct, 0), (QStringList{"", "", "", "", ""}));
}

TEST_F(WaterDetail, TheRegistersCommandShowsItBesideTheRegister)
{
    detail->hide();
    main->windows.insert(detail->objectName(), detail.get());
    select(1);
    window->Podrobnosti1->trigger();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->parentWidget(), window.get());
    EXPECT_TRUE(detail->isWindow());
    EXPECT_EQ(detail->Meno->text(), QStringLiteral("2 - Eva Malá"));
    // Asked again for another flat, it shows that one.
    select(0);
    window->Podrobnosti1->trigger();
    EXPECT_EQ(detail->Meno->text(), QStringLiteral("1 - Ján Novák"));
}

TEST_F(WaterDetail, TheArrowsStepTheRegisterRoundItsFlats)
{
    detail->SpeedButton1Click();
    EXPECT_EQ(window->ZozNaj->currentRow(), 2);
    EXPECT_EQ(detail->Meno->text(), QStringLiteral("120 - Peter Veľký"));
    // A flat without water item: one empty row in each grid.
    EXPECT_EQ(detail->TabMerac->rowCount(), 1);
    EXPECT_EQ(gridRow(detail->TabVyuct, 0), (QStringList{"", "", "", "", ""}));
    detail->SpeedButton2Click();
    EXPECT_EQ(window->ZozNaj->currentRow(), 0);
    detail->SpeedButton2Click();
    EXPECT_EQ(window->ZozNaj->currentRow(), 1);
    EXPECT_EQ(detail->Meno->text(), QStringLiteral("2 - Eva Malá"));
    // No flat chosen in the register: the window keeps what it shows.
    window->ZozNaj->setCurrentRow(-1);
    detail->FormShow();
    EXPECT_EQ(detail->Meno->text(), QStringLiteral("2 - Eva Malá"));
    detail->SpeedButton2Click();
    EXPECT_EQ(window->ZozNaj->currentRow(), 0);
}

TEST_F(WaterDetail, TheBillingGridOfTheFlatPassesOverItsTextRows)
{
    window->SetMode(TFEMeracov::kVyuctovanie);
    select(1);
    select(0);
    TMeterGrid* grid = window->FrFEMerac51->TabVyuctovanie;
    QStringList kinds;
    for (int r = 0; r < grid->rowCount(); ++r)
        kinds << grid->text(r, 1);
    ASSERT_GE(grid->rowCount(), 8);
    EXPECT_EQ(kinds.mid(0, 5), (QStringList{"NV", "NO", "", "NO", ""}));
    EXPECT_EQ(grid->text(2, 0), QStringLiteral("A1"));
    EXPECT_EQ(grid->text(2, 3), QStringLiteral("12"));
    EXPECT_EQ(grid->text(4, 0), QStringLiteral("N1"));
    EXPECT_EQ(grid->text(4, 3), QStringLiteral("7"));
    EXPECT_EQ(grid->text(4, 4), QStringLiteral("14"));
    // Heading and text rows run across the grid.
    EXPECT_EQ(grid->columnSpan(1, 0), 5);
    EXPECT_EQ(grid->columnSpan(2, 0), 1);

    grid->setFocus();
    grid->setCurrentCell(2, 0);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(currentRow(grid), 4);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(currentRow(grid), 2);
    // Never above row 1, and from there no higher.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(currentRow(grid), 1);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(currentRow(grid), 1);

    // A flat without billing rows: its single text row cannot be entered.
    select(2);
    ASSERT_EQ(grid->rowCount(), 1);
    grid->setCurrentCell(0, 0);
    EXPECT_EQ(currentRow(grid), -1);
}

// "Tlačiť" in the register and in the detail prints the flat selected in the
// register; without a printer the document goes to the PDF file chosen.
TEST_F(WaterDetail, PrintPrintsTheSelectedFlatsWaterBilling)
{
    QTemporaryDir dir;
    main->windows.insert(detail->objectName(), detail.get());
    struct Case {
        QPushButton* button;
        int flat;
        QString owner;
    };
    const Case cases[] = {{window->BtPrint, 1, QStringLiteral("Eva Malá")},
                          {detail->BtPrint, 0, QStringLiteral("Ján Novák")}};
    for (const Case& c : cases) {
        select(c.flat);
        const QString file = dir.filePath(QStringLiteral("voda%1.pdf").arg(c.flat));
        filedialogs::Scripted scripted;
        scripted.choose(file);
        ASSERT_TRUE(c.button->isEnabled());
        QTest::mouseClick(c.button, Qt::LeftButton);
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded) << c.flat;
        const QString text = pdf.pages.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(c.owner)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Odpis vodomerov")));
        for (const Case& other : cases)
            if (other.flat != c.flat) {
                EXPECT_FALSE(text.contains(other.owner));
            }
    }
}
