#pragma once
// The look the penalty library's grids share: the cell colours, the lines
// that frame a selected row, and text placed with the program's text rule
// (vertically centred, not clipped). A delegate of each grid paints its own
// columns with these.
#include <QColor>
#include <QStyledItemDelegate>

class QPainter;
class QTableView;

namespace penvogrid {

inline const QColor kCellFill{253, 253, 247};
inline const QColor kCellLine{236, 234, 238};
inline const QColor kSelectedFill{255, 233, 221};
inline const QColor kDarkRed{130, 0, 0};
inline const QColor kLabelFill{221, 218, 224};

enum Edge { Top = 1, Bottom = 2, Left = 4, Right = 8 };
// One-pixel lines along the given edges of the cell.
void edges(QPainter* p, const QRect& cell, int which, const QColor& colour);

// Alignment as the program's text helper takes it: 0 left, 1 right, 2 centred.
enum Align { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
// Writes the text in the cell narrowed by the insets, bold or not.
void text(QPainter* p, const QRect& cell, const QString& value, int align, bool bold, int leftInset = 0,
          int rightInset = 0);

// Sizes every column to what it shows and shares the room left over among
// them, now and whenever the grid's width changes.
void fitColumns(QTableView* grid);

// A delegate whose cells show a text derived from the stored one; the
// column is sized to what is shown.
class TShownTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    virtual QString shownText(const QModelIndex& index) const = 0;
    virtual bool shownBold(const QModelIndex&) const { return false; }
};

} // namespace penvogrid
