#pragma once
// The main window: the owner list on the left, the selected owner's card,
// the month view of payments below it and the side bar on the right; the
// menus, tool bar and timers of the program.
#include "ypx/app/boundlibs.h"
#include "ypx/app/journalconversion.h"
#include "ypx/app/mainformlink.h"
#include "ypx/shell/ownersort.h"

#include <QMainWindow>
#include <QStringList>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QTableWidget;
class QTimer;
class QToolButton;
class QWidget;
class TBoundLibraries;
class TFPrgSetup;
class TFrMainFormSideBar;
class TMenuStyle;
class TOwnerDraw;
class TStartPanel;
class TCheckAktual;
class TUpdatePanel;
class YpxModel;
struct TProgSetup;
class TBalanceWatcher;

// What the main window needs from its surroundings; tests put short waits
// and their own program folder here.
struct TMainFormOptions {
    int openFileDelayMs = 2000;     // TimerOpenFile
    int onlineDelayMs = 2000;       // TimerOnlineUcet
    int updateDelayMs = 3000;       // CheckAktual
    int blinkIntervalMs = 1000;     // TimerPozor
    QString programDir;             // where the bound libraries are; empty: the program's folder
    QString settingsFile;           // empty: "setypx.sda" in the user's data folder
    QString updateStateFile;        // empty: "Akt/aktinfo.dta" in the user's data folder
    int hideUpdateTextMs = 60000;   // hideAktText
};

