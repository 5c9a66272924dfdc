#include "vortel/ui/formcontrols.h"

#include "common/platform/fonts.h"
#include "common/ui/plainbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vortel {

QLabel* formLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* headingLabel(QWidget* parent, const QString& text, int pixelSize)
{
    QLabel* label = formLabel(parent, text);
    label->setFont(fonts::font(QStringLiteral("Arial CE"), pixelSize, true));
    return label;
}

QLineEdit* formEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(255);
    return edit;
}

QLineEdit* filterEdit(QWidget* parent, const char* name, int minimumWidth)
{
    QLineEdit* edit = formEdit(parent, name);
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

QLineEdit* requiredEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = formEdit(parent, name);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #a0a0a0; border-left: 3px solid #e60000;"
                                       " background: #fff4f4; padding: 1px; }"
                                       "QLineEdit:disabled { background: #f0f0f0; }"));
    return edit;
}

QComboBox* formList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(10);
    list->setMinimumContentsLength(4);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QCheckBox* formCheck(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QDateEdit* formDate(QWidget* parent, const char* name)
{
    auto* date = new QDateEdit(parent);
    date->setObjectName(QLatin1String(name));
    date->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    date->setMinimumWidth(95);
    return date;
}

QPushButton* formButton(QWidget* parent, const char* name, const QString& caption)
{
    QPushButton* button = plainButton(parent, QLatin1String(name), caption);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #9b9b9b; padding: 3px 10px; background: "
                                         "#f5f5f5; } QPushButton:disabled { color: #a0a0a0; }"));
    return button;
}

void typeCapitals(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

void whiteFace(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace vortel
