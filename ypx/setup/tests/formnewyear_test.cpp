// The year-transfer window: the new-year export written and reopened, and
// the imports of billings, prescriptions and readings from last year's file.
#include "yeartransferfixture.h"

#include "common/model/datafile.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/storedfile.h"
#include "ypx/model/datafileformat.h"
#include "ypx/setup/formnewyear.h"
#include "ypx/setup/yeartransferentries.h"
#include "ypx/app/boundlibs.h"
#include "ypx/app/journalconversion.h"
#include "common/model/typx.h"
#include "kasor/journalformat.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/fixtures/secretsearch.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/widgets/roads.h"
#include "mesgo/numberfield.h"
#include "common/io/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QComboBox>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace yeartransfer {

namespace {

// The data-file writer and the reason of its last failed save, as the
// library gives them.
QString g_saveError;

// Bound as UlozitAko, so the window's export writes a real file through the library. The bindings
// are plain function pointers that can carry no state, which is why the reason of a failure goes
// into a global. The status bar and progress bar are ignored.
QString saveThroughRavel(const QString& fileName, TDataFile& bundle, TYpx ypx, QStatusBar*, QProgressBar*)
{
    // Emptied before the save, so a reason left by an earlier failure cannot be read as the reason
    // of this one.
    g_saveError.clear();
    return ravel::saveDataFile(fileName, bundle, ypx, {}, &g_saveError);
}

// Bound as UlozitAkoChyba. It holds the reason of the latest saveThroughRavel call only, so it has
// to be asked before the next save.
QString lastSaveError()
{
    return g_saveError;
}

// One call of the journal export as the window made it: the two paths as passed, and the year
// taken from the TYpx argument.
struct JournalCall {
    QString from, to;
    int year = 0;
};
// Filled by exportJournal and emptied by the fixture's constructor. Within one test it keeps
// growing, so a check after a loop covers all rounds before it.
std::vector<JournalCall> g_journal;

// Stands in for the journal library where a test only asks whether and how it was called. It
// records the call and writes no journal, so no .acc file appears when it is bound.
void exportJournal(int& result, const QString& from, const QString& to, TYpx ypx, QProgressBar*)
{
    // The window reads 0 as success: with this value its message goes on to say that the journal
    // is stored beside the new file.
    result = 0;
    g_journal.push_back({from, to, ypx.rok});
}

// Does nothing. It is bound together with exportJournal so that both functions of the journal
// library are present; no test here checks a call of it.
void showJournal(QWidget*, int, const QString&, QStatusBar*, QProgressBar*, TDataFile&, TYpx&, TProgSetup&,
                 boundfn::GetObratList, boundfn::AktualStavUctu)
{
}

// Reads into a fresh model, so what the tests compare comes from the disk and not from the model
// the export worked on.
std::unique_ptr<YpxModel> reopen(const QString& fileName)
{
    auto model = std::make_unique<YpxModel>();
    fixtures::readStoredFile(*model, fileName);
    return model;
}

// The row texts from top to bottom, without their check states. Tests compare the whole list,
// which also pins down the order and rules out extra rows.
QStringList entriesOf(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// An export window over an open year 2023 in a temporary folder. The constructor binds only the
// data-file writer. A test that needs the journal binds stubs or calls bindJournalLibrary before
// showWith, because the showing decides whether the journal row is enabled.
class YearTransferWindow : public ::testing::Test {
protected:
    YearTransferWindow()
    {
        // The global outlives the fixture object, so calls recorded by an earlier test in the same
        // process would otherwise be counted here.
        g_journal.clear();
        // The members, the window included, are already built when this body runs, so the window
        // has to look the bindings up when it uses them and not in its constructor.
        main.libraries().UlozitAko = {&saveThroughRavel, true};
        main.libraries().UlozitAkoChyba = {&lastSaveError, true};
        // Only the name is set and no file is written. The name dom.ypx therefore stays free, and
        // is itself the proposed name, until a test writes dom.ypx or dom.acc.
        open->fileName = dir.filePath(QStringLiteral("dom.ypx"));
    }
    // Finds a widget of the export window by its object name. Both the name and the type must
    // match or the result is null, and most callers use it without a test. YearTransferImport has
    // its own finders, because its import window is a different one.
    template <typename T>
    T* child(const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    void showWith(int tag)
    {
        // The tag selects what the window does and must be set before show(), since the showing
        // starts the work that depends on it.
        window.setTag(tag);
        window.show();
        QCoreApplication::processEvents(); // the scan after the showing
    }
    // Sets the row's state in code, which the list signals just as it does a click. Unlike a click
    // it also works on a disabled row, so a test has to make sure the row is one the user could
    // change.
    void check(int entry, bool on = true)
    {
        child<QListWidget>("SelectionExport")->item(entry)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // The journal library itself, bound as the program binds it.
    void bindJournalLibrary()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(kasor.load()) << kasor.errorString().toStdString();
        // The cast tells the compiler to believe the signature, so boundfn::ShowDennik has to
        // match the function the library exports; a mismatch would show only at the call.
        main.libraries().ShowDennik = {reinterpret_cast<boundfn::ShowDennik>(kasor.resolve("ShowDennik")), true};
        main.libraries().exportForNewYear = {
            reinterpret_cast<boundfn::exportForNewYear>(kasor.resolve("exportForNewYear")), true};
        // QLibrary::resolve gives null for a symbol it does not find, while the flag beside it is
        // true either way. This check catches a function that is absent or renamed.
        ASSERT_TRUE(main.libraries().ShowDennik.fn && main.libraries().exportForNewYear.fn);
    }

    // The open file's journal beside it.
    void writeOpenJournal()
    {
        // The journal belongs to the data file by its base name: dom.ypx goes with dom.acc.
        // Writing it also takes the name "dom" away from the proposal, which becomes "dom 1.ypx".
        QFile file(dir.filePath(QStringLiteral("dom.acc")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 2.02 is a version the journal library carries over; a later test writes 2.03 to have it
        // refused. The file is flushed and closed when the QFile goes out of scope at the end of
        // the helper.
        file.write(fixtures::journalFileBytes(*fixtures::sampleJournal(), 2.02));
    }

    QLibrary kasor{QStringLiteral(KASOR_LIBRARY)};
    QTemporaryDir dir;
    // Takes the messages the window shows, so no test waits for a click. Tests that loop create a
    // further one in each round, whose list starts empty and counts that round's messages alone.
    mesgo::ScriptedDialogs dialogs;
    // The order of these members matters: main refers to *open and window refers to main. They are
    // built from top to bottom and destroyed in reverse, so each outlives whatever refers to it.
    std::unique_ptr<YpxModel> open = openYear();
    fixtures::FakeMainForm main{*open};
    TFormNewYear window{main};
};

} // namespace

// Checks the window as it first appears, with dom.ypx really on the disk and no journal library
// bound. Nothing is exported here.
TEST_F(YearTransferWindow, ExportShowsThePartsAndProposesAFreeName)
{
    // The file has to exist for the proposal to move on to "dom 1.ypx"; without it dom.ypx would
    // count as free.
    ASSERT_FALSE(writeFile(*open, open->fileName).isEmpty());
    showWith(kTagExport);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sprievodca exportom údajov pre nové obdobie"));
    EXPECT_EQ(child<QLineEdit>("LFileName")->text(), dir.filePath(QStringLiteral("dom 1.ypx")));
    EXPECT_EQ(child<mesgo::TNumberField>("OldYearVal")->value(), 2023);
    EXPECT_FALSE(child<mesgo::TNumberField>("OldYearVal")->isEnabled());
    // The Tab key leaves the field, which makes the number count. The text of row 1 below then
    // names 2025 in place of the proposed 2024.
    fixtures::typeOver(child<mesgo::TNumberField>("NewYearVal"), QStringLiteral("2025"), Qt::Key_Tab);
    const QListWidget* list = child<QListWidget>("SelectionExport");
    // An ASSERT, because item() returns null beyond the last row and the lines below dereference
    // it.
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Platby patriace na rok 2025"));
    // The expected states from row 0 to row 7. Row 0 is partially checked and also disabled, so
    // the user can neither add nor remove that part.
    const Qt::CheckState states[] = {Qt::PartiallyChecked, Qt::Checked,   Qt::Unchecked, Qt::Checked,
                                     Qt::Checked,          Qt::Checked,   Qt::Unchecked, Qt::Unchecked};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list->item(i)->checkState(), states[i]) << i;
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(list->item(7)->flags() & Qt::ItemIsEnabled); // no journal library
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isVisible());
    EXPECT_FALSE(child<QPushButton>("BtImport")->isVisible());
    // An export takes everything from the open model; no other data file is read for it.
    EXPECT_TRUE(main.readModes.empty());

    // The two prescription dates exclude each other; both may be off.
    check(TFormNewYear::kPartKeepDate);
    EXPECT_EQ(list->item(TFormNewYear::kPartJanuary)->checkState(), Qt::Unchecked);
    check(TFormNewYear::kPartJanuary);
    EXPECT_EQ(list->item(TFormNewYear::kPartKeepDate)->checkState(), Qt::Unchecked);
    check(TFormNewYear::kPartJanuary, false);
    EXPECT_EQ(list->item(TFormNewYear::kPartKeepDate)->checkState(), Qt::Unchecked);
}

// Exports with the journal stubs and reads the written file back, to check part by part what is
// carried, what is changed on the way and what starts empty.
TEST_F(YearTransferWindow, ExportedYearReopensWithTheCarriedContent)
{
    main.libraries().ShowDennik = {&showJournal, true};
    main.libraries().exportForNewYear = {&exportJournal, true};
    showWith(kTagExport);
    // The other rows stay as the showing set them. The journal is exported without being checked
    // here, so its row is on by itself once both library functions are bound.
    check(TFormNewYear::kPartBilling);
    window.ButtonOKClick();
    EXPECT_FALSE(window.isVisible());
    // The name was not touched in the window. Nothing in the folder is called dom, so the proposal
    // is the open file's own name.
    const QString written = dir.filePath(QStringLiteral("dom.ypx"));
    ASSERT_TRUE(QFileInfo::exists(written));
    // The administrator is told where the new year went.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Údaje pre rok 2024 boli uložené do súboru:\n") + QDir::toNativeSeparators(written)
                  + QStringLiteral("\nPeňažný denník nového obdobia je uložený vedľa neho."));
    ASSERT_EQ(g_journal.size(), 1u);
    EXPECT_EQ(g_journal[0].from, open->fileName);
    // The export is given the path of the new data file, not that of an .acc file. Both sides are
    // made absolute so that a different spelling of the same path does not fail the test.
    EXPECT_EQ(QFileInfo(g_journal[0].to).absoluteFilePath(), QFileInfo(written).absoluteFilePath());
    // The settings passed along are already those of the new year; the open year's TYpx would give
    // 2023.
    EXPECT_EQ(g_journal[0].year, 2024);

    auto year = reopen(written);
    EXPECT_EQ(year->ypx.rok, 2024);
    // Two of the open year's three owners are carried. The second has id 3, so the ids are kept
    // and not renumbered to close the gap.
    ASSERT_EQ(year->NajomniciList.Count(), 2);
    EXPECT_EQ(year->NajomniciList.Items(1)->id, 3u);
    EXPECT_EQ(year->NajomniciList.Items(0)->osoby[0], 3);
    const Platba& account = *year->PlatbyList.Items(0);
    ASSERT_EQ(account.platby.size(), 2u);
    // The 13th payment, as an ordinary row of 1 January (the rows read back
    // by day).
    EXPECT_EQ(account.platby[0].datum, d(2024, 1, 1));
    EXPECT_EQ(account.platby[0].suma, 500.0);
    EXPECT_EQ(account.platby[0].mesiac, 1);
    EXPECT_TRUE(account.platby13.empty());
    ASSERT_EQ(year->PredpisyList.Count(), 2);
    EXPECT_EQ(year->PredpisyList.Items(0)->datum, d(2024, 1, 1));
    ASSERT_EQ(year->VyuctovaniaList.Count(), 2);
    // For a billing carried over, the date field holds the negated year instead of a day: -2023
    // means the year 2023 as a whole.
    EXPECT_EQ(year->VyuctovaniaList.Items(0)->datum, -2023.0);
    EXPECT_EQ(year->VyuctovaniaList.Items(0)->zostatok, 55.0);
    ASSERT_EQ(year->SpDomuList.Count(), 1);
    EXPECT_EQ(year->SpDomuList.Items(0)->datum, -2023.0);
    EXPECT_EQ(year->VodaList.Items(0)->stavy.size(), 2u);
    EXPECT_EQ(year->VodaList.Items(0)->stavy[0].datum, d(2024, 1, 1));
    // The list of prices is not carried: it is empty in the new year.
    EXPECT_TRUE(year->CenyList.isEmpty());
    EXPECT_EQ(year->konstanty->skupiny.size(), 1u);
    EXPECT_EQ(year->pata->leftPLines.size(), 1u);
    // Of omesk, the two definitions come over while what NajCount counts starts at zero.
    EXPECT_EQ(year->omesk->DefCount(), 2);
    EXPECT_EQ(year->omesk->NajCount(), 0);
    EXPECT_EQ(year->plText[0], QStringLiteral("Úhrada záloh"));
    EXPECT_EQ(year->plText2[1], QStringLiteral("Zálohy podľa predpisu"));
    // The open year is as it was.
    EXPECT_EQ(open->ypx.rok, 2023);
    // Three owners here against two in the file shows that the owner left out was dropped from a
    // copy, not from the open model.
    EXPECT_EQ(open->NajomniciList.Count(), 3);
}

// Two ways for an export to fail before a data file exists. Each has to give one error message,
// leave the window open and keep the journal export from being called.
TEST_F(YearTransferWindow, ExportIntoAMissingFolderWritesNothing)
{
    // The stubs are bound although no call is expected. Without them the journal row would be off,
    // and an empty g_journal would prove nothing.
    main.libraries().ShowDennik = {&showJournal, true};
    main.libraries().exportForNewYear = {&exportJournal, true};
    showWith(kTagExport);
    // The folder "chýba" is never created, and the window must not create it either.
    const QString target = dir.filePath(QStringLiteral("chýba/rok.ypx"));
    child<QLineEdit>("LFileName")->setText(target);
    window.ButtonOKClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Priečinok pre súbor nového obdobia neexistuje")));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(window.isVisible());

    // A writer that fails: an error, and no journal either.
    main.libraries().UlozitAko = {};
    // This name lies in a folder that exists, so the unbound writer is the only reason left for
    // the failure.
    child<QLineEdit>("LFileName")->setText(dir.filePath(QStringLiteral("rok.ypx")));
    window.ButtonOKClick();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Údaje sa nepodarilo uložiť."));
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(window.isVisible());
}

// A disk that fills up while the new year's file is written: the message
// says why in Slovak, whatever the desktop's language, and names the file;
// no journal follows a file that was not written.
TEST_F(YearTransferWindow, AFullDiskIsToldWithItsReasonAndTheFile)
{
    main.libraries().ShowDennik = {&showJournal, true};
    main.libraries().exportForNewYear = {&exportJournal, true};
    for (const char* locale : {"sk", "C"}) {
        // Set before the message is built. The expected text is the same for both locales, which
        // shows that the reason does not come from the system's translated error texts.
        fixtures::setDesktopLocale(locale);
        // Each locale has its own target, so a file from the first round could not be taken for
        // one of the second.
        const QString target = dir.filePath(QStringLiteral("plny-%1.ypx").arg(QLatin1String(locale)));
        showWith(kTagExport);
        child<QLineEdit>("LFileName")->setText(target);
        mesgo::ScriptedDialogs told;
        {
            // No file may grow past 2000 bytes while this lives. The new year's file is larger, so
            // the write breaks off in the middle with EFBIG. The block ends right after the click
            // so that later writes of the test program are not limited.
            fixtures::FileSizeLimit limit(2000);
            ASSERT_TRUE(limit.ok());
            window.ButtonOKClick();
        }
        ASSERT_EQ(told.shown().size(), 1u) << locale;
        EXPECT_EQ(told.shown()[0].caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(told.shown()[0].text, QStringLiteral("Údaje sa nepodarilo uložiť.\n") + QDir::toNativeSeparators(target)
                                            + QStringLiteral(": ") + fileerror::reason(EFBIG) + QStringLiteral("."))
            << locale;
        // The part written before the limit was reached must not stay behind under the chosen
        // name.
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(g_journal.empty());
        EXPECT_TRUE(window.isVisible());
    }
    // The locale holds for the whole process, so the tests that follow are left with Slovak and
    // not with "C".
    fixtures::setDesktopLocale("sk");
}

// A name typed or chosen in the save dialog that a data file or a journal
// already holds becomes the next name free for both: nothing is asked,
// nothing there changes, and the message names the file written.
TEST_F(YearTransferWindow, AnExistingFileOrJournalIsNeverWrittenOver)
{
    ASSERT_NO_FATAL_FAILURE(bindJournalLibrary());
    ASSERT_NO_FATAL_FAILURE(writeOpenJournal());
    struct Case {
        const char* folder;
        // Files put into the case's folder beforehand. Only their names matter for the choice of a
        // free one.
        QStringList existing;
        bool chosenInDialog;
        const char* written;
    };
    // A name is free only when neither its .ypx nor its .acc exists. In "rad", rok.ypx and rok.acc
    // rule out "rok", and "rok 1.acc" alone rules out "rok 1" although no "rok 1.ypx" exists, so
    // the result is "rok 2.ypx".
    const Case cases[] = {
        {"dat", {"rok.ypx"}, false, "rok 1.ypx"},
        {"den", {"rok.acc"}, false, "rok 1.ypx"},
        {"oba", {"rok.ypx", "rok.acc"}, false, "rok 1.ypx"},
        {"vyber-dat", {"rok.ypx"}, true, "rok 1.ypx"},
        {"vyber-den", {"rok.acc"}, true, "rok 1.ypx"},
        {"rad", {"rok.ypx", "rok.acc", "rok 1.acc"}, true, "rok 2.ypx"},
    };
    for (const Case& c : cases) {
        // A folder for each case keeps the files of one round from taking names in the next, and
        // lets the last check count them.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(c.folder)));
        const QDir folder(dir.filePath(QLatin1String(c.folder)));
        QHash<QString, QByteArray> before;
        for (const QString& name : c.existing) {
            // The content includes the file's own name, so the comparison at the end would also
            // notice two files exchanged.
            const QByteArray bytes = "stary " + name.toUtf8();
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            before.insert(name, bytes);
        }
        const QString target = folder.filePath(QStringLiteral("rok.ypx"));
        const QString written = folder.filePath(QLatin1String(c.written));
        mesgo::ScriptedDialogs told;
        showWith(kTagExport);
        // The open file's journal takes its name, though no data file does.
        EXPECT_EQ(child<QLineEdit>("LFileName")->text(), dir.filePath(QStringLiteral("dom 1.ypx")));
        if (c.chosenInDialog) {
            filedialogs::Scripted files;
            files.choose(target);
            window.Button1Click();
            ASSERT_EQ(files.requests().size(), 1u);
            // The dialog must not ask about overwriting, because the window replaces a taken name
            // by a free one and the question would be about something that never happens.
            EXPECT_FALSE(files.requests()[0].confirmOverwrite) << c.folder;
            EXPECT_EQ(files.requests()[0].title, QStringLiteral("Uložiť ako ..."));
            // A name from the dialog is replaced in the field at once. A typed one, set below, is
            // replaced only when the export runs.
            EXPECT_EQ(child<QLineEdit>("LFileName")->text(), written) << c.folder;
        } else {
            child<QLineEdit>("LFileName")->setText(target);
        }
        check(TFormNewYear::kPartJournal);
        window.ButtonOKClick();
        EXPECT_FALSE(window.isVisible()) << c.folder;
        EXPECT_EQ(child<QLineEdit>("LFileName")->text(), written) << c.folder;
        ASSERT_EQ(told.shown().size(), 1u) << c.folder;
        EXPECT_EQ(told.shown()[0].caption, QStringLiteral("Informácia!"));
        EXPECT_EQ(told.shown()[0].text, QStringLiteral("Údaje pre rok 2024 boli uložené do súboru:\n")
                                            + QDir::toNativeSeparators(written)
                                            + QStringLiteral("\nPeňažný denník nového obdobia je uložený vedľa neho."))
            << c.folder;
        EXPECT_EQ(reopen(written)->ypx.rok, 2024) << c.folder;
        // completeBaseName drops only the last extension, so "rok 1.ypx" gives "rok 1.acc".
        QFile journal(folder.filePath(QFileInfo(written).completeBaseName() + QStringLiteral(".acc")));
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly)) << c.folder;
        EXPECT_TRUE(journalformat::read(journal.readAll()).ok()) << c.folder;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QFile kept(folder.filePath(it.key()));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.folder;
            EXPECT_EQ(kept.readAll(), it.value()) << c.folder << " " << it.key().toStdString();
        }
        // Exactly two files are added, the data file and its journal. For "rad" that is 3 + 2 = 5.
        // A leftover temporary or backup file would fail here.
        EXPECT_EQ(folder.entryList(QDir::Files).size(), c.existing.size() + 2) << c.folder;
    }
}

