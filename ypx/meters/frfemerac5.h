#pragma once
// The water billing page of a flat in the meter register: the flat's
// billing rows of cold and hot water and the year's totals.
#include <QWidget>

class TMeterGrid;

class TFrFEMerac5 : public QWidget {
    Q_OBJECT
public:
    explicit TFrFEMerac5(QWidget* parent = nullptr);

    TMeterGrid* TabVyuctovanie = nullptr;
};
