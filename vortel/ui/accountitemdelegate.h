#pragma once
// An item of the banking window's account list: the account's web name in
// bold on the first line, its balance in dark red below it (cut with " ..."
// when the list is too narrow); the selected account framed.
#include <QStyledItemDelegate>

namespace vortel {

class TAccountItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text as it fits `width` pixels: whole, or the shortest beginning
    // wider than the width followed by " ...".
    static QString fitted(const QString& text, const QFontMetrics& metrics, int width);
};

} // namespace vortel
