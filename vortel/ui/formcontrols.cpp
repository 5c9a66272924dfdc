/*
 * Creates form controls with a shared look, and reads dates and numbers back from them. The
 * builders stack: heading labels start from the plain label, filter and required edits from the
 * plain edit, so a change to a base builder reaches its variants. Controls made here with new
 * belong to the parent passed in. For a required value, the field first judges its own text, and
 * only then is emptiness refused with a message. No state is kept between calls.
 */
#include "vortel/ui/formcontrols.h"

#include "common/platform/fonts.h"
#include "common/time/tdatetime.h"
#include "common/ui/plainbutton.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vortel {

QLabel* formLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    // Plain text is set because a QLabel otherwise guesses the format, and text that looks like
    // markup would be rendered instead of shown as typed.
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
    // A form's text, a code of digits among them (a symbol, an account's
    // number): an amount has a field of its own.
    mesgo::declareText(edit, edit->objectName(), 255);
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
    markRequired(edit);
    return edit;
}

// Changes the look only: nothing here checks that the field is filled. The style sheet replaces
// one set on the edit before, and a disabled field loses the tint but keeps the red bar.
void markRequired(QLineEdit* edit)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #a0a0a0; border-left: 3px solid #e60000;"
                                       " background: #fff4f4; padding: 1px; }"
                                       "QLineEdit:disabled { background: #f0f0f0; }"));
}

QComboBox* formList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    // Must follow addItems, since a QComboBox selects its first item when an empty list is filled.
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(10);
    list->setMinimumContentsLength(4);
    // The width follows the minimum contents length of four characters, not the longest item, so a
    // long entry cannot widen the form.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QCheckBox* formCheck(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

mesgo::TDateField* formDate(QWidget* parent, const char* name)
{
    auto* date = new mesgo::TDateField(parent);
    date->setObjectName(QLatin1String(name));
    date->setMinimumWidth(95);
    return date;
}

mesgo::TNumberField* formNumber(QWidget* parent, const char* name, const QString& fieldName,
                                const numinput::Limits& limits)
{
    auto* number = new mesgo::TNumberField(parent);
    number->setObjectName(QLatin1String(name));
    number->setLimits(fieldName, limits);
    return number;
}

QDate fieldDate(const mesgo::TDateField* field)
{
    const std::optional<double> value = field->value();
    // No value and any value below 1.0, such as 0.0 or 0.5, both give an invalid QDate; 1.0 is the
    // first one converted.
    if (!value || *value < 1.0)
        return {};
    return tdate::toQDate(*value);
}

void setFieldDate(mesgo::TDateField* field, const QDate& date)
{
    field->setValue(date.isValid() ? tdate::fromQDate(date) : tdate::kNoDate);
}

namespace {

void refuseEmpty(QWidget* field, const QString& text)
{
    field->setFocus();
    MyMessage(QStringLiteral("Chyba!"), text, mesgo::kNotice);
    // Focus is given again because the message box may have taken it.
    field->setFocus();
}

} // namespace

std::optional<QDate> requiredDate(mesgo::TDateField* field, const QString& fieldName)
{
    if (!field->confirm())
        return std::nullopt;
    const QDate date = fieldDate(field);
    if (!date.isValid()) {
        refuseEmpty(field, QStringLiteral("Pole „%1“ nie je vyplnené. Zadajte dátum, napríklad 15.3.2026.").arg(fieldName));
        return std::nullopt;
    }
    return date;
}

std::optional<double> requiredNumber(mesgo::TNumberField* field, const QString& fieldName)
{
    if (!field->confirm())
        return std::nullopt;
    // Emptiness is judged by the text, not the value, so a typed 0 is not refused here as empty,
    // while blanks alone are.
    if (field->text().trimmed().isEmpty()) {
        refuseEmpty(field, numinput::refusal(fieldName, QString(), field->limits(), numinput::Problem::Empty));
        return std::nullopt;
    }
    return field->value();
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
    // textEdited fires for the person's edits but not for setText, so the handler does not call
    // itself, and text set by the program keeps its case.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end, so its place is saved first: b typed between A
            // and C gives AbC with the cursor at 2, then ABC, still at 2.
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

void whiteFace(QWidget* widget)
{
    // Without this a plain child widget would not paint its own Window colour.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace vortel
