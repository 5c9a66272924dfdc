// The print dialog as the administrator uses it: the print-outs the
// program has are listed and enabled, a date must be picked first, the choices
// stay between showings, "Zatvoriť" forgets the print-out, the options
// follow each other, and printing closes the dialog after writing the PDF.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "common/trace/dbglog.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/datefield.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/print/printcatalog.h"
#include "ypx/print/printsetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace printsetup;

namespace {

struct Dialog {
    Dialog() : model(fixtures::billingHouse({.owners = 3})), main(*model), dialog(main)
    {
        model->pata = std::make_shared<TFolo>();
        main.selectOwner(1);
    }
    template <typename W>
    W* find(const char* name) const
    {
        return dialog.findChild<W*>(QString::fromLatin1(name));
    }
    QListWidget* list() const { return find<QListWidget>("NajMoznost"); }
    QPushButton* print() const { return find<QPushButton>("ButtonOK"); }
    QPushButton* preview() const { return find<QPushButton>("BtPrew"); }

    void choose(int printout)
    {
        QListWidget* l = list();
        const QRect r = l->visualItemRect(l->item(printout));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }

    std::unique_ptr<YpxModel> model;
    fixtures::FakeMainForm main;
    TPrintSetup dialog;
};

} // namespace

TEST(PrintSetup, EveryPrintoutIsListedAndEnabled)
{
    Dialog d;
    for (int i = 0; i < kPrintoutCount; ++i) {
        QListWidgetItem* item = d.list()->item(i);
        EXPECT_EQ(item->text(), printoutName(i));
        EXPECT_TRUE(isAvailable(i)) << i;
        EXPECT_TRUE(item->flags() & Qt::ItemIsEnabled) << i;
    }
}

TEST(PrintSetup, HeadingShowsTheMarkedOwner)
{
    Dialog d;
    d.dialog.show();
    const Najomnik& owner = *d.model->NajomniciList[1];
    EXPECT_EQ(d.find<QLabel>("LNaj")->text(), owner.meno + QLatin1Char(' ') + owner.priezvisko);
    EXPECT_EQ(d.find<QLabel>("NumBytu")->text(), QString::number(owner.cisloBytu));
}

