#pragma once
// The journal overview as a table for the window's grid: one row per shown
// entry and a totals row last, one column per journal column. The row's
// number (the entry's position in the journal plus 1) is the vertical
// header. Highlights the user clicks on are kept here until the next fill.
#include "kasor/journaloverview.h"

#include <QAbstractTableModel>
#include <set>

namespace journalgrid {

enum Role {
    // journaloverview::Cell::Kind as an int.
    KindRole = Qt::UserRole + 1,
    // The billing group of an income or expense amount (1 when not shown).
    FsRole,
    // The date of the date column (days since 30.12.1899).
    DateRole,
    // The row is the totals row.
    TotalsRole,
    // The entry names a bank account that does not exist.
    WrongAccountRole,
    // The row or the column is highlighted.
    HighlightRole,
    // Header: the section (journaloverview::Section as an int) and the group.
    SectionRole,
    GroupRole,
};

} // namespace journalgrid

class JournalGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows the overview of these entries; clears the highlights.
    void setOverview(journaloverview::Overview overview, const TDennikList* entries, const TPocZostatky* balances);
    const journaloverview::Overview& overview() const { return overview_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The totals row cannot be selected or reached with the keys.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The entry's index in the journal; -1 for the totals row.
    int entryIndex(int row) const;
    // The row that shows the entry; -1 when it is not shown.
    int rowOfEntry(int entry) const;
    bool isTotalsRow(int row) const { return row == int(overview_.rows.size()); }

    void toggleColumnHighlight(int column);
    void toggleRowHighlight(int row);

private:
    journaloverview::Overview overview_;
    const TDennikList* entries_ = nullptr;
    const TPocZostatky* balances_ = nullptr;
    std::vector<bool> wrongAccount_;
    std::set<int> highlightedColumns_;
    std::set<int> highlightedRows_;
};
