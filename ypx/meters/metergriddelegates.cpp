/*
 * Paints the cells of the readings grids and the entries of the flat list, and stands between a
 * state cell and its editor. Both paint methods take their colours and frame from meterlook and
 * only read the model, so a shown form such as capitals or a kind word never gets into the data.
 * For the state column, setEditorData and setModelData both go through editorText: the first fills
 * the editor with its result, the second compares against it to tell an untouched editor from
 * typing. All other editing is handed to TNumberCellDelegate.
 */
#include "ypx/meters/metergriddelegates.h"

#include "common/ui/ownerdraw.h"
#include "common/text/numfmt.h"
#include "mesgo/fieldkind.h"
#include "ypx/meters/meterstate.h"
#include "ypx/meters/readingrows.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/meterlook.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {
enum Align { kLeft = 0, kRight = 1, kCentre = 2 };
}

TReadingGridDelegate::TReadingGridDelegate(Style style, QObject* parent)
    : TNumberCellDelegate(parent), style_(style)
{
    // What the readings' rows take (readingrows.cpp): a day and a meter's
    // state; the serial is a text the file holds (holdFileText).
    mesgo::declareColumnKind(this, 1, mesgo::dateKind(QStringLiteral("Dátum")));
    // These are the limits editorText reads with too, so a text it offers in the editor is
    // measured by the same rule as one that is typed.
    setNumberColumn(3, {QStringLiteral("Stav merača"), meterstate::kCellLimits, {}});
}

// Tries the held text as typed input first and returns it unchanged if it passes. Otherwise it is
// read as a text the program wrote, and formatted with four decimals. A text neither reading
// accepts opens as it stands, so the user sees what is really in the cell.
QString TReadingGridDelegate::editorText(const QString& held)
{
    if (numinput::read(held, meterstate::kCellLimits).ok())
        return held;
    const std::optional<double> value = numinput::readWritten(held, meterstate::kCellLimits).value;
    if (!value)
        return held;
    const QString full = numfmt::formatFloat(QStringLiteral("##0.0000"), *value);
    const numinput::Reading again = numinput::read(full, meterstate::kCellLimits);
    // The new form is used only if it reads back as exactly the same number; a form that rounding
    // had changed would alter the state just by opening the cell.
    return again.ok() && *again.value == *value ? full : held;
}

void TReadingGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The base class fills the editor first; for the state column its text is then replaced, so
    // this order matters.
    TNumberCellDelegate::setEditorData(editor, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && index.column() == readingrows::kStav)
        line->setText(editorText(index.data(Qt::EditRole).toString()));
}

void TReadingGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The state held, opened and left as it opened: nothing is written, so
    // nothing counts as typed.
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The comparison is with editorText(held), not with held itself: a held "1.125" that opened as
    // "1.1250" would otherwise look changed and be written back.
    const QString held = index.data(Qt::EditRole).toString();
    if (line && index.column() == readingrows::kStav && line->text() == editorText(held))
        return;
    TNumberCellDelegate::setModelData(editor, model, index);
}

// Paints in layers: background, the column's own fill, text, and the frame last, because the grey
// fills of columns 0 and 4 would cover a frame drawn earlier.
void TReadingGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = meterlook::isSelected(option);
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    const QString text = index.data(Qt::DisplayRole).toString();
    p->save();
    p->setFont(option.font);
    meterlook::paintBackground(p, r, selected, refused);
    p->setPen(Qt::black);
    switch (index.column()) {
    case 0: {
        // The fill stops one pixel above the cell's bottom edge, which keeps the line
        // paintBackground drew there.
        p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        // The House style numbers rows by their position, so row 0 shows "1." whatever its cell
        // holds; the other style shows the cell's text.
        if (style_ == House) {
            QFont bold = option.font;
            bold.setBold(true);
            p->setFont(bold);
            TOwnerDraw::WriteText(p, QString::number(index.row() + 1) + QLatin1Char('.'), r, kCentre);
        } else {
            TOwnerDraw::WriteText(p, text, r, kCentre);
        }
        break;
    }
    case 1:
        TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, -5, 0), kLeft);
        break;
    case 2:
        TOwnerDraw::WriteText(p, text.toUpper(), r.adjusted(0, 0, -3, 0), kRight);
        break;
    case 3: {
        bool negative = false;
        const QString shown = meterlook::stateText(text, &negative);
        // A refused cell keeps its refused colour even when its state is negative; the " !!!" in
        // the text still tells the sign.
        if (negative && !refused)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::warning());
        TOwnerDraw::WriteText(p, shown, r.adjusted(0, 0, -5, 0), kRight);
        break;
    }
    case 4:
        // This covers the highlight of a selected cell too, so the refused colour has to be chosen
        // again here.
        p->fillRect(r.adjusted(0, 0, 0, -1), refused ? meterlook::refused() : meterlook::grey());
        TOwnerDraw::WriteText(p, meterlook::kindWord(text), r.adjusted(3, 0, 0, 0), kLeft);
        break;
    default:
        TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, 0, 0), kLeft);
        break;
    }
    if (selected)
        meterlook::paintSelectionFrame(p, r);
    p->restore();
}

// For "7 :: Name" the colons are found at 2, giving "7 " and " Name"; the blanks on both sides are
// kept. An entry without "::" is all name, with an empty number.
std::pair<QString, QString> TFlatListDelegate::split(const QString& entry)
{
    const int at = entry.indexOf(QLatin1String("::"));
    if (at < 0)
        return {QString(), entry};
    return {entry.left(at), entry.mid(at + 2)};
}

void TFlatListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = meterlook::isSelected(option);
    const auto [number, name] = split(index.data(Qt::DisplayRole).toString());
    // 25 pixels, or what a three-digit number needs in this font.
    const int numberWidth = std::max(25, QFontMetrics(option.font).horizontalAdvance(QStringLiteral("000")) + 9);
    // The two cells meet without gap or overlap: with a number width of 30 in a row 200 wide, the
    // name starts at 30 and gets 170.
    const QRect numberCell(r.left(), r.top(), numberWidth, r.height());
    const QRect nameCell(r.left() + numberWidth, r.top(), r.width() - numberWidth, r.height());
    p->save();
    p->setFont(option.font);
    if (selected) {
        p->fillRect(r, meterlook::highlight());
        meterlook::paintSelectionFrame(p, r);
    } else {
        p->fillRect(numberCell, meterlook::grey());
        p->fillRect(nameCell, option.palette.base());
    }
    p->setPen(Qt::black);
    // drawText with a point takes the baseline, so the ascent is added to a top margin of two
    // pixels.
    const int top = r.top() + 2;
    const int ascent = QFontMetrics(option.font).ascent();
    p->drawText(numberCell.left() + 5, top + ascent, number);
    p->drawText(nameCell.left() + 4, top + ascent, name);
    p->restore();
}

QSize TFlatListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The 4 pixels are the two that paint leaves above the text and two below. A font 14 high
    // gives the minimum of 20, one 19 high gives 23.
    size.setHeight(std::max(20, QFontMetrics(option.font).height() + 4));
    return size;
}
