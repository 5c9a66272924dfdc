#pragma once
// How the heat billing window draws its two grids in the meter windows'
// look. Drawing only reads the cells: a text that is no number is shown as
// it stands, and storing names it.
#include <QString>
#include <QStyledItemDelegate>

// The consumption periods: row number on grey, the days right-aligned, the
// consumption with the unit of the flat's heating items, the cost with the
// currency on its own shade.
class THeatPeriodDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int ukMJ = -1;
    QString currency;
};

// The heat price periods: whole rows selected, the number and the billing
// group on grey, the price with the currency.
class THeatPriceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QString currency;
};
