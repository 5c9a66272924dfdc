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

Q_SIGNALS:
    // A month box was changed or clicked, or the range was reset.
    void rangeChanged();

private:
    QTableWidget* tabPredpis_ = nullptr;
    QComboBox* monthFrom_ = nullptr;
    QComboBox* monthTo_ = nullptr;
    QLabel* predpis_ = nullptr;
    QLabel* usedPeriod_ = nullptr;
};

// The two month boxes' items "01" to "12".
void fillMonthBox(QComboBox* box);
