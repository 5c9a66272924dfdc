/*
 * Drives widgets with synthetic keys, clicks and clipboard text through QTest; the helpers that
 * fill a field differ in how they focus and clear it, then share typeText for the characters.
 */
#include "testsupport/widgets/typetext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace fixtures {

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The cast to char keeps the character only below 0x80: 'a' (0x61) passes unchanged, while
        // 'č' (0x010D) would be cut to 0x0D, a carriage return.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typeOver(QWidget* field, const QString& text, Qt::Key end)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Deletes the selection before typing, so an empty text clears the field too.
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
    QTest::keyClick(field, end);
}

void clickAndTypeOver(QWidget* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, text);
}

void clickEmptyAndType(QWidget* field, const QString& text)
{
    // The empty text types nothing, so the selection made by Ctrl+A is still there for the
    // Backspace to delete.
    clickAndTypeOver(field, QString());
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

void pasteText(QWidget* widget, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void pressKey(QWidget* widget, Qt::Key key)
{
    widget->setFocus();
    QTest::keyClick(widget, key);
}

} // namespace fixtures
