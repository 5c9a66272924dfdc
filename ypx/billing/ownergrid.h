#pragma once
// The owner grids of the wizard's pages: one row per owner (flat, name,
// value), only the value column editable, drawn by the page's delegate.
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/ownergriddelegate.h"

#include <QTableWidget>

class TOwnerGrid : public QTableWidget {
    Q_OBJECT
public:
    TOwnerGrid(const YpxModel& model, TOwnerGridDelegate::Kind kind, const QString& name, QWidget* parent = nullptr);

    // One row per owner; the values in column 2. Cells for which `locked`
    // is true cannot be edited.
    void setColumn(const spotreba::Column& cells, bool (*locked)(const QString&) = nullptr);
    spotreba::Column column() const;
    void setValue(int row, const QString& text);

Q_SIGNALS:
    // A value was typed into column 2.
    void valueEdited();

private:
    const YpxModel& model_;
    bool filling_ = false;
};
