/*
 * Activates a window for typing and builds the callback that later types into its line edits, with
 * failures reported through GoogleTest.
 */
#include "openedwindow.h"

#include "testsupport/widgets/bringforward.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace typedfigures {

void show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

std::function<void(const char*, const QString&)> typingInto(QWidget& window, std::function<void(const char*)> showPage)
{
    // The callback keeps a reference to `window`, so it must not outlive it; `showPage` is copied.
    return [&window, showPage](const char* field, const QString& text) {
        auto* edit = fixtures::namedChild<QLineEdit>(window, field);
        ASSERT_TRUE(edit) << field;
        if (showPage)
            showPage(field);
        else
            fixtures::bringForward(edit);
        // Checked only now, since an edit on a page behind another is not visible.
        ASSERT_TRUE(edit->isVisible()) << field;
        ASSERT_TRUE(edit->isEnabled()) << field;
        fixtures::clickAndTypeOver(edit, text);
    };
}

} // namespace typedfigures
