/*
 * Builds the labels, fields and radio groups of the settings pages and passes their edits on as
 * the page's changed(). Each control is created under the parent handed in, which then owns it. A
 * page creates its controls first and calls reportChangesOf afterwards, because only children that
 * exist at that moment are connected.
 */
#include "ypx/setup/setupwidgets.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"

#include "ypx/setup/setuppage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace setupwidgets {

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // QLabel would otherwise guess the format and could read text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QLabel* caption(const QString& text, QWidget* parent, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel* note(const QString& text, QWidget* parent)
{
    QLabel* label = caption(text, parent);
    label->setWordWrap(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(110, 110, 110));
    label->setPalette(pal);
    return label;
}

QLineEdit* edit(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // The settings' texts: a figure has a field of its own (numberField).
    mesgo::declareText(e, name, 255);
    return e;
}

mesgo::TNumberField* numberField(const QString& name, const QString& fieldName, const numinput::Limits& limits,
                                 QWidget* parent)
{
    auto* e = new mesgo::TNumberField(parent);
    e->setObjectName(name);
    e->setLimits(fieldName, limits);
    return e;
}

QCheckBox* check(const QString& name, const QString& text, QWidget* parent)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

QComboBox* combo(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

// The control needs its parent before this call, as the caption is created under the same one.
void row(QGridLayout* grid, int r, const QString& text, QWidget* control)
{
    // The caption is the field's label: messages about the field name it
    // by it.
    QLabel* label = caption(text, control->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, r, 0);
    grid->addWidget(control, r, 1);
}

// Disabling a widget disables its children too, so a whole TRadioGroup can be passed.
void showOnly(QWidget* control) { control->setEnabled(false); }

} // namespace setupwidgets

TRadioGroup::TRadioGroup(const QString& name, const QStringList& items, int columns, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, and item 3 starts
    // the second column. `columns` must be at least 1; with no items the loop below never divides
    // by the 0 rows.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // The id is the item's position, which lets itemIndex() return checkedId() directly: -1
        // when nothing is chosen.
        group_->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    // A new choice toggles two buttons, the old one off and the new one on; reporting only the
    // latter gives one changed() per choice. Clearing the choice therefore reports nothing.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            Q_EMIT changed();
    });
}

int TRadioGroup::itemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemIndex(int index)
{
    // An index without a button, such as -1, clears the choice instead.
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one step.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

// Call it once for each root: a second call would connect everything again and double the signals.
// Values set by code are reported like typed ones.
void TSetupPage::reportChangesOf(QWidget* root)
{
    // The search goes through all levels, so a spin box is covered by its inner line edit. The
    // line edit inside a combo box is left out, as editTextChanged below reports it.
    for (auto* e : root->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            connect(e, &QLineEdit::textChanged, this, &TSetupPage::changed);
    for (auto* c : root->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, &TSetupPage::changed);
    // Picking another entry of an editable box can change both index and text, so changed() may
    // come twice for one choice.
    for (auto* c : root->findChildren<QComboBox*>()) {
        connect(c, &QComboBox::currentIndexChanged, this, &TSetupPage::changed);
        if (c->isEditable())
            connect(c, &QComboBox::editTextChanged, this, &TSetupPage::changed);
    }
    for (auto* r : root->findChildren<TRadioGroup*>())
        connect(r, &TRadioGroup::changed, this, &TSetupPage::changed);
}
