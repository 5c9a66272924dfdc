#pragma once
// The building blocks of the settings pages: headings, named controls with
// their captions, and a group of radio buttons read by position.
#include "common/ui/listlinedelegate.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class TOwnerDraw;
namespace mesgo { class TNumberField; }
namespace numinput { struct Limits; }

namespace setupwidgets {

// A bold section heading.
QLabel* heading(const QString& text, QWidget* parent);
// A plain caption or note (the text is the program's own).
QLabel* caption(const QString& text, QWidget* parent, const QString& name = QString());
// A grey note that wraps.
QLabel* note(const QString& text, QWidget* parent);
QLineEdit* edit(const QString& name, QWidget* parent);
// A field that reads a typed number against what it holds and refuses the
// rest with a message naming `fieldName`.
mesgo::TNumberField* numberField(const QString& name, const QString& fieldName, const numinput::Limits& limits,
                                 QWidget* parent);
QCheckBox* check(const QString& name, const QString& text, QWidget* parent);
QComboBox* combo(const QString& name, const QStringList& items, QWidget* parent);
// "caption" and the control on one row of a grid.
void row(QGridLayout* grid, int row, const QString& caption, QWidget* control);
// Values the page only shows: visible, not editable.
void showOnly(QWidget* control);

} // namespace setupwidgets

// Radio buttons in columns; the chosen one is read and set by position.
class TRadioGroup : public QWidget {
    Q_OBJECT
public:
    TRadioGroup(const QString& name, const QStringList& items, int columns, QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int index);

Q_SIGNALS:
    void changed();

private:
    QButtonGroup* group_;
};
