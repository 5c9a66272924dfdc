#pragma once
// "Poplatky z omeškania - podrobnosti": one owner's penalty cases with their
// total, and his discount periods, edited in a grid. "Použiť" stores the
// periods in the window's own copy of the penalty settings and computes the
// owner's cases again; the periods go back to the caller's settings when the
// window closes.
#include "common/model/datafile.h"
#include "common/model/pltext.h"
#include "common/model/typx.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TOmeskList;
class TPoplatkyOmesk;

class TOmeskForm : public QDialog {
    Q_OBJECT
public:
    explicit TOmeskForm(QWidget* owner = nullptr);
    ~TOmeskForm() override;

    // Takes the owner at the index, the shared case list (changed by
    // "Použiť"), a copy of the caller's rules and discount periods and
    // copies of the records, and fills both grids.
    void load(int ownerIndex, const TDataFile& bundle, TOmeskList& cases, const TPoplatkyOmesk& callerSettings,
              const TYpx& ypx, const TPlText& paymentTexts, const TPlText& penaltyTexts);
    // Replaces the caller's discount periods with the window's, in order;
    // the caller's rules stay as they are.
    void handBack(TPoplatkyOmesk& callerSettings) const;
    const TPoplatkyOmesk& settings() const { return *settings_; }

    void FormShow();
    void AddLineClick();
    void DelLineClick();
    void BtUseClick();

protected:
    // "Zatvoriť", Esc and the close box: discount periods typed and not yet
    // applied are applied, dropped or kept open as the administrator answers.
    void done(int result) override;

private:
    // A cell the administrator typed: read, written back in the grid's form,
    // or refused with a message and given back the text it held.
    void discountTyped(QTableWidgetItem* item);
    bool mayDropEdits();
    // The editor open on the grid's current cell, if any.
    QWidget* openEditor() const;
    void fillCases();
    void fillDiscounts();
    void TabSetupCellEntered(int row, int column, int previousRow, int previousColumn);
    void checkRow(int row);
    void placeChooser(int row);
    void CBSelectChange(int index);
    void updateDelLine();
    void setDiscountCell(int row, int column, const QString& text);

    int ownerIndex_ = -1;
    unsigned idCislo_ = 0;
    unsigned idPor_ = 0;
    std::unique_ptr<TPoplatkyOmesk> settings_;
    TOmeskList* cases_ = nullptr;
    TYpx ypx_;
    TDataFile bundle_;
    TPlText plText_;
    TPlText plText2_;
    bool filling_ = false;

    QLabel* meno_ = nullptr;
    QLabel* spolu_ = nullptr;
    QTableWidget* tabPrehlad_ = nullptr;
    QTableWidget* tabSetup_ = nullptr;
    QComboBox* cbSelect_ = nullptr;
    QPushButton* addLine_ = nullptr;
    QPushButton* delLine_ = nullptr;
    QPushButton* btUse_ = nullptr;
};
