#pragma once
// The entry dialog: one journal entry typed or corrected — date and time,
// voucher number, description, amount, bank account, the journal column or
// the split of the amount over the income columns by an owner's
// prescription — and whether the payment is also written to (or corrected
// on) the owner's payment account. "Vložiť" ("Použiť" for a correction)
// checks the entry, stores it and only then posts the owner's payment.
//
// The book comes from the window caption ("Korunová pokladnica", "Bankový
// účet", "Interný doklad"); the kind from `setTag` (1 income, 2 expense,
// 3 internal income, 4 internal expense, -1 correction of `setOpravaIndex`).
#include "kasor/entrysplit.h"
#include "kasor/journalposting.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class QTimer;
class QVBoxLayout;
class TPocZostatky;

class TFAddDel : public QDialog {
    Q_OBJECT
public:
    explicit TFAddDel(QWidget* owner = nullptr);
    ~TFAddDel() override;

    // Set by the opener before the dialog is shown.
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setNadpis(const QString& nadpis, const QString& nadpis2);
    void setPocZostatky(TPocZostatky* zostatky) { pocZostatky_ = zostatky; }
    // The bank book's active account: listed and selected in `cbUcet`.
    void setUcet(int32_t ucet, TPocZostatky* zostatky);
    void setOpravaDruh(int druh) { opravaDruh_ = druh; }
    void setOpravaIndex(int index) { opravaIndex_ = index; }

    // Whether the entry is an income (cash, bank or internal) or an expense.
    bool isIncome() const;

    // The statement import: fills the entry from one turnover, as a person
    // would type it. A credit splits by the prescription of the flat's first
    // owner and is written to the owner's account; a debit is not. Voucher
    // number and description are replaced only when given (not empty).
    // `flatNumber` -1: no owner is looked for.
    void fillFromTurnover(const QDate& date, qint64 amountCents, bool credit, const QString& voucherNo,
                          const QString& description, int flatNumber);
    // Where the statement import's side panel goes (left of the entry).
    QWidget* importPanelHost() const { return importPanelHost_; }
    // "Nezatvárať okno po vložení položky do denníka".
    void setKeepOpen(bool keep);

    // The owner link of the entry: the owner chosen among those of the typed
    // flat; {-1, 0, 0, -1} for none.
    struct NajKey {
        int32_t kodYpx = -1;
        uint32_t najID = 0;
        uint32_t najIDpor = 0;
        int32_t cisloBytu = -1;
    };
    NajKey getNajKey() const;
    // The owner chosen in `CBMeno`; -1 none.
    int getNajIndexMeno() const;

    // "Vložiť" / "Použiť": true when the entry was stored.
    bool BtUseClick();

Q_SIGNALS:
    // An entry was stored (the import steps to its next turnover).
    void entryRecorded();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Book { Pokladnica, Banka, Priebezna, Interny };
    Book book() const;
    journalposting::Smer smer() const;

    QWidget* buildEntryFields();
    QWidget* buildSplitArea();
    QWidget* buildOwnerAccountGroup();
    QFrame* buildWarningPanel();

    void FormShow();
    void loadCorrection();
    void NaplnUcty(int32_t ucet);
    void fillColumnBox(bool income, bool internal);
    void selectColumnByName(const QString& nazov);

    void TestVstup();
    void ZobrazOsUcet();
    void AutoPopis();
    void CBAutoDelClick();
    void StlpceChange();
    void ENumBytuChange();
    void ChangeNajTimer();
    void CBMenoChange();
    void CBPredpisChange();
    void SumaChange();
    void recalculate();
    void cbAutoSumaClick();
    void setOwnerGroup(bool enabled, bool correction);
    void openWarning();
    void shrinkWarning();

    std::vector<entrysplit::SplitRow> readRows() const;
    void writeRows(const std::vector<entrysplit::SplitRow>& rows);
    void setRowCount(int rows);
    void showRemainder(double zostatok);
    QString mena() const;

    int tag_ = 0;
    TPocZostatky* pocZostatky_ = nullptr;
    int32_t ucet_ = -1;
    int opravaDruh_ = -1;
    int opravaIndex_ = -1;
    journalposting::PaymentRow platba_;
    bool rozpisNacitany_ = false;
    bool stlpecNacitany_ = false;
    bool shown_ = false;
    bool updating_ = false;
    // The owner's prescriptions listed in `CBPredpis` (list indexes).
    std::vector<int> predpisy_;

    QLabel* Nadpis = nullptr;
    QLabel* Nadpis2 = nullptr;
    QDateEdit* Datum = nullptr;
    QTimeEdit* Cas = nullptr;
    QLineEdit* CisloDok = nullptr;
    QLineEdit* Popis = nullptr;
    QLineEdit* Suma = nullptr;
    QLabel* LFS = nullptr;
    QComboBox* CBfs = nullptr;
    QComboBox* Stlpce = nullptr;
    QLabel* LUcetLabel = nullptr;
    QComboBox* cbUcet = nullptr;
    QCheckBox* CBAutoDel = nullptr;
    QLineEdit* ENumBytu = nullptr;
    QComboBox* CBMeno = nullptr;
    QLabel* LPredpisOd = nullptr;
    QComboBox* CBPredpis = nullptr;
    QCheckBox* cbAutoSuma = nullptr;
    QCheckBox* cbPrAktual = nullptr;
    QTableWidget* TabClen = nullptr;
    QLabel* LPredpis = nullptr;
    QLabel* LRozuct = nullptr;
    QWidget* osUcetGroup = nullptr;
    QLabel* LOsUcet = nullptr;
    QLabel* LOsDatum = nullptr;
    QLabel* LOsSuma = nullptr;
    QLabel* LOsPopis = nullptr;
    QCheckBox* cbAutoText = nullptr;
    QComboBox* cbType = nullptr;
    QCheckBox* cbAutoAktualOsUcet = nullptr;
    QCheckBox* cbClose = nullptr;
    QLabel* insertedText = nullptr;
    QPushButton* BtUse = nullptr;
    QPushButton* BtStorno = nullptr;
    QFrame* panelMesg = nullptr;
    QLabel* lbMesg = nullptr;
    QLabel* lbMesgClose = nullptr;
    QWidget* importPanelHost_ = nullptr;
    QTimer* ChangeNaj = nullptr;
    QTimer* tmClose = nullptr;
    QTimer* tmMesg = nullptr;
    QTimer* tmMesgClose = nullptr;
};

// Library-wide state of the split table: whether "Neaktualizovať tabuľku
// automaticky podľa predpisu" was ticked the last time (kept while the
// library is loaded), and whether the table was recalculated since the last
// recording (while not, an amount change looks for the owners again).
namespace entrydialog {
extern bool NeaktualizovatTab;
extern bool TabKlavesa;
} // namespace entrydialog
