#pragma once
// "Import externých údajov": per-flat amounts from a heating-cost file put
// into the value column of the consumption step.
#include "common/model/modellists.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/heatcostrun.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TMainFormLink;

class TImpCSV : public QDialog {
    Q_OBJECT
public:
    TImpCSV(const NajomnikList& owners, QWidget* parent = nullptr);
    // As the program creates it at start (one step of the splash).
    TImpCSV(TMainFormLink& main, QWidget* parent = nullptr);

    // The column the amounts go into (row = owner index); the caller stores it.
    void setColumn(spotreba::Column* cells) { cells_ = cells; }

    void Button1Click();
    void BtOkClick();

    // The import's run (tests set how soon it shows its progress).
    THeatCostRun& importRun() { return run_; }

public:
    // While an import runs, closing stops it first; the dialog closes once
    // the import has ended.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readColumns(const QString& fileName);
    void setImporting(bool importing);
    // The status line; a report of several refused rows grows the window
    // to show it whole, within the screen, and scrolls beyond that.
    void showStatus(const QString& text);

    const NajomnikList& owners_;
    spotreba::Column* cells_ = nullptr;
    int columns_ = 0;
    QLineEdit* fText_ = nullptr;
    QComboBox* cbId_ = nullptr;
    QComboBox* cbSuma_ = nullptr;
    QLabel* label2_ = nullptr;
    QScrollArea* report_ = nullptr;
    QPushButton* btOk_ = nullptr;
    QPushButton* browse_ = nullptr;
    THeatCostRun run_{this};
    bool closeAfterImport_ = false;
};
