/*
 * Draws cell borders and text for table grids and keeps their columns filling the viewport. Column
 * sizing starts from content widths, where a TShownTextDelegate reports the size of the text it
 * shows, then hands out the spare width. The first fitColumns call on a grid also attaches a
 * filter that repeats this on each viewport resize.
 */
#include "penvo/ui/penvogrid.h"

#include "common/ui/ownerdraw.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace penvogrid {

void edges(QPainter* p, const QRect& c, int which, const QColor& colour)
{
    p->save();
    p->setPen(QPen(colour, 1));
    // The edges combine as bits: a value of 3 draws Top and Bottom.
    if (which & Top)
        p->drawLine(c.topLeft(), c.topRight());
    if (which & Bottom)
        p->drawLine(c.bottomLeft(), c.bottomRight());
    if (which & Left)
        p->drawLine(c.topLeft(), c.bottomLeft());
    if (which & Right)
        p->drawLine(c.topRight(), c.bottomRight());
    p->restore();
}

void text(QPainter* p, const QRect& cell, const QString& value, int align, bool bold, int leftInset, int rightInset)
{
    if (value.isEmpty())
        return;
    p->save();
    QFont font = p->font();
    font.setBold(bold);
    p->setFont(font);
    p->setPen(Qt::black);
    TOwnerDraw::WriteText(p, value, cell.adjusted(leftInset, 0, -rightInset, 0), align);
    p->restore();
}

namespace {

void spreadColumns(QTableView* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    // Going back to content widths discards the share added last time, so columns can shrink when
    // the grid narrows.
    grid->resizeColumnsToContents();
    int used = 0;
    for (int c = 0; c < header->count(); ++c)
        used += header->sectionSize(c);
    const int room = grid->viewport()->width() - used;
    if (room <= 0 || header->count() == 0)
        return;
    const int share = room / header->count();
    // Column 0 also takes the remainder: room 11 over 3 columns adds 5, 3 and 3.
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, header->sectionSize(c) + share + (c == 0 ? room % header->count() : 0));
}

// Spreads the columns again when the grid's viewport changes its width.
class TColumnFitter : public QObject {
public:
    explicit TColumnFitter(QTableView* grid) : QObject(grid), grid_(grid) { grid->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            spreadColumns(grid_);
        // False lets the viewport still process its own resize.
        return false;
    }

private:
    QTableView* grid_;
};

} // namespace

void fitColumns(QTableView* grid)
{
    // The mark stays on the grid, so later calls only spread again instead of stacking another
    // filter.
    if (!grid->property("penvoColumnsFitted").toBool()) {
        grid->setProperty("penvoColumnsFitted", true);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        grid->horizontalHeader()->setStretchLastSection(false);
        new TColumnFitter(grid);
    }
    spreadColumns(grid);
}

QSize TShownTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QFont font = option.font;
    // Measured in the shown weight, since bold text usually runs wider.
    font.setBold(shownBold(index));
    const QFontMetrics fm(font);
    return {fm.horizontalAdvance(shownText(index)) + 16, fm.height() + 6};
}

} // namespace penvogrid
