#pragma once
// The painting of the signing page's two grids: the payment data (a grey
// caption column and the values beside it) and the signatures the order
// has (the date in bold above the name).
#include <QStyledItemDelegate>

namespace vortel {

class TPaymentDataDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TSignatureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vortel
