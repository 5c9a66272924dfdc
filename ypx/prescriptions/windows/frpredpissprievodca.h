#pragma once
// The prescription editor's first-use guide: shown in place of the grid when
// the owner has no prescription yet, it explains the two steps and offers
// their two buttons.
#include <QWidget>

class QLabel;
class QPushButton;

class TFrPredpisSprievodca : public QWidget {
    Q_OBJECT
public:
    explicit TFrPredpisSprievodca(QWidget* parent = nullptr);

Q_SIGNALS:
    // "Vytvoriť skupinu" and "Vytvoriť konštanty".
    void createGroup();
    void createConstants();

private:
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
