#include "mesgo/numbercelldelegate.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include "mesgo/refusedcell.h"
#include "mesgo/refusedmark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

namespace {

constexpr char kRefusedCellPending[] = "mesgoRefusedCellPending";

// The cell an editor edits, kept on it as it is made.
constexpr const char* kEditedCell = "mesgoEditedCell";

QModelIndex editedCell(const QObject* editor)
{
    return editor->property(kEditedCell).value<QPersistentModelIndex>();
}

// The text an editor showed as it opened, kept on it when it is first shown
// (after the grid's own delegate put the cell's text into it, before any
// key reaches it).
constexpr const char* kOpenedText = "mesgoOpenedText";

// A cell opened and left with the text it opened with was not typed into:
// its text is the program's own (a figure of three decimals it wrote with a
// decimal point reads as possibly grouping thousands when typed), so
// nothing is read, refused or written.
bool leftAsOpened(const QLineEdit* line)
{
    const QVariant opened = line->property(kOpenedText);
    return opened.isValid() && line->text() == opened.toString();
}

} // namespace

numinput::Limits wholeCell(int digits, std::optional<double> minimum, std::optional<double> maximum)
{
    numinput::Limits limits;
    limits.decimals = 0;
    limits.integerDigits = digits;
    limits.minimum = minimum;
    limits.maximum = maximum;
    limits.empty = 0.0;
    return limits;
}

numinput::Limits decimalCell(int decimals, bool negative)
{
    numinput::Limits limits;
    limits.decimals = decimals;
    limits.integerDigits = 9;
    limits.negative = negative;
    limits.empty = 0.0;
    return limits;
}

void TNumberCellDelegate::setNumberColumn(int column, const TCellNumber& number)
{
    columns_[column] = number;
    mesgo::declareColumnKind(this, column, mesgo::numberKind(number.fieldName, number.limits));
}

bool TNumberCellDelegate::takes(int column, const QString& text) const
{
    const auto found = columns_.find(column);
    if (found == columns_.end())
        return true;
    return found->second.alsoTaken.contains(text.trimmed()) || numinput::read(text, found->second.limits).ok();
}

std::optional<double> TNumberCellDelegate::value(int column, const QString& text) const
{
    const auto found = columns_.find(column);
    if (found == columns_.end())
        return std::nullopt;
    if (found->second.alsoTaken.contains(text.trimmed()))
        return numinput::readWritten(text, numinput::anyAmount()).value;
    return numinput::readWritten(text, found->second.limits).value;
}

const TCellNumber* TNumberCellDelegate::numberOf(const QModelIndex& index) const
{
    const auto found = columns_.find(index.column());
    return found == columns_.end() ? nullptr : &found->second;
}

QString TNumberCellDelegate::cellName(const QModelIndex&, const TCellNumber& number) const
{
    return number.fieldName;
}

QWidget* TNumberCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        editor->setProperty(kEditedCell, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
}

void TNumberCellDelegate::refuse(QWidget* editor, const QModelIndex& index, const TCellNumber& number,
                                 const QString& typed) const
{
    editor->setProperty(mesgo::kCellRefused, true);
    mesgo::readNumber(cellName(index, number), typed, number.limits);
    mesgo::markRefused(editor, true);
    mesgo::keepRefusedCellOpen(editor, index, typed);
}

void mesgo::keepRefusedCellOpen(QWidget* editor, const QModelIndex& index, const QString& typed)
{
    // A view closes the cell after a refused commit on its own ways (the
    // focus gone elsewhere, another cell made current): the cell is opened
    // again with the text typed, so that nothing typed goes without a word.
    auto* view = qobject_cast<QAbstractItemView*>(editor->parentWidget() ? editor->parentWidget()->parentWidget()
                                                                          : nullptr);
    if (!view)
        return;
    const QPointer<QWidget> open(editor);
    const QPersistentModelIndex cell(index);
    // Until it is opened again, the cell is refused all the same: whatever
    // runs meanwhile (a move to another record asking to store first, a
    // command given) must not take the grid as holding nothing refused.
    view->setProperty(kRefusedCellPending, true);
    QTimer::singleShot(0, view, [view, open, cell, typed] {
        view->setProperty(kRefusedCellPending, false);
        if ((open && open->isVisible()) || !cell.isValid() || !view->isVisible() || !view->isEnabled())
            return;
        // A cell opened meanwhile (the person typing on elsewhere in the
        // grid) is left to the person.
        for (auto* line : view->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible() && line != open)
                return;
        // Made current again, a grid that opens its cells as they become
        // current has opened it already: asked to open it once more, it
        // would only say it failed.
        view->setCurrentIndex(cell);
        if (!view->indexWidget(cell))
            view->edit(cell);
        QWidget* opened = view->indexWidget(cell);
        auto* line = qobject_cast<QLineEdit*>(opened);
        if (!line && opened)
            line = opened->findChild<QLineEdit*>();
        if (line && line != open && line->isVisible()) {
            line->setText(typed);
            line->selectAll();
            line->setFocus();
            line->setProperty(mesgo::kCellRefused, true);
            mesgo::markRefused(line, true);
        }
    });
}

bool TNumberCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::Show && !line->property(kOpenedText).isValid())
        line->setProperty(kOpenedText, line->text());
    if (line && event->type() == QEvent::KeyPress && !leftAsOpened(line)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // not a command: Enter and Tab take the cell, as leaving it does
        const bool takes = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
        const QModelIndex index = editedCell(line);
        const TCellNumber* number = index.isValid() ? numberOf(index) : nullptr;
        if (takes && number && !number->alsoTaken.contains(line->text().trimmed())
            && !numinput::read(line->text(), number->limits).ok()) {
            line->setProperty(mesgo::kCellRefused, true);
            mesgo::readNumber(cellName(index, *number), line->text().trimmed(), number->limits);
            mesgo::markRefused(line, true);
            line->selectAll();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void TNumberCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const TCellNumber* number = numberOf(index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!number || !line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (leftAsOpened(line))
        return;
    const QString typed = line->text().trimmed();
    if (number->alsoTaken.contains(typed)) {
        model->setData(index, typed, Qt::EditRole);
        return;
    }
    // The view does not watch the editor while its text is committed, so
    // the message can be shown here; the cell keeps its old text.
    if (!numinput::read(typed, number->limits).ok()) {
        refuse(editor, index, *number, typed);
        return;
    }
    model->setData(index, typed, Qt::EditRole);
}

bool mesgo::refusedCellPending(const QWidget* window)
{
    if (!window)
        return false;
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->property(kRefusedCellPending).toBool())
            return true;
    return false;
}

bool mesgo::holdsRefusedCell(const QWidget* window)
{
    if (!window)
        return false;
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (view->property(kRefusedCellPending).toBool())
            return true;
        for (const QLineEdit* line : view->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible() && line->property(mesgo::kCellRefused).toBool())
                return true;
    }
    return false;
}
