#include "ypx/prescriptions/windows/tests/editorfixture.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/platform/fonts.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include "common/ui/filedialogs.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/prescriptions/windows/frpredpissprievodca.h"
#include "ypx/prescriptions/windows/predpistable.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QPrinterInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace predpisgrid {
using fixtures::day;

namespace {

const QString kSameMonth =
    QStringLiteral("Zadaný mesiac už obsahuje PREDPIS. Súhlasíte, aby bol pôvodný predpis nahradený.");

} // namespace

TEST_F(Editor, OneTabPerPrescriptionTheLastOneShown)
{
    EXPECT_EQ(main.splashSteps, 2) << "the editor and the table of constants: one start-up step each";
    EXPECT_EQ(tabTexts(), (QStringList{QStringLiteral("1.1.2016"), QStringLiteral("1.5.2016")}));
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Tvorba predpisu záloh - Ján Novák"));
    EXPECT_EQ(editor->predpisIndexes(), (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 5, 1));
    EXPECT_EQ(child<QLabel>("ERiadok1")->text(), QStringLiteral("Ján Novák"));
    EXPECT_EQ(child<QLabel>("EditUP")->text(), QStringLiteral("50,50"));
    EXPECT_EQ(child<QLabel>("EditOS")->text(), QStringLiteral("3"));
    EXPECT_EQ(child<QLabel>("EditNumMeracov")->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QLabel>("SumaCelkom")->text(), QStringLiteral("50,75 €"));
    EXPECT_FALSE(child<QPushButton>("ButtonOK")->isEnabled());
    EXPECT_TRUE(child<QWidget>("BtPrint")->isEnabled());
    EXPECT_TRUE(child<QWidget>("BtPrew")->isEnabled());

    // The working prescription is a copy of the tab's prescription.
    ASSERT_EQ(editor->working().skupiny.size(), 2u);
    EXPECT_EQ(groups()->count(), 2);
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Zálohy"));
    ASSERT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->cellText(0, kColCislo), QStringLiteral("1. *"));
    EXPECT_EQ(grid()->cellText(0, kColNazov), QStringLiteral("Fond opráv"));
    EXPECT_EQ(grid()->cellText(1, kColSpolu), QStringLiteral("20"));
    EXPECT_TRUE(grid()->isEnabled());

    // Another group, then the other tab: the group shown stays.
    showGroup(QStringLiteral("Služby"));
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(grid()->cellText(0, kColNazov), QStringLiteral("Správa"));
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 1, 1));
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Služby"));
    EXPECT_EQ(grid()->cellText(0, kColNazov), QStringLiteral("Správa"));
    EXPECT_EQ(child<QLabel>("EditOS")->text(), QStringLiteral("2")) << "persons of January";

    // A reload keeps the tab of the same date.
    editor->FormShow();
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(Editor, AnOwnerWithoutPrescriptionsGetsTheGuide)
{
    main.selectOwner(2);
    editor->FormShow();
    EXPECT_EQ(tabs()->count(), 0);
    auto* guide = child<TFrPredpisSprievodca>("FrPredpisSprievodca1");
    EXPECT_TRUE(guide->isVisibleTo(editor.get()));
    EXPECT_TRUE(editor->working().skupiny.empty());
    EXPECT_FALSE(child<QWidget>("predpisAdd")->isEnabled());

    // "Vytvoriť skupinu": the first group with its first item.
    dialogs.text(QStringLiteral("Zálohy"));
    child<QPushButton>("Button1")->click();
    ASSERT_EQ(editor->working().skupiny.size(), 1u);
    ASSERT_EQ(editor->working().skupiny[0].polozky.size(), 1u);
    const PolozkaPredpisu& first = editor->working().skupiny[0].polozky[0];
    EXPECT_EQ(first.nazov, QStringLiteral("Nová položka"));
    EXPECT_EQ(first.typ, 1);
    EXPECT_EQ(first.kluc, 1);
    EXPECT_EQ(first.mj, -1);
    EXPECT_EQ(first.fs, 1);
    EXPECT_FALSE(guide->isVisibleTo(editor.get()));
    EXPECT_TRUE(grid()->isEnabled());
}

TEST_F(Editor, GroupNames)
{
    dialogs.text(QStringLiteral("Zálohy"))                 // exists: dropped silently
        .text(QStringLiteral("Mimoriadne položky"))          // reserved: refused
        .answer(mesgo::kOk)
        .text(QString())                                     // cancelled
        .text(QStringLiteral("Fond"));
    for (int i = 0; i < 4; ++i)
        editor->BtAddSkupinaClick();
    ASSERT_EQ(messages().size(), 5);
    EXPECT_TRUE(messages()[2].contains(QStringLiteral("Mimoriadne položky"))) << messages()[2].toStdString();
    EXPECT_TRUE(messages()[2].endsWith(QStringLiteral("nie je možné pridať s týmto názvom.")));
    ASSERT_EQ(editor->working().skupiny.size(), 3u);
    EXPECT_EQ(editor->working().skupiny[2].nazov, QStringLiteral("Fond"));
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Fond"));

    // Deleting a group of several leaves the first group shown.
    editor->BtDelSkupinaClick();
    EXPECT_EQ(editor->working().skupiny.size(), 2u);
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Zálohy"));
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());

    // Renaming to the reserved name is refused the same way.
    dialogs.text(QStringLiteral("Mimoriadne položky")).answer(mesgo::kOk);
    editor->BtEditClick();
    EXPECT_TRUE(messages().last().endsWith(QStringLiteral("nie je možné premenovať na tento názov.")))
        << messages().last().toStdString();
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Zálohy"));
}

