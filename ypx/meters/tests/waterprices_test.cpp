// The water price page of the meter register: price periods added,
// corrected and removed through the entry panel, refused fields and rows,
// and the periods stored with "Použiť".
#include "registertestsupport.h"

#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/meters/frfemerac7.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using heathouse::d;

class WaterPrices : public MeterRegister {
protected:
    void SetUp() override
    {
        MeterRegister::SetUp();
        window->SetMode(TFEMeracov::kVyuctovanie);
        window->SBtOnClick(7);
        page = window->FrFEMerac71;
        prices = page->TabCena;
    }
    // The panel filled in and confirmed.
    void enter(const QString& od, const QString& do_, int typ, const QString& suma, const QString& mnozstvo)
    {
        if (page->Typ->currentIndex() != typ) {
            page->Typ->setCurrentIndex(typ);
            page->TypClick();
        }
        page->ObdobieOd->setCurrentIndex(page->ObdobieOd->findText(od));
        page->ObdobieOdChange();
        page->ObdobieDo->setCurrentIndex(page->ObdobieDo->findText(do_));
        page->Suma->setText(suma);
        page->Mnozstvo->setText(mnozstvo);
        page->CBfs->setCurrentIndex(0);
        page->BtOkClick();
    }
    QStringList gridRow(int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 7; ++c)
            cells << prices->text(r, c);
        return cells;
    }
    static bool wrong(QWidget* field) { return field->property("wrong").toBool(); }

    TFrFEMerac7* page = nullptr;
    TMeterGrid* prices = nullptr;
};

TEST_F(WaterPrices, APriceChangeInTheYearIsEnteredAsTwoPeriodsAndPricesTheFlats)
{
    ASSERT_EQ(prices->rowCount(), 2);
    // The cold price of the whole year is corrected to the first half ...
    prices->selectRow(0);
    page->Button1Click();
    EXPECT_EQ(page->BtOk->property("tag").toInt(), int(TFrFEMerac7::kCorrect));
    EXPECT_EQ(page->ObdobieOd->currentText(), QStringLiteral("01.01.2008"));
    EXPECT_EQ(page->ObdobieDo->currentText(), QStringLiteral("31.12.2008"));
    EXPECT_TRUE(page->ObdobieDo->isEnabled());
    EXPECT_EQ(page->Label24->text(), QStringLiteral("Náklady"));
    EXPECT_FALSE(page->Mnozstvo->isHidden());
    page->ObdobieDo->setCurrentIndex(page->ObdobieDo->findText(QStringLiteral("30.06.2008")));
    page->Suma->setText(QStringLiteral("20"));
    page->Mnozstvo->setText(QStringLiteral("10"));
    page->BtOkClick();
    EXPECT_TRUE(page->PForm->isHidden());
    EXPECT_EQ(gridRow(0), (QStringList{"01.01.2008", "30.06.2008", "SV", "2", "20", "10", "1"}));
    EXPECT_TRUE(window->ButtonOK->isEnabled());

    // ... and a second period added at a higher price.
    page->Button2Click();
    EXPECT_EQ(page->BtOk->property("tag").toInt(), int(TFrFEMerac7::kAdd));
    EXPECT_FALSE(page->ObdobieDo->isEnabled());
    EXPECT_TRUE(page->Suma->text().isEmpty());
    enter(QStringLiteral("30.06.2008"), QStringLiteral("31.12.2008"), 0, QStringLiteral("1000"),
          QStringLiteral("400"));
    ASSERT_EQ(prices->rowCount(), 3);
    EXPECT_EQ(gridRow(2), (QStringList{"30.06.2008", "31.12.2008", "SV", "2,5", "1000", "400", "1"}));

    window->ButtonOKClick();
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    ASSERT_EQ(model->CenyList.Count(), 3);
    // The cold lines keep the cold places, ordered by their start.
    EXPECT_EQ(model->CenyList.Items(1)->typ, 2);
    const TCenaV& second = *model->CenyList.Items(2);
    EXPECT_EQ(second.od, d(2008, 6, 30));
    EXPECT_EQ(second.cena, 2.5);
    EXPECT_EQ(second.naklady, 1000.0);
    EXPECT_EQ(second.mnozstvo, 400.0);
    // Flat 1 read 10 m³ by 30.6. and 15 more by 31.12.
    const VodaItems& flat = water(0);
    double cost = 0;
    for (const TMeracVyuct& row : flat.vyuct)
        if (row.druh == 1)
            cost += row.naklady;
    EXPECT_DOUBLE_EQ(cost, 10 * 2.0 + 15 * 2.5);
}

