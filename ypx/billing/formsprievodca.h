#pragma once
// "Sprievodca tvorbou vyúčtovania": the billing wizard. Eight steps on ten
// pages lead from the period to the computed billings of every owner or of
// one. The wizard works on a copy of the billings (TBillingSession); only
// the run's end puts it into the model, and leaving it in any other way
// (Zatvoriť, Esc, the close box) leaves the open data as it was; Esc and
// the close box ask first once entries would be dropped.
#include <QDialog>
#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class TBillingSession;
class TFrSpotrebaCelkom;
class TFrLastConst;
class TFrMinulVyuct;
class TFrSpPenale;
class TFrTestPr;
class TFrOstatne;
class TFrVypocet;
class TFrVyuctPoznamka;
class TFrVyuctStart;
class TMainFormLink;
struct TSprievodcaRezim;

class TFormSprievodca : public QDialog {
    Q_OBJECT
public:
    explicit TFormSprievodca(TMainFormLink& main, QWidget* parent = nullptr);
    ~TFormSprievodca() override;

    // Prepares the wizard for a new billing (operation 1) or the edit of the
    // billings of a date (operation 4): step 1, the period of the data year,
    // the caption; the caller then shows it.
    void start(const TSprievodcaRezim& rezim);

    int iKrok() const { return iKrok_; }
    // The tag of "Ďalej": 0 next step, 2 "Dokončiť", 3 "Zobraziť".
    int okTag() const;
    TBillingSession* session() const { return session_.get(); }
    // Shows one page (1 to 10); other numbers hide every page.
    void setFrame(int page);

    void ButtonOKClick();
    void ButtonSpatClick();
    void ButtonStornoClick();
    void BtSaveLogClick();
    void BtPrintClick();

    TFrVyuctStart* startPage() const { return start_; }
    TFrLastConst* personMonthsPage() const { return lastConst_; }
    TFrOstatne* consumptionPage() const { return ostatne_; }
    TFrVypocet* computePage() const { return vypocet_; }
    TFrVyuctPoznamka* notePage() const { return poznamka_; }
    TFrSpotrebaCelkom* houseTotalsPage() const { return houseTotals_; }
    TFrMinulVyuct* previousYearPage() const { return minul_; }
    TFrSpPenale* feesPage() const { return penale_; }
    TFrTestPr* testPage() const { return test_; }

    // The integrity test (the timer's tick); runs once per opening.
    void TestPrTimer();
    bool testPending() const { return testPending_; }

protected:
    void reject() override;

private:
    void ClearForm();
    void ClearTabForm();
    void ShowFormData(int iShow);
    void leaveStep1();
    void runBilling();
    void showResult();
    void setOk(const QString& caption, int tag);
    void setStepCaption(int step);
    void runTestIfPending();

    TMainFormLink& main_;
    std::unique_ptr<TSprievodcaRezim> rezim_;
    std::unique_ptr<TBillingSession> session_;
    int iKrok_ = 0;
    int logTag_ = 0;
    bool running_ = false;
    bool testPending_ = false;
    // Step 1 was left at least once: the later steps hold entries.
    bool stepsEntered_ = false;
    // The edited billings' period was repaired when the wizard opened; the
    // message waits until the window shows.
    bool periodRepaired_ = false;
    // The billing types an edit offers: the form's own until a new billing
    // is prepared, then those of the last preparation that offered any. The
    // wizard lives as long as the program, and so does this choice.
    QStringList typy_;
    QLabel* lKrok_ = nullptr;
    QLabel* lObdobie_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* buttonStorno_ = nullptr;
    QPushButton* buttonSpat_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* btSaveLog_ = nullptr;
    QPushButton* btPrint_ = nullptr;
    TFrVyuctStart* start_ = nullptr;
    TFrLastConst* lastConst_ = nullptr;
    TFrOstatne* ostatne_ = nullptr;
    TFrVypocet* vypocet_ = nullptr;
    TFrVyuctPoznamka* poznamka_ = nullptr;
    TFrSpotrebaCelkom* houseTotals_ = nullptr;
    TFrMinulVyuct* minul_ = nullptr;
    TFrSpPenale* penale_ = nullptr;
    TFrTestPr* test_ = nullptr;
};
