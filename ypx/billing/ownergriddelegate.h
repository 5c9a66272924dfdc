#pragma once
// How the billing wizard's owner grids draw: column 0 the flat number on
// grey, column 1 the owner's name behind a strip that tells whether he
// lives in the flat today, column 2 the value in the page's own form, typed
// as the page's kind of value allows.
#include "mesgo/numbercelldelegate.h"

class YpxModel;

class TOwnerGridDelegate : public TNumberCellDelegate {
    Q_OBJECT
public:
    enum Kind {
        PersonMonths, // a whole number of 0 or more
        Consumption,  // "AUTO ÚK" / "AUTO TÚV" / "AUTO SV", "Pol. nedef.", "##0.00"; a quantity of 0 or more, or a link
        Amount,       // "##0.00" and the currency, "- " and the currency when empty; an amount
    };
    TOwnerGridDelegate(const YpxModel& model, Kind kind, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The value column's text as drawn.
    QString valueText(const QString& cell) const;

private:
    const YpxModel& model_;
    Kind kind_;
};
