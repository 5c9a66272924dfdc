#pragma once
// How the water price grid (`TabCena`) draws its rows: the row number, the
// period right-aligned, the type bold in capitals, the price and the costs
// with two decimals ("-" when empty), the quantity and the billing group in
// capitals; the number, type and group columns grey. A cell that holds no
// number is shown as it stands: storing names it.
#include <QStyledItemDelegate>

class TPriceGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