TEST_F(Editor, GridEditingWithTypesUnitsAndKeys)
{
    type(1, kColCena, QStringLiteral("12,5"));
    type(1, kColJM, QStringLiteral("3"));
    type(0, kColJM, QStringLiteral("2"));  // a key stays a key
    editor->TabPredpisExit();
    const Group& zalohy = editor->working().skupiny[0];
    EXPECT_DOUBLE_EQ(zalohy.polozky[1].suma, 12.5);
    EXPECT_EQ(zalohy.polozky[1].kluc, 3);
    EXPECT_EQ(zalohy.polozky[0].kluc, -2);
    EXPECT_EQ(child<QLabel>("SumaCelkom")->text(), QStringLiteral("68,25 €"));

    // The type and unit menus act on the current row.
    grid()->setCurrentCell(1, kColNazov);
    const QPoint inName(grid()->columnViewportPosition(kColNazov) + 4, grid()->rowViewportPosition(1) + 4);
    ASSERT_TRUE(editor->TabPredpisContextPopup(inName));
    auto* typ = child<QMenu>("Typ");
    EXPECT_EQ(typ->title(), QStringLiteral("[R-2] Typ položky"));
    auto unit = [&](const char* name) { return child<QAction>(name); };
    // Cold water ("SV"): m3, byt and osm, and the heated area.
    EXPECT_TRUE(unit("m31")->isEnabled());
    EXPECT_TRUE(unit("byt1")->isEnabled());
    EXPECT_TRUE(unit("m2vPlvykurovanPl1")->isEnabled());
    EXPECT_FALSE(unit("GJ1")->isEnabled());
    EXPECT_FALSE(unit("VymazatMJ1")->isEnabled());
    const QPoint inNumber(grid()->columnViewportPosition(kColCislo) + 2, inName.y());
    EXPECT_FALSE(editor->TabPredpisContextPopup(inNumber));

    child<QAction>("UKTeplonakrenie1")->trigger();
    // The units follow the type the next time the menu opens.
    ASSERT_TRUE(editor->TabPredpisContextPopup(inName));
    EXPECT_TRUE(unit("GJ1")->isEnabled());
    EXPECT_FALSE(unit("m31")->isEnabled());
    child<QAction>("GJ1")->trigger();
    EXPECT_EQ(grid()->cellText(1, kColTyp), QStringLiteral("UK"));
    EXPECT_EQ(grid()->cellText(1, kColMJ), QStringLiteral("1"));
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());
    editor->TabPredpisExit();
    EXPECT_EQ(zalohy.polozky[1].typ, 5);
    EXPECT_EQ(zalohy.polozky[1].mj, 1);

    // "S" removes the unit.
    child<QAction>("Ztovaten1")->trigger();
    EXPECT_EQ(grid()->cellText(1, kColMJ), QStringLiteral("-1"));
    editor->TabPredpisExit();
    EXPECT_EQ(zalohy.polozky[1].typ, 1);
    EXPECT_EQ(zalohy.polozky[1].mj, -1);

    // Rows: added as "Nová položka", deleted at the current row.
    editor->BtAddRecordClick();
    ASSERT_EQ(zalohy.polozky.size(), 3u);
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->cellText(2, kColCislo), QStringLiteral("3."));
    grid()->setCurrentCell(0, kColNazov);
    editor->BtDelRecordClick();
    ASSERT_EQ(zalohy.polozky.size(), 2u);
    EXPECT_EQ(grid()->cellText(0, kColNazov), QStringLiteral("Studená voda"));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Editor, ATextInANumberCellIsRefused)
{
    type(1, kColCena, QStringLiteral("12a"));
    type(1, kColJM, QStringLiteral("dva"));
    editor->TabPredpisExit();
    EXPECT_EQ(messages(), (QStringList{kBadNumber, kBadNumber}));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    const PolozkaPredpisu& voda = editor->working().skupiny[0].polozky[1];
    EXPECT_DOUBLE_EQ(voda.suma, 10.0) << "a refused price leaves the price";
    EXPECT_EQ(voda.kluc, 2) << "a bad count leaves the count";
    // The bad cells are shown: the last one reported is current.
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), int(kColCena));
}

TEST_F(Editor, StoreForOneOwner)
{
    typePlatiOd(QStringLiteral("1.9.2016"));
    type(1, kColCena, QStringLiteral("11"));
    editor->TabPredpisExit();
    const int redraws = main.cardRedraws;
    editor->ButtonOKClick();
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(predpisyOf(0).size(), 3u);
    const Predpis& stored = *predpisyOf(0).back();
    EXPECT_DOUBLE_EQ(stored.datum, day(2016, 9, 1));
    EXPECT_EQ(stored.cislo, 3);
    EXPECT_DOUBLE_EQ(stored.celkom, 52.75);
    for (int m = 0; m < 12; ++m)
        EXPECT_DOUBLE_EQ(months(0)[std::size_t(m)].predpis, m >= 8 ? 52.75 : 0.0) << m;
    for (int o = 1; o < 3; ++o)
        for (const PlatbaMesiac& month : months(o))
            EXPECT_DOUBLE_EQ(month.predpis, 0.0) << o;
    // The editor shows the owner again, at the tab shown before.
    EXPECT_EQ(tabTexts().size(), 3);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_GT(main.cardRedraws, redraws);
    EXPECT_GT(main.monthRedraws, 0);
    EXPECT_TRUE(editor->prescriptionsChanged());
}

TEST_F(Editor, StoreForEveryOwner)
{
    typePlatiOd(QStringLiteral("1.7.2016"));
    auto* all = child<QCheckBox>("CheckBox1");
    all->setChecked(true);
    dialogs.answer(mesgo::kYes);
    editor->ButtonOKClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Výstraha !"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Želáte si nastaviť tento predpis pre všetkých vlastníkov? \r\n\r\nÚdaje v predpisoch "
                             "ku označenému dátumu 1.7.2016 budú zmenené!"));
    // The tab shown was that of 1.5.2016: the question names the day stored.
    EXPECT_FALSE(all->isChecked());
    // Every owner's own total, from July on.
    const double totals[] = {50.75, 45.5, 60.5};
    for (int o = 0; o < 3; ++o) {
        EXPECT_DOUBLE_EQ(predpisyOf(o).back()->celkom, totals[o]) << o;
        EXPECT_DOUBLE_EQ(predpisyOf(o).back()->datum, day(2016, 7, 1)) << o;
        for (int m = 0; m < 12; ++m) {
            EXPECT_DOUBLE_EQ(months(o)[std::size_t(m)].predpis, m >= 6 ? totals[o] : 0.0) << o << " " << m;
            EXPECT_DOUBLE_EQ(months(o)[std::size_t(m)].datum, m >= 6 ? day(2016, 7, 1) : 0.0) << o << " " << m;
        }
    }

    // "No" to the question: nothing is stored, and what was typed stays.
    const int count = model->PredpisyList.Count();
    all->setChecked(true);
    dialogs.answer(mesgo::kNo);
    typePlatiOd(QStringLiteral("1.8.2016"));
    editor->ButtonOKClick();
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("ku označenému dátumu 1.8.2016 budú")));
    EXPECT_EQ(model->PredpisyList.Count(), count);
    EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::No) << "Enter changes no owner's prescription";
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 8, 1));
    EXPECT_TRUE(all->isChecked());
}

