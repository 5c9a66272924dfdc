#pragma once
// The water price page of the meter register: the water price periods of
// the association in a grid, the buttons that add, correct and remove one,
// and the entry panel that adds or corrects a period. Every change stays in
// the grid until the window's "Použiť" stores the whole grid.
#include "mesgo/numberfield.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMeterGrid;
class YpxModel;

class TFrFEMerac7 : public QWidget {
    Q_OBJECT
public:
    // The panel modes kept in the tag of `BtOk`.
    enum PanelMode { kAdd = 1, kCorrect = 2 };

    // `model` gives the data the panel offers its days from.
    explicit TFrFEMerac7(std::function<YpxModel&()> model, QWidget* parent = nullptr);

    // "Pridať cenu": the panel opens empty for a new period.
    void Button2Click();
    // "Opraviť" and a double click in the grid: the panel opens with the
    // selected row.
    void Button1Click();
    // "Vymazať": the selected row goes, the rows below move up.
    void BtSet3Click();
    // The panel's "from" days for the chosen medium.
    void NastavDatumOD();
    // The "to" days after the chosen "from" day.
    void ObdobieOdChange();
    // A new medium chosen in `Typ`.
    void TypClick();
    // Confirms the panel: checks its fields, marks the wrong ones and writes
    // the row into the grid.
    void BtOkClick();
    void BtStornoClick();

    TMeterGrid* TabCena = nullptr;
    QPushButton* Button2 = nullptr;  // "Pridať cenu"
    QPushButton* Button1 = nullptr;  // "Opraviť"
    QPushButton* BtSet3 = nullptr;   // "Vymazať"
    // The entry panel (hidden until a price is added or corrected).
    QWidget* PForm = nullptr;
    QComboBox* ObdobieOd = nullptr;
    QLabel* Label22 = nullptr;
    QComboBox* ObdobieDo = nullptr;
    QComboBox* Typ = nullptr;
    QLabel* Label24 = nullptr;
    mesgo::TNumberField* Suma = nullptr;
    QLabel* LMnozstvo = nullptr;
    mesgo::TNumberField* Mnozstvo = nullptr;
    QComboBox* CBfs = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtStorno = nullptr;

Q_SIGNALS:
    // The grid changed: the window's "Použiť" becomes available.
    void changed();
    // The medium was chosen anew in the panel.
    void mediumChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    // Before 2007 the amount is the price; from 2007 costs and quantity.
    void applyYearLayout();
    int dataYear() const;
    int medium() const;
    static void markWrong(QWidget* field, bool wrong);

    std::function<YpxModel&()> model_;
};
