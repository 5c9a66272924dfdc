#pragma once
// The house meters page of the meter register ("Hromadná korekcia
// meračov"): the billing groups on the left and, for the chosen one, the
// readings of the house's cold- and hot-water meters and the comparison of
// the house meters with the flats.
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class TMeterGrid;

class TFrFEMerac4 : public QWidget {
    Q_OBJECT
public:
    explicit TFrFEMerac4(QWidget* parent = nullptr);

    // Tabs of TabSh.
    enum Tab { kTabSV = 0, kTabTV = 1, kTabKorekcia = 2 };

    QListWidget* fsList = nullptr;
    QTabWidget* TabSh = nullptr;
    TMeterGrid* MeracDomSV = nullptr;
    TMeterGrid* MeracDomTV = nullptr;
    TMeterGrid* MeracDomKor = nullptr;
    QPushButton* BtMoznosti = nullptr;   // on the cold-water tab
    QPushButton* BtMoznosti2 = nullptr;  // on the hot-water tab
    QWidget* InfoPanel = nullptr;
    QPushButton* Button1 = nullptr;      // "Korekcia podľa domu"
};
