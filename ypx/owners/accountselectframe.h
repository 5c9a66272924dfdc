#pragma once
// The online bank's account choice of the payment import: the accounts the
// bank lists, drawn as the main window's bank box draws them, and
// "Pokračovať", which downloads the chosen account's turnovers.
#include <QWidget>

class QLabel;
class QListWidget;
class QToolButton;

class TFrUcetSelect : public QWidget {
public:
    explicit TFrUcetSelect(QWidget* parent = nullptr);

    QLabel* Label11 = nullptr;
    QListWidget* CBAccount = nullptr;
    QToolButton* SpeedButton1 = nullptr;
};
