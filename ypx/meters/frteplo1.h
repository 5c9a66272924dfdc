#pragma once
// The consumption page of the heat billing window: the selected flat's heat
// consumption periods and the buttons that add and delete one.
#include <QWidget>

class QLabel;
class QPushButton;
class TMeterGrid;
class THeatPeriodDelegate;

class TFrTeplo1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrTeplo1(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TMeterGrid* TabTeplo = nullptr;
    THeatPeriodDelegate* look = nullptr;
    QPushButton* BtAdd = nullptr;
    QPushButton* BtDel = nullptr;
};
