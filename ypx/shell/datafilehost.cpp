#include "ypx/shell/datafilehost.h"

#include "common/keyring/keyring.h"

#include "ypx/shell/mainform.h"

#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "ypx/app/logform.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"
#include "mesgo/mesgo.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>

// The read's progress on the window's bar.
class TShellDataFileHost::BarProgress : public ReadProgress {
public:
    explicit BarProgress(QProgressBar& bar) : bar_(bar) {}
    void setMaximum(int maximum) override
    {
        bar_.setRange(0, std::max(maximum, 0));
        bar_.setValue(0);
        bar_.show();
    }
    void step() override { bar_.setValue(std::min(bar_.value() + 1, bar_.maximum())); }

private:
    QProgressBar& bar_;
};

TShellDataFileHost::TShellDataFileHost(TMainForm& window, QString fileName, QDialog* logForm, QProgressBar* progress,
                                       TImportChoice* import)
    : window_(window), fileName_(std::move(fileName)), logForm_(logForm), bar_(progress), import_(import)
{
}

TShellDataFileHost::~TShellDataFileHost()
{
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
}

bool TShellDataFileHost::saveBeforeOpen()
{
    return window_.saveBeforeLeaving(QStringLiteral("Uložiť pôvodné údaje pred otvorením súboru?"),
                                     QStringLiteral("Otvoriť iný súbor aj napriek tomu?"));
}

QString TShellDataFileHost::chooseFile(const QString& title)
{
    filedialogs::Request request;
    request.title = title;
    request.dir = window_.setup().openDir;
    request.filter = QStringLiteral("Všetky súbory (*.*)|*.*|Súbory spoločenstva (*.ypx)|*.ypx");
    request.filterIndex = 2;
    request.defaultSuffix = QStringLiteral("ypx");
    request.confirmOverwrite = false;
    return filedialogs::openFileName(&window_, request);
}

QString TShellDataFileHost::importFile()
{
    return import_ ? import_->file : QString();
}

void TShellDataFileHost::rememberImportFile(const QString& fileName)
{
    if (import_)
        import_->file = fileName;
}

ReadingDate TShellDataFileHost::importReadingDate()
{
    return import_ ? import_->readingDate : ReadingDate::None;
}

void TShellDataFileHost::openingFile(const QString& fileName)
{
    TProgSetup& setup = window_.setup();
    setup.openDir = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    setup.recentFiles.removeAll(fileName);
}

void TShellDataFileHost::readStarting(int32_t mode)
{
    // The balance thread leaves the bank alone while the model may change.
    window_.setOnlineDataReady(false);
    if (!waitCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
    }
    if (datafile::isOpenMode(mode)) {
        window_.showStatus(3, QStringLiteral("Otvára sa..."));
        window_.setStartPanelBusy(true);
    }
}

ReadProgress* TShellDataFileHost::progress()
{
    if (!bar_)
        return nullptr;
    if (!progress_)
        progress_ = std::make_unique<BarProgress>(*bar_);
    return progress_.get();
}

void TShellDataFileHost::setBankLogin(const QString& meno, const QString& heslo)
{
    // A password an older file still holds moves to the keyring and is held
    // in memory for this run only; the next save writes the field empty.
    // Neither request waits for the keyring, whose own prompt may wait for
    // a person: the opening goes on, and a kept password comes in later.
    window_.setup().dbMeno = meno;
    window_.setup().dbHeslo = heslo;
    TMainForm* window = &window_;
    if (!heslo.isEmpty()) {
        // Once the next save has written the file without it, a password
        // the keyring did not take lives only until the program ends: the
        // person is told, whenever the keyring answers, once the opening is
        // over (a keyring that is off answers at once).
        keyring::keepBankPassword(meno, heslo, keyring::AskedBy::Program, window, [window](keyring::Answer answer) {
            const QString told = keyring::fileNotKeptMessage(answer);
            if (told.isEmpty())
                return;
            QMetaObject::invokeMethod(
                window, [told] { MyMessage(QStringLiteral("Upozornenie"), told, mesgo::kNotice); },
                Qt::QueuedConnection);
        });
        return;
    }
    keyring::readBankPassword(meno, window,
                              [window, meno](const QString& kept) { window->takeKeptBankPassword(meno, kept); });
}

void TShellDataFileHost::clearMainWindow()
{
    window_.ClearMainForm();
}

void TShellDataFileHost::modelReplaced()
{
    opened_ = true;
}

void TShellDataFileHost::showOpenedFile(const QString& fileName)
{
    window_.showOpenedFile(fileName);
}

void TShellDataFileHost::updatingData(const QString& statusText)
{
    if (bar_)
        bar_->hide();
    window_.showStatus(3, statusText);
}

void TShellDataFileHost::completionFinished()
{
    window_.leavePaymentsHeader();
}

void TShellDataFileHost::readFinished(int32_t mode, const QString& fileName, bool opened, const RepairLog& log)
{
    opened_ = opened_ || opened;
    if (bar_)
        bar_->hide();
    const bool opening = datafile::isOpenMode(mode);
    if (opening)
        window_.showStatus(3, QString());
    if (waitCursor_) {
        QApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }
    // The card of the selected owner, with what the completion computed.
    window_.ZobrazRec();
    window_.setOnlineDataReady(true);
    if (auto* form = qobject_cast<TLogForm*>(logForm_); form && log.shouldShow()) {
        form->setHeading(log.heading());
        // Several entries of one import are read one after another: each
        // adds its report to the one still shown instead of hiding it.
        if (datafile::isImportMode(mode) && form->isVisible() && form->lines().size() >= 2 &&
            form->lines().front() == log.lines().front()) {
            for (const QString& line : log.entries())
                form->addLine(line);
        } else {
            form->setLines(log.lines());
        }
        // Modal over every window, but the owners show behind it at once.
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
    }
    if (opening) {
        window_.setStartPanelBusy(false);
        // A file that failed to open is remembered too, as the newest: the
        // person can try it again from the list once its fault is mended.
        // One that no longer exists is dropped by the refresh.
        if (!fileName.isEmpty())
            window_.setup().recentFiles.append(fileName);
        window_.AddFListM();
    }
}

bool openDataFileInto(TMainForm& window, const QString& fileName, QDialog* logForm, QProgressBar* progress)
{
    TShellDataFileHost host(window, fileName, logForm, progress);
    RepairLog log;
    ValueChecker checker;
    OpenF(window.model(), fileName.isEmpty() ? 1 : 11, -1.0, host, log, checker);
    return host.opened();
}

std::vector<int32_t> TMainForm::readOtherDataFile(int32_t mode, double dt, TImportChoice& choice,
                                                  QProgressBar* progress)
{
    TShellDataFileHost host(*this, QString(), logForm(), progress, &choice);
    RepairLog log;
    ValueChecker checker;
    return OpenF(model(), mode, dt, host, log, checker);
}
