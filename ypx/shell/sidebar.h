#pragma once
// The side bar: the selected owner's prescription month by month, the
// chosen range of months with its sum, and the period actually used.
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QTableWidget;
struct SideBarRows;

class TFrMainFormSideBar : public QWidget {
    Q_OBJECT
public:
    TFrMainFormSideBar(std::function<QString()> currency, QWidget* parent = nullptr);

    QTableWidget* tabPredpis() const { return tabPredpis_; }
    QComboBox* monthFrom() const { return monthFrom_; }
    QComboBox* monthTo() const { return monthTo_; }
    void showRows(const SideBarRows& rows);
    // Empties the grid's figures, the sum and the period.
    void clearRows();

Q_SIGNALS:
    // A month box was changed or clicked, or the range was reset.
    void rangeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* tabPredpis_ = nullptr;
    QComboBox* monthFrom_ = nullptr;
    QComboBox* monthTo_ = nullptr;
    QLabel* predpis_ = nullptr;
    QLabel* usedPeriod_ = nullptr;
};

// The two month boxes' items "01" to "12".
void fillMonthBox(QComboBox* box);

// The side bar's grid and boxes scaled to its size (design size 224 x 432);
// the grid grows with the height by at most a fifth.
struct SideBarGeometry {
    int rowHeight = 17;
    int gridHeight = 12 * 17 + 1;
    int monthColumn = 80;      // column 0
    int amountColumns = 72;    // columns 1 and 2
    int monthBoxWidth = 55;    // "od" and "do"
    int sumWidth = 130;        // "Suma predpisov:" amount
};
SideBarGeometry sideBarGeometry(int width, int height);
