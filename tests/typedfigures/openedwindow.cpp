#include "openedwindow.h"

#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace typedfigures {

void bringForward(QWidget* widget)
{
    for (QWidget* child = widget; child && child->parentWidget(); child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget()); tabs && tabs->indexOf(child) >= 0)
            tabs->setCurrentWidget(child);
        else if (auto* stack = qobject_cast<QStackedWidget*>(parent))
            stack->setCurrentWidget(child);
    }
}

void show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

std::function<void(const char*, const QString&)> typingInto(QWidget& window, std::function<void(const char*)> showPage)
{
    return [&window, showPage](const char* field, const QString& text) {
        auto* edit = fixtures::namedChild<QLineEdit>(window, field);
        ASSERT_TRUE(edit) << field;
        if (showPage)
            showPage(field);
        else
            bringForward(edit);
        ASSERT_TRUE(edit->isVisible()) << field;
        ASSERT_TRUE(edit->isEnabled()) << field;
        fixtures::clickAndTypeOver(edit, text);
    };
}

} // namespace typedfigures