// A single date is chosen. Among several billing dates the latest billing
// is, and a date the person chose stays chosen when "Všetky" or "Označený"
// makes the list anew; among several prescription dates the print-out waits
// for one.
TEST(PrintSetup, TheLatestBillingIsChosenAndAChosenDateStays)
{
    Dialog d;
    d.dialog.show();
    // The house has billed once: that billing is the one to print.
    d.choose(kSumarVyuctovani);
    auto* dates = d.find<QComboBox>("DateSelect");
    EXPECT_EQ(d.find<QLabel>("LDate")->text(), QStringLiteral("Dátum vyúčtovania"));
    ASSERT_EQ(dates->count(), 1);
    EXPECT_EQ(dates->currentIndex(), 0);
    EXPECT_TRUE(d.print()->isEnabled());
    EXPECT_TRUE(d.preview()->isEnabled());
    EXPECT_EQ(d.dialog.choice().dateText, dates->itemText(0));

    // An earlier billing: the latest, listed first, is chosen all the same.
    const QString latest = tdate::format(fixtures::billingHouseDate());
    const QString earlier = QStringLiteral("1.3.2010");
    auto before = std::make_unique<Predpis>(*d.model->VyuctovaniaList.Items(0));
    before->datum = tdate::encode(2010, 3, 1);
    d.model->VyuctovaniaList.Add(std::move(before));
    d.choose(kVyuctovanieVody);
    d.choose(kVyuctovanie);
    ASSERT_EQ(dates->count(), 2);
    EXPECT_EQ(dates->currentText(), latest);
    EXPECT_TRUE(d.print()->isEnabled());
    EXPECT_TRUE(d.preview()->isEnabled());

    // The earlier one picked: it stays through "Všetky" and "Označený".
    dates->setFocus();
    QTest::keyClick(dates, dates->findText(earlier) > dates->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(dates->currentText(), earlier);
    QRadioButton* all = nullptr;
    QRadioButton* marked = nullptr;
    for (QRadioButton* r : d.dialog.findChildren<QRadioButton*>()) {
        if (r->text() == QStringLiteral("Všetky"))
            all = r;
        if (r->text() == QStringLiteral("Označený"))
            marked = r;
    }
    ASSERT_TRUE(all && marked);
    fixtures::pressKey(all);
    ASSERT_TRUE(all->isChecked());
    EXPECT_EQ(dates->currentText(), earlier);
    EXPECT_EQ(d.dialog.choice().dateText, earlier);
    EXPECT_TRUE(d.dialog.choice().allOwners);
    fixtures::pressKey(marked);
    ASSERT_TRUE(marked->isChecked());
    EXPECT_EQ(dates->currentText(), earlier);
    EXPECT_TRUE(d.print()->isEnabled());

    // Two prescription dates: the person picks one first.
    auto later = std::make_unique<Predpis>(*d.model->PredpisyList.Items(0));
    later->datum = tdate::encode(2010, 7, 1);
    d.model->PredpisyList.Add(std::move(later));
    d.choose(kSumarPredpisov);
    ASSERT_EQ(dates->count(), 2);
    EXPECT_EQ(dates->currentIndex(), -1);
    EXPECT_FALSE(d.print()->isEnabled());
    EXPECT_FALSE(d.preview()->isEnabled());
    dates->setFocus();
    QTest::keyClick(dates, Qt::Key_Down);
    EXPECT_EQ(dates->currentIndex(), 0);
    EXPECT_TRUE(d.print()->isEnabled());
    EXPECT_TRUE(d.preview()->isEnabled());
    // An undated print-out needs none.
    d.choose(kVyuctovanieVody);
    EXPECT_TRUE(d.print()->isEnabled());
    EXPECT_FALSE(d.find<QWidget>("Panel7")->isVisible());
}

// The dialog grows with the options of the print-out chosen: it is centred
// over the main window again and stays on the screen.
TEST(PrintSetup, GrownDialogIsCentredOverTheMainWindowAgain)
{
    QWidget mainWindow;
    mainWindow.setGeometry(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->availableGeometry().size()));
    mainWindow.show();
    std::unique_ptr<YpxModel> model = fixtures::billingHouse({.owners = 3});
    fixtures::FakeMainForm main(*model);
    TPrintSetup dialog(main, &mainWindow);
    dialog.show();
    const auto list = dialog.findChild<QListWidget*>(QStringLiteral("NajMoznost"));
    const QRect screen = dialog.screen()->availableGeometry();
    const auto expectCentred = [&](const char* when) {
        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(screen.contains(frame) || frame.height() > screen.height()) << when;
        if (frame.height() <= screen.height()) {
            EXPECT_NEAR(frame.center().y(), mainWindow.frameGeometry().center().y(), 2) << when;
        }
        EXPECT_NEAR(frame.center().x(), mainWindow.frameGeometry().center().x(), 2) << when;
    };
    list->setCurrentRow(kVyuctovanieVody);
    const int small = dialog.height();
    expectCentred("small");
    list->setCurrentRow(kSumarPlatieb);
    EXPECT_GT(dialog.height(), small);
    expectCentred("grown");
    list->setCurrentRow(kPlatby);
    expectCentred("account statement");
}

