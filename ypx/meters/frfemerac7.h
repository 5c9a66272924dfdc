#pragma once
// The water price page of the meter register: the water price lines of the
// association in a grid, and the entry panel that adds or corrects one.
#include <QWidget>

class QComboBox;
class TMeterGrid;

class TFrFEMerac7 : public QWidget {
    Q_OBJECT
public:
    explicit TFrFEMerac7(QWidget* parent = nullptr);

    TMeterGrid* TabCena = nullptr;
    // The entry panel (hidden until a price is added or corrected) and its
    // billing-group box.
    QWidget* PForm = nullptr;
    QComboBox* CBfs = nullptr;
};
