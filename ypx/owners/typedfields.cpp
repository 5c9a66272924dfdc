/*
 * Remembers the text and the choice of a set of widgets and later compares or restores them.
 * settle() takes the snapshot, first in the constructor; typed() and restore() work from it, so
 * the widgets must outlive this object.
 */
#include "ypx/owners/typedfields.h"

#include <QComboBox>
#include <QLineEdit>

namespace ownerui {

TypedFields::TypedFields(std::vector<QWidget*> fields) : fields_(std::move(fields))
{
    settle();
}

TypedFields::Held TypedFields::read(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return {field, line->text(), -1};
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return {field, combo->currentText(), combo->currentIndex()};
    return {field, QString(), -1};
}

void TypedFields::settle()
{
    held_.clear();
    for (QWidget* field : fields_)
        held_.push_back(read(field));
}

bool TypedFields::typed() const
{
    for (const Held& was : held_) {
        const Held now = read(was.field);
        if (now.text != was.text || now.index != was.index)
            return true;
    }
    return false;
}

void TypedFields::restore()
{
    for (const Held& was : held_) {
        if (auto* line = qobject_cast<QLineEdit*>(was.field)) {
            line->setText(was.text);
        } else if (auto* combo = qobject_cast<QComboBox*>(was.field)) {
            // The index goes first, since setting it can replace an editable combo's text; a text
            // that differs from the chosen item's is put back after it.
            combo->setCurrentIndex(was.index);
            if (combo->isEditable())
                combo->setEditText(was.text);
        }
    }
}

} // namespace ownerui
