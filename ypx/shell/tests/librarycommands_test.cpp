// "Peňažný denník" and "Slovenská sporiteľna" of the main window: what the
// journal and the banking window are handed, the save question after the
// journal wrote payments, and the balance check held off while the banking
// window is open.
#include "commandwindowsfixture.h"

#include "common/model/datafile.h"
#include "common/model/timpplatba.h"
#include "common/model/typx.h"
#include "common/settings/progsetup.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {

// Holds plain copies and yes/no answers, because the bundle and its pointers belong to the call
// being recorded. The owner starts at -2, which is neither a list row nor the -1 of an empty
// selection, so an entry nobody filled cannot pass for either.
struct JournalCall {
    int owner = -2;
    QString file;
    QString folder;
    QString association;
    bool flagGiven = false;
    bool callbacksGiven = false;
    bool listsGiven = false;
};

// What the fake libraries saw and do; one test at a time uses them.
struct Fakes {
    std::vector<JournalCall> journal;
    int32_t journalWrites = 0;
    QStringList saved;
    int banking = 0;
    bool bankFreeDuringBanking = true;
    QString bankingFolder;
    TMainForm* main = nullptr;
} fakes;

// Records the call first and then writes journalWrites through bundle.zmenaPlatieb, the way the
// window learns that payments were booked. With 0 no save question follows; with 1 the window
// asks.
void fakeShowDennik(QWidget*, int ownerIndex, const QString& fileName, QStatusBar*, QProgressBar*, TDataFile& bundle,
                    TYpx&, TProgSetup&, boundfn::GetObratList turnovers, boundfn::AktualStavUctu balances)
{
    fakes.journal.push_back({ownerIndex, fileName, bundle.priecinok, bundle.nazovYpx, bundle.zmenaPlatieb != nullptr,
                             turnovers != nullptr && balances != nullptr, bundle.najomnici != nullptr});
    if (bundle.zmenaPlatieb)
        *bundle.zmenaPlatieb = fakes.journalWrites;
}

// Returning the name it was given reports the save as done. The password is joined to the recorded
// text, so one comparison checks both the name and that no password came along.
QString fakeUlozitAko(const QString& fileName, TDataFile& bundle, TYpx, QStatusBar*, QProgressBar*)
{
    fakes.saved << fileName + QStringLiteral(" heslo=") + bundle.heslo;
    return fileName;
}

// Asks the window about the bank while the call is still running, since the hold lasts only from
// opening to closing. The main pointer must be set before any test triggers the command.
void fakeFormBanking(QWidget*, TDataFile bundle, TYpx, TProgSetup*)
{
    ++fakes.banking;
    fakes.bankFreeDuringBanking = fakes.main->onlineBankFree();
    fakes.bankingFolder = bundle.priecinok;
}

// The journal fake only compares this pointer with null, so an empty result is enough here.
QString fakeBalances(TProgSetup*, const std::atomic<bool>*)
{
    return {};
}

QList<TImpPlatba> fakeTurnovers(TProgSetup*, TGetObratySetup*, int, QProgressBar*, int*)
{
    return {};
}

class LibraryCommands : public CommandWindowsTest {
protected:
    LibraryCommands()
    {
        // The fakes are global and outlive a test, so they are reset here. The reset also clears
        // the main pointer, which is why it is set afterwards.
        fakes = Fakes();
        fakes.main = main.get();
        libraries.ShowDennik = {&fakeShowDennik, true};
        libraries.FormBanking = {&fakeFormBanking, true};
        libraries.UlozitAko = {&fakeUlozitAko, true};
        libraries.AktualStavUctu = {&fakeBalances, true};
        libraries.GetObratList = {&fakeTurnovers, true};
        main->setup().saveDir = QStringLiteral("/data/");
        main->setup().dbMeno = QStringLiteral("12345678");
        // Must not be empty: the save test expects nothing after "heslo=", which would prove
        // nothing if no password were set.
        main->setup().dbHeslo = QStringLiteral("tajné");
        // Comes after the bindings, because the window sets the state of its commands from them
        // when it shows a model.
        showAssociation({});
    }
    QAction* action(const char* name) { return main->findChild<QAction*>(QLatin1String(name)); }
    QToolButton* button(const char* name) { return main->findChild<QToolButton*>(QLatin1String(name)); }
};

} // namespace

