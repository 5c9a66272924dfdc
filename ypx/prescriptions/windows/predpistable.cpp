#include "ypx/prescriptions/windows/predpistable.h"

#include "common/model/typx.h"
#include "common/platform/fonts.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "mesgo/fieldkind.h"
#include "ypx/calc/mjdraw.h"
#include "ypx/prescriptions/predpisgrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <optional>

using namespace predpisgrid;

namespace {

const QColor kSelected(0xFF, 0xE9, 0xDD);
const QColor kSelectedWarning(0xFF, 0xA5, 0x4A);
const QColor kSelectedFrame(0x82, 0x00, 0x00);
const QColor kCell(0xFD, 0xFD, 0xF7);
const QColor kCellWarning(0xFF, 0xE0, 0xC1);
const QColor kCellLine(0xEC, 0xEA, 0xEE);
const QColor kLabelColumn(0xD1, 0xD1, 0xD1);
const QColor kSecondCurrency(97, 97, 97);
constexpr int kFontPixels = 13;
constexpr int kMargin = 4;

bool isLabelColumn(int column)
{
    return column == kColCislo || column == kColTyp || column == kColMJ || column == kColFS;
}

std::optional<int> readInt(const QString& text)
{
    const numinput::Limits whole = numinput::wholeNumber(9, true);
    const std::optional<double> value = numinput::read(text, whole).value;
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

QString amountText(double value, const QString& currency)
{
    return numfmt::formatFloat(QStringLiteral("##0.00 "), value) + currency;
}

QFont cellFont() { return fonts::font(QStringLiteral("Arial CE"), kFontPixels); }

// An amount cell as it is drawn: the amount with the currency, and with
// both currencies shown its value in the other one below it. A text that is
// no number shows as "- " and the currency.
QStringList amountLines(const QString& text, const TYpx& ypx)
{
    if (text.isEmpty())
        return {};
    const QString currency = ypx.getMenaText();
    // Read as the commit reads it, so "1.000" never shows as 1,00 €.
    const std::optional<double> amount = numinput::readWritten(text, numinput::anyAmount()).value;
    if (!amount)
        return {QStringLiteral("- ") + currency};
    if (!ypx.dualne)
        return {amountText(*amount, currency)};
    const QString second = ypx.hlavnaMena == 1
                               ? numfmt::formatFloat(QStringLiteral("0.00 "), *amount * ypx.kurz) + QStringLiteral("Sk")
                               : numfmt::formatFloat(QStringLiteral("0.00 "), ypx.kurz != 0.0 ? *amount / ypx.kurz : 0.0)
                                     + QStringLiteral("€");
    return {amountText(*amount, currency), second};
}

class TPredpisCellDelegate : public QStyledItemDelegate {
public:
    TPredpisCellDelegate(std::function<const TYpx&()> ypx, TPredpisTable* table)
        : QStyledItemDelegate(table), ypx_(std::move(ypx)), table_(table)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        Q_EMIT table_->editStarted();
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        const QString text = index.data(Qt::DisplayRole).toString();
        const bool warning = table_->cellText(row, kColCislo).contains(QLatin1Char('!'));
        const bool selected = (option.state & QStyle::State_Selected) && !isLabelColumn(column);
        const QRect r = option.rect;

        p->save();
        p->fillRect(r, selected ? (warning ? kSelectedWarning : kSelected) : (warning ? kCellWarning : kCell));
        if (isLabelColumn(column))
            p->fillRect(r, kLabelColumn);
        if (selected) {
            p->setPen(kSelectedFrame);
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            p->setPen(kCellLine);
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
        p->setFont(cellFont());
        p->setPen(Qt::black);
        const QRect inner = r.adjusted(kMargin, 0, -kMargin, 0);

        switch (column) {
        case kColCena:
        case kColSpolu:
            paintAmount(p, inner, text);
            break;
        case kColJM:
            if (const std::optional<int> q = readInt(text); q && *q != -1)
                p->drawText(inner, Qt::AlignCenter, QString::number(*q));
            break;
        case kColMJ:
            if (const std::optional<int> mj = readInt(text)) {
                const int width = DrawMJText(*mj, -1, 0, p);
                if (width > 0) {
                    const int height = p->fontMetrics().height();
                    DrawMJText(*mj, r.left() + (r.width() - width) / 2, r.top() + (r.height() - height) / 2, p);
                }
            }
            break;
        case kColCislo:
        case kColTyp:
        case kColFS:
            p->drawText(inner, Qt::AlignCenter, text);
            break;
        default:
            p->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        }
        p->restore();
    }

private:
    void paintAmount(QPainter* p, const QRect& rect, const QString& text) const
    {
        const QStringList lines = amountLines(text, ypx_());
        if (lines.size() == 1)
            p->drawText(rect, Qt::AlignRight | Qt::AlignVCenter, lines[0]);
        if (lines.size() != 2)
            return;
        const QRect upper(rect.left(), rect.top(), rect.width(), rect.height() / 2);
        const QRect lower(rect.left(), rect.top() + rect.height() / 2, rect.width(), rect.height() - upper.height());
        p->drawText(upper, Qt::AlignRight | Qt::AlignVCenter, lines[0]);
        p->setPen(kSecondCurrency);
        p->drawText(lower, Qt::AlignRight | Qt::AlignVCenter, lines[1]);
    }

    std::function<const TYpx&()> ypx_;
    TPredpisTable* table_;
};

} // namespace

TPredpisTable::TPredpisTable(std::function<const TYpx&()> ypx, QWidget* parent)
    : QTableWidget(0, kColumnCount, parent), ypx_(std::move(ypx))
{
    setObjectName(QStringLiteral("TabPredpis"));
    QStringList labels;
    for (const QString& heading : headings())
        labels << heading;
    setHorizontalHeaderLabels(labels);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setItemDelegate(new TPredpisCellDelegate(ypx_, this));
    // What each column takes, as the rows are committed ("Spolu" is
    // computed from the price and the quantity and takes no typing).
    mesgo::declareColumnKind(this, kColNazov, mesgo::textKind(headings()[kColNazov]));
    mesgo::declareColumnKind(this, kColPrepocet, mesgo::textKind(headings()[kColPrepocet]));
    mesgo::declareColumnKind(this, kColCena, mesgo::numberKind(headings()[kColCena], priceLimits()));
    mesgo::declareColumnKind(this, kColJM, mesgo::numberKind(headings()[kColJM], quantityLimits()));

    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(24);
    const QFontMetrics metrics(header->font());
    const int minimums[kColumnCount] = {36, 120, 84, 90, 32, 90, 36, 64, 28};
    for (int c = 0; c < kColumnCount; ++c) {
        const int width = std::max(minimums[c], metrics.horizontalAdvance(headings()[std::size_t(c)]) + 16);
        designWidths_[std::size_t(c)] = width;
        header->resizeSection(c, width);
        header->setSectionResizeMode(c, c == kColNazov ? QHeaderView::Stretch : QHeaderView::Fixed);
    }
    updateMinimumWidth();
    setMinimumHeight(verticalHeader()->defaultSectionSize() * 4);
    updateRowHeight();

    // not a derived figure: tells the window the grid was left (left()), which it settles
    connect(qApp, &QApplication::focusChanged, this, &TPredpisTable::focusChanged);
    // not a derived figure: tells the window a key committed a cell (commitKey())
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::RevertModelCache && hint != QAbstractItemDelegate::NoHint)
                    Q_EMIT commitKey();
            });
}

