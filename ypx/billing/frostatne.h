#pragma once
// Step 4 of the billing wizard: view A, the per-flat quantities of the items
// settled by consumption with their links to the meter and heat tables, the
// person-months and the heating-cost import; view B, the extraordinary items.
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class TBillingSession;
class TButtonGroup;
class TFrLastConst;
class TMainFormLink;
class TOwnerGrid;

class TFrOstatne : public QWidget {
    Q_OBJECT
public:
    TFrOstatne(TMainFormLink& main, TFrLastConst& personMonths, QWidget* parent = nullptr);

    void setSession(TBillingSession* session) { session_ = session; }
    // Page fill: the item lists completed from the billings, the first
    // entries shown.
    void showData();
    void clear();
    void setWarning(bool visible);
    // 1 view A, 2 view B.
    void SetFrameOstatne(int view);
    // The link commands' check marks, as after the preparation.
    void setHeatLinked(bool linked);

    TOwnerGrid* gridA() const { return tabNaj_; }
    TOwnerGrid* gridB() const { return tabNew_; }
    QListWidget* items() const { return polozka_; }
    QListWidget* extraItems() const { return newPolozka_; }
    QMenu* optionsMenu() const { return moznosti_; }

    // The menu's commands, as a click on their entries runs them.
    void toggleLink(int entry);
    void insertPersonMonths();
    void importCosts();
    void addExtra();
    void deleteExtra();
    void renameExtra();

private:
    void showItem();
    void storeItem();
    void showExtra();
    void storeExtra();
    void updateWaterChecks();
    // "Možnosti" drawn and measured in the program's look.
    void styleOptions(QMenu* import);
    void openOptions();
    QString selected(const QListWidget* list) const;

    TMainFormLink& main_;
    TFrLastConst& personMonths_;
    TBillingSession* session_ = nullptr;
    TButtonGroup* buttons_ = nullptr;
    QStackedWidget* views_ = nullptr;
    TOwnerGrid* tabNaj_ = nullptr;
    TOwnerGrid* tabNew_ = nullptr;
    QListWidget* polozka_ = nullptr;
    QListWidget* newPolozka_ = nullptr;
    QPushButton* btDel_ = nullptr;
    QPushButton* btChange_ = nullptr;
    QLabel* label3_ = nullptr;
    QMenu* moznosti_ = nullptr;
    QAction* links_[3] = {};
    QWidget* warnings_[2] = {};
    int tag_ = 0;
};
