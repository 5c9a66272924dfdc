#pragma once
// Paints the journal grid's cells in the journal's own look: a light fill,
// a thin line under each row, the selected row framed in dark red, the
// totals row framed in dark red with bold blue figures, highlighted rows
// and columns in orange, entries that name a missing bank account in red,
// and a billing group other than 1 in a small box before the amount.
#include <QStyledItemDelegate>

class JournalGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

namespace journalgrid {
// The date as the grid shows it.
QString dateText(double datum);
} // namespace journalgrid
