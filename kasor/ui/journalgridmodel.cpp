/*
 * Serves a prepared journal overview to the grid as a flat table whose last row holds the totals.
 * setOverview fills everything at once; afterwards data finds the entry behind a row through
 * entryIndex and builds the cell from the entry list on request. The entry list and balances are
 * held as plain pointers that the model does not own, so they must stay alive, with the row
 * indexes still fitting, until the next setOverview.
 */
#include "kasor/ui/journalgridmodel.h"

#include "kasor/journalbalances.h"

#include <algorithm>

using journaloverview::Cell;

void JournalGridModel::setOverview(journaloverview::Overview overview, const TDennikList* entries,
                                   const TPocZostatky* balances)
{
    beginResetModel();
    overview_ = std::move(overview);
    entries_ = entries;
    balances_ = balances;
    // The account check runs once per row here, so later changes to the balances show only after
    // the next fill. Without entries or balances no row is marked.
    wrongAccount_.assign(overview_.rows.size(), false);
    if (entries_ && balances_)
        for (std::size_t r = 0; r < overview_.rows.size(); ++r)
            wrongAccount_[r] = !testUcetZaznamu(overview_.rows[r], *entries_, *balances_);
    // Highlights are kept by position, which would point at other rows or columns after a fill.
    highlightedColumns_.clear();
    highlightedRows_.clear();
    endResetModel();
}

int JournalGridModel::rowCount(const QModelIndex& parent) const
{
    // The extra row is the totals row, so an empty overview still has one row.
    return parent.isValid() ? 0 : int(overview_.rows.size()) + 1;
}

int JournalGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(overview_.columns.size());
}

int JournalGridModel::entryIndex(int row) const
{
    // With rows {2, 5, 9}, row 1 gives entry 5, and row 3, the totals row, gives -1.
    return row >= 0 && row < int(overview_.rows.size()) ? overview_.rows[std::size_t(row)] : -1;
}

int JournalGridModel::rowOfEntry(int entry) const
{
    // The binary search needs the rows in ascending order. With rows {2, 5, 9}, entry 5 gives row
    // 1; entry 6 lands on 9, which differs, and gives -1.
    const auto at = std::lower_bound(overview_.rows.begin(), overview_.rows.end(), entry);
    return at != overview_.rows.end() && *at == entry ? int(at - overview_.rows.begin()) : -1;
}

Qt::ItemFlags JournalGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || isTotalsRow(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant JournalGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const std::size_t column = std::size_t(index.column());
    const bool totals = isTotalsRow(row);
    // These roles are answered before an entry is looked up, so they work for the totals row too.
    // wrongAccount_ has no element for that row, hence the test of totals first.
    switch (role) {
    case journalgrid::TotalsRole: return totals;
    case journalgrid::WrongAccountRole: return !totals && wrongAccount_[std::size_t(row)];
    case journalgrid::HighlightRole:
        return highlightedColumns_.count(index.column()) > 0 || highlightedRows_.count(row) > 0;
    default: break;
    }
    if (totals) {
        if (role == Qt::DisplayRole) {
            if (overview_.columns[column].def.id == dennikid::kPopis
                && overview_.columns[column].section == journaloverview::Section::Penazne)
                return QStringLiteral("Spolu");
            return overview_.totals[column];
        }
        if (role == journalgrid::KindRole)
            return int(overview_.columns[column].def.skupina == dennikskupina::kIdentifikacia ? Cell::Kind::Text
                                                                                              : Cell::Kind::Amount);
        return {};
    }
    if (!entries_)
        return {};
    // The totals row has already returned, so entryIndex cannot give -1 here. The cell is built
    // anew for each role asked.
    const Cell cell = journaloverview::cell(*entries_->Items(entryIndex(row)), overview_.columns[column]);
    switch (role) {
    // A date cell has no display text; its number goes out through DateRole instead.
    case Qt::DisplayRole: return cell.kind == Cell::Kind::Date ? QVariant() : QVariant(cell.text);
    case journalgrid::KindRole: return int(cell.kind);
    case journalgrid::FsRole: return cell.fs;
    case journalgrid::DateRole: return cell.kind == Cell::Kind::Date ? QVariant(cell.datum) : QVariant();
    default: return {};
    }
}

QVariant JournalGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= rowCount())
            return {};
        const int entry = entryIndex(section);
        // Entry index 4 is shown as "5."; the totals row gets an empty text.
        return entry < 0 ? QString() : QString::number(entry + 1) + QLatin1Char('.');
    }
    if (section < 0 || section >= columnCount())
        return {};
    const journaloverview::Column& c = overview_.columns[std::size_t(section)];
    switch (role) {
    case Qt::DisplayRole: return c.def.nadpis;
    case journalgrid::SectionRole: return int(c.section);
    case journalgrid::GroupRole: return c.def.skupina;
    case journalgrid::HighlightRole: return highlightedColumns_.count(section) > 0;
    default: return {};
    }
}

void JournalGridModel::toggleColumnHighlight(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // erase returns how many elements it removed, so 0 means the column was not highlighted and is
    // added now.
    if (!highlightedColumns_.erase(column))
        highlightedColumns_.insert(column);
    // The range takes in the totals row, and the header needs its own signal because it paints the
    // highlight as well.
    Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {journalgrid::HighlightRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void JournalGridModel::toggleRowHighlight(int row)
{
    // The totals row is refused here, though a highlighted column still colours its cell.
    if (row < 0 || row >= int(overview_.rows.size()))
        return;
    if (!highlightedRows_.erase(row))
        highlightedRows_.insert(row);
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {journalgrid::HighlightRole});
}
