#include "mesgo/numbercelldelegate.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include <QLineEdit>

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

void TNumberCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto found = columns_.find(index.column());
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (found == columns_.end() || !line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const TCellNumber& number = found->second;
    const QString typed = line->text().trimmed();
    if (number.alsoTaken.contains(typed)) {
        model->setData(index, typed, Qt::EditRole);
        return;
    }
    // The view does not watch the editor while its text is committed, so
    // the message can be shown here; the cell keeps its old text.
    if (!mesgo::readNumber(number.fieldName, typed, number.limits)) {
        editor->setProperty(mesgo::kCellRefused, true);
        return;
    }
    model->setData(index, typed, Qt::EditRole);
}
