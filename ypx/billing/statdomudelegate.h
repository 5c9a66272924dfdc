#pragma once
// How the house overview's grid draws its cells: group rows in grey with the
// group's name in bold, item rows with their values formatted only when
// drawn (unit texts with raised digits, prices, quantities, amounts with the
// currency, the difference column on its own shade), the selected row framed
// in dark red, and with the two-currency switch a grey second line of each
// amount in the other currency.
#include "ypx/billing/dualamountcell.h"

#include <QFont>
#include <QStyledItemDelegate>

class QTableView;

class TStatDomuDelegate : public QStyledItemDelegate {
public:
    using Currency = dualamount::TCurrency;

    TStatDomuDelegate(QTableView* view, QObject* parent = nullptr);
    void setCurrency(const Currency& currency) { currency_ = currency; }
    // The marker a group row holds in its first cell.
    static QString groupMarker() { return QStringLiteral("N"); }
    // Default row height; 9 more with the two-currency switch.
    static constexpr int kRowHeight = 20;
    // The cells' font, and a width of the unit column that cuts no label.
    static QFont cellFont();
    static int unitColumnWidth();

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void drawAmount(QPainter* p, const QRect& rect, double value, bool withCurrency) const;

    QTableView* view_;
    Currency currency_;
};