TEST_F(Editor, TheSameMonthQuestionAnsweredBothWays)
{
    // The editor shows May; storing it again for May asks.
    type(0, kColNazov, QStringLiteral("Fond opráv domu"));
    editor->TabPredpisExit();
    dialogs.answer(mesgo::kNo);
    editor->ButtonOKClick();
    EXPECT_EQ(messages(), QStringList{kSameMonth});
    EXPECT_EQ(dialogs.shown()[0].kind, 3);
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No) << "Enter replaces nothing";
    EXPECT_EQ(predpisyOf(0).size(), 2u);
    EXPECT_EQ(predpisyOf(0).back()->skupiny[0].polozky[0].nazov, QStringLiteral("Fond opráv"));
    // "Nie" stored nothing and left the typed prescription in the editor.
    EXPECT_EQ(grid()->cellText(0, kColNazov), QStringLiteral("Fond opráv domu"));

    type(0, kColNazov, QStringLiteral("Fond opráv domu"));
    editor->TabPredpisExit();
    dialogs.answer(mesgo::kYes);
    editor->ButtonOKClick();
    ASSERT_EQ(predpisyOf(0).size(), 2u);
    const Predpis& replaced = *predpisyOf(0).back();
    EXPECT_DOUBLE_EQ(replaced.datum, day(2016, 5, 1));
    EXPECT_EQ(replaced.skupiny[0].polozky[0].nazov, QStringLiteral("Fond opráv domu"));
    EXPECT_EQ(replaced.cislo, 2);
    EXPECT_DOUBLE_EQ(months(0)[4].predpis, 50.75);
    EXPECT_EQ(tabTexts(), (QStringList{QStringLiteral("1.1.2016"), QStringLiteral("1.5.2016")}));
}

TEST_F(Editor, ChecksBeforeStoring)
{
    type(1, kColNazov, QStringLiteral("Fond opráv"));
    type(1, kColTyp, QStringLiteral("Z"));
    type(1, kColMJ, QString());
    editor->TabPredpisExit();
    editor->ButtonOKClick();
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Niektorá položka typu \" Z \"")));
    EXPECT_TRUE(messages()[1].startsWith(QStringLiteral("Predpis obsahuje dve alebo viac položiek")));
    EXPECT_EQ(predpisyOf(0).size(), 2u);
    EXPECT_TRUE(editor->prescriptionsChanged());
}

TEST_F(Editor, DatesDeletesAndOwners)
{
    typePlatiOd(QStringLiteral("1.3.2017"));
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 7, 7)) << "today's day in the data year";
    typePlatiOd(QStringLiteral("1.3.2009"));
    EXPECT_EQ(shownPlatiOd(), QDate(2010, 1, 1)) << "the moving-in day";
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Predpis je možné definovať len pre nastavené účtovné obdobie !!!"),
                                       QStringLiteral("Zadávaný dátum nesme byť starší ako je dátum prihlásenia !!!")}));
    EXPECT_EQ(child<QLabel>("EditPlatnost")->text(), QStringLiteral("1.1.2010"));

    // Deleting the shown prescription shows the one before.
    dialogs.answer(mesgo::kYes);
    editor->Vymaza1Click();
    EXPECT_EQ(predpisyOf(0).size(), 1u);
    EXPECT_EQ(tabTexts(), QStringList{QStringLiteral("1.1.2016")});
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 1, 1));

    // Stepping on shows the next owner.
    editor->SelNextClick();
    EXPECT_EQ(main.selectedOwner(), 1);
    EXPECT_EQ(child<QLabel>("ERiadok1")->text(), QStringLiteral("Eva Malá"));
    editor->SelBackClick();
    editor->SelBackClick();
    EXPECT_EQ(main.selectedOwner(), 2);
    EXPECT_EQ(tabs()->count(), 0);
}

TEST_F(Editor, SteppingNeedsOnePrescriptionPerMonth)
{
    fixtures::addStandardPredpis(*model, 0, day(2016, 5, 20));
    editor->SelNextClick();
    EXPECT_EQ(main.selectedOwner(), 0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Niektorý z mesiacov obsahuje viac ako jeden predpis.")));
}

TEST_F(Editor, ClosingRecomputesEveryOwnersMonths)
{
    model->PlatbyList.Items(2)->mesiace[0] = {day(2016, 1, 1), 99.0};
    const int redraws = main.cardRedraws;
    editor->ButtonStornoClick();
    EXPECT_DOUBLE_EQ(months(0)[0].predpis, 50.75);
    EXPECT_DOUBLE_EQ(months(0)[4].predpis, 50.75);
    EXPECT_DOUBLE_EQ(months(0)[4].datum, day(2016, 5, 1));
    EXPECT_DOUBLE_EQ(months(1)[11].predpis, 45.5);
    EXPECT_DOUBLE_EQ(months(2)[0].predpis, 0.0) << "an owner without prescriptions";
    EXPECT_GT(main.cardRedraws, redraws);
}

TEST_F(Editor, TheNoteGoesIntoTheWorkingPrescription)
{
    auto* note = child<QTextEdit>("Poznamka");
    EXPECT_EQ(note->placeholderText(), QStringLiteral("Miesto pre vloženie poznámky"));
    note->setPlainText(QStringLiteral("Prvý riadok\n") + QString(300, QLatin1Char('x')));
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());
    editor->PoznamkaExit();
    ASSERT_EQ(editor->working().poznamky.size(), 2);
    EXPECT_EQ(editor->working().poznamky[0], QStringLiteral("Prvý riadok"));
    EXPECT_EQ(editor->working().poznamky[1].size(), 255);
    note->clear();
    editor->PoznamkaExit();
    EXPECT_TRUE(editor->working().poznamky.isEmpty());
}

