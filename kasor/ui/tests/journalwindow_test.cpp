// The journal window on real journal files: what it shows (rows, running
// balances, labels), its filters clicked as a person clicks them, the
// stored balances that no filter changes, the date sort, the read-only
// journal whose file could not be read, and the file after closing: written
// only when something changed, byte for byte as expected.
#include "kasor/ui/fdennik.h"
#include "testsupport/fixtures/filebytes.h"
#include "kasor/journalcontext.h"
#include "kasor/journalformat.h"
#include "kasor/ui/journalgridmodel.h"

#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/journalfiles.h"

#include "common/settings/progsetup.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace dennikid {

namespace {

// The amount as the label shows it in the locale.
QString amount(QString text, const QString& decimalPoint)
{
    // The text is this call's own copy, so replacing in place leaves the caller's string alone.
    // With the C locale "235,50 €" becomes "235.50 €"; with the Slovak one the comma is replaced
    // by a comma.
    return text.replace(QLatin1Char(','), decimalPoint);
}

const QByteArray kUntouched = QByteArrayLiteral("not written by the window");

// The sample journal with its bank balance as the journal computes it: over
// all accounts, from the sum of their opening balances.
std::unique_ptr<fixtures::SampleJournal> consistentSample()
{
    // The sum is 12000.25 - 3.75 - 1210.40 = 10786.10. It is built in separate steps because the
    // order of operations can change the last bits of a double, and the tests compare whole files
    // byte for byte. Only the bank balance column of the second entry is overwritten.
    auto s = fixtures::sampleJournal();
    double bank = 0.0;
    bank += 12000.25;
    bank += -3.75;
    bank -= 1210.4;
    for (TDennikStlpec& v : s->entries.Items(1)->penazne)
        if (v.id == kBankaZostatok)
            v.suma = bank;
    return s;
}

// The window takes its journal from the one global context, so every test here shares that state:
// SetUp points it at a fresh directory, open() builds a window on it, and TearDown releases it
// after the test's window has gone.
class JournalWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Expected labels and typed amounts such as "12,50" use the Slovak decimal comma, so the
        // result must not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        kasor::TJournalContext& c = kasor::context();
        // startCall comes before the fields that describe this call; a test that begins another
        // call in its body keeps the same order.
        c.startCall();
        c.DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
        c.DennikYpx.hlavnaMena = 1;
    }
    void TearDown() override
    {
        // The filter test ends with the C locale as default, which would otherwise carry over to
        // tests that do not use this fixture.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        kasor::context().releaseJournal();
    }

    // The context is given dom.ypx, but the journal itself is read from and written to dom.acc
    // beside it.
    QString journalFile() const { return dir.filePath(QStringLiteral("dom.acc")); }

    // The journal file and the context must be ready before this is called. It also points model
    // at the new window's grid, so model may be used only while that window lives.
    std::unique_ptr<TFDennik> open()
    {
        auto w = std::make_unique<TFDennik>();
        // A maximised window would not keep the size set next, and the layout test depends on 1024
        // × 768.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1024, 768);
        w->show();
        model = qobject_cast<JournalGridModel*>(w->findChild<QTableView*>(QStringLiteral("TabPrehlad"))->model());
        return w;
    }

    QString label(const TFDennik& w, const char* name) const
    {
        return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    // A real mouse click goes through the box's own input handling, so a disabled box would stay
    // as it is, unlike with setChecked.
    void click(TFDennik& w, const char* box)
    {
        QTest::mouseClick(w.findChild<QCheckBox*>(QString::fromLatin1(box)), Qt::LeftButton);
    }

    // Serialises the definition, the entries and the opening balances held in the context, so
    // comparing two results shows whether a stored value changed in between.
    QByteArray journalInMemory() const
    {
        const kasor::TJournalContext& c = kasor::context();
        return journalformat::toBytes(*c.DefDennik, *c.DennikList, c.PocZostatky);
    }

    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
    JournalGridModel* model = nullptr;
};

} // namespace

