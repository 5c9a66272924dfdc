#pragma once
// The heat price page of the heat billing window: the association's heat
// price periods, and the entry panel that adds or corrects one.
#include "mesgo/numberfield.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TMeterGrid;
class THeatPriceDelegate;

class TFrTeplo2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrTeplo2(QWidget* parent = nullptr);

    // What the confirm button does.
    enum Mode { kAdding = 1, kEditing = 2 };

    // The entry panel is shown by adding and editing, hidden by confirming.
    void BtAddClick() { showPanel(); }
    void BtOpravClick() { showPanel(); }
    void BtOkClick() { hidePanel(); }
    void showPanel();
    void hidePanel();
    bool skrytyPanel() const { return skrytyPanel_; }

    int okMode = kAdding;

    QLabel* Label1 = nullptr;
    TMeterGrid* TabCena = nullptr;
    THeatPriceDelegate* look = nullptr;
    QPushButton* BtDel = nullptr;
    QPushButton* BtOprav = nullptr;
    QPushButton* BtAdd = nullptr;
    QWidget* PanelAdd = nullptr;
    QLabel* LabelOd = nullptr;
    QLabel* LabelDo = nullptr;
    QComboBox* ObdobieOd = nullptr;
    QComboBox* ObdobieDo = nullptr;
    mesgo::TNumberField* Suma = nullptr;
    QComboBox* CBfs = nullptr;
    QToolButton* BtStorno = nullptr;
    QToolButton* BtOk = nullptr;

private:
    bool skrytyPanel_ = true;
};