QString TPredpisTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TPredpisTable::setCellText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount())
        return;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(isTypedColumn(column)      ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                       : isEditableColumn(column) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                  : Qt::ItemIsEnabled);
        setItem(row, column, cell);
    }
    cell->setText(text);
    if (column == kColCena || column == kColSpolu)
        fitAmountColumn(column);
}

void TPredpisTable::fitAmountColumn(int column)
{
    // As wide as its widest amount, never narrower than designed: a large
    // price is shown whole, not cut at the column's edge.
    const QFontMetrics metrics(cellFont());
    int width = designWidths_[std::size_t(column)];
    if (ypx_)
        for (int r = 0; r < rowCount(); ++r)
            for (const QString& line : amountLines(cellText(r, column), ypx_()))
                width = std::max(width, metrics.horizontalAdvance(line) + 2 * kMargin + 4);
    if (horizontalHeader()->sectionSize(column) == width)
        return;
    horizontalHeader()->resizeSection(column, width);
    updateMinimumWidth();
}

void TPredpisTable::updateMinimumWidth()
{
    // The name column takes what the others leave, never less than its own.
    int total = frameWidth() * 2;
    for (int c = 0; c < kColumnCount; ++c)
        total += c == kColNazov ? designWidths_[std::size_t(c)] : horizontalHeader()->sectionSize(c);
    setMinimumWidth(total);
}

void TPredpisTable::setRows(int count)
{
    const int old = rowCount();
    setRowCount(count);
    for (int r = old; r < count; ++r)
        for (int c = 0; c < kColumnCount; ++c)
            setCellText(r, c, QString());
}

void TPredpisTable::updateRowHeight()
{
    const int line = QFontMetrics(cellFont()).height() + 6;
    const bool dual = ypx_ && ypx_().dualne;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(dual ? 2 * line : line);
    // The second currency may be the wider line.
    fitAmountColumn(kColCena);
    fitAmountColumn(kColSpolu);
}

void TPredpisTable::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT contextRequested(event->pos());
    event->accept();
}

bool TPredpisTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only a person's own start of typing is refused (and told); the view's
    // other reasons to edit do not reach these cells.
    const EditTriggers byPerson = DoubleClicked | EditKeyPressed | AnyKeyPressed;
    if (refusal_ && index.isValid() && (trigger & byPerson) && state() != EditingState) {
        const QString why = refusal_(index.row(), index.column());
        if (!why.isEmpty()) {
            Q_EMIT editRefused(why);
            return false;
        }
    }
    return QTableWidget::edit(index, trigger, event);
}

void TPredpisTable::keyPressEvent(QKeyEvent* event)
{
    // A key that would start typing into a refused cell is told and taken:
    // it neither types nor searches the column.
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint()
                        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && refusal_ && state() != EditingState && currentIndex().isValid()) {
        const QString why = refusal_(currentIndex().row(), currentIndex().column());
        if (!why.isEmpty()) {
            event->accept();
            Q_EMIT editRefused(why);
            return;
        }
    }
    // Enter in an open cell reaches the grid too, before the cell's text is
    // taken: its commit follows when the cell closes (closeEditor), and a
    // commit now would read, and refuse again, the text the cell had.
    // not a command: Enter takes the cell, as leaving it does
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool cellOpen = state() == EditingState;
    QTableWidget::keyPressEvent(event);
    if (enter && !cellOpen)
        Q_EMIT commitKey();
}

bool TPredpisTable::focusNextPrevChild(bool next)
{
    // Tab moves between the cells (the view's own handling) and commits.
    const bool moved = QTableWidget::focusNextPrevChild(next);
    if (moved && tabKeyNavigation() && state() != QAbstractItemView::EditingState)
        Q_EMIT commitKey();
    return moved;
}

bool TPredpisTable::owns(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void TPredpisTable::focusChanged(QWidget* old, QWidget* now)
{
    if (owns(old) && !owns(now))
        Q_EMIT left();
}
