#pragma once
// How a flat's water billing grid (`TabVyuctovanie`) draws its rows. The
// "MJ" column marks a heading row "NV" (grey, its title bold in black) and a
// text row "NO" (the period of the values row below it, bold in dark red);
// both titles run across the whole row. A values row shows the serial in
// capitals, the unit m³, the price and the cost with the currency and the
// consumption with three decimals.
#include <QStyledItemDelegate>
#include <functional>

class TFlatBillingDelegate : public QStyledItemDelegate {
public:
    // `currency` gives the association's currency text ("€" or "Sk").
    TFlatBillingDelegate(std::function<QString()> currency, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<QString()> currency_;
};
