// The house overview driven as an administrator uses it: a billing chosen
// from the list, the rows and totals it shows, moving through the grid with
// the keys past the group rows, the period mode computed a second after the
// last change of a date, printing the summary into a PDF file, and Esc.
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/ui/filedialogs.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "mesgo/datefield.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/laidout.h"
#include "ypx/billing/statdomu.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include <QRegularExpression>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class HouseOverviewWindow : public ::testing::Test {
protected:
    HouseOverviewWindow() : main((housebilling::build(model), model)), window(main) {}

    template <typename T = QWidget>
    T* child(const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    QString cell(int row, int column)
    {
        const QTableWidgetItem* item = child<QTableWidget>("TabVyuct")->item(row, column);
        return item ? item->text() : QString();
    }
    int rowOf(const QString& name)
    {
        auto* grid = child<QTableWidget>("TabVyuct");
        for (int r = 0; r < grid->rowCount(); ++r)
            if (cell(r, 1) == name && cell(r, 0) != QStringLiteral("N"))
                return r;
        return -1;
    }
    // A date typed into a field key by key and confirmed with Enter.
    void typeDate(const char* field, const QString& text)
    {
        auto* date = child<mesgo::TDateField>(field);
        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, text);
        QTest::keyClick(date, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible()) << "Enter closed the window";
    }
    void setDate(const char* field, const QDate& date)
    {
        child<mesgo::TDateField>(field)->setValue(tdate::fromQDate(date));
    }
    // The period's computation that a changed date starts a moment later has
    // run (or none was started).
    bool computed() { return QTest::qWaitFor([this] { return !child<QTimer>("StartVypocet")->isActive(); }, 5000); }
    // "BtPrint" with a PDF file chosen in the save dialog, read back; no
    // question is asked on the way.
    pdftext::Document printToPdf()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dom.pdf"));
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(file);
        QTest::mouseClick(child<QPushButton>("BtPrint"), Qt::LeftButton);
        EXPECT_TRUE(dialogs.shown().empty());
        return pdftext::read(file);
    }
    // Digits and the separators only: the thousands blank may be a no-break one.
    static QString plain(QString s) { return s.replace(QChar(0x00a0), QLatin1Char(' ')); }

    YpxModel model;
    fixtures::FakeMainForm main;
    TStatDomu window;
};

