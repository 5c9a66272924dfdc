#pragma once
// How the water detail window draws its grids: the flat's meters (serial in
// capitals, medium mark) and its consumption by period (a medium's heading
// bold on grey; the serial in capitals, the period, the unit price and the
// cost with the currency, the consumption with three decimals or
// "Chyba !!!").
#include <QStyledItemDelegate>
#include <functional>

class TMeterListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TConsumptionDelegate : public QStyledItemDelegate {
public:
    // `currency` gives the association's currency text ("€" or "Sk").
    TConsumptionDelegate(std::function<QString()> currency, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QString()> currency_;
};