TEST_F(JournalWindow, ShowsEveryEntryAndFiltersOnlyHideRows)
{
    // The first pass expects decimal commas, the second decimal points. Each pass repeats the
    // context setup and rewrites the journal, because the pass before leaves its marker text in
    // the file.
    for (const QLocale& locale : {QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()}) {
        QLocale::setDefault(locale);
        kasor::context().startCall();
        kasor::context().DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
        kasor::context().DennikYpx.hlavnaMena = 1;
        ASSERT_TRUE(fixtures::writeBytes(journalFile(), fixtures::journalFileBytes(*consistentSample(), 2.02)));
        auto w = open();
        const QString sep = locale.decimalPoint();
        EXPECT_EQ(model->rowCount(), 4) << "three entries and the totals row";
        EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("3."));
        // The sample opens with 150.50 in cash, and the 85.00 expected in poklP brings it to
        // 235.50.
        EXPECT_EQ(label(*w, "LPokladna"), amount(QStringLiteral("235,50 €"), sep));
        EXPECT_EQ(label(*w, "poklP"), amount(QStringLiteral("85,00 "), sep));
        // This is 12000.25 - 1210.40 = 10789.85. The stored bank balance of 10786.10 also counts
        // the account that opens at -3.75, so the two figures differ on purpose.
        EXPECT_EQ(label(*w, "LUcet"), amount(QStringLiteral("10789,85 €"), sep));
        EXPECT_EQ(label(*w, "ucetV"), amount(QStringLiteral("1210,40 "), sep));
        const QByteArray stored = journalInMemory();
        // Reading the file left nothing to store: the balances were the journal's own.
        EXPECT_FALSE(w->isChanged());
        // The window has already read the journal, so replacing the file now makes any later write
        // visible: closing would overwrite the marker.
        fixtures::writeBytes(journalFile(), kUntouched);

        // Ticking this box must also clear cbAllUcet. Of the three entries two remain, which with
        // the totals row makes three rows.
        click(*w, "cbActiveUcet");
        EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("cbAllUcet"))->isChecked());
        EXPECT_EQ(model->rowCount(), 3) << "the clearing entry names no account";
        click(*w, "cbActivePokl");
        EXPECT_EQ(model->rowCount(), 2) << "the cash entry is hidden too";
        // Grid rows and entry positions part once rows are hidden: row 0 now shows the entry at
        // position 1.
        EXPECT_EQ(model->entryIndex(0), 1);
        EXPECT_EQ(label(*w, "LPokladna"), amount(QStringLiteral("235,50 €"), sep)) << "labels count every entry";
        click(*w, "cbAllUcet");
        EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("cbAllUcet"))->isChecked());
        EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("cbActiveUcet"))->isChecked());
        EXPECT_EQ(journalInMemory(), stored) << "no filter changes a stored value";

        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(fixtures::bytesOf(journalFile()), kUntouched) << "an unchanged journal is not written";
    }
}

// The file goes in as version 2.01 and is expected back as 2.02, with both the corrected balance
// and the new order.
TEST_F(JournalWindow, ClosingWritesTheChangedJournal)
{
    // A journal whose bank balance followed an old view gets the balance
    // over all accounts, and the date sort reverses its entries.
    ASSERT_TRUE(fixtures::writeBytes(journalFile(), fixtures::journalFileBytes(*fixtures::sampleJournal(), 2.01)));
    auto w = open();
    // Opening alone marks the journal as changed, because its stored bank balance is recomputed
    // before anyone touches it.
    EXPECT_TRUE(w->isChanged());
    w->findChild<QAction*>(QStringLiteral("Zoradizostupne1"))->trigger();
    // Row numbers follow the grid position, not the entry, so the first row is still "1." after
    // the sort.
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("1."));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    auto expected = consistentSample();
    TDennikList reversed;
    // Entries are taken from the last index down, 2, 1, 0, so taking one does not disturb the
    // indexes still to come. The corrected entry is the middle one and keeps its place.
    for (int i = expected->entries.Count() - 1; i >= 0; --i)
        reversed.Add(expected->entries.Take(i));
    expected->entries = std::move(reversed);
    EXPECT_EQ(fixtures::bytesOf(journalFile()), fixtures::journalFileBytes(*expected, 2.02));
}