// A name typed without the data file's extension, or with another one, gets
// ".ypx": the file is listed by the open dialog, its journal goes beside it,
// and the one message names the file written. The save dialog's choice
// goes the same way.
TEST_F(YearTransferWindow, ANameTypedWithoutTheExtensionGetsItAndItsJournal)
{
    ASSERT_NO_FATAL_FAILURE(bindJournalLibrary());
    ASSERT_NO_FATAL_FAILURE(writeOpenJournal());
    struct Case {
        const char* typed;
        bool chosenInDialog;
        const char* written;
    };
    // In "rok.2024" the part after the dot is not the data file's extension, so ".ypx" is added
    // and nothing is cut off. "Velky.YPX" keeps its capitals, because the extension is compared
    // without regard to case.
    const Case cases[] = {
        {"novy", false, "novy.ypx"},
        {"rok.2024", false, "rok.2024.ypx"},
        {"Velky.YPX", false, "Velky.YPX"},
        {"vybrany", true, "vybrany.ypx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = dir.filePath(QLatin1String(c.typed));
        const QString written = dir.filePath(QLatin1String(c.written));
        mesgo::ScriptedDialogs told;
        showWith(kTagExport);
        auto* field = child<QLineEdit>("LFileName");
        if (c.chosenInDialog) {
            filedialogs::Scripted files;
            files.choose(typed);
            window.Button1Click();
            ASSERT_EQ(files.requests().size(), 1u);
            EXPECT_TRUE(files.requests()[0].suffixRequired);
            EXPECT_EQ(field->text(), written);
        } else {
            fixtures::typeOver(field, typed, Qt::Key_Tab);
            // Leaving the field does not change the text; the extension is added only when the
            // export is started.
            EXPECT_EQ(field->text(), typed);
        }
        check(TFormNewYear::kPartJournal);
        // "Exportovať" clicked as a person clicks it: the command takes the
        // name typed, and closing after it asks nothing.
        fixtures::clickCommand(child<QPushButton>("ButtonOK"));
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(field->text(), written);
        ASSERT_EQ(told.shown().size(), 1u);
        EXPECT_EQ(told.shown()[0].text, QStringLiteral("Údaje pre rok 2024 boli uložené do súboru:\n")
                                            + QDir::toNativeSeparators(written)
                                            + QStringLiteral("\nPeňažný denník nového obdobia je uložený vedľa neho."));
        // No file may lie under the bare name as well. For "Velky.YPX" the typed and the written
        // name are the same, so the file is rightly there and the second condition leaves that
        // case out.
        EXPECT_FALSE(QFileInfo::exists(typed) && typed != written);
        EXPECT_EQ(reopen(written)->ypx.rok, 2024);
        // For "rok.2024.ypx" this gives "rok.2024.acc"; baseName() would stop at the first dot and
        // look for "rok.acc".
        QFile journal(dir.filePath(QFileInfo(written).completeBaseName() + QStringLiteral(".acc")));
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
        EXPECT_TRUE(journalformat::read(journal.readAll()).ok());
    }
}

// A currency conversion of the open data that waits for the data file's
// save: the journal, still in the old currency, must not start the new
// year's; the export says so and writes nothing until the save.
TEST_F(YearTransferWindow, AJournalWaitingForItsConversionIsNotCarried)
{
    ASSERT_NO_FATAL_FAILURE(bindJournalLibrary());
    ASSERT_NO_FATAL_FAILURE(writeOpenJournal());
    // That the pointer is set is what marks a conversion as waiting; an empty TYpx is enough for
    // the test.
    main.journalConversion = std::make_unique<TYpx>();
    showWith(kTagExport);
    const QString target = dir.filePath(QStringLiteral("novy.ypx"));
    child<QLineEdit>("LFileName")->setText(target);
    check(TFormNewYear::kPartJournal);
    window.ButtonOKClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, journalconversion::waitsForSaveMessage());
    EXPECT_TRUE(window.isVisible());
    // The refusal comes before anything is written, so the data file is held back as well and not
    // only the journal.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("novy.acc"))));

    // Without the journal the new year's data go as they are.
    check(TFormNewYear::kPartJournal, false);
    // The same window is used again, still open after the refusal, with its name and its other
    // rows as they were.
    window.ButtonOKClick();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("novy.acc"))));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Informácia!"));
}