class TMainForm : public QMainWindow, public TMainFormLink {
    Q_OBJECT
public:
    TMainForm(YpxModel& model, TBoundLibraries& libraries, const TMainFormOptions& options,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // The creation handler: shared objects, binding, settings, fixed texts.
    void FormCreate();

    void ZobrazRec() override;
    // After a command that may have changed the association's data: every
    // figure derived from it is computed again as an opening computes it,
    // and the card shows them.
    void dataChanged();
    void ZoradByt(bool ascending) override;
    void ClearMainForm();
    void SetMainCaption(const QString& fileName);
    void MesiacChange() override;

    // Saving: writes through ravel's UlozitAko; the result is the name
    // written (empty when nothing was written). With `journalOf`, the data
    // file the data came from, its journal goes along to the new name.
    QString SaveAsF1(const QString& fileName, int mode, const QString& journalOf = QString());
    void OpenNew();
    // Opens a data file and shows its owners: the named one, or with an
    // empty name the one chosen in the open dialog.
    bool openDataFile(const QString& fileName);
    // With automatic saving on and owners loaded: asks (when the settings
    // say so, with a way back) and saves the open data. A failed save is
    // reported with the go-on question, whose Enter answer ("Nie") keeps
    // the open data and its file name: no caller leaves data a save did not
    // take without the person's "Áno". True when the caller may go on and
    // drop the open data; false after cancel, Esc or the close box.
    bool saveBeforeLeaving(const QString& question, const QString& goOnQuestion);

    // Shows the owners of a model just read: clears the views, writes the
    // caption and sorts the owner list, shows the card; the data file is
    // then ready.
    void showLoadedModel();
    // The window takes a file just opened: association name, caption and
    // status bar, the owner list sorted ascending with its first owner
    // selected (the owner list must have been cleared).
    void showOpenedFile(const QString& fileName);
    // The payments grid leaves its header row for the first payment.
    void leavePaymentsHeader();
    // A text in one of the status bar's four panels.
    void showStatus(int panel, const QString& text) override;

    // Rebuilds every owner-list entry in the settings' list format, in list
    // order; the selection stays.
    void fillOwnerList() override;
    // The recent-file entries follow the settings' recent-file list: at
    // most five, vanished files dropped, in both menus and the start panel.
    void AddFListM();
    // Opens the file of recent-file slot k (1 = newest); a file that has
    // vanished only refreshes the entries.
    void openRecentFile(int slot);
    // The start panel's busy mark while the reader opens a file.
    void setStartPanelBusy(bool busy);
    // Repaints the whole window after its drawing switches changed.
    void repaintWindow();

    // A data file is loaded and not being changed (read by the balance
    // thread).
    bool onlineDataReady() const { return onlineDataReady_; }
    void setOnlineDataReady(bool ready) override;
    // The banking window is closed (the balance check may ask the bank).
    void setOnlineBankFree(bool free);
    bool onlineBankFree() const { return onlineBankFree_; }
    // Starts the balance check when the banking library gives balances.
    void TimerOnlineUcetTimer();
    TBalanceWatcher* balanceWatcher() const { return balanceWatcher_.get(); }

    TFPrgSetup* prgSetupDialog() const { return prgSetupDialog_.get(); }

    // The names celebrated today and tomorrow, read from the name-day
    // calendar at start (empty without a calendar). No window shows them.
    QString menyDnes() const { return menyDnes_; }
    QString menyZajtra() const { return menyZajtra_; }

    // The file named on the command line, opened by TimerOpenFile.
    void setFileToOpen(const QString& fileName) { fileToOpen_ = fileName; }
    QString fileToOpen() const { return fileToOpen_; }

    // Shown when a save fails; the close asks whether to close all the same.
    static QString saveFailedText();
    // That text with the file and the system's reason of the last failed save.
    QString saveFailedMessage() const;

    // The handler of errors that escape an event handler, installed for the
    // whole run when the window is created: writes "err.rpt" and offers to
    // save a rescue copy and end the program.
    void AppExceptionHandler(QObject* sender, std::exception_ptr error);
    // How the program ends after a rescue copy (tests replace it).
    std::function<void()> endProgram;

    // What the other windows reach of the main window.
    QWidget* mainWindow() override { return this; }
    YpxModel& model() override { return model_; }
    TProgSetup& setup() override { return *setup_; }
    TBoundLibraries& libraries() override { return libs_; }
    QListWidget* ownerList() override { return zoznamNaj_; }
    int selectedOwner() override;
    QTableWidget* paymentsGrid() override { return tabPlatby_; }
    QListWidget* monthList() override { return mesiac_; }
    QProgressBar* saveStatus() override { return saveStatus_; }
    QDialog* logForm() override;
    void ZoznamNajClick() override;
    void showDataYear(const QString& text) override;
    void showAssociationName(const QString& text) override;
    int pocetTlaciarni() const override { return pocetTlaciarni_; }
    bool& opravaPlatby() override { return opravaPlatby_; }
    void ToolButton15Click() override;
    void splashStepProgress() override;
    bool convertJournalOnSave(const TYpx& ypx, const std::vector<TConvertedPayment>& payments) override;
    bool journalReady() override;
    // A conversion waits for the journal (the next save applies it).
    bool journalConversionWaits() const { return journalConversion_.pending(); }
    void keepBankLogin(const QString& meno, const QString& heslo) override;
    bool bankPasswordNotKept(const QString& meno) const override;
    // The password the keyring kept for a login, come in after the data
    // file named it: held for the run unless another login or a typed
    // password took its place meanwhile.
    void takeKeptBankPassword(const QString& meno, const QString& heslo);
    // In datafilehost.cpp, beside the other reads of a data file.
    std::vector<int32_t> readOtherDataFile(int32_t mode, double dt, TImportChoice& choice,
                                           QProgressBar* progress) override;
    QWidget* programWindow(const QString& objectName) override
    {
        return windowByName ? windowByName(objectName) : nullptr;
    }

    // The other windows of the program, by object name; set by the program
    // once it has created them (empty in tests of the window alone).
    std::function<QWidget*(const QString& objectName)> windowByName;
    template <typename W>
    W* windowOf(const QString& objectName) const
    {
        return windowByName ? qobject_cast<W*>(windowByName(objectName)) : nullptr;
    }

    bool zoradVzostupne() const override { return zoradVzostupne_; }
    // The newest build the update check found (0: none yet).
    int storedNewBuild() const { return newBuild_; }
    // The update check runs, or what it found has not yet reached the panels.
    bool updateCheckRunning() const;
    // Ends the update check at once (closing does it too).
    void stopUpdateCheck();

    // How the data file is read: the reader, set by the program; tests may
    // replace it. An empty name means the open command (dialog). Returns
    // true when a file was read into the model.
    std::function<bool(const QString& fileName, QProgressBar* progress)> readDataFile;
    // Lets a test see (and replace) how the binding reports.
    std::function<TBindHooks(TBindHooks)> bindHooks;

Q_SIGNALS:
    // The window has agreed to close: the program ends.
    void closed();

public Q_SLOTS:
    void TimerOpenFileTimer();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void buildCard(QWidget* area);
    void buildMonthView(QWidget* box);
    void buildToolBar();
    void connectCommands();
    void installErrorHandler();
    // Saves the open data as a rescue copy; false when nothing was written.
    bool saveRescueCopy();
    void endAfterError();
    // The update check and its panels (mainformupdate.cpp).
    void buildUpdatePanels();
    void CheckAktualTimer();
    void startUpdateCheck();
    void setUpdateStateText(const QString& text);
    // A check that failed: said in both panels with its reason, and the side
    // bar's panel goes as after a check that found nothing.
    void showUpdateCheckFailure(const QString& reason);
    void showReleaseNotes();
    void downloadUpdate();
    void installUpdate();
    void downloadUpdateAgain();
    QString updateStateFile() const;
    QString updateFolder() const;
    QString downloadedUpdateFile() const;
    // Where the downloaded update is, or that it has gone.
    QString downloadedUpdateText() const;
    void FormShow();
    bool FormCloseQuery();
    // Writes the program's settings as the program closes; one that could
    // not be written is told, and the program closes only when the person
    // says so. True when the closing goes on.
    bool saveSettingsOnClosing();
    void enableCommandsForOwner();
    void disableFileCommands();
    enum class SaveResult { Saved, Cancelled, Failed };
    // "Uložiť" and "Uložiť ako ...": a failed write is reported, a cancelled
    // name dialog is not.
    void saveCommand(bool askName);
    // Writes the open data under the current name, or under a name asked
    // for when there is none or `askName` is set. An error raised by the
    // writer counts as a failed save, which keeps the window's file name
    // and leaves its reason for saveFailedMessage.
    SaveResult saveData(bool askName);
    QString askSaveName();
    QString settingsFile() const;
    void openCommand();
    void resetPeriod();
    void blinkTick();
    void toggleSideBar();
    void FormResize();
    // What each panel does inside itself when its size changes.
    void Panel2Resize();
    void Panel3Resize();
    void Panel4Resize();
    void Box3Resize();
    void Panel7Resize();
    void Panel8Resize();
    int cardWidthNeeded() const;
    // The smallest window in which nothing is clipped; follows the card's
    // texts.
    void updateMinimumSize();
    void setEnabledByName(const QString& name, bool enabled);
    void emptyModel();
    QAction* action(const QString& name) const;
    QToolButton* toolButton(const QString& name) const;
    QLabel* label(const QString& name) const;

    YpxModel& model_;
    TBoundLibraries& libs_;
    TMainFormOptions options_;
    std::unique_ptr<TOwnerDraw> ownerDraw_;
    // The journal's side of a currency conversion (mainformjournal.cpp).
    // What the journal of the open data still owes, from the conversions in
    // memory (converted with the next save) or from a data file saved or
    // opened while its journal lagged; empty when nothing waits.
    TPendingJournalConversion journalConversion_;
    // A conversion came after the last save of the data file: what waits has
    // not all reached the disk yet.
    bool convertedSinceSave_ = false;
    // The data files saved or opened in this run whose journals still owe a
    // conversion (the record beside each says which): they are tried again
    // when the data are left.
    QStringList journalsBehind_;
    // Before the data file `target` is replaced: records beside its journal
    // what the journal will owe, so that a program ended before the journal
    // follows leaves it for the next opening. False, with `why`, when the
    // record could not be written: the save must not go on.
    bool recordJournalConversion(const QString& target, QString& why);
    // After the data file was saved: the journal follows what waits.
    void convertJournal(const QString& savedFile);
    // A record by which the journal owes nothing to the data file as it is
    // now (the save failed and the file stayed, or nothing waited) goes.
    void dropServedRecord(const QString& dataFile);
    // After a data file was opened: completes a conversion its journal still
    // owes, or tells which file is in which currency.
    void followJournalOnOpening();
    // A record of a conversion that cannot be read: the person is told what
    // is known of the data file and its journal and chooses whether the
    // journal is converted to the data file's currency or left as it is;
    // either choice ends the record. False when the journal could not be
    // converted (the record stays).
    bool settleUnreadableRecord(const QString& dataFile, const QString& reason);
    // A journal just copied beside the data file saved: what the conversion
    // waiting in memory owes is recorded for it, as for any journal the save
    // reaches.
    void recordCarriedJournalConversion(const QString& dataFile);
    // The journals left behind are tried once more as the data are left.
    void settleJournalBehind();
    // The payments the journal wrote into owners' accounts that the data
    // file lacks (mainformpostings.cpp). The words the question before the
    // data are left adds about them; empty when the data file lacks none of
    // those the data in memory hold.
    QString postingsMissedText() const;
    // The data are left unsaved: the record keeps only the postings the
    // data in memory hold (a payment deleted on purpose is not owed).
    void keepPostingsHeldInMemory();
    // The data file was saved: it holds them all, the record has served.
    void dropPostingsRecord(const QString& dataFile);
    // After a data file was opened: the postings it lacks while its journal
    // holds them are named and offered to be posted again.
    void followPostingsOnOpening();
    // After the data were saved under another name than the file they came
    // from: the old file's journal is copied beside the new file, or, where
    // the new file has a journal of its own, the person is asked first; the
    // person is told what became of the journal (mainformjournalcopy.cpp).
    void carryJournal(const QString& fromDataFile, const QString& toDataFile);
    // The old file had no journal and the new name has one: asked whether
    // it is set aside under another name (Enter keeps it as it is).
    void setAsideForeignJournal(const QString& journal, const QString& saved, const QString& fromDataFile,
                                const QString& toDataFile);
    // Around "Uložiť ako" (mainformrecords.cpp): before the data file is
    // written under the new name, the record of the journal it is to take
    // along; false, with `why`, when it could not be written (the save must
    // not go on). After the journal's copy, or the save that failed, the
    // record goes.
    bool recordJournalCarry(const QString& fromDataFile, const QString& toDataFile, QString& why);
    void dropJournalCarry(const QString& dataFile);
    // After a data file was opened: a journal "Uložiť ako" never copied
    // beside it is told, with where it is.
    void followCarryOnOpening();
    // Removes a record beside a journal that has served or been told of,
    // with `told` (when given) and whether it went. One that cannot be
    // removed (a folder under its name) is told once in this run and left to
    // the person: the openings do not ask about it again.
    void removeRecord(const QString& record, const QString& told);
    bool recordLeftBehind(const QString& record) const;
    QStringList recordsLeftBehind_;
    // Brings a data file's journal in line with it by its record: kHotovo
    // when it followed or had nothing to follow, else the journal's error
    // (-1 when whether it followed cannot be told).
    int settleJournalOf(const QString& dataFile);
    // Converts a data file's journal by the record given: kHotovo when it
    // followed or has nothing to follow, else the journal's error.
    int convertJournalOf(const QString& dataFile, const TYpx& ypx);
    std::unique_ptr<TProgSetup> setup_;
    // The labels and commands found by name so far (mainform.cpp).
    struct NamedControls;
    std::unique_ptr<NamedControls> named_;
    std::unique_ptr<TFPrgSetup> prgSetupDialog_;
    bool shownOnce_ = false;
    TMenuStyle* menuStyle_ = nullptr;

    QString fileToOpen_;
    QString menyDnes_;
    QString menyZajtra_;
    // Why the last save wrote nothing: the file and the system's words.
    QString saveError_;
    bool zoradVzostupne_ = true;
    TOwnerSort ownerSort_;
    int pocetTlaciarni_ = 0;
    bool printersCounted_ = false;
    bool opravaPlatby_ = false;
    bool pozorRozdiel_ = false;
    bool pozorRRozdiel_ = false;
    bool pozorRRozdielV_ = false;
    int blinkCounter_ = 0;
    int cardWidthShown_ = 0;
    bool relayoutPending_ = false;
    bool busy_ = false;
    bool reading_ = false;
    std::atomic<bool> onlineDataReady_{false};
    bool onlineBankFree_ = true;
    std::unique_ptr<TBalanceWatcher> balanceWatcher_;
    int balanceRow_ = -1;  // the bank box's selection kept over a refresh

    QListWidget* zoznamNaj_ = nullptr;
    QListWidget* mesiac_ = nullptr;
    int monthRowAtPress_ = -1;  // the chosen month when the list was last pressed
    QTableWidget* tabOsob_ = nullptr;
    QTableWidget* tabPlatby_ = nullptr;
    QComboBox* monthFrom_ = nullptr;
    QComboBox* monthTo_ = nullptr;
    TFrMainFormSideBar* sideBar_ = nullptr;
    TStartPanel* startPanel_ = nullptr;
    QWidget* cardArea_ = nullptr;
    QProgressBar* saveStatus_ = nullptr;
    QLabel* statusPanels_[4] = {};
    QMenu* popupMenu1_ = nullptr;
    QMenu* popupMenu2_ = nullptr;
    QTimer* timerOpenFile_ = nullptr;
    QTimer* timerOnlineUcet_ = nullptr;
    QTimer* checkAktual_ = nullptr;
    QTimer* timerPozor_ = nullptr;
    TUpdatePanel* infoAktual_ = nullptr;
    TUpdatePanel* aktInfo_ = nullptr;
    QLabel* label56_ = nullptr;
    QTimer* hideAktText_ = nullptr;
    std::unique_ptr<TCheckAktual> checkThread_;
    bool checkResultsShown_ = true;  // the thread's last step has reached the panels
    int newBuild_ = 0;
    bool updateBusy_ = false;
};
