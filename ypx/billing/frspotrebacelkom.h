#pragma once
// Step 5 of the billing wizard (the frame FrSpotrebaCelkom1): for every item
// of the selected group the house's total cost, consumption with its unit
// and months, and the billing group; the house unit from the grid's popup
// menu; the costs taken over from the cash journal's invoices.
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;
class TBillingSession;
class TMainFormLink;

class TFrSpotrebaCelkom : public QWidget {
    Q_OBJECT
public:
    TFrSpotrebaCelkom(TMainFormLink& main, QWidget* parent = nullptr);

    void setSession(TBillingSession* session) { session_ = session; }
    // The group list from the house table, the first group shown.
    void showData();
    void clear();
    // The cost column's caption in the association's currency.
    void showCurrency();
    // Entering the page from step 4: own-value totals and the person-months
    // of the water billed by them, the group again.
    void enter();
    // Shows the selected group's items (FrSpotrebaCelkom1PonukaSkupinChange).
    void PonukaSkupinChange();
    // Writes the grid's cells into the house table (TabSpotrebaExit).
    void TabSpotrebaExit();
    // Sets the house unit of the item in the grid's current row.
    void ZapisCelkTyp(int typ);
    // "Aktualizovať": the costs of the journal's invoices, after a question.
    void Button1Click();

    QListWidget* groups() const { return ponukaSkupin_; }
    QTableWidget* grid() const { return tabSpotreba_; }
    QMenu* unitMenu() const { return zamenPopUp_; }
    QPushButton* updateButton() const { return button1_; }
    // The lines about the house's person-months of water billed by them.
    QLabel* waterNotes() const { return lOsmInfo_; }

private:
    int selectedGroup() const;
    void refreshRow(int row);
    void showWaterNotes();

    TMainFormLink& main_;
    TBillingSession* session_ = nullptr;
    QListWidget* ponukaSkupin_ = nullptr;
    QTableWidget* tabSpotreba_ = nullptr;
    QMenu* zamenPopUp_ = nullptr;
    QPushButton* button1_ = nullptr;
    QLabel* lOsmInfo_ = nullptr;
    QStringList waterReplaced_;
    bool filling_ = false;
};
