#pragma once
// The house consumption page of the meter register: the water of the whole
// house for the data year, by medium, billing group, period and price.
#include <QWidget>

class TMeterGrid;

class TFrFEMerac6 : public QWidget {
    Q_OBJECT
public:
    explicit TFrFEMerac6(QWidget* parent = nullptr);

    TMeterGrid* TabSpDomu = nullptr;
};
