#pragma once
// The turnovers page of the banking window ("Prehľad obratov"): a filter bar
// and the grid `TabUcet`, three lines per cell. The window fills the grid;
// the page only holds the controls and reads the filter from them.
#include "vortel/windowrequests.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mesgo {
class TDateField;
} // namespace mesgo

namespace vortel {

class TFrObraty : public QWidget {
    Q_OBJECT
public:
    explicit TFrObraty(QWidget* parent = nullptr);

    TTurnoverFilter filter() const;
    // Today in `DateTo`, the first day of its month in `DateFrom`.
    void setPeriod(const QDate& today);
    // Reads the two dates of the period: false, once the field that holds
    // no date is refused and has the focus.
    bool confirmPeriod();

    // The grid back at its empty state: the header row and one empty row.
    void clearRows();
    // One row per turnover after the header row (at least one row).
    void showRows(const QList<TTurnoverCells>& rows);

    QTableWidget* grid() const { return tabUcet_; }
    QPushButton* refreshButton() const { return btObnov_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The columns share the grid's width as the page's design has it.
    void fitColumns();

    mesgo::TDateField* dateFrom_;
    mesgo::TDateField* dateTo_;
    QCheckBox* kredit_;
    QCheckBox* debet_;
    QCheckBox* poplatky_;
    QCheckBox* zps_;
    QCheckBox* tps_;
    QCheckBox* karty_;
    QCheckBox* prikazEb_;
    QCheckBox* zrPr_;
    QCheckBox* ostatne_;
    QLineEdit* ks_;
    QLineEdit* vs_;
    QLineEdit* ss_;
    QLineEdit* predcislo_;
    QLineEdit* cislo_;
    QComboBox* kod_;
    QComboBox* mena_;
    QPushButton* btObnov_;
    QTableWidget* tabUcet_;
};

} // namespace vortel