TEST_F(HouseOverviewWindow, BillingModeShowsTheChosenBillingWithItsTotals)
{
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Prehľad vyúčtovania domu"));
    EXPECT_EQ(text("Label1"), QStringLiteral("Dátum vytvorenia vyúčtovania"));
    auto* dates = child<QComboBox>("DateSelect");
    // The previous year's result (a negative key) is not offered.
    ASSERT_EQ(dates->count(), 1);
    EXPECT_EQ(dates->currentText(), QStringLiteral("20.1.2011"));
    EXPECT_TRUE(child<QWidget>("DatumOd")->isHidden());
    EXPECT_FALSE(child<QWidget>("Panel2")->isHidden());

    EXPECT_EQ(text("LByty"), QStringLiteral("1 - 3"));
    EXPECT_EQ(text("Losm"), QStringLiteral("48"));
    EXPECT_EQ(text("LUP"), QStringLiteral("150,00"));
    EXPECT_EQ(text("LPreplatky"), QStringLiteral("65,00 €"));
    EXPECT_EQ(text("LNedoplatky"), QStringLiteral("45,00 €"));
    EXPECT_EQ(plain(text("Label19")), QStringLiteral("1 350,00"));
    EXPECT_EQ(text("Label23"), QStringLiteral("10,00"));
    EXPECT_EQ(window.sumy().suma1, 65.0);
    EXPECT_EQ(window.sumy().suma2, 45.0);

    // Four group rows and nine item rows, numbered across the groups.
    EXPECT_EQ(child<QTableWidget>("TabVyuct")->rowCount(), 13);
    EXPECT_EQ(cell(0, 0), QStringLiteral("N"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Služby"));
    const int hot = rowOf(QStringLiteral("Teplá voda"));
    ASSERT_GT(hot, 0);
    EXPECT_EQ(cell(hot, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(hot, 4), QStringLiteral("20"));
    EXPECT_EQ(cell(hot, 7), QStringLiteral("80"));
    // Cleaning by person-months shows the person-months its flats were
    // billed for (24 + 12 + 6), the fund its flats; the extraordinary item
    // no quantity.
    EXPECT_EQ(cell(rowOf(QStringLiteral("Upratovanie")), 4), QStringLiteral("42"));
    EXPECT_EQ(cell(rowOf(QStringLiteral("Fond opráv")), 4), QStringLiteral("3"));
    EXPECT_EQ(cell(rowOf(QStringLiteral("Oprava strechy")), 4), QStringLiteral("-1"));
    EXPECT_TRUE(child<QPushButton>("BtPrint")->isEnabled());

    // Hiding empties the grid.
    window.hide();
    EXPECT_EQ(child<QTableWidget>("TabVyuct")->rowCount(), 1);
    EXPECT_TRUE(cell(0, 1).isEmpty());
}

TEST_F(HouseOverviewWindow, KeysMovePastGroupRowsAndEscCloses)
{
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    auto* grid = child<QTableWidget>("TabVyuct");
    grid->setFocus();
    // Onto the first group row: the selection goes to its first item.
    grid->setCurrentCell(0, 0);
    EXPECT_EQ(grid->currentRow(), 1);
    // Down to the last item of "Služby", then once more over "Vchod B".
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 6);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 8);
    EXPECT_EQ(cell(8, 1), QStringLiteral("Upratovanie"));
    // And up over it again.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 6);
    // Up to the top: row 1 stays, the group row is never chosen.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 1);

    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HouseOverviewWindow, WithoutBillingsNothingIsComputedAndPrintingIsOff)
{
    model.VyuctovaniaList.Clear();
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    EXPECT_EQ(child<QComboBox>("DateSelect")->count(), 0);
    EXPECT_EQ(child<QTableWidget>("TabVyuct")->rowCount(), 1);
    EXPECT_EQ(text("LPreplatky"), QStringLiteral("0,00 €"));
    EXPECT_FALSE(child<QPushButton>("BtPrint")->isEnabled());
}

TEST_F(HouseOverviewWindow, WithoutPrintersPrintingIsOffInBillingMode)
{
    main.printers = 0;
    child<QPushButton>("BtPrint")->setEnabled(false);
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    EXPECT_FALSE(child<QPushButton>("BtPrint")->isEnabled());
}

TEST_F(HouseOverviewWindow, PeriodModeComputesOnceAfterTheLastChangeOfAMonth)
{
    window.prepare(TStatDomu::Mode::Period);
    setDate("DatumOd", QDate(2010, 1, 1));
    setDate("DatumDo", QDate(2010, 12, 31));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Prehľad celkového súčtu záloh položiek predpisu"));
    EXPECT_TRUE(child<QComboBox>("DateSelect")->isHidden());
    EXPECT_TRUE(child<QWidget>("Panel2")->isHidden());
    auto* grid = child<QTableWidget>("TabVyuct");
    ASSERT_TRUE(computed());
    EXPECT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(plain(text("LNedoplatky")), QStringLiteral("2 112,00 €"));
    EXPECT_EQ(text("Label15"), QStringLiteral("Zálohy spolu"));
    EXPECT_EQ(cell(rowOf(QStringLiteral("Fond opráv")), 7), QStringLiteral("720"));

    // A prescription changes; only the day of the end is typed anew: the
    // months are the same, so the shown result stays.
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].suma = 50.0;
    typeDate("DatumDo", QStringLiteral("30.12.2010"));
    EXPECT_EQ(child<mesgo::TDateField>("DatumDo")->value(), tdate::fromQDate(QDate(2010, 12, 30)));
    ASSERT_TRUE(computed());
    EXPECT_EQ(plain(text("LNedoplatky")), QStringLiteral("2 112,00 €"));

    // An impossible day is refused and changes nothing.
    {
        mesgo::ScriptedDialogs dialogs;
        typeDate("DatumDo", QStringLiteral("31.11.2010"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„31.11.2010“ nie je platný dátum")))
            << dialogs.shown()[0].text.toStdString();
        ASSERT_TRUE(computed());
        EXPECT_EQ(plain(text("LNedoplatky")), QStringLiteral("2 112,00 €"));
    }

    // The month of the end changes: computed anew, a second later.
    typeDate("DatumDo", QStringLiteral("30.11.2010"));
    // (5 + 10 + 8 + 12 + 3 + 20 a month for three flats, 45 more for flat
    // 1's cleaning, 1 for entrance B's two flats; eleven months.)
    ASSERT_TRUE(computed());
    EXPECT_EQ(plain(text("LNedoplatky")), QStringLiteral("2 431,00 €"));
    EXPECT_EQ(window.sumy().suma2, 11 * (58.0 * 3 + 45.0 + 2.0));
}

TEST_F(HouseOverviewWindow, PrintsTheBillingSummaryToAPdfFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    const pdftext::Document pdf = printToPdf();
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("SUMÁR DOMU")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Ohrev TÚV - Základná zl.")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("65,00 €")));
}

TEST_F(HouseOverviewWindow, APersonMonthItemNoFlatIsBilledForShowsTheSameQuantityOnScreenAndPaper)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    // The lift by person-months, and no flat has the lift: every billing
    // lists the item, none is billed a person-month of it.
    for (const auto& billing : model.VyuctovaniaList)
        for (Group& group : billing->skupiny)
            for (PolozkaPredpisu& item : group.polozky)
                if (item.nazov == QStringLiteral("Výťah")) {
                    item.mj = 6;
                    item.quantity() = 0.0;
                    item.unitPrice() = -1.0;
                }
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    const int lift = rowOf(QStringLiteral("Výťah"));
    ASSERT_GT(lift, 0);
    EXPECT_EQ(cell(lift, 4), QStringLiteral("0"));
    EXPECT_EQ(text("Losm"), QStringLiteral("48")); // the house's person-months stay in the head

    const pdftext::Document pdf = printToPdf();
    ASSERT_TRUE(pdf.loaded);
    ASSERT_FALSE(pdf.words.empty());
    // The words on the printed row of the lift.
    const std::vector<pdftext::Word>& words = pdf.words[0];
    const auto name = std::find_if(words.begin(), words.end(),
                                   [](const pdftext::Word& w) { return w.text == QStringLiteral("Výťah"); });
    ASSERT_NE(name, words.end());
    QStringList row;
    for (const pdftext::Word& w : words)
        if (std::abs(w.box.center().y() - name->box.center().y()) < name->box.height() / 2)
            row << w.text;
    EXPECT_TRUE(row.contains(QStringLiteral("0"))) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(row.contains(QStringLiteral("48"))) << row.join(QLatin1Char('|')).toStdString();
}

TEST_F(HouseOverviewWindow, PrintsTheAdvancesOfThePeriodToAPdfFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    window.prepare(TStatDomu::Mode::Period);
    setDate("DatumOd", QDate(2010, 1, 1));
    setDate("DatumDo", QDate(2010, 3, 31));
    window.show();
    ASSERT_TRUE(computed());
    ASSERT_TRUE(child<QPushButton>("BtPrint")->isEnabled());
    const pdftext::Document pdf = printToPdf();
    ASSERT_TRUE(pdf.loaded);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("SUMÁR ZÁLOH POLOŽIEK PREDPISU")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("1.1.2010 - 31.3.2010")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("528,00 €")));
}