TEST_F(Editor, PageCountIsThePagesTheStoredPrescriptionPrints)
{
    auto* pages = child<QLabel>("PocetStran");
    EXPECT_EQ(pages->text(), QStringLiteral("1"));
    // A note of eighty lines, stored with a prescription of September: it
    // goes on over two more pages, and the new tab's count says so.
    typePlatiOd(QStringLiteral("1.9.2016"));
    auto* note = child<QTextEdit>("Poznamka");
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("Riadok %1").arg(i);
    note->setPlainText(lines.join(QLatin1Char('\n')));
    QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(note, QStringLiteral(" koniec"));
    editor->PoznamkaExit();
    editor->ButtonOKClick();
    ASSERT_EQ(tabTexts().size(), 3);
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(tabTexts()[2], QStringLiteral("1.9.2016"));
    EXPECT_EQ(pages->text(), QStringLiteral("3"));
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(pages->text(), QStringLiteral("1"));
    tabs()->setCurrentIndex(2);

    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    // Printing without a printer: the tab's prescription into the PDF file
    // chosen, on as many pages as announced.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("predpis.pdf"));
    filedialogs::Scripted files;
    files.choose(file);
    QTest::mouseClick(child<QWidget>("BtPrint"), Qt::LeftButton);
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 3);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Ján Novák")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("1.9.2016")));
    EXPECT_TRUE(pdf.pages[2].contains(QStringLiteral("Riadok 80 koniec")));
}

// The prescription printed from the editor carries the stamp chosen in the
// print dialog's "Dátum a čas tlače:", its first entry printing none, as
// the billing result window prints: the footer's own stamp mode (date and
// time, the footer's default) gives way to the dialog's choice.
TEST_F(Editor, PrintCarriesTheStampChosenInThePrintDialog)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QWidget printDialog;
    printDialog.setObjectName(QStringLiteral("PrintSetup"));
    auto* stamp = new QComboBox(&printDialog);
    stamp->setObjectName(QStringLiteral("prntDateMode"));
    stamp->addItems({QStringLiteral("netlačiť časové informácie"), QStringLiteral("vytlačiť len dátum"),
                     QStringLiteral("vytlačiť len čas"), QStringLiteral("tlačiť dátum aj čas")});
    main.windows.insert(QStringLiteral("PrintSetup"), &printDialog);
    struct Case {
        int chosen;
        const char* stamp; // what follows "Vytlačené:", empty for no stamp
    };
    for (const Case& c : {Case{0, ""}, Case{1, "07.07.2016"}, Case{2, "10:30"}, Case{3, "07.07.2016 - 10:30"}}) {
        model->pata = std::make_shared<TFolo>();
        ASSERT_EQ(model->pata->dateMode, 3);
        stamp->setCurrentIndex(c.chosen);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("predpis.pdf"));
        filedialogs::Scripted files;
        files.choose(file);
        QTest::mouseClick(child<QWidget>("BtPrint"), Qt::LeftButton);
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded) << c.chosen;
        const QString text = pdf.pages.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("Ján Novák"))) << c.chosen;
        const QString expected = QString::fromLatin1(c.stamp);
        if (expected.isEmpty())
            EXPECT_FALSE(text.contains(QStringLiteral("Vytlačené"))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(QStringLiteral("Vytlačené: ") + expected + QLatin1Char('\n'))
                        || text.endsWith(QStringLiteral("Vytlačené: ") + expected))
                << c.chosen << " " << text.right(200).toStdString();
    }
    main.windows.remove(QStringLiteral("PrintSetup"));
}

TEST_F(Editor, PrintWithoutOwnerIsRefusedWithTheMessage)
{
    main.ownerList()->setCurrentRow(-1);
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    editor->BtPrintClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(files.requests().empty());
}

// A large price typed key by key, on either desktop: the price and the
// row's total are shown whole, their columns as wide as they need.
TEST_F(Editor, LargePriceIsShownWholeInItsColumns)
{
    for (const char* desktop : {"sk", "C"}) {
        fixtures::setDesktopLocale(desktop);
        editor->FormShow();
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        TPredpisTable* table = grid();
        const int designed = table->horizontalHeader()->sectionSize(kColSpolu);
        table->setFocus();
        table->setCurrentCell(1, kColCena);
        QTest::keyClick(table, Qt::Key_9);
        QWidget* cell = QApplication::focusWidget();
        ASSERT_NE(cell, table) << desktop;
        QTest::keyClicks(cell, QStringLiteral("999999"));
        QTest::keyClick(cell, Qt::Key_Return);
        QApplication::processEvents(); // the grid takes the cell's text on its next turn
        ASSERT_EQ(table->cellText(1, kColCena), QStringLiteral("9999999")) << desktop;
        const QString total = table->cellText(1, kColSpolu);
        ASSERT_FALSE(total.isEmpty());
        const QFontMetrics metrics(fonts::font(QStringLiteral("Arial CE"), 13));
        for (const auto& [column, text] :
             {std::pair{kColCena, numfmt::formatFloat(QStringLiteral("##0.00 "), 9999999.0) + QStringLiteral("€")},
              std::pair{kColSpolu, numfmt::formatFloat(QStringLiteral("##0.00 "), *numfmt::parse(total))
                                       + QStringLiteral("€")}}) {
            EXPECT_GT(table->horizontalHeader()->sectionSize(column), metrics.horizontalAdvance(text) + 8)
                << desktop << " " << text.toStdString();
        }
        EXPECT_GT(table->horizontalHeader()->sectionSize(kColSpolu), designed);
        // Back to a small price: the columns as designed again.
        table->setCurrentCell(1, kColCena);
        QTest::keyClick(table, Qt::Key_2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(table->horizontalHeader()->sectionSize(kColSpolu), designed) << desktop;
        editor->hide();
    }
    fixtures::setDesktopLocale("sk");
}

namespace {

// Typed key by key on a Slovak desktop and on one in the C locale.
class EditorTyped : public Editor, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { fixtures::setDesktopLocale(GetParam()); }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }

    // An amount as the total shows it on this desktop.
    static QString money(const char* slovak)
    {
        return QString::fromUtf8(slovak).replace(QLatin1Char(','), QLocale().decimalPoint());
    }
    QString lastMessage() const { return dialogs.shown().empty() ? QString() : dialogs.shown().back().text; }
};

} // namespace