// A year that does not follow the open one is written only when the
// administrator confirms it; the proposed next year is not asked about.
TEST_F(YearTransferWindow, AYearNotAfterTheOpenOneIsAskedFor)
{
    struct Case { int year; int answer; bool written; };
    // An earlier year and the open year itself both count as not later, so 2023 is asked about
    // too. The last case shows that Yes lets even 2021 through.
    const Case cases[] = {{2022, mesgo::kNo, false}, {2023, mesgo::kNo, false}, {2021, mesgo::kYes, true}};
    int file = 0;
    for (const Case& c : cases) {
        mesgo::ScriptedDialogs answers;
        // The answer is queued before the window is used, because the question appears inside
        // ButtonOKClick and needs it at once.
        answers.answer(c.answer);
        showWith(kTagExport);
        // Each round has a new name, rok1 to rok3, so the check for the file speaks of this round
        // only.
        const QString target = dir.filePath(QStringLiteral("rok%1.ypx").arg(++file));
        child<QLineEdit>("LFileName")->setText(target);
        fixtures::typeOver(child<mesgo::TNumberField>("NewYearVal"), QString::number(c.year), Qt::Key_Tab);
        window.ButtonOKClick();
        // At least one, not exactly one: after Yes the question is followed by the message about
        // the written file.
        ASSERT_GE(answers.shown().size(), 1u) << c.year;
        EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Upozornenie"));
        // arg() replaces every %1, so the one argument fills the year in both sentences.
        EXPECT_EQ(answers.shown()[0].text,
                  QStringLiteral("Rok nového obdobia (%1) nie je neskorší ako rok platnosti údajov otvoreného súboru "
                                 "(2023). Naozaj exportovať údaje pre rok %1?")
                      .arg(c.year));
        EXPECT_EQ(answers.shown()[0].kind, mesgo::kWarningQuestion);
        EXPECT_EQ(QFileInfo::exists(target), c.written) << c.year;
        EXPECT_EQ(window.isVisible(), !c.written) << c.year;
        if (c.written) {
            EXPECT_EQ(reopen(target)->ypx.rok, c.year);
        }
    }
    // No answer is queued here. The last round ended with 2021 in the field, yet this showing asks
    // nothing, so the window has proposed the following year anew.
    mesgo::ScriptedDialogs answers;
    showWith(kTagExport);
    child<QLineEdit>("LFileName")->setText(dir.filePath(QStringLiteral("dalsi.ypx")));
    window.ButtonOKClick();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Informácia!"));
}

