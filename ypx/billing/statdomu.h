#pragma once
// "Prehľad vyúčtovania domu" and "Prehľad celkového súčtu záloh položiek
// predpisu": the whole house in one table, either one stored billing item by
// item with the flats' overpayments and arrears, or the advances that the
// prescriptions ask of all owners over a period. The window is created once
// and shown modally by the main window's two commands, which choose its mode.
#include "common/model/predpis.h"
#include "printout/options.h"

#include <QDialog>
#include <optional>
#include <utility>

class DbgLoger;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;
class TMainFormLink;
class TOwnerDraw;
class TShape;
class YpxModel;
namespace mesgo {
class TDateField;
}

class TStatDomu : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Billing, Period };

    explicit TStatDomu(TMainFormLink& main, QWidget* parent = nullptr);
    ~TStatDomu() override;

    // What the main window's command sets before showing the window:
    // "Štatistika domu" the billing mode, "Sumár záloh" the period mode.
    void prepare(Mode mode);
    bool billingMode() const;

    // The handlers, as the controls and timers call them.
    void DateSelectChange();
    void DatumOdChange();
    void DatumDoChange();
    void StartVypocetTimer();
    void DelPosTimer();
    void BtPrintClick();

    // The overview's work object and the totals handed to the print-outs.
    const TPredpis& work() const { return work_; }
    const TSumy& sumy() const { return sumy_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void clearGrid();
    void fillGrid(bool billing, double date);
    void snapToDataYear(mesgo::TDateField* picker);
    // The period typed: both days, or nothing while a field holds none.
    std::optional<std::pair<double, double>> period() const;
    void showBusy(bool shown);
    void placeHeaders();
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);

    TMainFormLink& main_;
    YpxModel& model_;
    TPredpis work_;
    TSumy sumy_;
    // The period of the advances computed last, which "Tlačiť" prints.
    QString computedPeriod_;
    int monthOd_ = 0;
    int monthDo_ = 0;
    int lastTop_ = 0;
    bool moving_ = false;

    TOwnerDraw* draw_ = nullptr;
    DbgLoger* logger_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* lByty_ = nullptr;
    QLabel* lOsm_ = nullptr;
    QLabel* losm_ = nullptr;
    QLabel* lUP_ = nullptr;
    QLabel* lCP_ = nullptr;
    QComboBox* dateSelect_ = nullptr;
    mesgo::TDateField* datumOd_ = nullptr;
    QLabel* labelDo_ = nullptr;
    mesgo::TDateField* datumDo_ = nullptr;
    QWidget* headers_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QWidget* panel2_ = nullptr;
    QLabel* label19_ = nullptr;
    QLabel* label23_ = nullptr;
    QPushButton* btPrint_ = nullptr;
    QLabel* label15_ = nullptr;
    QLabel* label16_ = nullptr;
    QLabel* lPreplatky_ = nullptr;
    QLabel* lNedoplatky_ = nullptr;
    QWidget* shape1_ = nullptr;
    TShape* shape3_ = nullptr;
    TShape* workShape_ = nullptr;
    QLabel* workLabel_ = nullptr;
    QProgressBar* stavVyp_ = nullptr;
    QTimer* startVypocet_ = nullptr;
    QTimer* delPos_ = nullptr;
};