TEST_F(WaterPrices, OverlappingAndUnreadableRowsAreRefusedWhole)
{
    page->Button2Click();
    enter(QStringLiteral("30.06.2008"), QStringLiteral("31.12.2008"), 0, QStringLiteral("50"), QStringLiteral("10"));
    prices->setText(1, 5, QStringLiteral("1O0"));
    window->ButtonOKClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Cena vody, riadok 2, Náklady: „1O0“ nie je číslo")));
    prices->setText(1, 5, QStringLiteral("100"));
    window->ButtonOKClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Cena vody, riadok 3, Od: obdobie sa prekrýva")));
    EXPECT_TRUE(prices->isRefused(2, 1));
    // Nothing of the stored periods changed.
    ASSERT_EQ(model->CenyList.Count(), 2);
    EXPECT_EQ(model->CenyList.Items(1)->cena, 5.0);
    EXPECT_EQ(model->CenyList.Items(1)->naklady, 0.0);
    EXPECT_TRUE(window->ButtonOK->isEnabled());
}

TEST_F(WaterPrices, WrongFieldsAreMarkedAndThePanelStays)
{
    page->Button2Click();
    enter(QStringLiteral("01.01.2008"), QStringLiteral("31.12.2008"), 1, QStringLiteral("abc"), QStringLiteral("4"));
    EXPECT_FALSE(page->PForm->isHidden());
    EXPECT_TRUE(wrong(page->Suma));
    EXPECT_EQ(page->Suma->palette().color(QPalette::Base), QColor(255, 233, 221));
    EXPECT_FALSE(wrong(page->Mnozstvo));
    EXPECT_EQ(prices->rowCount(), 2);
    // No billing group chosen; the amount corrected.
    page->Suma->setText(QStringLiteral("40"));
    page->CBfs->setCurrentIndex(-1);
    page->BtOkClick();
    EXPECT_TRUE(wrong(page->CBfs));
    EXPECT_FALSE(wrong(page->Suma));
    EXPECT_EQ(page->Suma->palette().color(QPalette::Base), QColor(Qt::white));
    // Enter in the quantity confirms the panel.
    page->CBfs->setCurrentIndex(0);
    QTest::keyClick(page->Mnozstvo, Qt::Key_Return);
    EXPECT_TRUE(page->PForm->isHidden());
    ASSERT_EQ(prices->rowCount(), 3);
    EXPECT_EQ(gridRow(2), (QStringList{"01.01.2008", "31.12.2008", "TÚV", "10", "40", "4", "1"}));
    // Cancelling leaves the grid as it is.
    prices->selectRow(2);
    page->Button1Click();
    page->Suma->setText(QStringLiteral("99"));
    page->BtStornoClick();
    EXPECT_TRUE(page->PForm->isHidden());
    EXPECT_EQ(prices->text(2, 5), QStringLiteral("40"));
}

TEST_F(WaterPrices, BeforeTheYear2007ThePriceIsTyped)
{
    model->ypx.rok = 2006;
    for (auto& price : model->CenyList)
        price->cena = 3.0;
    window->SBtOnClick(7);
    prices->setText(1, 1, QStringLiteral("05.05.2006"));
    prices->selectRow(1);
    page->Button1Click();
    EXPECT_EQ(page->Label24->text(), QStringLiteral("Cena za m3"));
    EXPECT_TRUE(page->Mnozstvo->isHidden());
    EXPECT_EQ(page->Suma->text(), QStringLiteral("3"));
    EXPECT_EQ(page->Typ->currentText(), QStringLiteral("TÚV"));
    // A day no longer offered: the last day offered is taken.
    EXPECT_EQ(page->ObdobieOd->currentIndex(), page->ObdobieOd->count() - 1);
    page->Suma->setText(QStringLiteral("12,5"));
    page->Mnozstvo->setText(QStringLiteral("x"));
    page->BtOkClick();
    EXPECT_EQ(prices->text(1, 4), QStringLiteral("12,5"));
    EXPECT_EQ(prices->text(1, 5), QStringLiteral("0"));
    EXPECT_EQ(prices->text(1, 6), QStringLiteral("0"));
}

TEST_F(WaterPrices, RemovingRowsMovesTheOthersUp)
{
    page->Button2Click();
    enter(QStringLiteral("30.06.2008"), QStringLiteral("31.12.2008"), 0, QStringLiteral("9"), QStringLiteral("3"));
    window->ButtonOK->setEnabled(false);
    prices->selectRow(0);
    page->BtSet3Click();
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    ASSERT_EQ(prices->rowCount(), 2);
    EXPECT_EQ(gridRow(0), (QStringList{"01.01.2008", "31.12.2008", "TÚV", "5", "0", "0", "1"}));
    EXPECT_EQ(gridRow(1), (QStringList{"30.06.2008", "31.12.2008", "SV", "3", "9", "3", "1"}));
    page->BtSet3Click();
    page->BtSet3Click();
    ASSERT_EQ(prices->rowCount(), 1);
    EXPECT_EQ(gridRow(0), (QStringList{"", "", "", "", "", "", ""}));
    // An empty row is filled rather than a row added behind it.
    page->Button2Click();
    enter(QStringLiteral("01.01.2008"), QStringLiteral("31.12.2008"), 0, QStringLiteral("8"), QStringLiteral("4"));
    ASSERT_EQ(prices->rowCount(), 1);
    window->ButtonOKClick();
    ASSERT_EQ(model->CenyList.Count(), 1);
    EXPECT_EQ(model->CenyList.Items(0)->cena, 2.0);
}