// The bank password the program holds for the run never reaches the new
// year's files: neither the data file nor its journal, in any form.
// The new year typed key by key and "Exportovať" clicked with the mouse: a
// text that is no year of the data is refused, naming the field, and no
// file is written; never the year shown before in its place.
TEST_F(YearTransferWindow, ATypedTextThatIsNoYearWritesNothing)
{
    showWith(kTagExport);
    window.activateWindow();
    // The helpers send real key presses and clicks, which reach the field only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString target = dir.filePath(QStringLiteral("novy.ypx"));
    child<QLineEdit>("LFileName")->setText(target);
    auto* year = child<mesgo::TNumberField>("NewYearVal");
    auto* exportButton = child<QPushButton>("ButtonOK");
    // The texts cover a letter after a number, a fraction, a year below and a year above the
    // accepted range, a minus sign, a dot between digits and an empty field. None may be shortened
    // to a valid part, such as 2025 out of "2025x".
    for (const char* typed : {"2025x", "2024,5", "1899", "10000", "-2024", "2.025", ""}) {
        mesgo::ScriptedDialogs refusals;
        fixtures::clickEmptyAndType(year, QString::fromUtf8(typed));
        fixtures::clickCommand(exportButton);
        ASSERT_FALSE(refusals.shown().empty()) << typed;
        EXPECT_TRUE(refusals.shown()[0].text.contains(QStringLiteral("„Nový rok platnosti údajov“"))) << typed;
        // The field itself has to remember the refusal, so the window cannot go on with the last
        // valid number.
        EXPECT_TRUE(year->refused()) << typed;
        EXPECT_FALSE(QFileInfo::exists(target)) << typed;
        EXPECT_TRUE(window.isVisible()) << typed;
    }
    mesgo::ScriptedDialogs answers;
    // The same field after seven refusals: a valid year must clear the refused state and be taken.
    fixtures::clickAndTypeOver(year, QStringLiteral("2025"));
    EXPECT_EQ(child<QListWidget>("SelectionExport")->item(TFormNewYear::kPartPayments)->text(),
              QStringLiteral("Platby patriace na rok 2025"));
    fixtures::clickCommand(exportButton);
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(reopen(target)->ypx.rok, 2025);
}

