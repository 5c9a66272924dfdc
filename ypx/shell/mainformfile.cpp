// The main window's file commands: opening a data file and showing it, the
// questions before leaving unsaved data, saving, a new file and closing.
#include "ypx/shell/mainform.h"

#include "common/keyring/keyring.h"

#include "ypx/shell/mainformshared.h"

#include "ypx/app/boundlibs.h"
#include "ypx/app/savefailure.h"
#include "ypx/shell/commandline.h"
#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/startform.h"
#include "ypx/shell/celldelegates.h"
#include "ypx/shell/mainformcommands.h"
#include "ypx/shell/namedays.h"
#include "ypx/shell/mainmenu.h"
#include "ypx/shell/menustyle.h"
#include "ypx/shell/monthview.h"
#include "ypx/shell/ownercard.h"
#include "ypx/shell/ownersort.h"
#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/sidebar.h"
#include "ypx/shell/startpanel.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/platform/apppaths.h"
#include "common/ui/dbgloger.h"
#include "common/ui/datafiledialogs.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/platform/wincolor.h"
#include "common/settings/progsetup.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "oplex/oplex.h"
#include "ypx/shell/prgsetupfile.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QMessageBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace mainform;

void TMainForm::TimerOpenFileTimer()
{
    timerOpenFile_->stop();
    if (fileToOpen_.isEmpty())
        return;
    fileToOpen_ = dataFileOfJournal(fileToOpen_);
    if (QFileInfo(fileToOpen_).isFile())
        openDataFile(fileToOpen_);
}

bool TMainForm::openDataFile(const QString& fileName)
{
    // The reader shows the file it opened through the window's hooks.
    if (!readDataFile || reading_)
        return false;
    reading_ = true;
    const bool ok = readDataFile(fileName, saveStatus_);
    reading_ = false;
    if (ok) {
        followCarryOnOpening();
        followJournalOnOpening();
        followPostingsOnOpening();
    }
    return ok;
}

void TMainForm::showLoadedModel()
{
    ClearMainForm();
    showOpenedFile(model_.fileName);
    ZobrazRec();
    setOnlineDataReady(true);
}

void TMainForm::showOpenedFile(const QString& fileName)
{
    label(QStringLiteral("LMenoYpx"))->setText(model_.ypx.nazov);
    SetMainCaption(fileName);
    // A file just read is shown sorted ascending, its first owner selected.
    ZoradByt(true);
}

void TMainForm::openCommand()
{
    // The reader asks about saving the open data and shows the open dialog.
    openDataFile(QString());
}

bool TMainForm::saveBeforeLeaving(const QString& question, const QString& goOnQuestion)
{
    if (!setup_->autoCloseSave || model_.NajomniciList.Count() == 0) {
        keepPostingsHeldInMemory();
        return true;
    }
    if (setup_->saveAsk) {
        // Esc and the close box take the way back: the command is dropped,
        // the data stay open and unsaved. Only "Nie" drops the data. What
        // the journal wrote into owners' accounts and the data file would
        // miss is said with the question.
        const int answer = MyMessageCancel(QStringLiteral("Ypx Menvor"), question + postingsMissedText(),
                                           mesgo::kQuestion, mesgo::DefaultAnswer::Yes);
        if (answer == mesgo::kNo) {
            keepPostingsHeldInMemory();
            return true;
        }
        if (answer != mesgo::kYes)
            return false;
    }
    const SaveResult saved = saveData(false);
    if (saved == SaveResult::Saved)
        return true;
    // A name dialog cancelled by the user cancels the command that asked
    // for the save; it is no failed save.
    if (saved == SaveResult::Cancelled)
        return false;
    // The failed save kept the data open under the file they came from;
    // Enter, Esc and the close box keep them open.
    const bool goOn = MyMessage(QStringLiteral("Ypx Menvor"),
                                mesgo::reasonThenQuestion(saveFailedMessage() + postingsMissedText(), goOnQuestion),
                                mesgo::kQuestion, mesgo::DefaultAnswer::No)
                      == mesgo::kYes;
    if (goOn)
        keepPostingsHeldInMemory();
    return goOn;
}

void TMainForm::SetMainCaption(const QString& fileName)
{
    dbgLog(kOwner, QStringLiteral("MF caption"), "(%s)", qUtf8Printable(fileName));
    if (fileName.isEmpty()) {
        statusPanels_[0]->clear();
        setWindowTitle(QString());
        return;
    }
    // The file part, also of a name written with backslashes.
    const QString part = fileName.mid(std::max(fileName.lastIndexOf(QLatin1Char('\\')),
                                               fileName.lastIndexOf(QLatin1Char('/'))) + 1);
    statusPanels_[0]->setText(model_.ypx.nazov + QStringLiteral(" - ") + part);
    setWindowTitle(model_.ypx.nazovProgramu + QStringLiteral(" - ") + part);
}

