#pragma once
// How the bulk readings grids (`TabSV`, `TabTV`) draw a row: the flat number
// in a grey cell, the owner's name behind a bar that is green while he lives
// in the flat today and red otherwise, the serial (grey once it stands, as
// it can no longer change) and the value with four decimals (grey while the
// row has no serial). A value typed is read where it is typed, as the meter
// register's states are: one that is no meter state is refused with a
// message and the cell keeps what it held.
#include "mesgo/numbercelldelegate.h"

class TBulkGridDelegate : public TNumberCellDelegate {
public:
    // The item role that holds whether the owner lives in the flat today.
    static constexpr int kTenureRole = Qt::UserRole + 2;

    explicit TBulkGridDelegate(QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
