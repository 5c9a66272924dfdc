#pragma once
// The main window: the owner list on the left, the selected owner's card,
// the month view of payments below it and the side bar on the right; the
// menus, tool bar and timers of the program.
#include "ypx/shell/boundlibs.h"

#include <QMainWindow>
#include <functional>
#include <memory>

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
class TFrMainFormSideBar;
class TMenuStyle;
class TOwnerDraw;
class YpxModel;
struct TProgSetup;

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
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(YpxModel& model, TBoundLibraries& libraries, const TMainFormOptions& options,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // The creation handler: shared objects, binding, settings, fixed texts.
    void FormCreate();

    void ZobrazRec();
    void ZoradByt(bool ascending);
    void ClearMainForm();
    void SetMainCaption(const QString& fileName);
    void MesiacChange();

    // Saving: writes through ravel's UlozitAko; the result is the name
    // written (empty when nothing was written).
    QString SaveAsF1(const QString& fileName, int mode);
    void OpenNew();
    // Opens a data file and shows its owners: the named one, or with an
    // empty name the one chosen in the open dialog.
    bool openDataFile(const QString& fileName);
    // With automatic saving on and owners loaded: asks (when the settings
    // say so) and saves the open data; a failed save is reported.
    void saveBeforeLeaving(const QString& question);

    // Shows the owners of a model just read: clears the views, writes the
    // caption and sorts the owner list.
    void showLoadedModel();

    // The file named on the command line, opened by TimerOpenFile.
    void setFileToOpen(const QString& fileName) { fileToOpen_ = fileName; }
    QString fileToOpen() const { return fileToOpen_; }

    // Shown when a save fails; the close asks whether to close all the same.
    static QString saveFailedText();

    YpxModel& model() { return model_; }
    TProgSetup& setup() { return *setup_; }
    bool zoradVzostupne() const { return zoradVzostupne_; }
    int pocetTlaciarni() const { return pocetTlaciarni_; }
    bool installerStarted() const { return installerStarted_; }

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
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void buildCard(QWidget* area);
    void buildMonthView(QWidget* box);
    void buildToolBar();
    void connectCommands();
    void FormShow();
    bool FormCloseQuery();
    void enableCommandsForOwner();
    void disableFileCommands();
    void saveCommand();
    // "Uložiť": an error raised by the writer counts as a failed save.
    bool saveUnderCurrentName();
    QString settingsFile() const;
    void openCommand();
    void resetPeriod();
    void blinkTick();
    void toggleSideBar();
    void FormResize();
    void setEnabledByName(const QString& name, bool enabled);
    void emptyModel();
    QAction* action(const QString& name) const;
    QToolButton* toolButton(const QString& name) const;
    QLabel* label(const QString& name) const;

    YpxModel& model_;
    TBoundLibraries& libs_;
    TMainFormOptions options_;
    std::unique_ptr<TOwnerDraw> ownerDraw_;
    std::unique_ptr<TProgSetup> setup_;
    std::unique_ptr<QDialog> prgSetupDialog_;
    bool shownOnce_ = false;
    TMenuStyle* menuStyle_ = nullptr;

    QString fileToOpen_;
    bool zoradVzostupne_ = true;
    int pocetTlaciarni_ = 0;
    bool installerStarted_ = false;
    bool pozorRozdiel_ = false;
    bool pozorRRozdiel_ = false;
    bool pozorRRozdielV_ = false;
    int blinkCounter_ = 0;
    bool busy_ = false;

    QListWidget* zoznamNaj_ = nullptr;
    QListWidget* mesiac_ = nullptr;
    QTableWidget* tabOsob_ = nullptr;
    QTableWidget* tabPlatby_ = nullptr;
    QComboBox* monthFrom_ = nullptr;
    QComboBox* monthTo_ = nullptr;
    TFrMainFormSideBar* sideBar_ = nullptr;
    QWidget* startPanel_ = nullptr;
    QWidget* cardArea_ = nullptr;
    QProgressBar* saveStatus_ = nullptr;
    QLabel* statusPanels_[4] = {};
    QMenu* popupMenu1_ = nullptr;
    QMenu* popupMenu2_ = nullptr;
    QTimer* timerOpenFile_ = nullptr;
    QTimer* timerOnlineUcet_ = nullptr;
    QTimer* checkAktual_ = nullptr;
    QTimer* timerPozor_ = nullptr;
};
