#include "ypx/meters/metergrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

TMeterGrid::TMeterGrid(const QStringList& headers, QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    setRowCount(1);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(17);
    verticalHeader()->setMinimumSectionSize(17);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    // A cell typed over (its editor closed) counts as typing, and loses its
    // refused mark. The window's own changes come with signals blocked.
    // not a derived figure: a refused mark cleared, typing told
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->data(kRefusedRole).toBool()) {
            const QSignalBlocker quiet(this);
            item->setData(kRefusedRole, false);
        }
        Q_EMIT keyTyped();
    });
}

QString TMeterGrid::text(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TMeterGrid::setText(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = newCell(column);
        setItem(row, column, cell);
    }
    cell->setData(kRefusedRole, false);
    cell->setText(text);
}

QTableWidgetItem* TMeterGrid::newCell(int column) const
{
    auto* cell = new QTableWidgetItem;
    if (locked_.contains(column))
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

void TMeterGrid::lockCells(int firstRow, int lastRow)
{
    // The window's own filling, not typing.
    const QSignalBlocker quiet(this);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c : locked_) {
            if (c < 0 || c >= columnCount())
                continue;
            if (QTableWidgetItem* cell = item(r, c))
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            else
                setItem(r, c, newCell(c));
        }
}

void TMeterGrid::clearRow(int row, int firstColumn, int lastColumn)
{
    for (int c = firstColumn; c <= lastColumn; ++c)
        setText(row, c, QString());
}

void TMeterGrid::resetToOneRow(int lastColumn)
{
    setRowCount(1);
    clearRow(0, 1, lastColumn);
}

void TMeterGrid::setColumnWidths(const QList<int>& widths)
{
    for (int c = 0; c < widths.size() && c < columnCount(); ++c) {
        if (widths[c] <= 0)
            setColumnHidden(c, true);
        else
            setColumnWidth(c, widths[c]);
    }
}

// A locked column is never typed into, and its cells say so: whoever reads
// the grid's cells (a walk over every field of a window) sees only the
// columns a person can type into as editable. A cell the grid has no item
// for would count as editable, so every row gets its locked cells.
void TMeterGrid::setLockedColumns(const QList<int>& columns)
{
    locked_ = columns;
    lockCells(0, rowCount() - 1);
}

bool TMeterGrid::canSelect(int row, int column) const
{
    return !locked_.contains(column) && (!selectable_ || selectable_(row, column));
}

void TMeterGrid::setAdaptiveColumn(int column, int wide, int narrow)
{
    adaptiveColumn_ = column;
    wideWidth_ = wide;
    narrowWidth_ = narrow;
    updateAdaptiveColumn();
}

bool TMeterGrid::rowsFit() const
{
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    return viewport()->height() / rowHeight >= rowCount();
}

void TMeterGrid::updateAdaptiveColumn()
{
    if (adaptiveColumn_ >= 0 && adaptiveColumn_ < columnCount())
        setColumnWidth(adaptiveColumn_, rowsFit() ? wideWidth_ : narrowWidth_);
}

void TMeterGrid::setTopRow(int row)
{
    topRow_ = std::max(0, row);
    verticalScrollBar()->setValue(topRow_);
}

int TMeterGrid::topRow() const { return topRow_; }

int TMeterGrid::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? currentRow() : ranges.first().topRow();
}

void TMeterGrid::markRefused(int row, int column)
{
    const QSignalBlocker quiet(this);
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        setText(row, column, QString());
        cell = item(row, column);
    }
    if (cell)
        cell->setData(kRefusedRole, true);
    viewport()->update();
}

bool TMeterGrid::isRefused(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->data(kRefusedRole).toBool();
}

void TMeterGrid::clearRefused()
{
    const QSignalBlocker quiet(this);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                cell->setData(kRefusedRole, false);
    viewport()->update();
}

namespace {
// A key that writes into the cell: a character, which opens the cell over
// what it held. F2, the arrows, Enter, Tab, Esc and Backspace open, move
// or leave a cell and change nothing: counted as typing, they lit
// "Použiť" and made closing ask about a change that was none. What the
// open cell's editor then changes is told as it changes (edit()), and a
// text taken into the grid as the cell closes (itemChanged).
bool writesIntoCell(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}
} // namespace

void TMeterGrid::keyPressEvent(QKeyEvent* event)
{
    if (writesIntoCell(*event))
        Q_EMIT keyTyped();
    QTableWidget::keyPressEvent(event);
}

bool TMeterGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    // Typing into a cell opened by a double click is typing in the grid: the
    // window shows the command that stores it as the key is typed, not
    // only when the cell is left, where the click that leaves it would
    // find its button gone.
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index)))
        connect(editor, &QLineEdit::textEdited, this, &TMeterGrid::keyTyped, Qt::UniqueConnection);
    return true;
}

void TMeterGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        Q_EMIT rowEntered(index.row());
        if (!canSelect(index.row(), index.column())) {
            event->accept();
            return;
        }
    }
    QTableWidget::mousePressEvent(event);
}

void TMeterGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !canSelect(index.row(), index.column())) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void TMeterGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAt(event->pos().y());
    Q_EMIT contextRequested(row, event->globalPos());
    event->accept();
}

void TMeterGrid::focusInEvent(QFocusEvent* event)
{
    // A grid without a current cell puts its cursor on the first one when it
    // takes the focus from the keyboard or the window; nobody entered that
    // row, so its date must not be moved into the data year.
    takingFocus_ = true;
    QTableWidget::focusInEvent(event);
    takingFocus_ = false;
}

QModelIndex TMeterGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    QModelIndex target = QTableWidget::moveCursor(cursorAction, modifiers);
    if (target.isValid() && !takingFocus_)
        Q_EMIT rowEntered(target.row());
    if (target.isValid() && !canSelect(target.row(), target.column()))
        return currentIndex();
    return target;
}

void TMeterGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    updateAdaptiveColumn();
}

void TMeterGrid::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableWidget::rowsInserted(parent, start, end);
    lockCells(start, end);
    updateAdaptiveColumn();
}

void TMeterGrid::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QTableWidget::rowsAboutToBeRemoved(parent, start, end);
    // The count drops only after this call.
    QTimer::singleShot(0, this, [this]() { updateAdaptiveColumn(); });
}
