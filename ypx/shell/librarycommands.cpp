// "Peňažný denník" and "Slovenská sporiteľna": the journal and the banking
// window, both in libraries bound by name at start, each handed the open
// association in a bundle built just before the call.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "mesgo/mesgo.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>

namespace {

bool ownerChosen(TMainForm& window)
{
    const int i = window.selectedOwner();
    return window.model().NajomniciList.Count() > 0 && i >= 0 && i < window.model().NajomniciList.Count();
}

// The bundle as the journal and the banking window get it.
TDataFile libraryBundle(TMainForm& window)
{
    TDataFile bundle = window.model().bundle();
    bundle.priecinok = window.setup().saveDir;
    if (auto* name = window.findChild<QLabel*>(QStringLiteral("LMenoYpx")))
        bundle.nazovYpx = name->text();
    bundle.rezim = -1;
    return bundle;
}

void showJournal(TMainForm& window)
{
    TBoundLibraries& libs = window.libraries();
    if (!libs.ShowDennik.bound || !ownerChosen(window) || !window.journalReady())
        return;
    int32_t paymentsWritten = 0;
    TDataFile bundle = libraryBundle(window);
    bundle.zmenaPlatieb = &paymentsWritten;
    YpxModel& m = window.model();
    libs.ShowDennik.fn(&window, window.selectedOwner(), m.fileName, window.statusBar(), window.saveStatus(), bundle,
                       m.ypx, window.setup(), libs.GetObratList.fn, libs.AktualStavUctu.fn);
    if (paymentsWritten == 0)
        return;
    // The rows the journal wrote into owners' accounts change their fees:
    // shown before the question to save them (the command computes them
    // again as it ends, as every data command does).
    window.dataChanged();
    const int answer = MyMessage(
        QStringLiteral("Výstraha !"),
        QStringLiteral("V peňažnom denníku ste zapísali platby vlastníkov aj na ich osobný účet. Aby ostalo aktívne "
                       "prepojenie medzi platbami je potrebné uložiť súbor spoločenstva. \n\nUložiť súbor teraz?"),
        mesgo::kWarningQuestion, mesgo::DefaultAnswer::Yes);
    // Saved as "Uložiť" saves, under the file's current name.
    if (answer == mesgo::kYes)
        if (auto* save = window.findChild<QAction*>(QStringLiteral("Uloi1")))
            save->trigger();
}

void showBanking(TMainForm& window)
{
    TBoundLibraries& libs = window.libraries();
    if (!libs.FormBanking.bound)
        return;
    // The balance check leaves the bank alone while the window talks to it.
    window.setOnlineBankFree(false);
    const auto free = qScopeGuard([&window] { window.setOnlineBankFree(true); });
    libs.FormBanking.fn(&window, libraryBundle(window), window.model().ypx, &window.setup());
}

} // namespace

void mainform::connectLibraryCommands(TMainForm& window)
{
    mainform::onDataCommand(window, QStringLiteral("Peandennk1"), [&window]() { showJournal(window); });
    mainform::onDataCommand(window, QStringLiteral("ToolButton1"), [&window]() { showJournal(window); });
    mainform::onDataCommand(window, QStringLiteral("Slovensksporitena1"), [&window]() { showBanking(window); });
}
