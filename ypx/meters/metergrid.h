#pragma once
// The string grid of the meter windows: cells hold texts, some columns can
// never be selected, a column narrows when a scroll bar takes its room, and
// cells that storing refused are marked until they are typed over. It tells
// its window when a row is entered, when a key is typed and when the
// context menu is asked for over a row.
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class TMeterGrid : public QTableWidget {
    Q_OBJECT
public:
    // The item role that marks a refused cell.
    static constexpr int kRefusedRole = Qt::UserRole + 1;

    TMeterGrid(const QStringList& headers, QWidget* parent = nullptr);

    QString text(int row, int column) const;
    // Sets a cell's text (making the cell when needed) and takes its mark off.
    void setText(int row, int column, const QString& text);
    void clearRow(int row, int firstColumn, int lastColumn);
    // Columns 1 to 4 of every row emptied and the grid cut to one row.
    void resetToOneRow(int lastColumn);

    void setColumnWidths(const QList<int>& widths);
    // Columns that are never selected nor typed into: their cells are not
    // editable.
    void setLockedColumns(const QList<int>& columns);
    // Cells the predicate refuses cannot be selected either.
    void setSelectable(std::function<bool(int row, int column)> selectable) { selectable_ = std::move(selectable); }
    bool canSelect(int row, int column) const;

    // The column is `wide` pixels while all rows fit the height, else
    // `narrow` (room for the scroll bar).
    void setAdaptiveColumn(int column, int wide, int narrow);
    bool rowsFit() const;

    // The row shown at the top; scrolls there when there are rows below.
    void setTopRow(int row);
    int topRow() const;
    // The first row of the selection, else the current row (-1 for none).
    int selectedRow() const;

    void markRefused(int row, int column);
    bool isRefused(int row, int column) const;
    void clearRefused();

    // A cell editor is open.
    bool editing() const { return state() == QAbstractItemView::EditingState; }

Q_SIGNALS:
    // A cell of the row is about to be selected (mouse or keys), whether
    // or not its column may be selected.
    // not a leave signal: a move, before any cell is taken
    void rowEntered(int row);
    // A character typed in the grid, or a cell's text changed by its
    // editor; a cell opened, moved over or left unchanged is no typing.
    // not a leave signal: work begun, still open in the cell
    void keyTyped();
    // A right click over the row (-1: below the last row), at this global
    // position.
    // not a leave signal: asks for the row's menu
    void contextRequested(int row, const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void updateAdaptiveColumn();
    // A cell of the column, editable unless the column is locked.
    QTableWidgetItem* newCell(int column) const;
    void lockCells(int firstRow, int lastRow);

    QList<int> locked_;
    std::function<bool(int, int)> selectable_;
    // The view places its cursor itself while it takes the focus.
    bool takingFocus_ = false;
    int adaptiveColumn_ = -1;
    int wideWidth_ = 0;
    int narrowWidth_ = 0;
    int topRow_ = 0;
};
