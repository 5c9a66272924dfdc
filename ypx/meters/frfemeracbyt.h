#pragma once
// The pages of a flat's cold-water and hot-water meters in the meter
// register: the take-off point chosen in a combo box, the readings of its
// meter and the consumption corrections of the point. The two pages are
// twins that differ in the medium and in their controls' names.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TMeterGrid;

class TFrFEMeracByt : public QWidget {
    Q_OBJECT
public:
    // medium 1 cold water, 2 hot water.
    TFrFEMeracByt(int medium, QWidget* parent);

    int medium() const { return medium_; }

    TMeterGrid* tab = nullptr;        // TabSV / TabTV
    TMeterGrid* tabDouct = nullptr;   // TabDouctSV / TabDouctTV
    QComboBox* om = nullptr;          // omSV / omTV
    QPushButton* btOdberAdd = nullptr;
    QPushButton* btOdberDel = nullptr;
    QCheckBox* repeatDate = nullptr;  // RepeatDateSV / RepeatDateTV
    QLabel* noMeters = nullptr;       // Label9 / Label11
    QPushButton* btMoznosti = nullptr;  // BtMoznosti / BtMoznosti2
    QPushButton* btDouctAdd = nullptr;  // Button1 / Button3 "Pridať"
    QPushButton* btDouctDel = nullptr;  // Button2 / Button4 "Odstrániť"

private:
    int medium_;
};

// Cold water.
class TFrFEMerac1 : public TFrFEMeracByt {
    Q_OBJECT
public:
    explicit TFrFEMerac1(QWidget* parent = nullptr) : TFrFEMeracByt(1, parent) {}
};

// Hot water.
class TFrFEMerac2 : public TFrFEMeracByt {
    Q_OBJECT
public:
    explicit TFrFEMerac2(QWidget* parent = nullptr) : TFrFEMeracByt(2, parent) {}
};
