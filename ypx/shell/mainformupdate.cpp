// The main window's update check: the update state found at start, the
// check on its own thread, the two update panels and their links. A
// downloaded update is verified by the update library and kept in the
// per-user data folder; the program never starts it, it says where it is.
#include "ypx/shell/mainform.h"

#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/sidebar.h"
#include "ypx/shell/startpanel.h"
#include "ypx/shell/updatepanel.h"
#include "ypx/update/updatecheck.h"

#include "common/platform/apppaths.h"
#include "common/settings/progsetup.h"
#include "common/settings/updatestate.h"
#include "mesgo/mesgo.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {
const QString kCaption = QStringLiteral("Aktualizácia");
}

// Builds both panels hidden and joins them to their handlers. The side bar, the start panel and
// the checkAktual_ timer have to exist before this runs, and it has to run before any method here
// that writes to the panels, since those use the pointers unchecked.
void TMainForm::buildUpdatePanels()
{
    infoAktual_ = new TUpdatePanel({"InfoAktual", "Label6", "Label7", "Label5", "Label8", "Label9"}, QString(),
                                   sideBar_);
    infoAktual_->hide();
    // The panel is already a child of the side bar; the layout only places it. With a layout of
    // another kind it would stay a child without a place in it.
    if (auto* box = qobject_cast<QBoxLayout*>(sideBar_->layout()))
        box->addWidget(infoAktual_);
    aktInfo_ = new TUpdatePanel({"aktInfo", "Label44", "Label46", "Label48", "Label47", "Label54"},
                                QStringLiteral("Aktualizačná služba"), startPanel_);
    aktInfo_->hide();
    if (auto* box = qobject_cast<QBoxLayout*>(startPanel_->layout()))
        box->addWidget(aktInfo_);
    label56_ = new TLinkLabel(QStringLiteral("Znovu prevziať aktualizáciu"), this);
    label56_->setObjectName(QStringLiteral("Label56"));
    label56_->hide();

    // Single shot, so each start gives one hiding; starting it again while it runs begins the full
    // interval anew, and the latest result stays readable for the whole time.
    hideAktText_ = new QTimer(this);
    hideAktText_->setObjectName(QStringLiteral("hideAktText"));
    hideAktText_->setInterval(options_.hideUpdateTextMs);
    hideAktText_->setSingleShot(true);
    // The side bar's panel goes; the start panel's stays.
    connect(hideAktText_, &QTimer::timeout, infoAktual_, &QWidget::hide); // not a derived figure: a notice hidden
    // not a derived figure: the update check
    connect(checkAktual_, &QTimer::timeout, this, &TMainForm::CheckAktualTimer);

    // Both panels lead to the same slots, and those change the two panels together, so it does not
    // matter in which one a link was clicked.
    for (TUpdatePanel* panel : {infoAktual_, aktInfo_}) {
        connect(panel->info(), &TLinkLabel::clicked, this, &TMainForm::showReleaseNotes);
        connect(panel->download(), &TLinkLabel::clicked, this, &TMainForm::downloadUpdate);
        connect(panel->install(), &TLinkLabel::clicked, this, &TMainForm::installUpdate);
        connect(panel->again(), &TLinkLabel::clicked, this, &TMainForm::downloadUpdateAgain);
    }
    // The cast holds because label56_ was created above as a TLinkLabel; making it anything else
    // there would break this line.
    connect(static_cast<TLinkLabel*>(label56_), &TLinkLabel::clicked, this, &TMainForm::downloadUpdateAgain);
}

QString TMainForm::updateStateFile() const
{
    return options_.updateStateFile.isEmpty()
               ? QDir(updatestate::updateFolder()).filePath(updatestate::stateFileName())
               : options_.updateStateFile;
}

// Taken from the state file's path and not from the default folder, so a state file set in the
// options moves the downloads with it: for /a/b/state the folder is /a/b.
QString TMainForm::updateFolder() const
{
    return QFileInfo(updateStateFile()).absolutePath();
}

void TMainForm::setUpdateStateText(const QString& text)
{
    infoAktual_->state()->setText(text);
    aktInfo_->state()->setText(text);
}

// An empty reason hides the progress lines instead of leaving a blank one. The timer then takes
// away the side bar's panel, while the failure stays readable on the start panel.
void TMainForm::showUpdateCheckFailure(const QString& reason)
{
    setUpdateStateText(updatecheck::failedText());
    for (QLabel* line : {infoAktual_->progress(), aktInfo_->progress()}) {
        line->setText(reason);
        line->setVisible(!reason.isEmpty());
    }
    hideAktText_->start();
}

