// Takes the docs' pictures of the statement import of the journal's entry
// dialog: the panel in its three states side by side (the bank choice, the
// online bank's accounts, a March statement's turnover being shown), and
// the dialog filled from that turnover, split by the owner's prescription.
// Usage: kasor_import_screenshot FOLDER
#include "kasor/ui/faddel.h"
#include "kasor/journalcontext.h"
#include "kasor/ui/statementimportpanel.h"

#include "testsupport/fixtures/journalcontext.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/fixtures/statementfile.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/timpplatba.h"
#include "common/model/tgetobratysetup.h"
#include "common/settings/progsetup.h"
#include "common/text/shortstringlist.h"
#include "common/ui/filedialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Makes a turnover of March 2024 and leaves typ at its default. The voucher is eleven zeros and
// the day in two digits: day 4 gives 0000000000004.
fixtures::StatementItem payment(int64_t centy, const char* vs, int day, const char* text)
{
    fixtures::StatementItem i;
    i.centy = centy;
    i.vs = QString::fromLatin1(vs);
    i.ss = QStringLiteral("0000000000");
    i.datum = QDate(2024, 3, day);
    i.text = QString::fromUtf8(text);
    i.doklad = QStringLiteral("00000000000%1").arg(day, 2, 10, QLatin1Char('0'));
    return i;
}

bool draw(const QDir& folder)
{
    TProgSetup setup;
    kasor::TJournalContext& c = kasor::context();
    c.startCall();
    c.DennikYpx.hlavnaMena = 1;
    c.DennikYpx.masky = std::make_shared<TShortStringList>();
    // The mask reads the last four digits of a symbol as entrance and flat: 0000000103 gives
    // entrance 1 and flat 3. maska below is the mask's index in this list.
    c.DennikYpx.masky->Add(QStringLiteral("000000vvbb"));
    c.DennikYpx.maska = 0;
    c.DennikProgSetup = &setup;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("marec.gpc"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                      {payment(4550, "0000000103", 4, "Novák záloha marec"),
                                       payment(8000, "0000000105", 9, "Kráľová fond opráv"),
                                       payment(2599, "0000000103", 12, "Novák doplatok")}));
    // The panels read the file by its path later, so its bytes must be on disk first.
    out.close();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Import obratov"));
    auto* layout = new QHBoxLayout(&window);

    auto* choice = new kasor::TStatementImportPanel(&window);
    // One click opens the bank choice; nothing further is pressed, so this panel stays in that
    // state.
    QMetaObject::invokeMethod(choice->BtAddFromFile, "click");

    auto* online = new kasor::TStatementImportPanel(&window);
    // The accounts as the banking library lists them; no bank is asked.
    c.fnAktualStavUctu = [](TProgSetup*, const std::atomic<bool>*) {
        return QStringLiteral("Bežný účet SVB Žilina #000000-1234567890 @UZ: 4820.15 EUR DZ: 4820.15 EUR MZ: 0.00 EUR"
                              "&Fond opráv a údržby #000019-9876543210 @UZ: 12650.00 EUR DZ: 12650.00 EUR "
                              "MZ: 100.00 EUR");
    };
    // Set before the click as well. It returns an empty list, and this picture does not go as far
    // as a download.
    c.fnGetObratList = [](TProgSetup*, TGetObratySetup*, int, QProgressBar*, int*) { return QList<TImpPlatba>(); };
    QMetaObject::invokeMethod(online->BtAddFromWeb, "click");

    // The March statement read through the bank label, as Enter on it does.
    auto* shown = new kasor::TStatementImportPanel(&window);
    QMetaObject::invokeMethod(shown->BtAddFromFile, "click");
    {
        // While chosen lives, the file dialog is answered with this path, so its block has to span
        // the key press that opens the dialog.
        filedialogs::Scripted chosen;
        chosen.choose(file);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack.
        QCoreApplication::sendEvent(shown->findChild<QLabel*>(QStringLiteral("Label11")), &enter);
    }
    shown->cbUseTextToPD->setChecked(true);

    for (kasor::TStatementImportPanel* panel : {choice, online, shown}) {
        panel->setMinimumWidth(300);
        // AlignTop lets a shorter panel keep its own height instead of being stretched to the
        // tallest one.
        layout->addWidget(panel, 0, Qt::AlignTop);
    }
    bool ok = fixtures::saveWindow(window, folder, QStringLiteral("journal-statement-import.png"));

    // The entry dialog of a bank income with the statement's first turnover.
    YpxModel model;
    fixtures::addFlatOwner(model, 101, 1, 3, 1, 1, QStringLiteral("Ján"), QStringLiteral("Novák"),
                           fixtures::day(2020, 1, 1));
    Predpis& p = fixtures::addPrescription(
        model.PredpisyList, 101, 1, fixtures::day(2024, 1, 1),
        {fixtures::group(QStringLiteral("Zálohy"), {fixtures::item(QStringLiteral("Fond opráv"), 0, 0, 1, 25.0),
                                                    fixtures::item(QStringLiteral("Kúrenie"), 0, 0, 1, 20.5)})});
    // 25.0 + 20.5 equals the statement's first turnover of 4550 cents, so that payment covers the
    // prescription exactly.
    p.celkom = 45.5;
    // The settings go from the context to the model, are completed there and copied back, so both
    // agree. The mask list is a shared pointer, so the copies use one list.
    model.ypx = c.DennikYpx;
    model.ypx.kod = 3;
    model.ypx.rok = 2024;
    model.ypx.fs = {1};
    c.DennikYpx = model.ypx;
    c.newJournal();
    int32_t flag = 0;
    fixtures::bindJournalToAssociation(c, model, &flag);
    fixtures::addJournalColumns(c, {QStringLiteral("Fond opráv"), QStringLiteral("Kúrenie")});
    fixtures::addCurrentAccount(c);

    // Declared after model and flag, so the dialog is destroyed before the data it works on.
    TFAddDel dialog;
    dialog.setWindowTitle(QStringLiteral("Bankový účet"));
    dialog.setNadpis(QStringLiteral("Bankový účet"), QStringLiteral("Príjem"));
    dialog.setUcet(0, &c.PocZostatky);
    dialog.setTag(1);
    dialog.show();
    QMetaObject::invokeMethod(dialog.findChild<QToolButton*>(QStringLiteral("BtAddFromFile")), "click");
    {
        filedialogs::Scripted chosen;
        chosen.choose(file);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.findChild<QLabel*>(QStringLiteral("Label11")), &enter);
    }
    // Clicked once a turnover is shown, because ticking a box copies that turnover's voucher
    // number or text into the entry at once.
    for (const char* box : {"cbUseNumToPD", "cbUseTextToPD"})
        QMetaObject::invokeMethod(dialog.findChild<QCheckBox*>(QString::fromLatin1(box)), "click");
    auto* owners = dialog.findChild<QComboBox*>(QStringLiteral("CBMeno"));
    // The owner list fills with a delay. The wait ends as soon as it has an item, at the latest
    // after three seconds; a timeout makes the run fail, though the picture is still saved.
    ok = QTest::qWaitFor([owners] { return owners->count() > 0; }, 3000) && ok;
    QTest::qWait(100);
    ok = fixtures::saveWindow(dialog, folder, QStringLiteral("journal-statement-import-dialog.png")) && ok;
    // Called while model and flag, to which the journal was bound, still exist.
    c.releaseJournal();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2024, 3, 28), QTime(10, 0)),
                                    [](const QStringList& arguments) { return draw(QDir(arguments.at(0))); });
}