TEST_F(JournalWindow, AJournalThatCouldNotBeReadIsReadOnly)
{
    // Version 2.03 is refused, while the other tests open 2.01 and 2.02.
    const QByteArray refused = fixtures::journalFileBytes(*consistentSample(), 2.03);
    ASSERT_TRUE(fixtures::writeBytes(journalFile(), refused));
    auto w = open();
    EXPECT_TRUE(w->isReadOnly());
    // This must stop the test when no message was shown, since front() needs a non-empty list.
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().front().text.startsWith(QStringLiteral("Nesprávna verzia")));
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("Poiatonzostatky2"))->isEnabled());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("Zatvori1"))->isEnabled());
    // Neither an explicit save nor the close after it may touch the file, which is compared with
    // its original bytes at the end.
    EXPECT_FALSE(w->save());
    w->close();
    EXPECT_EQ(fixtures::bytesOf(journalFile()), refused);
}

TEST_F(JournalWindow, AJournalWithoutAFileIsWrittenOnlyOnceItHoldsSomething)
{
    {
        // The block destroys the first window before the context starts its next call.
        auto w = open();
        EXPECT_EQ(model->rowCount(), 1) << "the totals row alone";
        EXPECT_EQ(model->columnCount(), 11);
        w->close();
        EXPECT_FALSE(QFile::exists(journalFile()));
    }
    kasor::context().startCall();
    kasor::context().DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
    auto w = open();
    // The opening balances typed in their dialog, as a person does.
    QTimer::singleShot(0, [] {
        // This runs inside the dialog's own event loop. It has to be queued before the action is
        // triggered, because trigger() returns only when the dialog closes.
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* cash = dialog->findChild<QLineEdit*>(QStringLiteral("EKorunova"));
        cash->setFocus();
        // Selecting the old text makes the typed amount replace it instead of being added to it.
        cash->selectAll();
        QTest::keyClicks(cash, QStringLiteral("12,50"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtUse")), Qt::LeftButton);
        // BtUse applies the amount; Escape then closes the dialog and lets trigger() return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    w->findChild<QAction*>(QStringLiteral("Poiatonzostatky2"))->trigger();
    EXPECT_EQ(kasor::context().PocZostatky.pokladnica, 12.5);
    EXPECT_EQ(label(*w, "LPokladna"), QStringLiteral("12,50 €"));
    w->close();
    // The expected file holds a new definition, no entries, and 12.50 in cash as the one balance
    // that was set.
    fixtures::SampleJournal expected;
    expected.def = newDefinitionWithMoneySection();
    expected.balances.pokladnica = 12.5;
    EXPECT_EQ(fixtures::bytesOf(journalFile()), fixtures::journalFileBytes(expected, 2.02));
}

TEST_F(JournalWindow, TheSelectedRowKeepsItsEntryAndTheTotalsRowCannotBeSelected)
{
    ASSERT_TRUE(fixtures::writeBytes(journalFile(), fixtures::journalFileBytes(*consistentSample(), 2.02)));
    auto w = open();
    auto* grid = w->findChild<QTableView*>(QStringLiteral("TabPrehlad"));
    grid->setFocus();
    grid->setCurrentIndex(model->index(1, 0));
    EXPECT_EQ(w->getZaznamIndex(), 1);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("Panel2"))->isVisible());
    // From row 1 the first key press reaches row 2, the last entry. The second would reach row 3,
    // the totals, so the selection stays at 2.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(w->getZaznamIndex(), 2) << "the totals row is passed over";
    EXPECT_FALSE(model->flags(model->index(3, 0)) & Qt::ItemIsSelectable);
}

TEST_F(JournalWindow, TheLineMenuOpensOnItsOwnRow)
{
    ASSERT_TRUE(fixtures::writeBytes(journalFile(), fixtures::journalFileBytes(*consistentSample(), 2.02)));
    auto w = open();
    auto* grid = w->findChild<QTableView*>(QStringLiteral("TabPrehlad"));
    auto* menu = w->findChild<QWidget*>(QStringLiteral("Panel2"));
    grid->setFocus();
    grid->setCurrentIndex(model->index(1, 0));
    // visualRect answers in viewport coordinates, which start after the grid's headers. The
    // rectangle is moved into the grid's coordinates so it can be compared with the menu's
    // geometry.
    const auto rowRect = [&](int row) {
        const QRect r = grid->visualRect(model->index(row, 1));
        return QRect(grid->viewport()->mapTo(grid, r.topLeft()), r.size());
    };
    // The first pass checks the menu as it appears, the second after a click on Label5 has
    // expanded it; both must fit the same row.
    for (const bool expanded : {false, true}) {
        if (expanded)
            QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Label5")), Qt::LeftButton);
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("btLineMenu"))->isVisible(), expanded);
        const QRect at = menu->geometry();
        // Within its row (its frame may touch the neighbours' border lines).
        EXPECT_GE(at.top(), rowRect(1).top() - 1) << "expanded " << expanded;
        EXPECT_LE(at.bottom(), rowRect(1).bottom() + 1) << "expanded " << expanded;
        EXPECT_GT(at.top(), rowRect(0).bottom() - 1) << "the row above stays in view";
    }
}