TEST(PrintSetup, ChoicesStayBetweenShowingsInEitherLocale)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(locale);
        Dialog d;
        d.dialog.show();
        d.choose(kSumarVyuctovaniVody);
        auto* lines = d.find<QCheckBox>("RDelit");
        auto* height = d.find<QLineEdit>("RVyska");
        QTest::mouseClick(lines, Qt::LeftButton, {}, QPoint(8, lines->height() / 2));
        height->setFocus();
        QTest::keyClicks(height, QStringLiteral("7,5"));
        auto* stamp = d.find<QComboBox>("prntDateMode");
        stamp->setFocus();
        QTest::keyClick(stamp, Qt::Key_Down);
        // Esc closes the dialog as its frame does, once the person says to
        // close over the height typed: the choice stays.
        mesgo::ScriptedDialogs answers;
        answers.answer(mesgo::kYes);
        QTest::keyClick(&d.dialog, Qt::Key_Escape);
        EXPECT_FALSE(d.dialog.isVisible());
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text, mesgo::closeOverTypedWorkQuestion());
        d.dialog.show();
        EXPECT_EQ(d.list()->currentRow(), int(kSumarVyuctovaniVody));
        EXPECT_TRUE(lines->isChecked());
        EXPECT_EQ(height->text(), QStringLiteral("7,5"));
        EXPECT_EQ(stamp->currentIndex(), 1);
        const TPrintChoice c = d.dialog.choice();
        EXPECT_TRUE(c.rowLines);
        EXPECT_TRUE(c.byEntrance);
        // "Zatvoriť" forgets the print-out only.
        QTest::mouseClick(d.find<QPushButton>("ButtonStorno"), Qt::LeftButton);
        EXPECT_FALSE(d.dialog.isVisible());
        d.dialog.show();
        EXPECT_EQ(d.list()->currentRow(), -1);
        EXPECT_TRUE(lines->isChecked());
        EXPECT_EQ(stamp->currentIndex(), 1);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(PrintSetup, OptionsFollowEachOther)
{
    Dialog d;
    auto* billing = d.find<QCheckBox>("CBIncludeVyuct");
    auto* fees = d.find<QCheckBox>("CBPoplatky");
    billing->click();
    EXPECT_TRUE(billing->isChecked());
    EXPECT_FALSE(fees->isChecked());
    billing->click();
    EXPECT_TRUE(fees->isChecked());
    fees->click();
    EXPECT_TRUE(billing->isChecked());

    auto* popl1 = d.find<QCheckBox>("CBPopl1");
    auto* popl2 = d.find<QCheckBox>("CBPopl2");
    popl2->click();
    popl1->click();
    EXPECT_FALSE(popl2->isEnabled());
    EXPECT_TRUE(popl2->isChecked());
    popl1->click();
    EXPECT_TRUE(popl2->isEnabled());
}

class PrintSetupPeriod : public fixtures::DesktopLocaleTest {};

// The period is typed as a person types a date, key by key, on either
// desktop: a day becomes the first or last day of its month in the data
// year; a day that does not exist is refused with a message and the period
// stays; the print-out and its preview do not run over a refused day, and
// say why.
TEST_P(PrintSetupPeriod, TypedDaysBecomeWholeMonthsAndImpossibleDaysAreRefused)
{
    Dialog d;
    d.dialog.show();
    d.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
    d.choose(kSumarPlatieb);
    const int year = d.model->ypx.rok;
    auto* from = d.find<mesgo::TDateField>("DtFrom");
    auto* to = d.find<mesgo::TDateField>("DtTo");
    ASSERT_TRUE(from && to);
    ASSERT_TRUE(from->isVisible());
    EXPECT_EQ(d.dialog.choice().from, QDate(year, 1, 1));
    const auto type = [&](mesgo::TDateField* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    };
    mesgo::ScriptedDialogs dialogs;
    type(from, QStringLiteral("15.3.%1").arg(year));
    EXPECT_EQ(from->text(), QStringLiteral("1.3.%1").arg(year));
    type(to, QStringLiteral("10.2.%1").arg(year));
    EXPECT_EQ(to->text(), QDate(year, 3, 1).addDays(-1).toString(QStringLiteral("d.M.yyyy")));
    EXPECT_EQ(from->text(), QStringLiteral("1.2.%1").arg(year));
    // A day and month alone fall in the data year; another year is moved into it.
    type(to, QStringLiteral("20.11"));
    EXPECT_EQ(to->text(), QStringLiteral("30.11.%1").arg(year));
    type(from, QStringLiteral("5.4.2026"));
    EXPECT_EQ(from->text(), QStringLiteral("1.4.%1").arg(year));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(d.dialog.choice().from, QDate(year, 4, 1));
    EXPECT_EQ(d.dialog.choice().to, QDate(year, 11, 30));

    // "31.2.2026" is no day: refused, marked, the period as it was.
    type(from, QStringLiteral("31.2.2026"));
    ASSERT_TRUE(QTest::qWaitFor([&dialogs] { return !dialogs.shown().empty(); }));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("31.2.2026"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(from->refused());
    EXPECT_EQ(d.dialog.choice().from, QDate(year, 4, 1));
    // Printing or previewing over it does nothing but say why, each time.
    filedialogs::Scripted files;
    QTest::mouseClick(d.print(), Qt::LeftButton);
    EXPECT_TRUE(files.requests().empty());
    EXPECT_TRUE(d.dialog.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, dialogs.shown()[0].text);
    QTest::mouseClick(d.preview(), Qt::LeftButton);
    EXPECT_TRUE(d.dialog.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].text, dialogs.shown()[0].text);
    EXPECT_TRUE(from->hasFocus());
    // Enter reads the day and neither prints nor closes.
    from->setFocus();
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeText(from, QStringLiteral("1.5.%1").arg(year));
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_FALSE(from->refused());
    EXPECT_EQ(d.dialog.choice().from, QDate(year, 5, 1));
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_TRUE(files.requests().empty());
    // An emptied field shows its day again.
    type(to, QString());
    EXPECT_EQ(to->text(), QStringLiteral("30.11.%1").arg(year));
    // Esc in a field leaves the dialog as its frame does, once the person
    // says to close over the days typed.
    from->setFocus();
    const std::size_t asked = dialogs.shown().size();
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(from, Qt::Key_Escape);
    EXPECT_FALSE(d.dialog.isVisible());
    ASSERT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_EQ(dialogs.shown().back().text, mesgo::closeOverTypedWorkQuestion());
}

