#pragma once
// Step 7 of the billing wizard: each owner's late-payment fees as computed
// and the amount the billing charges, which the administrator may change.
#include <QWidget>
#include <vector>

class TOwnerAmountGrid;
class YpxModel;
namespace previousyear {
struct TRiadok;
}

class TFrSpPenale : public QWidget {
    Q_OBJECT
public:
    TFrSpPenale(const YpxModel& model, QWidget* parent = nullptr);
    void clear();
    void setRows(const std::vector<previousyear::TRiadok>& rows);
    TOwnerAmountGrid* grid() const { return tabNaj_; }

private:
    TOwnerAmountGrid* tabNaj_ = nullptr;
};
