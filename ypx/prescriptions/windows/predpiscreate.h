#pragma once
// The prescription editor "Tvorba predpisu záloh": the prescriptions of
// monthly advances and fees of the owner selected in the main window, one tab
// per stored prescription. A tab is copied into the working prescription,
// whose groups and items are edited in the grid; "Použiť" stores it as a new
// prescription of the owner or of every owner, "Zatvoriť" recomputes every
// owner's monthly prescribed amounts.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QTabBar;
class QTextEdit;
class QToolButton;
class DbgLoger;
class Najomnik;
class TFrPredpisSprievodca;
class TMainFormLink;
class TOwnerDraw;
class Predpis;
class TMenuConst;
class TPredpis;
class TPredpisTable;
struct Konstanta;
class YpxModel;
struct TPredpisPrintData;
namespace predpisgrid {
struct CellError;
}
namespace mesgo {
class TDateField;
struct UnstoredEdits;
}

class TPredpisCreate : public QDialog {
    Q_OBJECT
public:
    explicit TPredpisCreate(TMainFormLink& main, QWidget* parent = nullptr);
    ~TPredpisCreate() override;

    // Loading: the selected owner, one of his prescriptions, one group.
    void FormShow();
    void FormHide();
    void clearForm();
    void PrSelectClick();
    void PonukaSkupinChange();

    // Groups, stored prescriptions, the date, the note, the owner.
    void BtAddSkupinaClick();
    void BtDelSkupinaClick();
    void Vymaza1Click();
    void PlatiOdChange();
    void PoznamkaExit();
    void PoznamkaChange();
    void SelNextClick();
    void SelBackClick();
    void CheckBox1Click();

    // The grid.
    void TabPredpisExit();
    void BtAddRecordClick();
    void BtDelRecordClick();
    void TabPredpisKeyPress();
    void TabPredpisSelectCell(int row, int column, int previousRow, int previousColumn);
    void TabPredpisClick();
    void TabPredpisGetEditText();
    // Prepares the grid's menu for a right click at the position (viewport
    // coordinates); false when no menu belongs there.
    bool TabPredpisContextPopup(const QPoint& pos);

    // Storing and closing.
    void ButtonOKClick();
    void ButtonStornoClick();
    // The owner has no two prescriptions in one month (a message when he has).
    bool TestPocetPredpisov(int ownerIndex);
    // The check made before the window closes; false keeps it open.
    bool FormCloseQuery();

    // Commands on the stored prescriptions of the owner or of the day.
    void DeletePrPopup();
    void Vymazavetkypredpisylenpre1Click();
    void Vymazakadem1Click();
    void Upravipoloku1Click();
    void BtEditClick();
    void PataPopupPopup();
    void Nastavitdovsetkchpredpisovku1Click();
    void NastavFSVchoduClick(int fs);

    // The grid's menu and the row commands.
    void VyberPopUpPopup();
    void NastavFSPolozkeClick(int fs);
    void Zruiprepojenienatabukukontnt1Click();
    void BtUpClick();
    void BtDownClick();
    void Prepojenieskontantami1Click();

    // The shown owner's prescription of the selected tab's date, printed
    // (through the print dialog, a PDF file where no printer is installed)
    // or previewed; nothing without a selected tab.
    void BtPrintClick();
    void BtPrewClick();

    // A new prescription, the advance calculator.
    void predpisAddClick();
    void Aktulnypredpis1Click();
    void Dopredpisovku1Click();

    // What the constants picker does with its choice: the constant becomes
    // the shown group's last item, linked, with the key and the owner's
    // amount.
    void placeConstant(const Konstanta& konstanta, int kluc, const QString& key);
    // The table of constants, shown over the editor; the editor shows its
    // prescriptions again when the table was put in place.
    void showConstantsTable();
    double platiOdDate() const { return platiOd(); }
    TMenuConst* picker() const { return picker_; }

    // How the editor shows its modal windows (the tests drive them instead).
    std::function<int(QDialog&)> execDialog = [](QDialog& dialog) { return dialog.exec(); };
    // The calculator's coefficient, remembered while the program runs.
    static double rememberedKoeficient;

    // The total of the working prescription for the selected owner, shown.
    double SumaCelk();

