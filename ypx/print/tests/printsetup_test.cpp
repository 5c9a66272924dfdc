// The print dialog as the administrator uses it: the print-outs the
// program has are listed and enabled, a date must be picked first, the choices
// stay between showings, "Zatvoriť" forgets the print-out, the options
// follow each other, and printing closes the dialog after writing the PDF.
#include "common/model/model.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/print/printcatalog.h"
#include "ypx/print/printsetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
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

TEST(PrintSetup, DatedPrintoutWaitsForADate)
{
    Dialog d;
    d.dialog.show();
    d.choose(kSumarVyuctovani);
    auto* dates = d.find<QComboBox>("DateSelect");
    EXPECT_EQ(d.find<QLabel>("LDate")->text(), QStringLiteral("Dátum vyúčtovania"));
    EXPECT_EQ(dates->currentIndex(), -1);
    EXPECT_GT(dates->count(), 0);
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
        // Esc closes the dialog as its frame does: the choice stays.
        QTest::keyClick(&d.dialog, Qt::Key_Escape);
        EXPECT_FALSE(d.dialog.isVisible());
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

TEST(PrintSetup, PeriodIsWholeMonthsOfTheDataYear)
{
    Dialog d;
    d.dialog.show();
    const int year = d.model->ypx.rok;
    auto* from = d.find<QDateEdit>("DtFrom");
    auto* to = d.find<QDateEdit>("DtTo");
    EXPECT_EQ(from->date(), QDate(year, 1, 1));
    from->setDate(QDate(year, 3, 15));
    EXPECT_EQ(from->date(), QDate(year, 3, 1));
    to->setDate(QDate(year, 2, 10));
    EXPECT_EQ(to->date(), QDate(year, 2, 1).addMonths(1).addDays(-1));
    EXPECT_EQ(from->date(), QDate(year, 2, 1));
}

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