// "Predpis platný od" is typed: a text that is no day is refused with its
// message and the day held stays; the editor's own checks (moving-in day,
// data year) wait until a day is whole and read.
TEST_P(EditorTyped, AValidFromDayThatIsNoDayIsRefusedAndTheDayHeldStays)
{
    ASSERT_EQ(shownPlatiOd(), QDate(2016, 5, 1));
    for (const char* text : {"31.2.2026", "abc", "31.2.2016"}) {
        const std::size_t before = dialogs.shown().size();
        typePlatiOd(QString::fromLatin1(text));
        ASSERT_EQ(dialogs.shown().size(), before + 1) << text;
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("„%1“ nie je platný dátum").arg(QString::fromLatin1(text))))
            << lastMessage().toStdString();
        EXPECT_TRUE(platiOd()->refused()) << text;
        EXPECT_EQ(shownPlatiOd(), QDate(2016, 5, 1)) << text;
        EXPECT_EQ(child<QLabel>("EditPlatnost")->text(), QStringLiteral("1.5.2016")) << text;
    }
    // "Použiť" over it stores nothing and says why.
    const std::size_t stored = predpisyOf(0).size();
    const std::size_t before = dialogs.shown().size();
    editor->ButtonOKClick();
    EXPECT_EQ(predpisyOf(0).size(), stored);
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("„31.2.2016“ nie je platný dátum")));

    // A day typed key by key is checked once, when it is read: no message
    // while it is typed, one for the whole day.
    platiOd()->setFocus();
    QTest::keyClick(platiOd(), Qt::Key_A, Qt::ControlModifier);
    fixtures::typeText(platiOd(), QStringLiteral("1.3.2017"));
    EXPECT_EQ(dialogs.shown().size(), before + 1);
    QTest::keyClick(platiOd(), Qt::Key_Return);
    ASSERT_EQ(dialogs.shown().size(), before + 2);
    EXPECT_EQ(lastMessage(), QStringLiteral("Predpis je možné definovať len pre nastavené účtovné obdobie !!!"));
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 7, 7));
    // An emptied field shows its day again.
    typePlatiOd(QString());
    EXPECT_EQ(platiOd()->text(), QStringLiteral("7.7.2016"));
    EXPECT_EQ(dialogs.shown().size(), before + 2);
}

// "1.000" typed as a price is a thousand to a Slovak reader and 1 to the
// number reader: on either desktop it is refused with how to write it,
// never taken as 1,00 €.
TEST_P(EditorTyped, APriceWhosePointMayGroupThousandsIsRefused)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    TPredpisTable* table = grid();
    for (const char* typed : {"1.000", "2.500", "10.000"}) {
        // A refused text stays in its cell and is told again at every
        // commit; each case starts from a price that reads.
        type(1, kColCena, QStringLiteral("11"));
        const std::size_t before = dialogs.shown().size();
        table->setFocus();
        table->setCurrentCell(1, kColCena);
        QTest::keyClick(table, Qt::Key_1);
        QWidget* cell = QApplication::focusWidget();
        ASSERT_NE(cell, table) << typed;
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(cell, QString::fromLatin1(typed));
        QTest::keyClick(cell, Qt::Key_Return);  // Enter commits the price
        QApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), before + 1) << typed;
        EXPECT_EQ(lastMessage(), QStringLiteral("Vyznačená položka obsahuje chybu. „%1“ v poli „Cena za JM“ nie je "
                                                "jednoznačné: bodka pred tromi číslicami môže oddeľovať tisíce. Zadajte "
                                                "číslo bez bodky medzi tisícmi a desatinné miesta za čiarkou, napríklad "
                                                "1000, 1 000,50 alebo 2,50.")
                                     .arg(QString::fromLatin1(typed)));
        EXPECT_NE(editor->working().skupiny[0].polozky[1].suma, 1.0) << typed;
        EXPECT_EQ(table->currentRow(), 1);
        EXPECT_EQ(table->currentColumn(), int(kColCena));
    }
    // Written with a comma, the thousand is taken.
    type(1, kColCena, QStringLiteral("11"));
    table->setCurrentCell(1, kColCena);
    QTest::keyClick(table, Qt::Key_1);
    QWidget* cell = QApplication::focusWidget();
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    const std::size_t before = dialogs.shown().size();
    fixtures::typeText(cell, QStringLiteral("1 000,50"));
    QTest::keyClick(cell, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.shown().size(), before);
    EXPECT_DOUBLE_EQ(editor->working().skupiny[0].polozky[1].suma, 1000.5);
    editor->hide();
}