// The grid keeps its values in one form, whatever the desktop's locale; the
// window shows them in that locale's notation.
TEST_F(HouseOverviewWindow, TheSameFiguresUnderTheCAndTheSlovakLocale)
{
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        SCOPED_TRACE(desktop.name().toStdString());
        QLocale::setDefault(desktop);
        window.prepare(TStatDomu::Mode::Billing);
        window.show();
        const QString sep = desktop.decimalPoint();
        EXPECT_EQ(text("LPreplatky"), QStringLiteral("65") + sep + QStringLiteral("00 €"));
        const int basic = rowOf(QStringLiteral("Ohrev TÚV - Základná zl."));
        EXPECT_EQ(cell(basic, 4), QStringLiteral("101.7"));
        EXPECT_EQ(cell(basic, 2), QStringLiteral("204"));
        // Every cell draws (the picture is not empty of the grid's rows).
        const QImage picture = window.grab().toImage();
        EXPECT_FALSE(picture.isNull());
        window.hide();
    }
    QLocale::setDefault(before);
}

TEST_F(HouseOverviewWindow, BothCurrenciesMakeTheRowsTaller)
{
    model.ypx.dualne = true;
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    auto* grid = child<QTableWidget>("TabVyuct");
    EXPECT_EQ(grid->rowHeight(1), 29);
    EXPECT_FALSE(window.grab().toImage().isNull());
    window.hide();
    model.ypx.dualne = false;
    window.show();
    EXPECT_EQ(grid->rowHeight(1), 20);
}

