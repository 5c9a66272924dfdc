#pragma once
// Step 6 of the billing wizard: each owner's result of the previous year's
// billing, this year's settlement payments and their sum; the first two can
// be overwritten, or taken again from the data by the grid's popup command.
#include <QWidget>

class QMenu;
class TBillingSession;
class TOwnerAmountGrid;
class YpxModel;
namespace previousyear {
struct TRiadok;
}

class TFrMinulVyuct : public QWidget {
    Q_OBJECT
public:
    TFrMinulVyuct(const YpxModel& model, QWidget* parent = nullptr);

    void setSession(TBillingSession* session) { session_ = session; }
    void clear();
    void setRows(const std::vector<previousyear::TRiadok>& rows);
    // "Aktualizovať podľa tabuľky platieb".
    void Aktualizovapodatabukyplatieb1Click();
    TOwnerAmountGrid* grid() const { return tabNaj_; }
    QMenu* popup() const { return popup_; }

private:
    void sumRow(int row);

    TBillingSession* session_ = nullptr;
    TOwnerAmountGrid* tabNaj_ = nullptr;
    QMenu* popup_ = nullptr;
};