TEST_F(WaterPrices, AThousandWrittenWithAPointIsNeverTakenAsOneEuro)
{
    // "1.000" is a thousand to a Slovak reader and 1 to the number reader:
    // the costs typed in the panel or the grid are refused with how to write
    // them, on a desktop with a decimal comma and with a point.
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        page->Button2Click();
        enter(QStringLiteral("01.01.2008"), QStringLiteral("31.12.2008"), 1, QStringLiteral("1.000"), QStringLiteral("4"));
        EXPECT_FALSE(page->PForm->isHidden()) << desktop.name().toStdString();
        EXPECT_TRUE(wrong(page->Suma));
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("„1.000“ v poli „Náklady“ nie je jednoznačné")))
            << lastMessage().toStdString();
        EXPECT_EQ(prices->rowCount(), 2);
        page->BtStornoClick();

        prices->setText(1, 5, QStringLiteral("2.500"));
        window->ButtonOKClick();
        EXPECT_TRUE(lastMessage().contains(QStringLiteral("Cena vody, riadok 2, Náklady: „2.500“ nie je jednoznačné")))
            << lastMessage().toStdString();
        EXPECT_EQ(model->CenyList.Items(1)->naklady, 0.0) << "nothing stored";
        prices->setText(1, 5, QStringLiteral("0"));
    }
    QLocale::setDefault(before);
}

// Typed key by key on a Slovak desktop and on one in the C locale.
class WaterPricesTyped : public WaterPrices, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        WaterPrices::SetUp();
    }
    void TearDown() override
    {
        WaterPrices::TearDown();
        fixtures::setDesktopLocale("sk");
    }
    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};

// The costs and the quantity of a period are never below 0 and the quantity
// is never 0 (costs ÷ 0 would be written as a price of 0): a refused text is
// told naming its field, the panel stays open with it and the grid is as it
// was; the figures typed right give the price.
TEST_P(WaterPricesTyped, CostsAndQuantityAreFiguresOfTheirKind)
{
    struct Case {
        const char* naklady;
        const char* mnozstvo;
        const char* message;  // how the refusal begins
    };
    const Case cases[] = {
        {"-5", "4", "„-5“ v poli „Náklady“ nesmie byť záporné číslo"},
        {"20", "-5", "„-5“ v poli „Množstvo“ nesmie byť záporné číslo"},
        {"20", "0", "„0“ v poli „Množstvo“"},
        {"20", "66,9 m3", "„66,9 m3“ v poli „Množstvo“"},
        {"2x", "4", "„2x“ v poli „Náklady“ nie je číslo"},
    };
    QTest::mouseClick(page->Button2, Qt::LeftButton);
    ASSERT_FALSE(page->PForm->isHidden());
    page->ObdobieOd->setCurrentIndex(page->ObdobieOd->findText(QStringLiteral("01.01.2008")));
    page->ObdobieOdChange();
    page->ObdobieDo->setCurrentIndex(page->ObdobieDo->findText(QStringLiteral("31.12.2008")));
    page->CBfs->setCurrentIndex(0);
    const QStringList before = gridRow(prices->rowCount() - 1);
    const int rows = prices->rowCount();
    for (const Case& c : cases) {
        retype(page->Suma, QString::fromUtf8(c.naklady));
        retype(page->Mnozstvo, QString::fromUtf8(c.mnozstvo));
        const std::size_t shown = dialogs.shown().size();
        QTest::mouseClick(page->BtOk, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }, 2000)) << c.mnozstvo;
        EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8(c.message))) << lastMessage().toStdString();
        EXPECT_FALSE(page->PForm->isHidden()) << c.naklady << " " << c.mnozstvo;
        EXPECT_EQ(prices->rowCount(), rows);
        EXPECT_EQ(gridRow(rows - 1), before);
    }
    // 20,5 € for 8,2 m3: 2,5 €/m3.
    retype(page->Suma, QStringLiteral("20,5"));
    retype(page->Mnozstvo, QStringLiteral("8,2"));
    QTest::mouseClick(page->BtOk, Qt::LeftButton);
    EXPECT_TRUE(page->PForm->isHidden());
    ASSERT_EQ(prices->rowCount(), rows + 1);
    EXPECT_EQ(gridRow(rows), (QStringList{"01.01.2008", "31.12.2008", "SV", numfmt::floatToStr(2.5),
                                          numfmt::floatToStr(20.5), numfmt::floatToStr(8.2), "1"}));
}

YPX_IN_BOTH_LOCALES(WaterPricesTyped);
