#pragma once
// A number typed into a grid's cell is read as every typed number of the
// program is: against what the cell holds (whole or decimal, sign, digits,
// bounds). A text the cell cannot hold is refused where it is typed, with a
// message that names the column: the cell keeps what it held, so no letter
// ever becomes 0 on its way into the data, and it stays open with the text
// typed (opened again where the view closed it), to be put right or
// dropped with Esc, so that no typed work is lost without a word. The
// grids' drawing delegates derive from this one.
#include "common/text/numberinput.h"

#include <QStringList>
#include <QStyledItemDelegate>
#include <map>
#include <optional>

// What one column of a grid takes.
struct TCellNumber {
    // The column's name in the message ("Osobomesiace").
    QString fieldName;
    numinput::Limits limits;
    // Texts the column takes as they are besides the numbers its limits
    // allow (the consumption links "-30", "-40", "-50").
    QStringList alsoTaken;
};

// Limits of cells that may be left empty: each grid's rule says what an
// empty cell stands for.
// A whole number of 0 or more, of at most `digits` digits, within the bounds.
numinput::Limits wholeCell(int digits, std::optional<double> minimum = {}, std::optional<double> maximum = {});
// A number with up to `decimals` decimals and nine digits before them.
numinput::Limits decimalCell(int decimals, bool negative);

class TNumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The column takes numbers as described; a column without a
    // description takes any text.
    void setNumberColumn(int column, const TCellNumber& number);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The cell's text is one the column takes (an allowed empty text too).
    bool takes(int column, const QString& text) const;
    // The value of a cell's text, read as the column takes it (the grid's
    // own text of a value as it was written): for the window that stores
    // the grid; nullopt when the column would refuse it or has no
    // description.
    std::optional<double> value(int column, const QString& text) const;

protected:
    // The cell's name in its message; the column's own by default (a grid
    // whose rows name their parts says which part).
    virtual QString cellName(const QModelIndex& index, const TCellNumber& number) const;
    // Tab, Enter or Esc in an open cell: a text the cell refuses keeps it
    // open with its message, before the view would close it.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The column's description of the cell an editor edits; nullptr for a
    // column that takes any text.
    const TCellNumber* numberOf(const QModelIndex& index) const;
    // Refuses `typed` with the message naming the cell, marks the editor and
    // opens the cell again with the text where the view closes it.
    void refuse(QWidget* editor, const QModelIndex& index, const TCellNumber& number, const QString& typed) const;

    std::map<int, TCellNumber> columns_;
};

namespace mesgo {

// A grid of `window` holds a cell whose text was refused: still open with
// it, or about to be opened again with it. What would store the grids
// then stores nothing: the grid does not hold what was typed.
bool holdsRefusedCell(const QWidget* window);

} // namespace mesgo
