#pragma once
// "Prehľad účtu": one owner's payments of the data year month by month, the
// sums of the period that is due and the settlement of last year's billing.
// Another owner is chosen by typing a flat number or stepping to the next
// or previous one. The window only reads what it is given.
#include "common/model/modellists.h"
#include "common/model/pltext.h"
#include "common/model/typx.h"

#include <QDialog>

class QLabel;
namespace mesgo { class TNumberField; }
class QListWidget;
class QTableWidget;
class QTimer;

class TPlForm : public QDialog {
    Q_OBJECT
public:
    explicit TPlForm(QWidget* owner = nullptr);
    ~TPlForm() override;

    // Takes the lists (read only) and copies of the association and the
    // payment texts, writes the owner's flat number and shows his overview.
    void load(int ownerIndex, const NajomnikList* owners, const PlatbaList* accounts, const PredpisList* billings,
              const TYpx& ypx, const TPlText& paymentTexts);

    // The owners of the typed flat number; the first one's overview.
    void ChangeNajTimer();
    // The overview of the owner selected in the list.
    void CBMenodChange();
    // The owner's account statement for the data year: 1 printed, 2 previewed.
    void PrintVypis(int mode);
    void SelNextClick();
    void SelBackClick();

private:
    void ENumBytuChange();
    void showOverview(int ownerIndex);
    // The flat number typed; -1 for a text that is no whole number.
    int typedFlatNumber() const;

    const NajomnikList* owners_ = nullptr;
    const PlatbaList* accounts_ = nullptr;
    const PredpisList* billings_ = nullptr;
    TYpx ypx_;
    TPlText plText_;
    bool loading_ = false;

    mesgo::TNumberField* eNumBytu_ = nullptr;
    QTimer* changeNaj_ = nullptr;
    QListWidget* cbMeno_ = nullptr;
    QTableWidget* tabPrehlad_ = nullptr;
};