// Runs a full export with the journal while the setup holds a login and a password, then searches
// every file in the folder for the password.
TEST_F(YearTransferWindow, TheNewYearsFilesHoldNoBankPassword)
{
    // Letters outside ASCII make the text differ from one encoding to another, so the search has
    // to know more than one form of it.
    const QString password = QStringLiteral("Ťažké-Heslo7");
    main.setup().dbMeno = QStringLiteral("svb12");
    main.setup().dbHeslo = password;
    ASSERT_NO_FATAL_FAILURE(bindJournalLibrary());
    ASSERT_NO_FATAL_FAILURE(writeOpenJournal());
    showWith(kTagExport);
    const QString target = dir.filePath(QStringLiteral("novy.ypx"));
    child<QLineEdit>("LFileName")->setText(target);
    check(TFormNewYear::kPartJournal);
    window.ButtonOKClick();
    ASSERT_TRUE(QFileInfo::exists(target));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("novy.acc"))));
    // At least dom.acc, novy.ypx and novy.acc must have been searched. Otherwise an empty result
    // could come from a search that found no files.
    EXPECT_GE(fixtures::filesSearched(dir.path()), 3);
    EXPECT_EQ(fixtures::filesHoldingSecret(dir.path(), password), QStringList());
    // The login goes with the new year; the password stays in the keyring.
    EXPECT_EQ(main.setup().dbHeslo, password);
}