QString TMainForm::saveFailedText()
{
    return savefailure::text();
}

QString TMainForm::saveFailedMessage() const
{
    return savefailure::message(saveError_);
}

QString TMainForm::SaveAsF1(const QString& fileName, int mode, const QString& journalOf)
{
    dbgLog(QStringLiteral("m.c"), QStringLiteral("SaveAsF1"), "(%s)", qUtf8Printable(fileName));
    TDataFile bundle = model_.bundle();
    bundle.nazovYpx = model_.ypx.nazov;
    bundle.rezim = mode;
    bundle.priecinok = setup_->saveDir;
    bundle.login = setup_->dbMeno;
    QString result;
    // A conversion the journal owes is on the disk before the data file
    // changes; without that record the data file is not replaced.
    QString why;
    const QString target = QFileInfo(fileName).absoluteFilePath();
    if (!recordJournalConversion(target, why)
        || (!journalOf.isEmpty() && !recordJournalCarry(journalOf, target, why)))
        saveError_ = why;
    else if (libs_.UlozitAko.bound)
        result = libs_.UlozitAko.fn(fileName, bundle, model_.ypx, statusBar(), saveStatus_);
    // The old file stayed: what the record says of the file before the save
    // holds, and nothing else.
    if (result.isEmpty()) {
        dropServedRecord(target);
        if (!journalOf.isEmpty())
            dropJournalCarry(target);
    }
    setup_->saveDir = result.isEmpty() ? QString() : QFileInfo(result).absolutePath() + QLatin1Char('/');
    SetMainCaption(result);
    model_.fileName = result;
    if (result.isEmpty())
        return result;
    dropPostingsRecord(result);
    if (!journalOf.isEmpty()) {
        carryJournal(journalOf, result);
        dropJournalCarry(result);
    }
    convertJournal(result);
    return result;
}

void TMainForm::keepBankLogin(const QString& meno, const QString& heslo)
{
    if (meno.isEmpty())
        return;
    // The keyring may ask the person first (a keyring made anew): the
    // window goes on meanwhile, and a password it did not keep is told.
    // The person applied it: a keyring whose prompt was cancelled before is
    // asked again.
    keyring::keepBankPassword(meno, heslo, keyring::AskedBy::Person, this, [heslo](keyring::Answer answer) {
        const QString told = keyring::notKeptMessage(answer);
        if (!heslo.isEmpty() && !told.isEmpty())
            MyMessage(QStringLiteral("Upozornenie"), told, mesgo::kNotice);
    });
}

bool TMainForm::bankPasswordNotKept(const QString& meno) const
{
    return keyring::passwordNotKept(meno);
}

QString TMainForm::settingsFile() const
{
    return options_.settingsFile.isEmpty() ? prgsetupfile::defaultPath() : options_.settingsFile;
}

QString TMainForm::askSaveName()
{
    // A file that is open is saved beside itself unless the user goes
    // elsewhere; without one, where the last save went.
    const QString folder =
        model_.fileName.isEmpty() ? setup_->saveDir : QFileInfo(model_.fileName).absolutePath() + QLatin1Char('/');
    return datafiledialogs::askSaveName(this, folder);
}