YPX_IN_BOTH_LOCALES(PrintSetupPeriod);

// "od" and "do" typed, the period then printed by every road: the marked
// owner's account statement covers the period the dialog showed when
// "Tlač" was given. Here "do" before "od" moves "od" to the month of "do",
// and the days become whole months: shown before anything is printed,
// never only in the print.
TEST_P(PrintSetupPeriod, EveryRoadPrintsThePeriodShown)
{
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        Dialog d;
        d.dialog.show();
        d.dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
        d.choose(kPlatby);
        const int year = d.model->ypx.rok;
        auto* from = d.find<mesgo::TDateField>("DtFrom");
        auto* to = d.find<mesgo::TDateField>("DtTo");
        fixtures::clickAndTypeOver(from, QStringLiteral("1.9.%1").arg(year));
        fixtures::clickAndTypeOver(to, QStringLiteral("10.5.%1").arg(year));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vypis.pdf"));
        filedialogs::Scripted files;
        files.choose(file);
        mesgo::ScriptedDialogs dialogs;
        fixtures::RoadWindow window;
        window.field = to;
        window.command = d.print();
        window.shown = [&] {
            QStringList months;
            for (mesgo::TDateField* field : {from, to}) {
                const std::optional<double> day = tdate::readTyped(field->text(), year);
                months << (day ? tdate::format(*day, QStringLiteral("MM/yyyy")) : field->text());
            }
            return months;
        };
        window.recorded = [&]() -> std::optional<QStringList> {
            if (!QFile::exists(file))
                return std::nullopt;
            const QString pages = pdftext::read(file).pages.join(QLatin1Char('\n'));
            // "Platby spolu  (Obdobie 05 - 05/2010)"
            static const QRegularExpression period(QStringLiteral("Obdobie (\\d\\d) - (\\d\\d)/(\\d{4})"));
            const QRegularExpressionMatch m = period.match(pages);
            if (!m.hasMatch())
                return QStringList{pages};
            return QStringList{m.captured(1) + QLatin1Char('/') + m.captured(3),
                               m.captured(2) + QLatin1Char('/') + m.captured(3)};
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, window);
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, (QStringList{QStringLiteral("05/%1").arg(year), QStringLiteral("05/%1").arg(year)}));
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// "Výška riadku [mm]" typed key by key and printed by the mouse: a text
// that is no height of a row (letters, a sign, too small, too many
// decimals, a point before three digits) is refused naming the field and
// nothing is printed; 12,9 prints rows 12,9 mm apart, not 12; left empty,
// the list's least height.
class PrintSetupRowHeight : public fixtures::DesktopLocaleTest {};

