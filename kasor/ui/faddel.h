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
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDate;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimeEdit;
class QTimer;
class QVBoxLayout;
class TPocZostatky;

namespace mesgo {
class TDateField;
class TNumberField;
} // namespace mesgo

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
    // would type it. Nothing of the turnover shown before stays: its owner,
    // prescription and split are cleared first. A credit splits by the
    // prescription of the owner its payment symbol names (`entrance` and
    // `flatNumber`) and is written to his account; without such an owner
    // nothing is split and the owner box waits for a choice. A debit is not split nor written to an
    // account. Voucher number and description are replaced only when given
    // (not empty). `flatNumber` -1: no owner is looked for. A turnover dated
    // outside the journal's data year is told before it is recorded.
    void fillFromTurnover(const QDate& date, qint64 amountCents, bool credit, const QString& voucherNo,
                          const QString& description, int flatNumber, int entrance);
    // The shown turnover's voucher number and description taken again (its
    // use boxes ticked): only the texts given change; the owner, the
    // prescription and the split the user has set for it stay.
    void takeTurnoverTexts(const QString& voucherNo, const QString& description);
    // The import's turnovers are no longer shown: the entry is typed again.
    void clearTurnover()
    {
        turnoverShown_ = false;
        turnoverEntrance_.reset();
    }
    // Before another turnover is shown over the entry: when the person
    // changed the entry since the shown one filled it (or since it was
    // recorded), asked as a move (mesgo/unstorededits.h): "Áno" records it
    // as "Vložiť" does, "Nie" lets it go, "Zrušiť" keeps it. True when the
    // other turnover may be shown.
    bool mayLeaveTurnover();
    // Before an import fills the entry: the same question when the entry
    // holds changes not recorded, typed by hand or over a turnover. "Áno"
    // keeps the dialog open for the import. True when the import may start.
    bool mayStartImport();
    // Where the statement import's side panel goes (left of the entry).
    QWidget* importPanelHost() const { return importPanelHost_; }
    // "Nezatvárať okno po vložení položky do denníka".
    void setKeepOpen(bool keep);
    // The import's bank choice opens: the dialog's size is kept, and, the
    // first time, as the size it has without the import.
    void keepSizeBeforeChoice();
    // The bank choice closed: the size it had before the choice opened,
    // grown as the controls now need; `narrow`: the import shows nothing
    // now.
    void restoreSizeBeforeChoice(bool narrow);
    // The import closed: the size the dialog had without it.
    void restoreNarrowSize();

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
    // Why "Vložiť" cannot be pressed yet (empty when it can): shown under it.
    QString missingInput() const;

Q_SIGNALS:
    // An entry was stored (the import steps to its next turnover).
    void entryRecorded();

public Q_SLOTS:
    // "Zatvoriť", Esc and the close box: asked first when the entry holds
    // changes not recorded ("Áno" records it as "Vložiť" does).
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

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
    // The first thing the entry still lacks; empty when it can be recorded.
    QString firstMissing(bool* splitLeft) const;
    void ZobrazOsUcet();
    // Whether the payment is also written to the owner's account.
    bool writesToAccount() const;
    // The purpose box: open when the description follows it or the payment
    // goes to the owner's account; a new payment starts at the first text.
    void updatePurposeBox();
    void splitCellChanged(QTableWidgetItem* item);
    void clearOwnerAndSplit();
    void showFlat(int flat);
    // The flat number typed (-1 none or unreadable), the date shown.
    int32_t flat() const;
    double datum() const;
    // Keeps the dialog on the screen it is on, as wide as that allows.
    void keepOnScreen();
    // The dialog takes back a size it had, now that the import's hidden
    // parts need no room.
    void takeBackSize(QSize size);
    std::optional<QSize> narrowSize_;
    std::optional<QSize> sizeBeforeChoice_;
    void AutoPopis();
    // The description the box makes of an owner and a payment purpose.
    QString automaticDescription(int owner, const QString& purpose) const;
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
    bool turnoverShown_ = false;
    // The entrance the shown turnover's payment symbol names (-1: none),
    // which with its flat chooses the owner proposed; none once the person
    // types a flat number or no turnover is shown.
    std::optional<int32_t> turnoverEntrance_;
    // The entry as the shown turnover filled it, or as it was recorded.
    QStringList entryAsTaken_;
    QStringList shownEntry() const;
    void keepEntryAsTaken() { entryAsTaken_ = shownEntry(); }
    bool entryChangedSinceTaken() const;
    // Asks, when `present`, whether the entry's changes are recorded before
    // what the question names (`before`, "pred zatvorením okna"); true when
    // the window may go on. `staysOpen`: the entry recorded by "Áno" leaves
    // the dialog open.
    bool mayDropEntry(const QString& before, const std::function<bool()>& present, bool staysOpen = false);
    // Records the entry for an answer "Áno", as "Vložiť" does: what it still
    // lacks is told and the entry stays.
    bool recordForAnswer();
    // The amount the split was last made for.
    std::optional<double> splitAmount_;
    // The owner's prescriptions listed in `CBPredpis` (list indexes).
    std::vector<int> predpisy_;

    QLabel* Nadpis = nullptr;
    QLabel* Nadpis2 = nullptr;
    mesgo::TDateField* Datum = nullptr;
    QTimeEdit* Cas = nullptr;
    QLineEdit* CisloDok = nullptr;
    QLineEdit* Popis = nullptr;
    mesgo::TNumberField* Suma = nullptr;
    QLabel* LFS = nullptr;
    QComboBox* CBfs = nullptr;
    QComboBox* Stlpce = nullptr;
    QLabel* LUcetLabel = nullptr;
    QComboBox* cbUcet = nullptr;
    QCheckBox* CBAutoDel = nullptr;
    mesgo::TNumberField* ENumBytu = nullptr;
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
    QLabel* LChyba = nullptr;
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