TEST(JournalWindowLibrary, TheProgramsJournalCommandShowsTheJournalWindow)
{
    QLibrary library(QStringLiteral(KASOR_LIBRARY));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    using ShowDennikFn = void (*)(QWidget*, int, const QString&, QStatusBar*, QProgressBar*, TDataFile&, TYpx&,
                                  TProgSetup&, kasor::GetObratListFn, kasor::AktualStavUctuFn);
    // The symbol is found by name alone, so nothing checks the cast: ShowDennikFn must match the
    // exported function's signature exactly.
    auto show = reinterpret_cast<ShowDennikFn>(library.resolve("ShowDennik"));
    ASSERT_TRUE(show);
    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(fixtures::writeBytes(dir.filePath(QStringLiteral("dom.acc")), fixtures::journalFileBytes(*consistentSample(), 2.02)));
    QString shown;
    // No real grid has -1 rows, so this value surviving would show that the timer's code never
    // read the window.
    int rows = -1;
    // Ties the timer to this scope: the lambda refers to local variables and must not run after
    // they are gone.
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        shown = window->windowTitle();
        rows = window->findChild<QTableView*>(QStringLiteral("TabPrehlad"))->model()->rowCount();
        // The call to show blocks while the window is open, so closing it here is what lets the
        // test go on.
        window->close();
    });
    TDataFile bundle;
    TYpx ypx;
    TProgSetup setup;
    show(nullptr, 0, dir.filePath(QStringLiteral("dom.ypx")), nullptr, nullptr, bundle, ypx, setup, nullptr, nullptr);
    EXPECT_EQ(shown, QStringLiteral("Peňažný denník"));
    EXPECT_EQ(rows, 4);
    library.unload();
}

TEST_F(JournalWindow, NoTextIsCutAt1024x768)
{
    ASSERT_TRUE(fixtures::writeBytes(journalFile(), fixtures::journalFileBytes(*consistentSample(), 2.02)));
    auto w = open();
    // Pending layout and paint events must be handled before any text is measured.
    QApplication::processEvents();
    // A layout needing more room would force the window wider than it was asked to be, and the
    // check for cut texts would then prove nothing about this size.
    EXPECT_EQ(w->width(), 1024);
    EXPECT_EQ(fixtures::clippedTexts(w.get()), QStringList());
}

} // namespace dennikid