// The new prescription's day is typed in its dialog, refused there when it
// is no day, and goes through the editor's checks before it is stored with.
TEST_P(EditorTyped, TheNewPrescriptionsDayIsTypedAndChecked)
{
    QDate proposed;
    editor->execDialog = [&](QDialog& dialog) {
        auto* date = dialog.findChild<mesgo::TDateField*>(QStringLiteral("PlatiOd"));
        EXPECT_NE(date, nullptr);
        if (!date)
            return 0;
        proposed = tdate::toQDate(static_cast<TnewPredpisMenu&>(dialog).platiOd());
        for (const char* text : {"31.2.2026", "abc"}) {
            const std::size_t before = dialogs.shown().size();
            fixtures::typeOver(date, QString::fromLatin1(text));
            dialog.findChild<QPushButton*>(QStringLiteral("BtUse"))->click();
            EXPECT_EQ(dialogs.shown().size(), before + 2) << text << ": named at Enter and at \"Použiť\"";
            EXPECT_EQ(tdate::toQDate(static_cast<TnewPredpisMenu&>(dialog).platiOd()), proposed) << text;
        }
        dialog.findChild<QPushButton*>(QStringLiteral("BtClose"))->click();
        return 0;
    };
    const std::size_t stored = predpisyOf(0).size();
    editor->predpisAddClick();
    EXPECT_EQ(proposed, QDate(2016, 6, 1));
    EXPECT_EQ(predpisyOf(0).size(), stored);
    EXPECT_EQ(shownPlatiOd(), QDate(2016, 5, 1));

    // A day before the owner moved in becomes the moving-in day, with the
    // editor's word, before it is stored.
    editor->execDialog = [](QDialog& dialog) {
        fixtures::typeOver(dialog.findChild<mesgo::TDateField*>(QStringLiteral("PlatiOd")), QStringLiteral("1.3.2009"));
        dialog.findChild<QPushButton*>(QStringLiteral("BtUse"))->click();
        return 1;
    };
    const std::size_t before = dialogs.shown().size();
    editor->predpisAddClick();
    ASSERT_GT(dialogs.shown().size(), before);
    EXPECT_EQ(dialogs.shown()[before].text, QStringLiteral("Zadávaný dátum nesme byť starší ako je dátum prihlásenia !!!"));
    ASSERT_EQ(predpisyOf(0).size(), stored + 1);
    EXPECT_DOUBLE_EQ(predpisyOf(0).back()->datum, day(2010, 1, 1));
}

// "Celková suma" and the row's "Spolu" follow a price as soon as its edit
// is committed: with Enter, with Tab, with a click on another row and with
// a click outside the grid. The price of an item
// linked to a constant takes no typing, since "Použiť" would replace it:
// the person is told so where he types.
TEST_P(EditorTyped, TheTotalFollowsEveryCommittedPriceAndALinkedPriceIsRefused)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    auto* total = child<QLabel>("SumaCelkom");
    // The second row's item counts two units of its price.
    const auto spolu = [&] { return grid()->cellText(1, kColSpolu); };
    ASSERT_EQ(total->text(), money("50,75 €"));
    ASSERT_EQ(spolu(), QStringLiteral("20"));
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColCena, QStringLiteral("11"), Qt::Key_Return));
    EXPECT_EQ(total->text(), money("52,75 €"));
    EXPECT_EQ(spolu(), QStringLiteral("22"));
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColCena, QStringLiteral("13"), Qt::Key_Tab));
    EXPECT_EQ(total->text(), money("56,75 €"));
    EXPECT_EQ(spolu(), QStringLiteral("26"));

    // Typed into the price, the editor left open.
    const auto typePrice = [&](const QString& price) {
        return fixtures::typeInOpenCell(grid(), 1, kColCena, price) != nullptr;
    };
    // Then a click on the other row.
    ASSERT_TRUE(typePrice(money("9,5")));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualItemRect(grid()->item(0, kColNazov)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->text() == money("49,75 €"); }, 2000)) << total->text().toStdString();
    EXPECT_EQ(spolu(), QStringLiteral("19"));
    // Then a click outside the grid, into the note.
    ASSERT_TRUE(typePrice(QStringLiteral("9")));
    QWidget* note = child<QTextEdit>("Poznamka")->viewport();
    QTest::mouseClick(note, Qt::LeftButton, {}, note->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return total->text() == money("48,75 €"); }, 2000)) << total->text().toStdString();
    EXPECT_EQ(spolu(), QStringLiteral("18"));
    EXPECT_TRUE(dialogs.shown().empty());

    // The linked item's price: F2 and a typed key open no editor and say why.
    const QString linkedPrice = grid()->cellText(0, kColCena);
    EXPECT_FALSE(fixtures::typeInCell(grid(), 0, kColCena, QStringLiteral("1")));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Upozornenie"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„Fond opráv“ je položka prepojená s tabuľkou konštánt")))
        << dialogs.shown()[0].text.toStdString();
    grid()->setCurrentCell(0, kColCena);
    QTest::keyClick(grid(), Qt::Key_5);
    EXPECT_EQ(dialogs.shown().size(), 2u);
    for (QLineEdit* e : grid()->viewport()->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->isVisible()) << "no cell editor opened";
    EXPECT_EQ(grid()->cellText(0, kColCena), linkedPrice);
    EXPECT_EQ(total->text(), money("48,75 €"));
    // Its name takes typing as before.
    EXPECT_TRUE(fixtures::typeInCell(grid(), 0, kColNazov, QStringLiteral("Fond opráv domu")));
    EXPECT_EQ(dialogs.shown().size(), 2u);
    editor->hide();
}

// A price typed into the grid and "Použiť" given without Enter first: the
// totals the price changes are seen before they are stored. A click that
// commits the price stores nothing and shows the new totals; the next click
// stores them. Each road stores the total that was on the screen.
TEST_P(EditorTyped, APriceTypedAndAppliedStoresTheTotalsShown)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    auto* total = child<QLabel>("SumaCelkom");
    auto* apply = child<QPushButton>("ButtonOK");
    const struct {
        fixtures::Road road;
        int month;
        const char* price;
    } cases[] = {{fixtures::Road::Click, 9, "13"}, {fixtures::Road::Enter, 10, "9,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fixtures::roadName(c.road));
        typePlatiOd(QStringLiteral("1.%1.2016").arg(c.month));
        // The price typed key by key, its cell editor left open.
        QLineEdit* cell = fixtures::typeInOpenCell(grid(), 1, kColCena, money(c.price));
        ASSERT_NE(cell, nullptr);
        const double first = day(2016, c.month, 1);
        fixtures::RoadWindow window;
        window.field = cell;
        window.command = apply;
        window.shown = [&] { return QStringList{total->text(), grid()->cellText(1, kColSpolu)}; };
        window.recorded = [&, first, c]() -> std::optional<QStringList> {
            for (const Predpis* p : predpisyOf(0))
                if (p->datum == first) {
                    const double month = months(0)[std::size_t(c.month - 1)].predpis;
                    const PolozkaPredpisu& item = p->skupiny.at(0).polozky.at(1);
                    return QStringList{
                        QString::number(month, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint())
                            + QStringLiteral(" €"),
                        spoluText(item, grid()->cellText(1, kColJM))};
                }
            return std::nullopt;
        };
        const fixtures::RoadOutcome outcome = fixtures::giveCommand(c.road, window);
        // The click committed the price under way: it was stopped.
        EXPECT_EQ(outcome.givenAgain, c.road == fixtures::Road::Click);
        ASSERT_TRUE(outcome.recorded);
        EXPECT_NE(outcome.recorded->at(0), money("50,75 €"));
    }
    EXPECT_EQ(predpisyOf(0).size(), 4u);
    editor->hide();
}

