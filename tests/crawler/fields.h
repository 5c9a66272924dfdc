#pragma once
// The fields a person types into, found in a window's live widget tree
// whether or not any list names them: line edits (the program's number,
// date, digits and masked fields among them), an editable combo box's line,
// spin boxes and the editable columns of grids, with the kind each
// declares.
#include "kinds.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractItemView;

namespace crawler {

struct Field {
    // The field's objectName; a cell: the grid's name and the column;
    // two cells alike in one window are prefixed by their named parents.
    QString name;
    // What it is: "číslo", "dátum", "číslice", "maska", "pole", "zoznam",
    // "číselník", "bunka".
    QString type;
    // The field, or the grid of a cell.
    QPointer<QWidget> widget;
    // The column of a cell; -1 for a field.
    int column = -1;
    std::optional<Kind> kind;

    QAbstractItemView* grid() const;
    // What typing goes into (the line of a combo box or of a spin box).
    QWidget* typedInto() const;
};

// Every field of the window itself (not of the windows it holds).
std::vector<Field> fieldsOf(QWidget& window);

// The field goes by that name: its own, or one that tells it apart from a
// field named alike by its named parents ("FrSpPenale1/TabNaj[4]").
bool namedAs(const Field& field, const QString& name);
// The widget of the window a field's name names (a grid's for a cell),
// parents included; nullptr when none.
QWidget* widgetNamedAs(QWidget& window, const QString& name);

// "Suma (číslo) — číslo: 2 des., ≥ 0, Suma" or "… — BEZ DRUHU".
QString describeField(const Field& field);

} // namespace crawler
