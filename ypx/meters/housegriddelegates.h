#pragma once
// How the meter register draws the flats' correction grids, the house
// correction grid, the house consumption page and the billing-group list.
// The drawing only reads the cells.
#include "mesgo/numbercelldelegate.h"

#include <QStyledItemDelegate>
#include <functional>

// "Korekcia spotreby" of a flat: automatic corrections ("#") dark, the
// columns that cannot be edited in the data year shaded. The consumption
// and the price are typed through the one number reader, the period as
// days.
class TCorrectionGridDelegate : public TNumberCellDelegate {
public:
    TCorrectionGridDelegate(std::function<int()> dataYear, std::function<QString()> currency, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<int()> dataYear_;
    std::function<QString()> currency_;
};

// "Korekcia merača domu": period, kind as "SV"/"TV", the house, the flats
// and the target at three decimals; the target is typed through the one
// number reader.
class THouseCorrectionDelegate : public TNumberCellDelegate {
public:
    explicit THouseCorrectionDelegate(QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The house consumption page: headings, the billing group in a box at the
// right of the period, prices and costs with the currency.
class THouseConsumptionDelegate : public QStyledItemDelegate {
public:
    THouseConsumptionDelegate(std::function<QString()> currency, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QString()> currency_;
};

// The billing groups, in bold.
class TFsListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

namespace housegrid {
// "##0.00" and the currency; "- " and the currency for a text that is no
// number; empty for an empty cell.
QString amountText(const QString& cell, const QString& currency);
// A consumption at three decimals, "-" for a text that is no number; "Err"
// reads "Chyba !!!".
QString consumptionText(const QString& cell);
} // namespace housegrid
