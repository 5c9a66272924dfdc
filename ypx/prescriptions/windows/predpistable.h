#pragma once
// The prescription editor's grid `TabPredpis`: nine columns of texts, the
// amounts drawn with the currency (and the second currency when the
// association shows both), the unit drawn with its exponent and the marked
// rows in warning colours. It reports what the editor reacts to: the focus
// leaving the grid and its cell editors, Enter and Tab, the start of a cell
// edit and a right click.
#include "ypx/prescriptions/predpisgrid.h"

#include <QTableWidget>
#include <array>
#include <functional>

class TYpx;

class TPredpisTable : public QTableWidget {
    Q_OBJECT
public:
    TPredpisTable(std::function<const TYpx&()> ypx, QWidget* parent = nullptr);

    // The text of a cell ("" for a cell without an item).
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // Sets the row count; new rows get cells that only the editable columns
    // let the user type into.
    void setRows(int count);
    // The rows' height for one line of amounts, or two with both currencies.
    void updateRowHeight();
    // The amount columns ("Cena za JM", "Spolu") are as wide as their widest
    // amount, so that none is cut.
    void fitAmountColumn(int column);
    // Why a cell takes no typing (empty: it takes it). A cell refused so
    // opens no editor when the person starts typing into it or double-
    // clicks it; the grid tells `editRefused` instead.
    void setEditRefusal(std::function<QString(int row, int column)> refusal) { refusal_ = std::move(refusal); }

Q_SIGNALS:
    // The focus went from the grid (or its cell editor) to another control.
    void left();
    // Enter or Tab was pressed in the grid or ended a cell edit.
    void commitKey();
    // not a leave signal: a cell's editing begins
    void editStarted();
    // not a leave signal: asks for the grid's menu
    void contextRequested(const QPoint& pos);
    // The person tried to type into a cell that takes no typing, and why.
    // not a leave signal: nothing was taken
    void editRefused(const QString& why);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateMinimumWidth();
    void focusChanged(QWidget* old, QWidget* now);
    bool owns(const QWidget* widget) const;

    std::function<const TYpx&()> ypx_;
    std::function<QString(int, int)> refusal_;
    std::array<int, predpisgrid::kColumnCount> designWidths_{};
};