TMainForm::SaveResult TMainForm::saveData(bool askName)
{
    // The name is asked for here rather than by the writer, which answers
    // a cancelled dialog and a failed write alike with an empty name.
    QString name = askName ? QString() : model_.fileName;
    if (name.isEmpty())
        name = askSaveName();
    if (name.isEmpty())
        return SaveResult::Cancelled;
    // A save that wrote nothing left the old file whole, so the window stays
    // with it: its name, folder and caption are kept for the next "Uložiť".
    const QString keptName = model_.fileName;
    const QString keptDir = setup_->saveDir;
    const bool existed = QFileInfo::exists(name);
    // Saved under another name, the data take their journal along.
    const bool elsewhere = !keptName.isEmpty() && QFileInfo(name) != QFileInfo(keptName);
    saveError_.clear();
    try {
        if (!SaveAsF1(name, 1, elsewhere ? keptName : QString()).isEmpty())
            return SaveResult::Saved;
        // The save told its own reason when it stopped before the writer.
        if (saveError_.isEmpty())
            saveError_ = savefailure::writerReason(libs_);
    } catch (const std::exception& e) {
        saveError_ = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    saveError_ = savefailure::detail(name, saveError_, existed);
    model_.fileName = keptName;
    setup_->saveDir = keptDir;
    SetMainCaption(keptName);
    return SaveResult::Failed;
}

void TMainForm::saveCommand(bool askName)
{
    if (saveData(askName) == SaveResult::Failed)
        MyMessage(QStringLiteral("Chyba"), saveFailedMessage(), mesgo::kNotice);
}

void TMainForm::OpenNew()
{
    dbgLog(kOwner, QStringLiteral("OpenNew"), "()");
    if (!saveBeforeLeaving(QStringLiteral("Uložiť údaje pred zatvorením súboru?"),
                           QStringLiteral("Zatvoriť súbor aj napriek tomu?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emptyModel();
    ClearMainForm();
    QApplication::restoreOverrideCursor();
    disableFileCommands();
    model_.fileName.clear();
    if (zoznamNaj_->count() == 0) {
        cardArea_->hide();
        startPanel_->show();
    }
    updateMinimumSize();
}

void TMainForm::emptyModel()
{
    YpxModel& m = model_;
    m.NajomniciList.Clear();
    m.PlatbyList.Clear();
    m.PredpisyList.Clear();
    m.VyuctovaniaList.Clear();
    m.SpDomuList.Clear();
    m.KurenieList.Clear();
    if (m.omeskList)
        m.omeskList->ClearAll();
    if (m.omesk) {
        m.omesk->ClearDefNastavenie();
        m.omesk->ClearNajNastav();
    }
    m.omesk = std::make_shared<TPoplatkyOmesk>();
    m.najomnik.ClearAll();
    m.najomnik.index = -1;
    if (m.konstanty)
        m.konstanty->Clear();
    if (m.pata) {
        m.pata->ClearLeftP();
        m.pata->ClearLeftV();
        m.pata->ClearStredP();
        m.pata->ClearStredV();
        m.pata->ClearRightP();
        m.pata->ClearRightV();
    }
    m.VodaList.Clear();
    m.CenyList.Clear();
    m.ypx = TYpx();
    m.fileName.clear();
}

void TMainForm::disableFileCommands()
{
    for (const char* name :
         {"ToolButton8", "ToolButton9", "Uloi1", "Uloiako1", "Import1", "Export1", "Vzhadstrnky1", "la1", "Koprova1",
          "Hada1", "Zoradizoznam1", "Zmazakartuvlastnka1", "Editovaudaje1", "Kartadomu1", "Predpisy1", "Platby1",
          "Vytovanie1", "tovnctvo1", "Databanking1", "Krenie1", "Voda1", "Celkomzadom1", "Parametrespoloenstva1",
          "ToolButton18", "ToolButton14", "ToolButton3", "ToolButton7", "ToolButton4", "SBAddDelUser",
          "ToolButton19", "ToolButton20", "ToolButton21", "ToolButton22", "ToolButton23", "ToolButton24",
          "ToolButton1", "ToolButton25", "ToolButton6", "ToolButton10", "ToolButton11", "ToolButton15",
          "SumaPredpisu", "Zapsanieplatby1", "Editciadajov1", "Zapsaplatbu2", "MenuItem2", "Ronprehadpredpisov1",
          "Sumrzloh1", "Sprievodcavytovanm1", "tatistikadomu1"})
        setEnabledByName(QString::fromLatin1(name), false);
    label(QStringLiteral("Label15"))->setEnabled(false);
    mesiac_->setEnabled(false);
    mesiac_->setCurrentRow(-1);
    QLabel* details = label(QStringLiteral("Label39"));
    details->setProperty("tag", 1);
    setTextColour(details, QColor(223, 223, 223));
}

bool TMainForm::saveSettingsOnClosing()
{
    const safesave::Result saved = prgsetupfile::save(settingsFile(), *setup_);
    if (saved)
        return true;
    const QString failure = prgsetupfile::saveFailedMessage(settingsFile(), saved.error);
    // No installer ever waits for the program to end (a downloaded update is
    // installed by the person, never started from here), so the closing
    // always asks.
    return MyMessage(QStringLiteral("Ypx Menvor"),
                     mesgo::reasonThenQuestion(failure, QStringLiteral("Zatvoriť program aj napriek tomu?")),
                     mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
           == mesgo::kYes;
}

bool TMainForm::FormCloseQuery()
{
    if (!saveSettingsOnClosing())
        return false;
    if (setup_->progEnd
        && MyMessage(QStringLiteral("Ypx Menvor"), QStringLiteral("Želáte si naozaj ukončiť program Ypx Menvor?"),
                     mesgo::kQuestion, mesgo::DefaultAnswer::Yes)
               != mesgo::kYes)
        return false;
    return saveBeforeLeaving(QStringLiteral("Uložiť údaje pred ukončením programu?"),
                             QStringLiteral("Zatvoriť program aj napriek tomu?"));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    settleJournalBehind();
    stopUpdateCheck();
    Q_EMIT closed();
}