TEST_F(HouseOverviewWindow, NoTextIsCutAtTheSmallestSize)
{
    for (TStatDomu::Mode mode : {TStatDomu::Mode::Billing, TStatDomu::Mode::Period}) {
        window.prepare(mode);
        window.show();
        window.resize(1, 1);
        // At its smallest, laid out for that size.
        ASSERT_TRUE(fixtures::waitUntilLaidOut(window, [this] { return window.size() == window.minimumSize(); }))
            << window.width() << "x" << window.height();
        EXPECT_GE(window.width(), 622);
        const QStringList clipped = fixtures::clippedTexts(&window);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral("; ")).toStdString();
        window.hide();
    }
}

class HouseOverviewDates : public fixtures::DesktopLocaleTest {
protected:
    HouseOverviewDates() : main((housebilling::build(model), model)), window(main) {}

    YpxModel model;
    fixtures::FakeMainForm main;
    TStatDomu window;
};

// The period's days are typed as a person types them; a text that is no day
// is refused with a message and the period stays as it was.
TEST_P(HouseOverviewDates, AnImpossibleDayIsRefusedAndTheDataYearFilledIn)
{
    window.prepare(TStatDomu::Mode::Period);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* from = window.findChild<mesgo::TDateField*>(QStringLiteral("DatumOd"));
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->value(), tdate::encode(2010, 1, 1));
    for (const QString& text : {QStringLiteral("31.2.2010"), QStringLiteral("abc"), QStringLiteral("-5"),
                                QStringLiteral("2,50"), QStringLiteral("99999999999")}) {
        mesgo::ScriptedDialogs dialogs;
        from->setFocus();
        from->selectAll();
        QTest::keyClicks(from, text);
        QTest::keyClick(from, Qt::Key_Return);
        ASSERT_EQ(dialogs.shown().size(), 1u) << text.toStdString();
        EXPECT_EQ(dialogs.shown()[0].text, tdate::typedDateRefused(text));
        EXPECT_TRUE(window.isVisible());
        from->setText(QStringLiteral("1.1.2010"));
        from->confirm();
    }
    // A day and a month alone fall in the data year.
    from->setFocus();
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("15.3"));
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(from->value(), tdate::encode(2010, 3, 15));
    EXPECT_EQ(from->text(), QStringLiteral("15.3.2010"));
}

// "Do" typed and "Tlač" given by every road before the computation that a
// typed day starts a moment later has run: the print is of the period and
// the total the window shows when it is given. The computation still
// waiting runs first; the click or Enter that ran it prints nothing, and
// the next prints what it showed.
TEST_P(HouseOverviewDates, EveryRoadPrintsThePeriodShown)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    window.prepare(TStatDomu::Mode::Period);
    auto* from = window.findChild<mesgo::TDateField*>(QStringLiteral("DatumOd"));
    auto* to = window.findChild<mesgo::TDateField*>(QStringLiteral("DatumDo"));
    auto* total = window.findChild<QLabel*>(QStringLiteral("LNedoplatky"));
    auto* pending = window.findChild<QTimer*>(QStringLiteral("StartVypocet"));
    from->setValue(tdate::fromQDate(QDate(2010, 1, 1)));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        to->setValue(tdate::fromQDate(QDate(2010, 3, 31)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pending->isActive(); }, 5000));
        fixtures::clickAndTypeOver(to, QStringLiteral("30.6.2010"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dom.pdf"));
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(file);
        fixtures::RoadWindow roads;
        roads.field = to;
        roads.command = window.findChild<QPushButton*>(QStringLiteral("BtPrint"));
        roads.shown = [&] {
            QStringList days;
            for (mesgo::TDateField* field : {from, to})
                days << tdate::format(tdate::readTyped(field->text(), 2010).value_or(-1.0));
            return QStringList{days.join(QStringLiteral(" - ")), QString(total->text()).replace(QChar(0x00a0), QLatin1Char(' '))};
        };
        roads.recorded = [&]() -> std::optional<QStringList> {
            if (!QFile::exists(file))
                return std::nullopt;
            const QString page = pdftext::read(file).pages.value(0).replace(QChar(0x00a0), QLatin1Char(' '));
            const QString shownTotal = QString(total->text()).replace(QChar(0x00a0), QLatin1Char(' '));
            static const QRegularExpression period(QStringLiteral("\\d+\\.\\d+\\.\\d{4} - \\d+\\.\\d+\\.\\d{4}"));
            return QStringList{period.match(page).captured(0),
                               page.contains(shownTotal) ? shownTotal : QStringLiteral("another total")};
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, roads);
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(out.recorded->value(0), QStringLiteral("1.1.2010 - 30.6.2010"));
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

YPX_IN_BOTH_LOCALES(HouseOverviewDates);

} // namespace