namespace {

// Last year's file: 2023, with a billing of 10 February, one taken over from
// 2022, prescriptions of 1 January and 1 July, and cold and hot readings of
// 30 December (with a meter exchange earlier).
class YearTransferImport : public YearTransferWindow {
protected:
    // Builds both sides of an import: last year's file on the disk and the open year 2024 in
    // memory. The open year's contents are chosen so that some entries can be taken, some are
    // there already and some have no matching meter.
    YearTransferImport()
    {
        auto last = openYear();
        VodaItems& a = *last->VodaList.Items(0);
        // The third argument of reading() is 1 for cold and 2 for hot water. One owner gets both
        // on the same day, so each import has to pick its own kind.
        a.AddStav(reading(d(2023, 12, 30), "S-A", 1, 150.0));
        a.AddStav(reading(d(2023, 12, 30), "T-A", 2, 55.0));
        // Meter S-C has no counterpart in the open year, where owner 3 has S-X. The cold import
        // must refuse this reading and log it.
        last->VodaList.Items(1)->AddStav(reading(d(2023, 12, 30), "S-C", 1, 33.0));
        previousFile = writeFile(*last, dir.filePath(QStringLiteral("2023.ypx")));

        // The open year 2024: owners 1 and 3, with their meters.
        current->ypx.rok = 2024;
        Najomnik& one = owner(*current, 1, 1);
        Najomnik& three = owner(*current, 3, 3);
        // The same date as one of last year's prescriptions, so that importing 1 January meets an
        // entry that is already there.
        prescription(*current, one, d(2023, 1, 1), 100.0);
        // A reading on 30 June leaves 1 January 2024 free for the imported one.
        water(*current, one).AddStav(reading(d(2024, 6, 30), "S-A", 1, 170.0));
        water(*current, three).AddStav(reading(d(2024, 1, 1), "S-X", 1, 0.0, 1));
    }
    // Declared in the order of use, as in the base class: the model, the form that refers to it,
    // then the window. The base's own model and export window exist as well but play no part in
    // the imports.
    std::unique_ptr<YpxModel> current = std::make_unique<YpxModel>();
    fixtures::FakeMainForm importing{*current};
    TFormNewYear importWindow{importing};
    QString previousFile;

    void showImport(int tag, const QString& file)
    {
        // The window asks for the file while it is being shown or in the events handled after, so
        // the scripted choice has to live until processEvents returns. An empty name stands for a
        // cancelled dialog.
        filedialogs::Scripted files;
        files.choose(file);
        importWindow.setTag(tag);
        importWindow.show();
        QCoreApplication::processEvents();
    }
    QListWidget* list() { return importWindow.findChild<QListWidget*>(QStringLiteral("SelectionExport")); }
    QPushButton* importButton() { return importWindow.findChild<QPushButton*>(QStringLiteral("BtImport")); }
};

} // namespace