TEST_F(LibraryCommands, TheJournalGetsTheSelectedOwnerTheFileAndTheBankCallbacks)
{
    main->ownerList()->setCurrentRow(2);
    ASSERT_TRUE(button("ToolButton1")->isEnabled());
    mesgo::ScriptedDialogs dialogs;
    button("ToolButton1")->click();
    ASSERT_EQ(fakes.journal.size(), 1u);
    const JournalCall& call = fakes.journal[0];
    EXPECT_EQ(call.owner, 2);
    EXPECT_EQ(call.file, QStringLiteral("/data/dom.ypx"));
    EXPECT_EQ(call.folder, QStringLiteral("/data/"));
    // Compared with the label and not with a fixed text, so the journal and the window must agree
    // on the association's name.
    EXPECT_EQ(call.association, main->findChild<QLabel*>(QStringLiteral("LMenoYpx"))->text());
    EXPECT_TRUE(call.flagGiven);
    EXPECT_TRUE(call.callbacksGiven);
    EXPECT_TRUE(call.listsGiven);
    // Nothing written to the owners' accounts: no question, no save.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(fakes.saved.isEmpty());

    // The menu entry has to reach the same journal call as the tool button, so the count goes from
    // 1 to 2.
    action("Peandennk1")->trigger();
    EXPECT_EQ(fakes.journal.size(), 2u);
}

TEST_F(LibraryCommands, PaymentsWrittenByTheJournalAskToSaveUnderTheSameName)
{
    fakes.journalWrites = 1;
    const QString question = QStringLiteral(
        "V peňažnom denníku ste zapísali platby vlastníkov aj na ich osobný účet. Aby ostalo aktívne prepojenie medzi "
        "platbami je potrebné uložiť súbor spoločenstva. \n\nUložiť súbor teraz?");
    {
        // The inner block ends this script before the second one is set up for the "yes" round.
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        action("Peandennk1")->trigger();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Výstraha !"));
        EXPECT_EQ(dialogs.shown()[0].text, question);
        EXPECT_EQ(dialogs.shown()[0].kind, mesgo::kWarningQuestion);
        EXPECT_TRUE(fakes.saved.isEmpty());
    }
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    action("Peandennk1")->trigger();
    // Saved as "Uložiť" saves, and without the bank password.
    EXPECT_EQ(fakes.saved, QStringList({QStringLiteral("/data/dom.ypx heslo=")}));
}

TEST_F(LibraryCommands, WithoutASelectedOwnerTheJournalDoesNothing)
{
    // Row -1 clears the selection; the journal needs an owner, while the banking window below
    // opens without one.
    main->ownerList()->setCurrentRow(-1);
    action("Peandennk1")->trigger();
    EXPECT_TRUE(fakes.journal.empty());
}

TEST_F(LibraryCommands, TheBankingWindowOpensWithoutAnOwnerAndHoldsOffTheBalanceCheck)
{
    main->ownerList()->setCurrentRow(-1);
    ASSERT_TRUE(action("Slovensksporitena1")->isEnabled());
    EXPECT_TRUE(main->onlineBankFree());
    action("Slovensksporitena1")->trigger();
    EXPECT_EQ(fakes.banking, 1);
    // The three checks belong together: free before the call, held during it, free again after it.
    EXPECT_FALSE(fakes.bankFreeDuringBanking);
    EXPECT_TRUE(main->onlineBankFree());
    EXPECT_EQ(fakes.bankingFolder, QStringLiteral("/data/"));
}

TEST_F(LibraryCommands, AnUnboundLibraryLeavesItsCommandsOff)
{
    libraries.ShowDennik = {};
    libraries.FormBanking = {};
    // Changing a binding alone does not touch the commands; showing the model again works out
    // their state anew.
    main->showLoadedModel();
    EXPECT_FALSE(button("ToolButton1")->isEnabled());
    action("Slovensksporitena1")->trigger();
    action("Peandennk1")->trigger();
    EXPECT_EQ(fakes.banking, 0);
    EXPECT_TRUE(fakes.journal.empty());
}
