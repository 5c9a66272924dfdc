/*
 * Creates the plain controls of the owner windows and sets the properties they share. The controls
 * are made under the parent passed in, which deletes them with itself, so callers only borrow the
 * pointers. A text field is built first and then handed to holdText, which declares its name and
 * limits what it takes.
 */
#include "ypx/owners/ownerwidgets.h"

#include "common/ui/buttongroup.h"
#include "common/ui/plainbutton.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace ownerui {

QLineEdit* edit(QWidget* parent, const QString& name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QComboBox* freeCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Otherwise Enter would add the typed text to the items.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Adding items to an empty combo box selects the first one; this leaves the field blank until
    // something is chosen or typed.
    c->setCurrentIndex(-1);
    // The line edit exists only once the combo box is editable, so setEditable has to come first.
    c->lineEdit()->setMaxLength(kMaxText);
    return c;
}

void holdText(QLineEdit* field, const QString& name, int maxLength)
{
    // Said before the field is held, which names a field nobody named by
    // its object's name.
    mesgo::declareKind(field, mesgo::textKind(name, maxLength));
    mesgo::holdFileText(field, maxLength);
}

void holdText(QComboBox* field, const QString& name, int maxLength)
{
    mesgo::declareKind(field, mesgo::textKind(name, maxLength));
    mesgo::holdFileText(field, maxLength);
}

QComboBox* listCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

QTreeWidget* tree(QWidget* parent, const QString& name)
{
    auto* t = new QTreeWidget(parent);
    t->setObjectName(name);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setRootIsDecorated(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

QLabel* label(QWidget* parent, const QString& text, bool bold)
{
    auto* l = new QLabel(text, parent);
    // Text with markup characters such as "<" is shown as it stands instead of being taken for
    // rich text.
    l->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    QPushButton* b = plainButton(parent, name, caption);
    b->setMinimumWidth(b->sizeHint().width());
    return b;
}

QHBoxLayout* closingRow(QWidget* dialog, const QString& okCaption, QPushButton*& ok, QPushButton*& storno)
{
    // The row has no parent yet: the caller must add it to a layout, which then owns it. The
    // buttons belong to the dialog already.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ok = new QPushButton(okCaption, dialog);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    storno = new QPushButton(QStringLiteral("Zatvoriť"), dialog);
    storno->setObjectName(QStringLiteral("ButtonStorno"));
    row->addWidget(ok);
    row->addWidget(storno);
    return row;
}

void noDefaultButtons(QWidget* window)
{
    // Push buttons inside a dialog start with autoDefault on. The search is recursive, so buttons
    // nested in pages are reached too.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

TButtonGroup* pageButtons(QWidget* parent, const QStringList& captions)
{
    auto* group = new TButtonGroup(parent);
    group->setObjectName(QStringLiteral("ButtonGroup1"));
    group->setItems(captions);
    // The captions are drawn 12 pixels high, 5 from the left edge.
    QFont font = group->font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& caption : captions)
        width = std::max(width, metrics.horizontalAdvance(caption));
    constexpr int kButtonHeight = 24;
    // With three captions, the widest 80 pixels, the group is 104 by 72; an empty list gives a
    // height of 0.
    group->setFixedSize(width + 24, int(captions.size()) * kButtonHeight);
    return group;
}

} // namespace ownerui
