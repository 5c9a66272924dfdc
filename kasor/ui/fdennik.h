#pragma once
// The journal window "Peňažný denník": every entry of the association's
// cash and bank journal in the overview grid, with the running balances,
// the totals row, the balances of the cash box and of the active bank
// account, the filters by account and cash, sorting by date, the opening
// balances and the column settings.
//
// The window reads the journal file when it is first shown and writes it
// when it closes, but only when the journal changed and its file was read
// (or did not exist yet): a journal file that could not be read is shown
// read-only and never written over.
#include "kasor/ui/errorhandler.h"

#include <QByteArray>
#include <QDialog>

class JournalGridHeader;
class JournalGridModel;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class TButtonGroup;

class TFDennik : public QDialog {
    Q_OBJECT
public:
    explicit TFDennik(QWidget* owner = nullptr);
    ~TFDennik() override;

    // Rebuilds the account list, the balance labels and the grid from the
    // journal.
    void FillPrehlad();
    // Appends the money section and its three groups to the definition.
    void SetDefaultStlpce();
    void ZoradZaznamy(bool vzostupne);
    // The journal index of the entry in the selected row; -1 for none.
    int getZaznamIndex() const;

    bool isReadOnly() const { return readOnly_; }
    // Whether the journal differs from what its file holds.
    bool isChanged() const;

    // Writes the journal file ("Uložiť"); false when it was not written.
    bool save();

    // A new entry in the entry dialog: cash (1 income, 2 expense), bank
    // (3, 4) or internal document (5, 6).
    void newEntry(int druh);
    // "Editovať": corrects the selected entry in the entry dialog.
    void btLineMenuItems0Click();
    // "Vymazať": deletes the selected entry after asking, and the payment
    // it posted to the owner's account when the user wants it too.
    void btLineMenuItems1Click();
    // "Doklad": the selected entry's cash voucher.
    void BtPrintSel();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    QWidget* buildTopPanel();
    // "Príjem" and "Výdavok" buttons that start a new entry of the kind
    // incomeDruh (income) or the next one (expense).
    TButtonGroup* entryButtons(const QString& name, int incomeDruh, QWidget* parent);
    void buildLineMenu();
    void openJournal();
    void setReadOnly();
    void rememberSaved();
    void openOpeningBalances();
    void openColumnSettings();
    void onFilterClicked(QCheckBox* clicked);
    void placeLineMenu();
    void setLineMenuExpanded(bool expanded);
    void updateVoucherButton();
    void sizeColumns();
    // Puts the selection back on the entry's row (the row above the totals
    // row when the entry is gone) and the line menu over it.
    void reselect(int row);

    kasor::JournalErrorGuard errorGuard_;
    int32_t aktivnyUcet_ = -1;
    bool opened_ = false;
    bool readOnly_ = false;
    QByteArray savedBytes_;

    QTableView* TabPrehlad = nullptr;
    JournalGridModel* model_ = nullptr;
    JournalGridHeader* header_ = nullptr;
    TButtonGroup* BtSet1 = nullptr;
    TButtonGroup* BtSet2 = nullptr;
    QComboBox* cbUcet = nullptr;
    QLabel* LUcet = nullptr;
    QLabel* ucetP = nullptr;
    QLabel* ucetV = nullptr;
    QLabel* LPokladna = nullptr;
    QLabel* poklP = nullptr;
    QLabel* poklV = nullptr;
    QCheckBox* cbAllUcet = nullptr;
    QCheckBox* cbActiveUcet = nullptr;
    QCheckBox* cbActivePokl = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label5 = nullptr;
    QWidget* btLineMenu = nullptr;
    QPushButton* btDoklad = nullptr;
    QPushButton* mnuBtn = nullptr;
    bool lineMenuExpanded_ = false;
    QPushButton* ButtonStorno = nullptr;
    QStatusBar* dStatusBar = nullptr;
    QProgressBar* dSaveStatus = nullptr;
    QLabel* readOnlyNote_ = nullptr;
    QList<QAction*> changingActions_;
    QList<QPushButton*> changingButtons_;
};