// Runs once, as it stops its own timer first. A downloaded update that the state file tells of is
// offered before anything is asked online; the online check starts only when there is none to
// offer and the library's function is bound.
void TMainForm::CheckAktualTimer()
{
    checkAktual_->stop();
    bool checkOnline = true;
    const QString stateFile = updateStateFile();
    if (QFileInfo(stateFile).isFile()) {
        infoAktual_->show();
        const TUpdateState state = updatestate::read(stateFile);
        if (updatecheck::decide(true, state, updatecheck::ownBuild()) == updatecheck::AtStart::OfferDownloaded) {
            setUpdateStateText(QStringLiteral("Nová aktualizácia"));
            infoAktual_->progress()->clear();
            aktInfo_->progress()->clear();
            infoAktual_->install()->show();
            infoAktual_->again()->show();
            aktInfo_->install()->show();
            aktInfo_->again()->show();
            // An installer that already waits takes the place of the online check in this run; the
            // "again" links still lead to a fresh query.
            checkOnline = false;
        }
    }
    // Without the update library there is nothing to check.
    if (!libs_.getNewVerInfo.bound)
        return;
    infoAktual_->show();
    if (checkOnline)
        startUpdateCheck();
}

// Starts a check on a new thread object, unless one is still running. All signals are connected
// before start(), so no step of the thread can be missed.
void TMainForm::startUpdateCheck()
{
    if ((checkThread_ && checkThread_->isRunning()) || !libs_.getNewVerInfo.bound)
        return;
    // The guard above has made sure that the old thread no longer runs: destroying a running
    // QThread ends the program.
    checkThread_.reset();
    const boundfn::getNewVerInfo ask = libs_.getNewVerInfo.fn;
    TNetSetup net = netSetupOf(*setup_);
    // The lambda carries its own copy of the network setup, so the thread does not read setup_
    // while this window may be changing it. It is mutable because the call takes that copy as a
    // changeable object.
    checkThread_ = std::make_unique<TCheckAktual>(
        [ask, net]() mutable { return ask(net); }, updatecheck::ownBuild());
    // The thread's steps arrive queued, in order, on this window's thread.
    connect(checkThread_.get(), &TCheckAktual::checkStarted, this, [this]() {
        infoAktual_->show();
        aktInfo_->show();
    });
    connect(checkThread_.get(), &TCheckAktual::stateText, this, &TMainForm::setUpdateStateText);
    connect(checkThread_.get(), &TCheckAktual::newerFound, this, [this](int build) {
        newBuild_ = build;
        infoAktual_->info()->show();
        infoAktual_->download()->show();
        aktInfo_->info()->show();
        aktInfo_->download()->show();
    });
    // The overload without an argument is picked so that the interval set in buildUpdatePanels
    // applies.
    connect(checkThread_.get(), &TCheckAktual::nothingNew, hideAktText_, qOverload<>(&QTimer::start));
    // Without an update service nothing was checked, and the panels that
    // told of the check go.
    connect(checkThread_.get(), &TCheckAktual::noService, this, [this]() {
        setUpdateStateText(QString());
        infoAktual_->hide();
        aktInfo_->hide();
    });
    connect(checkThread_.get(), &TCheckAktual::checkFailed, this, &TMainForm::showUpdateCheckFailure);
    // The thread's end arrives queued after its steps: once it has come, the
    // panels show all the check found.
    checkResultsShown_ = false;
    connect(checkThread_.get(), &QThread::finished, this, [this]() { checkResultsShown_ = true; });
    checkThread_->start();
}

void TMainForm::stopUpdateCheck()
{
    if (checkThread_)
        checkThread_->stop();
}

// Stays true for a short while after the thread has ended, until its queued finished signal is
// handled here. Whoever waits for false therefore finds the panels filled in, not just the thread
// stopped.
bool TMainForm::updateCheckRunning() const
{
    return checkThread_ && (checkThread_->isRunning() || !checkResultsShown_);
}

// Asks for the notes between two builds, so newBuild_ has to be set first; newerFound sets it
// before it shows the link that leads here.
void TMainForm::showReleaseNotes()
{
    if (!libs_.getAktualInfo.bound)
        return;
    TNetSetup net = netSetupOf(*setup_);
    libs_.getAktualInfo.fn(newBuild_, updatecheck::ownBuild(), net);
}

