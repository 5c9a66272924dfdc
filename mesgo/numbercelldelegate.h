#pragma once
// A number typed into a grid's cell is read as every typed number of the
// program is: against what the cell holds (whole or decimal, sign, digits,
// bounds). A text the cell cannot hold is refused where it is typed, with a
// message that names the column, and the cell keeps what it held, so no
// letter ever becomes 0 on its way into the data. The grids' drawing
// delegates derive from this one.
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

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The cell's text is one the column takes (an allowed empty text too).
    bool takes(int column, const QString& text) const;
    // The value of a cell's text, read as the column takes it (the grid's
    // own text of a value as it was written): for the window that stores
    // the grid; nullopt when the column would refuse it or has no
    // description.
    std::optional<double> value(int column, const QString& text) const;

private:
    std::map<int, TCellNumber> columns_;
};