// A refused "1.000" corrected to 0, by Enter or by the click on
// "Zatvoriť" itself: the correction is what is taken and nothing is refused
// again. A correction the click itself takes changes the totals, so that
// click stops to show them and the next one closes.
TEST_P(EditorTyped, ARefusedPriceCorrectedIsNotRefusedAgainOnClosing)
{
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "the click");
        editor->FormShow();
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        TPredpisTable* table = grid();
        const auto typePrice = [&](const QString& price, bool commit) {
            table->setFocus();
            table->setCurrentCell(1, kColCena);
            QTest::keyClick(table, Qt::Key_F2);
            QWidget* cell = QApplication::focusWidget();
            ASSERT_NE(cell, table);
            QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
            fixtures::typeText(cell, price);
            if (commit)
                QTest::keyClick(cell, Qt::Key_Return);
            QApplication::processEvents();
        };
        const std::size_t before = dialogs.shown().size();
        ASSERT_NO_FATAL_FAILURE(typePrice(QStringLiteral("1.000"), true));
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        ASSERT_TRUE(lastMessage().contains(QStringLiteral("„1.000“")));
        ASSERT_NO_FATAL_FAILURE(typePrice(QStringLiteral("0"), enter));
        QTest::mouseClick(child<QPushButton>("ButtonStorno"), Qt::LeftButton);
        QApplication::processEvents();
        if (!enter && editor->isVisible()) {
            QTest::mouseClick(child<QPushButton>("ButtonStorno"), Qt::LeftButton);
            QApplication::processEvents();
        }
        for (std::size_t i = before + 1; i < dialogs.shown().size(); ++i)
            EXPECT_FALSE(dialogs.shown()[i].text.contains(QStringLiteral("1.000"))) << dialogs.shown()[i].text.toStdString();
        EXPECT_EQ(editor->working().skupiny[0].polozky[1].suma, 0.0);
        EXPECT_FALSE(editor->isVisible());
    }
}

// "Prepočet cez" typed is the key the item is priced by: "UP" typed over a
// new row's empty key bills the usable area, not a count of 1, on the
// screen, in the stored prescription and in the owner's months. A text that
// names no key is refused naming the field and changes nothing.
TEST_P(EditorTyped, AKeyTypedIsTheKeyTheItemIsPricedBy)
{
    model->NajomniciList.Items(0)->plochaUP = 62.4f;
    editor->FormShow();
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    auto* total = child<QLabel>("SumaCelkom");
    // Fond opráv 0,50 € x 62,40 m2 = 31,20 €, Studená voda 2 x 10 = 20,00 €,
    // Správa 5,50 €: 56,70 €.
    ASSERT_EQ(total->text(), money("56,70 €"));
    typePlatiOd(QStringLiteral("1.6.2016"));
    QTest::mouseClick(child<QPushButton>("BtAddRecord"), Qt::LeftButton);
    ASSERT_EQ(grid()->rowCount(), 3);
    ASSERT_TRUE(fixtures::typeInCell(grid(), 2, kColNazov, QStringLiteral("Fond opráv UP")));
    ASSERT_TRUE(fixtures::typeInCell(grid(), 2, kColCena, money("0,50")));

    // A key nobody knows: refused naming the field, the row stays a count.
    ASSERT_TRUE(fixtures::typeInCell(grid(), 2, kColPrepocet, QStringLiteral("UX")));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(lastMessage(), QStringLiteral("Vyznačená položka obsahuje chybu. „UX“ v poli „Prepočet cez“ nie je kľúč "
                                            "prepočtu. Zadajte jeden z kľúčov: byt, radiator, UP, CP, OS, vodomer, VP, "
                                            "vPL, nPL."));
    EXPECT_EQ(editor->working().skupiny[0].polozky.at(2).kluc, 1);
    const std::size_t stored = predpisyOf(0).size();
    fixtures::clickCommand(child<QPushButton>("ButtonOK"));
    EXPECT_EQ(predpisyOf(0).size(), stored) << "nothing stored over a refused key";

    const std::size_t told = dialogs.shown().size();
    ASSERT_TRUE(fixtures::typeInCell(grid(), 2, kColPrepocet, QStringLiteral("UP")));
    EXPECT_EQ(dialogs.shown().size(), told);
    EXPECT_EQ(editor->working().skupiny[0].polozky.at(2).kluc, int(kKlucUP));
    // By hand: 0,50 € x 62,40 m2 = 31,20 € (not 0,50 €); 56,70 € + 31,20 € = 87,90 €.
    EXPECT_EQ(total->text(), money("87,90 €"));
    EXPECT_EQ(grid()->cellText(2, kColJM), QStringLiteral("1"));

    // Typed back to a count, the row bills its count again; "up" is "UP".
    ASSERT_TRUE(fixtures::typeInCell(grid(), 2, kColPrepocet, QStringLiteral("byt")));
    EXPECT_EQ(editor->working().skupiny[0].polozky.at(2).kluc, 1);
    EXPECT_EQ(total->text(), money("57,20 €"));
    ASSERT_TRUE(fixtures::typeInCell(grid(), 2, kColPrepocet, QStringLiteral("up")));
    EXPECT_EQ(grid()->cellText(2, kColPrepocet), QStringLiteral("UP"));
    EXPECT_EQ(total->text(), money("87,90 €"));

    fixtures::clickCommand(child<QPushButton>("ButtonOK"));
    ASSERT_EQ(predpisyOf(0).size(), stored + 1);
    const Predpis& june = *predpisyOf(0).back();
    EXPECT_DOUBLE_EQ(june.datum, day(2016, 6, 1));
    EXPECT_EQ(june.skupiny.at(0).polozky.at(2).kluc, int(kKlucUP));
    EXPECT_EQ(june.skupiny.at(0).polozky.at(2).text, QStringLiteral("UP"));
    EXPECT_NEAR(months(0)[5].predpis, 87.90, 0.005);

    editor->hide();
}

