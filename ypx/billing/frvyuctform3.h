#pragma once
// The result window's view "Ostatné": the flat's and the house's
// person-months and areas, the radiators, and the persons of each month.
#include <QWidget>

class TFrVyuctForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TFrVyuctForm3(QWidget* parent = nullptr);
};