// One billing date may be imported at a time, and importing it again must not add its billings a
// second time.
TEST_F(YearTransferImport, BillingsAsThePreviousYearsOnceOnly)
{
    showImport(kTagVyuctovanie, previousFile);
    // One scan and no further read so far: the entries and the labels below come from that single
    // pass.
    EXPECT_EQ(importing.readModes, std::vector<int32_t>{datafile::kScanVyuct});
    EXPECT_EQ(entriesOf(list()), (QStringList{"Vyúčtovanie z Rok 2022", "Vyúčtovanie z 10.02.2023"}));
    EXPECT_EQ(importWindow.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Rok platnosti údajov v súbore je 2023"));
    EXPECT_EQ(importWindow.findChild<QLabel*>(QStringLiteral("Label5"))->text(), previousFile);
    EXPECT_TRUE(importButton()->isEnabled());

    // Two entries: refused, the window stays.
    list()->item(0)->setCheckState(Qt::Checked);
    list()->item(1)->setCheckState(Qt::Checked);
    importWindow.BtImportClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Musí byť označené len jedno vyúčtovanie"));
    // The refusal comes before the open data are touched.
    EXPECT_TRUE(current->VyuctovaniaList.isEmpty());
    EXPECT_TRUE(importWindow.isVisible());

    // Row 1 stays checked from above and is the choice of the first run. The second run shows the
    // window anew and has to check it again.
    list()->item(0)->setCheckState(Qt::Unchecked);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run == 1) {
            showImport(kTagVyuctovanie, previousFile);
            list()->item(1)->setCheckState(Qt::Checked);
        }
        importWindow.BtImportClick();
        EXPECT_FALSE(importWindow.isVisible());
        // One entry on the list brings in two billings. The count is still two after the second
        // run, so a repeated import does not pile up.
        ASSERT_EQ(current->VyuctovaniaList.Count(), 2);
        for (const auto& b : current->VyuctovaniaList)
            EXPECT_EQ(b->datum, -2023.0);
        EXPECT_EQ(current->VyuctovaniaList.Items(0)->meracVyuct.size(), 1u);
        // back(), because the list still holds the refusal from the beginning and, in the second
        // run, the first run's message.
        EXPECT_EQ(dialogs.shown().back().text,
                  QStringLiteral("Celková suma všetkých vyúčtovaní bola úspešne prepočítaná."));
        EXPECT_EQ(importing.status[2], QString());
    }
}

TEST_F(YearTransferImport, BillingsOfAnotherYearCannotBeChosen)
{
    // The billings offered are those for the year before the open one: 2026 asks for 2025, and the
    // file holds 2023.
    current->ypx.rok = 2026;
    showImport(kTagVyuctovanie, previousFile);
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(importButton()->isEnabled());
    EXPECT_EQ(importWindow.findChild<QLabel*>(QStringLiteral("textAlert"))->text(),
              QStringLiteral("Súbor neobsahuje žiadne vyúčtovania za rok 2025"));
}

// Unlike billings, several prescriptions may be checked together, and each is imported by a read
// of its own.
TEST_F(YearTransferImport, PrescriptionsOfTwoDates)
{
    showImport(kTagPredpis, previousFile);
    // The last row is not a date found in the file; it is listed even when no file is chosen. The
    // dates keep the order of the scan and are not sorted.
    EXPECT_EQ(entriesOf(list()),
              (QStringList{"Predpis od 01.01.2023", "Predpis od 01.07.2023", "Predpis od 01.03.2022",
                           "Posledný platný predpis"}));
    EXPECT_TRUE(importButton()->isEnabled());
    list()->item(0)->setCheckState(Qt::Checked);
    list()->item(1)->setCheckState(Qt::Checked);
    importWindow.BtImportClick();
    EXPECT_FALSE(importWindow.isVisible());
    // Owner 1 already has the prescription of 1 January; owner 2 is not in
    // the open data.
    ASSERT_EQ(current->PredpisyList.Count(), 2);
    EXPECT_EQ(current->PredpisyList.Items(1)->datum, d(2023, 7, 1));
    // One scan for the list, then one import read for each checked row.
    EXPECT_EQ(importing.readModes,
              (std::vector<int32_t>{datafile::kScanPredpis, datafile::kImportPredpis, datafile::kImportPredpis}));
}

// Imports one date of cold readings, then does it again. What is not taken has to be explained in
// the log.
TEST_F(YearTransferImport, ColdReadingsWithTheirLogLines)
{
    showImport(kTagStudenaVoda, previousFile);
    EXPECT_TRUE(importWindow.findChild<QComboBox*>(QStringLiteral("cbDateSel"))->isVisible());
    const QStringList entries = entriesOf(list());
    // The file holds readings of other dates too, so the row is looked up by its text. A text not
    // found gives -1, which the ASSERT stops before it is used as a row.
    const int entry = int(entries.indexOf(QStringLiteral("Stav SV ku 30.12.2023")));
    ASSERT_GE(entry, 0) << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(importButton()->isEnabled());
    list()->item(entry)->setCheckState(Qt::Checked);
    EXPECT_TRUE(importButton()->isEnabled());
    // Checks any second row: row 1 when the wanted one is row 0, otherwise row 0. The button is
    // enabled for exactly one checked row, so it goes off here and comes back when the row is
    // cleared.
    list()->item(0 == entry ? 1 : 0)->setCheckState(Qt::Checked);
    EXPECT_FALSE(importButton()->isEnabled());
    list()->item(0 == entry ? 1 : 0)->setCheckState(Qt::Unchecked);
    importWindow.BtImportClick();
    EXPECT_FALSE(importWindow.isVisible());
    const VodaItems& one = *current->VodaList.Items(0);
    ASSERT_EQ(one.stavy.size(), 2u);
    // The reading of 30 December 2023 is stored under 1 January 2024 with its value unchanged. It
    // comes after that of 30 June, so the list in memory is in order of adding, not of date.
    EXPECT_EQ(one.stavy[1].datum, d(2024, 1, 1));
    EXPECT_EQ(one.stavy[1].stav, 150.0);
    // Owner 3 keeps only the reading of S-X.
    EXPECT_EQ(current->VodaList.Items(1)->stavy.size(), 1u);
    EXPECT_TRUE(importing.readLog.contains(
        QStringLiteral("Vlastník 3-1 (Vlastník 3) nemá evidovaný merač číslo: S-C - stav sa neimportuje")))
        << importing.readLog.join(QLatin1Char('\n')).toStdString();
    // Owner 1's reading of 1 January is there now: a second import logs it.
    showImport(kTagStudenaVoda, previousFile);
    // The file has not changed, so the row found in the first showing is still the right one.
    list()->item(entry)->setCheckState(Qt::Checked);
    importWindow.BtImportClick();
    EXPECT_EQ(current->VodaList.Items(0)->stavy.size(), 2u);
    EXPECT_TRUE(importing.readLog.contains(
        QStringLiteral("Vlastník 1-1 (Vlastník 1) má evidovaný odpis ku: 01.01.2024 - stav sa neimportuje")));
}