// Downloads newBuild_ by a direct call on the window's thread. updateBusy_ keeps out a second
// download, or a fresh query, should a click be handled while the call still runs. The folder is
// made before the call that is given it.
void TMainForm::downloadUpdate()
{
    if (!libs_.aktDownload.bound || updateBusy_)
        return;
    updateBusy_ = true;
    apppaths::makePrivateFolder(updateFolder());
    infoAktual_->info()->hide();
    infoAktual_->download()->hide();
    aktInfo_->info()->hide();
    aktInfo_->download()->hide();
    for (QLabel* progress : {infoAktual_->progress(), aktInfo_->progress()}) {
        progress->clear();
        progress->show();
    }
    setUpdateStateText(QStringLiteral("Preberá sa aktualizácia ..."));
    TNetSetup net = netSetupOf(*setup_);
    // The library gets only the side bar's progress line to write on; the start panel's line is
    // filled from it afterwards if the download fails.
    const bool ok = libs_.aktDownload.fn(this, infoAktual_->progress(), newBuild_, updateFolder(), net);
    updateBusy_ = false;
    if (!ok) {
        setUpdateStateText(QStringLiteral("Chyba, sťahovanie neúspešné!"));
        // The update library leaves the reason on the progress line.
        aktInfo_->progress()->setText(infoAktual_->progress()->text());
        return;
    }
    setUpdateStateText(QStringLiteral("Sťahovanie úspešne ukončené."));
    infoAktual_->progress()->clear();
    aktInfo_->progress()->clear();
    infoAktual_->install()->show();
    aktInfo_->install()->show();
    MyMessage(kCaption,
              QStringLiteral("Aktualizácia programu Ypx Menvor bola úspešne prevzatá a overená.\n") + downloadedUpdateText(),
              mesgo::kNotice);
}

// Only the last part of the recorded path is used, and it is looked for in the update folder: a
// recorded "x/y/setup.exe" gives setup.exe there. This matters because downloadUpdateAgain deletes
// the file named here. Empty when the state names no file.
QString TMainForm::downloadedUpdateFile() const
{
    const TUpdateState state = updatestate::read(updateStateFile());
    return state.file.isEmpty() ? QString() : QDir(updateFolder()).filePath(QFileInfo(state.file).fileName());
}

// The file is looked for at each call, as it may have been deleted since the state was written;
// the user is then told to download it again instead of being sent to a missing path.
QString TMainForm::downloadedUpdateText() const
{
    const QString file = downloadedUpdateFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QStringLiteral("Prevzatá aktualizácia sa nenašla. Prevezmite ju znovu.");
    return QStringLiteral("Program ju sám nespúšťa. Nainštalujte ju po zatvorení programu zo súboru:\n")
           + QDir::toNativeSeparators(file);
}

void TMainForm::installUpdate()
{
    // The update is never started from here: the user installs it from the
    // file, as the program tells.
    MyMessage(kCaption, downloadedUpdateText(), mesgo::kNotice);
}

// Forgets the earlier download, asks for the newest build on this thread and goes straight on to
// download it if it is newer. Otherwise it tells the result on both panels and starts the timer
// that hides the side bar's one.
void TMainForm::downloadUpdateAgain()
{
    if (updateBusy_ || !libs_.getNewVerInfo.bound)
        return;
    // Read before the state file is removed below, since the installer's name is known only from
    // there.
    const QString installer = downloadedUpdateFile();
    if (!installer.isEmpty())
        QFile::remove(installer);
    QFile::remove(updateStateFile());
    aktInfo_->download()->hide();
    label56_->hide();
    setUpdateStateText(QStringLiteral("Kontrola aktualizácií ..."));
    updateBusy_ = true;
    TNetSetup net = netSetupOf(*setup_);
    const TVerInfo info = libs_.getNewVerInfo.fn(net);
    // Cleared before the result is handled: downloadUpdate returns at once while the flag is set,
    // so the download below would never begin.
    updateBusy_ = false;
    if (info.noService) {
        setUpdateStateText(QStringLiteral("Služba aktualizácií nie je nastavená."));
        hideAktText_->start();
    } else if (updatecheck::isNewer(info.build, updatecheck::ownBuild())) {
        setUpdateStateText(QStringLiteral("Preberá sa nová aktualizácia"));
        newBuild_ = info.build;
        infoAktual_->again()->hide();
        aktInfo_->again()->hide();
        downloadUpdate();
    } else if (updatecheck::failed(info)) {
        showUpdateCheckFailure(info.chyba);
    } else {
        setUpdateStateText(QStringLiteral("Nenašli sa nové aktualizácie"));
        hideAktText_->start();
    }
}
