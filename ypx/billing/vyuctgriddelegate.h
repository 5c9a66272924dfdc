#pragma once
// How the result window's billing grid draws: group rows on grey in bold,
// item rows with their number, name and billing group, the unit with its
// exponent, and the amounts with the currency (and, in dual currency, the
// other currency below in grey).
#include "ypx/billing/dualamountcell.h"

#include <QFont>
#include <QStyledItemDelegate>

class YpxModel;

class TVyuctGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TVyuctGridDelegate(const YpxModel& model, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A cell's text as drawn (empty when nothing is drawn).
    QString cellText(int column, const QString& cell) const;
    // The association's currencies as the amounts are drawn.
    dualamount::TCurrency currency() const;

    // The grid's row height: 9 more with the two-currency switch, for the
    // second line of each amount.
    static constexpr int kRowHeight = 20;
    static int rowHeight(bool dual);
    // The unit labels' font, and a width of the unit column that cuts none.
    static QFont unitFont();
    static int unitColumnWidth();

private:
    const YpxModel& model_;
};
