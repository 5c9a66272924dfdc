#pragma once
// The orders page of the banking window ("Prehľad príkazov EB"): the filter
// of the orders the bank holds for the chosen account, the grid `TabUcet1`
// with one row per order, and the buttons that sign or cancel the marked
// order. The page keeps each row's order with its record, so the order
// marked, the ID shown and the record sent are always the same row's; only
// one row can be marked.
#include "vortel/orderlist.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mesgo {
class TDateField;
} // namespace mesgo

namespace vortel {

class TFrPrikazEB : public QWidget {
    Q_OBJECT
public:
    explicit TFrPrikazEB(QWidget* parent = nullptr);

    TOrderFilter filter() const;
    // Today in `DateTo`, the first day of its month in `DateFrom`, the
    // lists on their first items.
    void setPeriod(const QDate& today);
    // Reads the two dates of the period: false, once the field that holds
    // no date is refused and has the focus.
    bool confirmPeriod();

    // The grid back at its empty state (the header row and one empty row),
    // no orders, nothing marked.
    void clearRows();
    // One row per order after the header row.
    void showRows(const QList<TOrderRow>& orders);
    const QList<TOrderRow>& orderList() const { return orders_; }

    // The marked order's position in orderList(), -1 for none.
    int markedOrder() const;

    QTableWidget* grid() const { return tabUcet1_; }
    QPushButton* refreshButton() const { return btObnov_; }
    QPushButton* cancelButton() const { return speedButton1_; }
    QPushButton* signButton() const { return speedButton2_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `Label15` and the two buttons follow the marked row.
    void showMarked();
    // The widths the texts of the columns 1 to 5 need.
    void measureColumns();
    void fitColumns();

    QList<TOrderRow> orders_;
    std::array<int, 5> contentWidths_{};
    mesgo::TDateField* dateFrom_;
    mesgo::TDateField* dateTo_;
    QComboBox* cbStav_;
    QComboBox* cbSetup_;
    QComboBox* mena_;
    QLineEdit* idDavka_;
    QLineEdit* ks_;
    QLineEdit* vs_;
    QLineEdit* ss_;
    QLineEdit* predcislo_;
    QLineEdit* cislo_;
    QComboBox* kod_;
    QPushButton* btObnov_;
    QTableWidget* tabUcet1_;
    QLabel* label15_;
    QPushButton* speedButton1_;
    QPushButton* speedButton2_;
};

} // namespace vortel