TEST_P(PrintSetupRowHeight, RowHeightIsAFigureOfMillimetresPrintedAsTyped)
{
    Dialog d;
    d.dialog.show();
    d.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
    d.choose(kZoznamVlastnikov);
    auto* height = d.find<QLineEdit>("RVyska");
    ASSERT_TRUE(height && height->isVisible());
    for (const char* typed : {"abc", "12,9x", "-5", "5", "12,555", "1.250"}) {
        SCOPED_TRACE(typed);
        filedialogs::Scripted files;
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickAndTypeOver(height, QString::fromUtf8(typed));
        fixtures::clickCommand(d.print());
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
            QStringLiteral("„%1“ v poli „Výška riadku [mm]“").arg(QString::fromUtf8(typed))))
            << dialogs.shown()[0].text.toStdString();
        EXPECT_TRUE(files.requests().empty());
        EXPECT_TRUE(d.dialog.isVisible());
        EXPECT_EQ(height->text(), QString::fromUtf8(typed));
    }

    // How far apart the rows of two owners of one entrance print.
    const auto rowPitch = [&](const QString& typed) -> double {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vlastnici.pdf"));
        filedialogs::Scripted files;
        files.choose(file);
        mesgo::ScriptedDialogs dialogs;
        d.dialog.show();
        d.dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
        fixtures::clickEmptyAndType(height, typed);
        fixtures::clickCommand(d.print());
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_FALSE(d.dialog.isVisible());
        const pdftext::Document pdf = pdftext::read(file);
        EXPECT_TRUE(pdf.loaded);
        const auto top = [&](const QString& surname) -> double {
            for (const std::vector<pdftext::Word>& page : pdf.words)
                for (const pdftext::Word& w : page)
                    if (w.text == surname)
                        return w.box.top();
            ADD_FAILURE() << surname.toStdString();
            return 0.0;
        };
        // An entrance's owners are its rows, in the list's order.
        const NajomnikList& owners = d.model->NajomniciList;
        for (int i = 0; i < owners.Count(); ++i)
            for (int j = i + 1; j < owners.Count(); ++j)
                if (owners[i]->vchod == owners[j]->vchod && owners[i]->adresaId == owners[j]->adresaId)
                    return top(owners[j]->priezvisko) - top(owners[i]->priezvisko);
        ADD_FAILURE() << "no two owners of one entrance";
        return 0.0;
    };
    const double points = 72.0 / 25.4;
    EXPECT_NEAR(rowPitch(QStringLiteral("12,9")), 12.9 * points, 0.3);
    EXPECT_NEAR(rowPitch(QStringLiteral("25")), 25.0 * points, 0.3);
    // Empty: 140/600 inch.
    EXPECT_NEAR(rowPitch(QString()), 140.0 / 600.0 * 72.0, 0.3);
}

YPX_IN_BOTH_LOCALES(PrintSetupRowHeight);

TEST(PrintSetup, PrintingWritesThePdfAndClosesTheDialog)
{
    Dialog d;
    d.dialog.show();
    d.choose(kVyuctovanieVody);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("voda.pdf"));
    filedialogs::Scripted files;
    files.choose(file);
    mesgo::ScriptedDialogs dialogs;
    QTest::mouseClick(d.print(), Qt::LeftButton);
    EXPECT_FALSE(d.dialog.isVisible());
    ASSERT_TRUE(QFile::exists(file));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_FALSE(pdf.pages.isEmpty());
    EXPECT_TRUE(pdf.pages.first().contains(d.model->NajomniciList[1]->priezvisko));
    // Printing keeps the choice for the next opening.
    d.dialog.show();
    EXPECT_EQ(d.list()->currentRow(), int(kVyuctovanieVody));
}

// A click on the dialog's buttons is traced before the click's own handler.
TEST(PrintSetupTrace, AClickOnAButtonIsTracedWithTheWindowsName)
{
    std::unique_ptr<YpxModel> model = fixtures::billingHouse({.owners = 3});
    fixtures::FakeMainForm main(*model);
    TPrintSetup dialog(main);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* storno = dialog.findChild<QPushButton*>(QStringLiteral("ButtonStorno"));
    ASSERT_NE(storno, nullptr);
    dbgtrace::clear();
    QTest::mouseClick(storno, Qt::LeftButton);
    const QStringList lines = dbgtrace::lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(">> PrintSetup::ButtonStorno - ") + storno->text()
                                       + QStringLiteral("() ")))
        << lines.first().toStdString();
    dbgtrace::clear();
}
