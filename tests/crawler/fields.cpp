#include "fields.h"

#include "mesgo/datefield.h"
#include "mesgo/digitsfield.h"
#include "mesgo/numberfield.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <map>

namespace crawler {

namespace {

// Rows looked at for a column's editable cells: a grid's columns are alike
// from row to row, and the example's longest lists are a few dozen rows.
constexpr int kRowsLookedAt = 60;

QString nameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    // A widget without a name of its own is named by the nearest named
    // parent and its class.
    QString path = QString::fromLatin1(w->metaObject()->className());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return p->objectName() + QLatin1Char('/') + path;
    return path;
}

QString lineType(const QLineEdit* edit)
{
    if (qobject_cast<const mesgo::TNumberField*>(edit))
        return QStringLiteral("číslo");
    if (qobject_cast<const mesgo::TDateField*>(edit))
        return QStringLiteral("dátum");
    if (qobject_cast<const mesgo::TDigitsField*>(edit))
        return QStringLiteral("číslice");
    if (!edit->inputMask().isEmpty())
        return QStringLiteral("maska");
    return QStringLiteral("pole");
}

// The line is a grid's cell editor, open now: the grid's column stands
// for it.
bool isCellEditor(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* view = qobject_cast<const QAbstractItemView*>(p))
            return view->viewport()->isAncestorOf(w);
    return false;
}

void addGridColumns(QAbstractItemView* view, std::vector<Field>& fields)
{
    if (view->editTriggers() == QAbstractItemView::NoEditTriggers || !view->model())
        return;
    const QAbstractItemModel& model = *view->model();
    const int rows = std::min(model.rowCount(view->rootIndex()), kRowsLookedAt);
    for (int column = 0; column < model.columnCount(view->rootIndex()); ++column) {
        bool editable = false;
        for (int row = 0; row < rows && !editable; ++row)
            editable = model.flags(model.index(row, column, view->rootIndex())).testFlag(Qt::ItemIsEditable);
        if (!editable)
            continue;
        Field f;
        f.name = QStringLiteral("%1[%2]").arg(nameOf(view)).arg(column);
        f.type = QStringLiteral("bunka");
        f.widget = view;
        f.column = column;
        f.kind = mesgo::declaredColumnKind(view, column);
        fields.push_back(std::move(f));
    }
}

// The names of the widget's named parents inside its window, the nearest
// first.
QStringList namedParentsOf(const QWidget* w)
{
    QStringList names;
    for (const QWidget* p = w->parentWidget(); p && !w->isWindow() && p != w->window(); p = p->parentWidget())
        if (!p->objectName().isEmpty())
            names << p->objectName();
    return names;
}

// Two grid cells of one window named alike (a wizard's grids on two steps,
// each named as its own page names it) are told apart by the named parents
// that differ, the nearest first, so a walk finds the same field each time
// whichever of them the widget tree lists first. Lines named alike (the
// bank's order pages, all made with their window) are walked as the first
// of them, as before.
void nameAlikeApart(std::vector<Field>& fields)
{
    std::map<QString, std::vector<Field*>> byName;
    for (Field& f : fields)
        if (f.widget && f.column >= 0)
            byName[f.name].push_back(&f);
    for (auto& [name, alike] : byName) {
        if (alike.size() < 2)
            continue;
        for (Field* f : alike) {
            const QStringList parents = namedParentsOf(f->widget);
            QString qualified = f->name;
            for (int depth = 0; depth < parents.size(); ++depth) {
                qualified = parents[depth] + QLatin1Char('/') + qualified;
                const bool unique = std::none_of(alike.begin(), alike.end(), [&](const Field* other) {
                    if (other == f)
                        return false;
                    const QStringList theirs = namedParentsOf(other->widget);
                    return theirs.mid(0, depth + 1) == parents.mid(0, depth + 1);
                });
                if (unique)
                    break;
            }
            f->name = qualified;
        }
    }
}

} // namespace

bool namedAs(const Field& field, const QString& name)
{
    if (field.name == name)
        return true;
    // A name told apart by its parents ("FrSpPenale1/TabNaj[4]") is the
    // field's too when the field is named alone now (the alike one not
    // shown in the window at this step) but sits under those parents.
    if (!field.widget || !name.contains(QLatin1Char('/')))
        return false;
    QStringList parts = name.split(QLatin1Char('/'));
    const QString own = parts.takeLast();
    if (field.name.section(QLatin1Char('/'), -1) != own)
        return false;
    std::reverse(parts.begin(), parts.end());
    const QStringList parents = namedParentsOf(field.widget);
    return parents.mid(0, parts.size()) == parts;
}

QWidget* widgetNamedAs(QWidget& window, const QString& name)
{
    QStringList parts = name.section(QLatin1Char('['), 0, 0).split(QLatin1Char('/'));
    const QString own = parts.takeLast();
    std::reverse(parts.begin(), parts.end());
    for (QWidget* w : window.findChildren<QWidget*>(own))
        if (namedParentsOf(w).mid(0, parts.size()) == parts)
            return w;
    return nullptr;
}

QAbstractItemView* Field::grid() const
{
    return column >= 0 ? qobject_cast<QAbstractItemView*>(widget.data()) : nullptr;
}

QWidget* Field::typedInto() const
{
    if (auto* combo = qobject_cast<QComboBox*>(widget.data()))
        return combo->lineEdit();
    return widget.data();
}

std::vector<Field> fieldsOf(QWidget& window)
{
    std::vector<Field> fields;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window)
            continue;
        if (qobject_cast<QHeaderView*>(w))
            continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A combo box's drop-down list is no grid a person types into.
            if (!qobject_cast<QComboBox*>(view->parentWidget()) && !view->window()->inherits("QComboBoxPrivateContainer"))
                addGridColumns(view, fields);
            continue;
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            if (spin->isReadOnly())
                continue;
            fields.push_back({nameOf(spin), QStringLiteral("číselník"), spin, -1, mesgo::declaredKind(spin)});
            continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || isCellEditor(edit))
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget())) {
            // An editable combo box: the box is the field, its line what
            // is typed into; the kind is the box's or its line's.
            std::optional<Kind> kind = mesgo::declaredKind(combo);
            if (!kind)
                kind = mesgo::declaredKind(edit);
            fields.push_back({nameOf(combo), QStringLiteral("zoznam"), combo, -1, kind});
            continue;
        }
        fields.push_back({nameOf(edit), lineType(edit), edit, -1, mesgo::declaredKind(edit)});
    }
    nameAlikeApart(fields);
    return fields;
}

QString describeField(const Field& field)
{
    return QStringLiteral("%1 (%2): %3")
        .arg(field.name, field.type, field.kind ? describe(*field.kind) : QStringLiteral("BEZ DRUHU"));
}

} // namespace crawler