// "Spolu" is computed from the price and the quantity whenever the rows are
// taken: a figure typed there ("2,5x", "99") was drawn over at the next
// click on another row without a word ("0" after a refused price). The cell
// is selected as before and takes no typing; the row's total stays.
TEST_P(EditorTyped, TheTotalOfARowTakesNoTyping)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    auto* total = child<QLabel>("SumaCelkom");
    const QString rowTotal = grid()->cellText(1, kColSpolu);
    ASSERT_EQ(rowTotal, QStringLiteral("20"));
    for (const char* typed : {"2,5x", "99", "66,9 m2"}) {
        SCOPED_TRACE(typed);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(grid()->item(1, kColSpolu)).center());
        EXPECT_EQ(grid()->currentColumn(), int(kColSpolu)) << "selected as before";
        QTest::keyClick(grid(), Qt::Key_F2);
        QTest::keyClicks(grid(), QString::fromUtf8(typed));
        EXPECT_EQ(fixtures::openCellEditor(grid()), nullptr) << "no cell editor opened";
        EXPECT_FALSE(fixtures::typeInCell(grid(), 1, kColSpolu, QString::fromUtf8(typed)));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(grid()->item(0, kColNazov)).center());
        EXPECT_EQ(grid()->cellText(1, kColSpolu), rowTotal);
        EXPECT_EQ(total->text(), money("50,75 €"));
    }
    EXPECT_FALSE(mesgo::declaredColumnKind(grid(), kColSpolu).has_value()) << "no field to declare";
    EXPECT_TRUE(dialogs.shown().empty());
    editor->hide();
}

// "Skupina predpisu" only finds the group the grid shows: a name typed
// there that is no group's shows none, holds no typed work, and closing
// after it (the close box, Esc) asks nothing and stores nothing of it.
TEST_P(EditorTyped, AGroupNameTypedOnlyChoosesWhatTheGridShows)
{
    const auto byEnter = [](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    };
    dialogs.answerBy(byEnter);
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Esc");
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        const std::size_t stored = predpisyOf(0).size();
        const QString group = predpisyOf(0).back()->skupiny.at(0).nazov;
        const std::size_t asked = dialogs.shown().size();
        fixtures::clickAndTypeOver(groups()->lineEdit(), QStringLiteral("Ωmega ø"));
        EXPECT_NE(groups()->currentText(), group);
        EXPECT_FALSE(mesgo::holdsTypedWork(editor.get())) << "a group sought is no typed work";
        if (closeBox)
            editor->close();
        else
            QTest::keyClick(groups()->lineEdit(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->isVisible(); }, 1000));
        EXPECT_EQ(dialogs.shown().size(), asked) << dialogs.shown().back().text.toStdString();
        ASSERT_EQ(predpisyOf(0).size(), stored);
        EXPECT_EQ(predpisyOf(0).back()->skupiny.at(0).nazov, group);
        editor->FormShow();
    }
}

YPX_IN_BOTH_LOCALES(EditorTyped);

// A price typed and not yet stored ("Použiť"), then a click on another
// tab: the editor asks as a move to another owner does, Enter standing for
// storing. The way back keeps the tab and the price; "Nie" shows the other
// tab's prescription and stores nothing.
TEST_F(Editor, AnotherTabOverATypedPriceAsksFirst)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    ASSERT_GE(tabs()->count(), 2);
    const int shown = tabs()->currentIndex();
    const int other = shown == 0 ? 1 : 0;
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColCena, QStringLiteral("13")));
    ASSERT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());
    const std::size_t stored = predpisyOf(0).size();
    const std::size_t asked = dialogs.shown().size();

    dialogs.answer(mesgo::kCancel);
    QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(other).center());
    ASSERT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    EXPECT_EQ(tabs()->currentIndex(), shown);
    EXPECT_EQ(grid()->cellText(1, kColCena), QStringLiteral("13"));

    dialogs.answer(mesgo::kNo);
    QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(other).center());
    ASSERT_EQ(dialogs.shown().size(), asked + 2);
    EXPECT_EQ(tabs()->currentIndex(), other);
    EXPECT_EQ(predpisyOf(0).size(), stored);
    EXPECT_FALSE(child<QPushButton>("ButtonOK")->isEnabled());
    editor->hide();
}

// A price typed and not yet stored ("Použiť"), then "Zatvoriť" clicked with
// the mouse: the editor asks as its moves to another tab or owner do.
// "Zrušiť" keeps it open with the price; "Áno" (Enter's answer) stores the
// price and closes.
TEST_F(Editor, ClosingOverATypedPriceAsksFirstAndEnterStoresIt)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    typePlatiOd(QStringLiteral("1.9.2016"));
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColCena, QStringLiteral("13")));
    ASSERT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());
    auto* close = child<QPushButton>("ButtonStorno");
    const std::size_t stored = predpisyOf(0).size();
    const std::size_t asked = dialogs.shown().size();

    dialogs.answer(mesgo::kCancel);
    fixtures::clickCommand(close);
    ASSERT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grid()->cellText(1, kColCena), QStringLiteral("13"));
    EXPECT_EQ(predpisyOf(0).size(), stored);

    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    fixtures::clickCommand(close);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(predpisyOf(0).size(), stored + 1);
    EXPECT_DOUBLE_EQ(predpisyOf(0).back()->datum, day(2016, 9, 1));
    EXPECT_DOUBLE_EQ(predpisyOf(0).back()->skupiny.at(0).polozky.at(1).suma, 13.0);
}

// The same with "Nie": the price is dropped, nothing stored, and the
// window closes.
TEST_F(Editor, ClosingOverATypedPriceAnsweredNoStoresNothing)
{
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColCena, QStringLiteral("13")));
    const std::size_t stored = predpisyOf(0).size();
    const std::size_t asked = dialogs.shown().size();
    dialogs.answer(mesgo::kNo);
    fixtures::clickCommand(child<QPushButton>("ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(predpisyOf(0).size(), stored);
}

} // namespace predpisgrid