TEST_F(YearTransferImport, HotReadingsOnTheLastDayOfTheYear)
{
    showImport(kTagTeplaVoda, previousFile);
    // The second choice of the box files the readings under the last day of the open year; the
    // cold test leaves the box alone and gets 1 January.
    importWindow.findChild<QComboBox*>(QStringLiteral("cbDateSel"))->setCurrentIndex(1);
    const int entry = int(entriesOf(list()).indexOf(QStringLiteral("Stav TUV ku 30.12.2023")));
    ASSERT_GE(entry, 0);
    list()->item(entry)->setCheckState(Qt::Checked);
    importWindow.BtImportClick();
    const VodaItems& one = *current->VodaList.Items(0);
    // The cold reading of 30 June and the new hot one. Owner 1 had no reading of T-A in the open
    // year, and it is taken all the same.
    ASSERT_EQ(one.stavy.size(), 2u);
    EXPECT_EQ(one.stavy[1].cislo, QStringLiteral("T-A"));
    EXPECT_EQ(one.stavy[1].datum, d(2024, 12, 31));
}

// The scan belongs to the showing, not to the window becoming active. Otherwise each closed
// message would ask for the file and read it again.
TEST_F(YearTransferImport, TheOtherFileIsScannedOncePerShowing)
{
    showImport(kTagPredpis, previousFile);
    // A message that hands the focus back does not scan again.
    MyMessage(QStringLiteral("Informácia!"), QStringLiteral("Text"), mesgo::kNotice);
    importWindow.activateWindow();
    // Handled twice, so that a scan queued by the first round of events would also have run before
    // the count is checked.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(importing.readModes.size(), 1u);
    // Hiding and showing again is a new showing and must scan again, which makes the count two.
    importWindow.hide();
    showImport(kTagPredpis, previousFile);
    EXPECT_EQ(importing.readModes.size(), 2u);
}

// With no file chosen the window still opens and lists its fixed row, but the import cannot be
// started.
TEST_F(YearTransferImport, CancelledChoiceListsNothingToImport)
{
    showImport(kTagPredpis, QString());
    EXPECT_EQ(entriesOf(list()), QStringList{"Posledný platný predpis"});
    EXPECT_FALSE(importButton()->isEnabled());
}

// The journal goes into the new year through the journal library itself:
// the new data file's journal has the same columns, no entries and the
// closing balances; a journal that cannot be carried is told.
TEST_F(YearTransferWindow, TheJournalLibraryStartsTheNewYearsJournal)
{
    ASSERT_NO_FATAL_FAILURE(bindJournalLibrary());
    const auto journal = fixtures::sampleJournal();
    {
        // The block closes the file, which flushes it, before the export reads it.
        QFile file(dir.filePath(QStringLiteral("dom.acc")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixtures::journalFileBytes(*journal, 2.02));
    }
    showWith(kTagExport);
    child<QLineEdit>("LFileName")->setText(dir.filePath(QStringLiteral("novy.ypx")));
    check(TFormNewYear::kPartJournal);
    window.ButtonOKClick();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    QFile next(dir.filePath(QStringLiteral("novy.acc")));
    ASSERT_TRUE(next.open(QIODevice::ReadOnly));
    const journalformat::ReadResult read = journalformat::read(next.readAll());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.journal.def, journal->def);
    EXPECT_EQ(read.journal.entries.Count(), 0);
    // 150.50 + 85.00 cash received; the first account paid 1210.40.
    EXPECT_DOUBLE_EQ(read.journal.balances.pokladnica, 235.5);
    // The opening balance less the payment, 12000.25 - 1210.40 = 10789.85, becomes the starting
    // balance of the new year.
    EXPECT_DOUBLE_EQ(read.journal.balances.ucty.at(0).zostatok, 12000.25 - 1210.4);

    // A journal of an unknown version is not carried, and the user is told.
    {
        // WriteOnly empties the existing file first, so nothing of the readable journal is left
        // behind the new bytes.
        QFile file(dir.filePath(QStringLiteral("dom.acc")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixtures::journalFileBytes(*journal, 2.03));
    }
    const QString target = dir.filePath(QStringLiteral("druhy.ypx"));
    showWith(kTagExport);
    child<QLineEdit>("LFileName")->setText(target);
    check(TFormNewYear::kPartJournal);
    window.ButtonOKClick();
    // The data file is written before the journal is tried, and it stays when the journal fails.
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("druhy.acc"))));
    // One message from the first export and two from this one: the refused version, then the
    // window's own account of what was and was not stored.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Nesprávna verzia súboru účtovníctva")));
    EXPECT_EQ(dialogs.shown()[2].text,
              QStringLiteral("Súbor nového obdobia je uložený, ale peňažný denník sa do neho nepodarilo preniesť "
                             "(chyba 11001).\n\nSúbor nového obdobia: ")
                  + QDir::toNativeSeparators(target));
}

// An open file without a journal gives the new year none: the export says
// so and does not claim a journal beside the new file.
TEST_F(YearTransferWindow, WithoutAJournalNoneIsClaimed)
{
    ASSERT_NO_FATAL_FAILURE(bindJournalLibrary());
    // Makes sure the folder really has no journal, since the message checked below depends on it.
    ASSERT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("dom.acc"))));
    showWith(kTagExport);
    const QString target = dir.filePath(QStringLiteral("novy.ypx"));
    child<QLineEdit>("LFileName")->setText(target);
    // With the library bound the part can be asked for even though there is no journal to carry;
    // that is found out only during the export.
    check(TFormNewYear::kPartJournal);
    window.ButtonOKClick();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("novy.acc"))));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The absence of a journal is information, not an error: the data file is written and the
    // window says why no journal came with it.
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_FALSE(dialogs.shown()[0].text.contains(QStringLiteral("je uložený vedľa neho")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(
        QStringLiteral("Otvorený súbor nemá peňažný denník, preto sa žiadny nepreniesol.")));
}

} // namespace yeartransfer
