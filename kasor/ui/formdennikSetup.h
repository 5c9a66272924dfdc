#pragma once
// The column settings "Nastavenia" / "Nastavenie stĺpcov denníka": which
// income and expense columns the journal has, made from the names of the
// association's prescription items, and how they are grouped.
//
// The dialog changes the journal's definition at once and keeps a copy
// taken when it is shown and again at each "Použiť"; "Zatvoriť" and the
// close box put that copy back. A column that holds a value cannot be
// removed; the values of a removed column leave the entries when the
// removal is applied, and no later column takes its id.
#include <QDialog>
#include <memory>

#include "kasor/journalrecords.h"

class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;
class TPredpis;

class TFormDennikSetup : public QDialog {
    Q_OBJECT
public:
    explicit TFormDennikSetup(QWidget* parent = nullptr);
    ~TFormDennikSetup() override;

    // Builds the offer anew from the prescriptions ("Aktualizovať").
    void BtAktualClick();
    // The selected offer rows, all offer rows, the selected columns, all
    // columns that hold nothing.
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // Grouping of the selected columns.
    void newGroup();
    void ZlucDoSkupiny(int32_t groupId);
    void Odeli1Click();
    void ZrusSkupinu(int32_t groupId);
    void BtUseClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ZobrazStlpce();
    void fillOffer();
    void updateButtons();
    void fillPopup();
    // The income-column indexes of the selected column rows, ascending.
    std::vector<int> selectedColumns() const;
    void returnToOffer(const TDefStlpecDennik& column);

    TDefHlavickaDennik definiciaZaloha;
    std::unique_ptr<TPredpis> ponuka;
    int32_t highWater_ = 0;
    bool shown_ = false;

    QTableWidget* TabStlpec = nullptr;
    QTableWidget* TabPonuka = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QPushButton* BtAktual = nullptr;
    QPushButton* BtUse = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QMenu* MoznostiPopUp = nullptr;
};
