#pragma once
// Step 3 of the billing wizard: each owner's person-months, a small
// calculator of persons x months, and the person-months of the house.
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class TBillingSession;
class TOwnerGrid;
class YpxModel;

class TFrLastConst : public QWidget {
    Q_OBJECT
public:
    TFrLastConst(const YpxModel& model, QWidget* parent = nullptr);

    void setSession(TBillingSession* session) { session_ = session; }
    // The grid filled from the billings; the house total shown.
    void showData();
    void clear();
    void setWarning(bool visible);
    TOwnerGrid* grid() const { return tabNaj_; }

private:
    void store();
    void showHouseTotal();
    void sumCalculator();
    void use();
    void defaults();
    // "Použiť-" and the owner of the selected row, enabled; without one the
    // plain "Použiť", disabled.
    void showUseFor(const std::optional<QString>& priezvisko);

    TBillingSession* session_ = nullptr;
    TOwnerGrid* tabNaj_ = nullptr;
    QTableWidget* tabHelp_ = nullptr;
    QLabel* lSumaOsm_ = nullptr;
    QLabel* lOsmDom_ = nullptr;
    QPushButton* btUse_ = nullptr;
    QWidget* warning_ = nullptr;
};

// The "Pozor !!!" panel of the pages of steps 3 and 4.
QWidget* makeWarningPanel(QWidget* parent);
