#pragma once
// What the program's other windows reach of the main window: the model and
// settings, the owner list and its selection, the redraws of the card and
// the month view, the progress bar, the information window and the bound
// libraries. The main window implements it; window tests hand in a small
// stand-in, so a window is tested without the whole shell.
#include <QString>
#include <cstdint>
#include <vector>

class QDialog;
class QListWidget;
class QProgressBar;
class QTableWidget;
class QWidget;
class TBoundLibraries;
class TYpx;
struct TConvertedPayment;
struct TImportChoice;
class YpxModel;
struct TProgSetup;

class TMainFormLink {
public:
    virtual ~TMainFormLink() = default;

    // The window the others are shown over (their owner).
    virtual QWidget* mainWindow() = 0;
    virtual YpxModel& model() = 0;
    virtual TProgSetup& setup() = 0;
    // The libraries bound by name at start; a caller tests a function's
    // flag before calling it.
    virtual TBoundLibraries& libraries() = 0;

    // `ZoznamNaj`: its current row is the index of the selected owner in
    // the owner list (-1: none).
    virtual QListWidget* ownerList() = 0;
    virtual int selectedOwner() = 0;
    // `TabPlatby` (0 number, 1 date, 2 amount, 3 purpose) and `Mesiac`
    // (row = month - 1) of the month view.
    virtual QTableWidget* paymentsGrid() = 0;
    virtual QListWidget* monthList() = 0;
    // `SaveStatus`: the progress bar handed to long operations.
    virtual QProgressBar* saveStatus() = 0;
    // The information window ("Informácie") that lists repairs and notices.
    virtual QDialog* logForm() = 0;

    // The owner list's click: the card and the month view of the selected
    // owner shown again (editors run it after they changed data).
    virtual void ZoznamNajClick() = 0;
    virtual void ZobrazRec() = 0;
    virtual void MesiacChange() = 0;
    // Sorts the owners (with their accounts and heat items in step) and
    // rebuilds the list's lines.
    virtual void ZoradByt(bool ascending) = 0;
    // The direction of the last sort (ascending at start).
    virtual bool zoradVzostupne() const = 0;
    // Rebuilds every line of the owner list in the settings' format.
    virtual void fillOwnerList() = 0;
    // A text in one of the status bar's four panels.
    virtual void showStatus(int panel, const QString& text) = 0;
    // `LRokPlatn`: the data year shown in the card.
    virtual void showDataYear(const QString& text) = 0;
    // `LMenoYpx`: the association's name shown above the owner list.
    virtual void showAssociationName(const QString& text) = 0;

    // Installed printers, counted when the card is shown; 0 disables
    // printing.
    virtual int pocetTlaciarni() const = 0;
    // The correction mode shared with the payment dialog: set by "Opraviť
    // platbu", cleared by the dialog.
    virtual bool& opravaPlatby() = 0;
    // A data file is loaded and not being changed (read by the balance
    // thread); the association settings clear it while they apply.
    virtual void setOnlineDataReady(bool ready) = 0;

    // `ToolButton15Click`: the account overview of the selected owner, as
    // its command shows it (nothing while that command is unavailable).
    virtual void ToolButton15Click() = 0;
    // A window's creation advances the start-up splash by one step.
    virtual void splashStepProgress() = 0;
    // After the data's amounts were converted to another currency: the
    // journal converts its amounts (with this association record) when the
    // data file is next saved, so that both files change together, and its
    // entries that posted the payments the conversion rounded follow them.
    // Opening or creating another data file drops the request. True when the
    // journal waits for the save; false when the conversions so far cancel
    // out and leave it nothing to do.
    virtual bool convertJournalOnSave(const TYpx& ypx, const std::vector<TConvertedPayment>& payments) = 0;
    // False while a conversion waits for the data file's save: the journal
    // still holds the old currency, so it is told and the caller leaves the
    // journal alone (no window, no costs read, no journal carried over).
    virtual bool journalReady() = 0;
    // The bank-service login typed in the association settings: the
    // password goes to the system keyring (an empty one is removed from
    // it), as a banking login's does, so that it outlasts the run without
    // ever being written into a file.
    virtual void keepBankLogin(const QString& meno, const QString& heslo) = 0;
    // True while the password held for this login was handed to the keyring
    // and not taken (its prompt cancelled, access refused, a failure): the
    // settings' next "Použiť" hands it over again, as the person asked.
    virtual bool bankPasswordNotKept(const QString& meno) const = 0;

    // The data-file reader on another data file, for the year-transfer
    // window: a scan (its file chosen in the open dialog and remembered in
    // `choice`) or an import (of the file in `choice`) into the open model,
    // with the read's progress on `progress` and its repair log shown. A
    // scan returns the found dates, count first and the file's data year
    // last; an import returns nothing.
    virtual std::vector<int32_t> readOtherDataFile(int32_t mode, double dt, TImportChoice& choice,
                                                   QProgressBar* progress) = 0;
    // Another window the program created at start, by its object name (none
    // before the program has created it).
    virtual QWidget* programWindow(const QString& objectName) = 0;
};