    // What the commands and the tests read of the editor's state.
    TPredpis& working();
    int groupIndex() const;
    const std::vector<int>& predpisIndexes() const { return predpisIndexes_; }
    int newPredpisMode() const { return newPredpisMode_; }
    bool prescriptionsChanged() const { return zmenenePredpisy_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public Q_SLOTS:
    // Closing in any way (Esc, the window's close box) is "Zatvoriť".
    void reject() override;

private:
    void buildControls();
    void printShown(int mode);
    TPredpisPrintData printData() const;
    // The note's lines as the working prescription takes them.
    QStringList noteLines() const;
    void buildGridMenu();
    void styleMenus();
    void connectControls();

    YpxModel& model() const;
    const Najomnik* selectedOwner() const;
    double platiOd() const;
    void setPlatiOd(double datum);
    void setGridEnabled(bool enabled);
    void setNoteAndDateEnabled(bool enabled);
    // Selects the next (or previous) owner once the shown one's
    // prescriptions pass, and shows the new one's.
    void stepOwner(bool next);
    // What "Použiť" has not stored yet, as a move to another prescription or
    // owner would drop it.
    mesgo::UnstoredEdits unappliedEdits();
    // Asks about edits not yet applied before the window closes; false keeps
    // it open.
    bool mayClose();
    // False (with the reason shown for a reserved one) where a group may not
    // take the name; `refused` ends the message ("pridať s týmto názvom.").
    bool groupNameUsable(const QString& name, const QString& refused);
    void showGuide(bool show);
    void rebuildIndexes(const Najomnik& owner);
    void refreshPageCount();
    void markWarningRows();
    void showOwnerLabels(const Najomnik& owner);
    void rewriteSpolu();
    // The totals as the person reads them: the items' "Spolu" and the sum.
    QString shownTotals() const;
    void reportCellErrors(const std::vector<predpisgrid::CellError>& errors);
    // False, after telling why, while a cell of the grid holds what it
    // refused: the store waits until it is corrected.
    bool gridReads();
    // Why the cell takes no typing: the price of an item linked to a
    // constant, which "Použiť" would replace.
    QString linkedPriceRefusal(int row, int column);
    void setRowType(const QString& type);
    void setRowUnit(const QString& unit);
    void sweepMonthlyAmounts();
    void loadTabAt(int index);
    void rebuildTabs();
    Predpis* tabPredpis() const;
    void openCalculator(int mode);
    void moveRow(int by);
    void fillFsMenu(QMenu* menu, bool entrance);

    TMainFormLink& main_;
    DbgLoger* clickLogger_ = nullptr;
    TOwnerDraw* ownerDraw_ = nullptr;

    // The editor's list of prescription indexes: count, then the positions
    // in the prescription list of the owner's prescriptions, one per tab.
    std::vector<int> predpisIndexes_;
    std::vector<int> rememberedKluc_;
    QString rememberedTab_;
    int newPredpisMode_ = -1;
    bool gridCommit_ = true;
    bool committing_ = false;
    bool loading_ = false;
    bool zmenenePredpisy_ = false;
    // The tab whose prescription the editor shows.
    int shownTab_ = -1;

    QLabel* ERiadok1 = nullptr;
    QLabel* EditNumBytu = nullptr;
    QLabel* EditPlatnost = nullptr;
    QLabel* EditCP = nullptr;
    QLabel* EditUP = nullptr;
    QLabel* EditOS = nullptr;
    QLabel* EditNumMeracov = nullptr;
    QToolButton* SelBack = nullptr;
    QToolButton* SelNext = nullptr;
    QTabBar* PrSelect = nullptr;
    QMenu* DeletePr = nullptr;
    QAction* Vymaza1 = nullptr;
    QComboBox* PonukaSkupin = nullptr;
    QPushButton* BtAddSkupina = nullptr;
    QPushButton* BtDelSkupina = nullptr;
    QPushButton* BtEdit = nullptr;
    QStackedLayout* gridArea_ = nullptr;
    QScrollArea* guideScroll_ = nullptr;
    TPredpisTable* TabPredpis = nullptr;
    TFrPredpisSprievodca* FrPredpisSprievodca1 = nullptr;
    QMenu* VyberPopUp = nullptr;
    QAction* Prepojenieskontantami1 = nullptr;
    QMenu* Vloisumuzlohy1 = nullptr;
    QAction* Aktulnypredpis1 = nullptr;
    QAction* Dopredpisovku1 = nullptr;
    QMenu* Typ = nullptr;
    QMenu* MJMernjendotka1 = nullptr;
    QMenu* Fakturanskupina1 = nullptr;
    QMenu* Nastavi1 = nullptr;
    QMenu* Nastaviskupinuprevvchod1 = nullptr;
    QAction* Pridariadok1 = nullptr;
    QAction* Odstrniriadok1 = nullptr;
    QAction* Upravipoloku1 = nullptr;
    QAction* Zruiprepojenienatabukukontnt1 = nullptr;
    QAction* Obnovpvodndaje1 = nullptr;
    QAction* Pouioznaenpredpis1 = nullptr;
    QAction* Vymazavetkypredpisylenpre1 = nullptr;
    QAction* Vymazakadem1 = nullptr;
    QAction* Nastavitdovsetkchpredpisovku1 = nullptr;
    TMenuConst* picker_ = nullptr;
    QToolButton* predpisAdd = nullptr;
    QPushButton* BtAddRecord = nullptr;
    QPushButton* BtDelRecord = nullptr;
    QToolButton* BtUp = nullptr;
    QToolButton* BtDown = nullptr;
    QTextEdit* Poznamka = nullptr;
    QMenu* PataPopup = nullptr;
    QLabel* Label2 = nullptr;
    mesgo::TDateField* PlatiOd = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* BtPrint = nullptr;
    QToolButton* BtPrew = nullptr;
    QLabel* PocetStran = nullptr;
    QLabel* SumaCelkom = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;
};
