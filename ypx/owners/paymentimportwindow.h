#pragma once
// The payment import: the credit turnovers of a bank statement shown one at
// a time, each proposed to the owner its payment symbol points to, and
// added as a payment of the owner the administrator confirms. Created once
// at start; the main window's import menu shows it for a bank type.
#include <QDialog>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
namespace mesgo { class TDateField; }
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class DbgLoger;
class TMainFormLink;
class TShape;
class TFrUcetSelect;
struct TImpPlatba;

class TImportPenvo : public QDialog {
    Q_OBJECT
public:
    explicit TImportPenvo(TMainFormLink& main, QWidget* parent = nullptr);
    ~TImportPenvo() override;

    // Prepares the window for the bank type and shows it modally.
    int ShowBanka(int bankType);
    // The preparation alone (the labels and pictures of the bank type).
    void prepareBank(int bankType);

    // The handlers, as the window's controls run them.
    void FormActivate();
    void BtAddClick();
    void SelNextClick();
    void CBMenoChange();
    void ChangeNajTimer();
    // The online bank: its accounts listed, the chosen one's turnovers
    // downloaded ("Pokračovať").
    void showOnlineAccounts();
    void FrUcetSelect1SpeedButton1Click();
    void DateFromChange();
    void DateToChange();

    // Operations of the window.
    void ShowNextPayment();
    // What became of the payment shown: added; left out with a word (a
    // question answered, or a message that says why); or it stays shown,
    // nothing added, for the person to mend what kept it out.
    enum class AddOutcome { Added, LeftOut, Stays };
    AddOutcome AddPayment();
    void ClearPayment();

    // The turnovers of the reading (credits, in statement order) and the
    // position of the next one to show.
    int turnoverCount() const { return int(turnovers_.size()); }
    int position() const { return position_; }
    int bankType() const { return bankType_; }

    // Closing ("Zatvoriť", Escape, the close box) releases the turnovers.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void connectControls();
    void showTurnover(const TImpPlatba& turnover);
    // "Pridať" for the turnover shown: enabled with an owner to add it to,
    // unless it lies after the period's end.
    void showPeriodLimit(const TImpPlatba& turnover);
    void fillOwners(const std::vector<int>& owners, int select);
    void setAddEnabled(bool enabled);
    void releaseTurnovers();
    void hideProgress();
    void badFile(int result, const QString& damage);
    void showAccountChoice(bool shown);
    // The dates the two fields hold, taken when typed.
    double fromDate() const;
    double toDate() const;
    // A statement's header: the period both fields show and the range a
    // date typed later must lie in.
    void setStatementPeriod(double first, double second);
    // Shows a date in the field without the change being taken as typed.
    void showDate(mesgo::TDateField* field, double date);
    // The date typed into the field, or false when it lies outside the
    // statement's period (or "od" after "do"): the field then shows its
    // date again and a message says why.
    bool takeTypedDate(mesgo::TDateField* field);
    // The first turnover of the "od" day or of the next day that has one.
    void searchFromDate();

    TMainFormLink& main_;
    DbgLoger* clickLog_ = nullptr;

    QLabel* LNazov = nullptr;
    mesgo::TDateField* DateFrom = nullptr;
    QLabel* Label16 = nullptr;
    mesgo::TDateField* DateTo = nullptr;
    QLabel* LBnkName = nullptr;
    QLabel* LSluzbaName = nullptr;
    QLabel* ImZemNo = nullptr;
    QLabel* ImZemYes = nullptr;
    QLabel* LCisloUctu = nullptr;
    QLabel* LDoklad = nullptr;
    QLabel* LDate = nullptr;
    QLabel* LSuma = nullptr;
    QLabel* LText = nullptr;
    QLabel* LVSymbol = nullptr;
    QLabel* LKSymbol = nullptr;
    QLabel* LSSymbol = nullptr;
    QLineEdit* ENumBytu = nullptr;
    QComboBox* CBMeno = nullptr;
    QComboBox* Komentar = nullptr;
    QCheckBox* CBPlatby = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TShape* workShape = nullptr;
    QLabel* workLabel = nullptr;
    // Shown while the turnover has no owner to be assigned to.
    QLabel* LBezVlastnika = nullptr;
    QProgressBar* ExportStav = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QPushButton* BtAdd = nullptr;
    QToolButton* SelNext = nullptr;
    QTimer* ChangeNaj = nullptr;
    TFrUcetSelect* FrUcetSelect1 = nullptr;
    QWidget* paymentBox_ = nullptr;  // the turnover and its owner, under the account choice
    QWidget* assignBox_ = nullptr;

    int bankType_ = 0;
    int decodedEntrance_ = 0;
    std::vector<std::unique_ptr<TImpPlatba>> turnovers_;
    int position_ = 0;
    int lastAdded_ = 0;
    bool beyondPeriod_ = false;
    bool reading_ = false;
    // The from-picker's upper limit for the date search; 0 is none.
    double fromMaximum_ = 0.0;
    // The statement's period (0: no statement read), and
    // the dates the two fields last took.
    double periodFirst_ = 0.0;
    double periodLast_ = 0.0;
    double shownFrom_ = 0.0;
    double shownTo_ = 0.0;
};
