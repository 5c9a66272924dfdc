#include "testsupport/widgets/roads.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace fixtures {

namespace {

// Tells whether the widget lost the focus to a mouse press.
class LeftByMouse : public QObject {
public:
    explicit LeftByMouse(QWidget* widget) : widget_(widget)
    {
        if (widget_)
            widget_->installEventFilter(this);
    }
    ~LeftByMouse() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    bool left = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            left = true;
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

std::string text(const QStringList& values)
{
    return values.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

const char* roadName(Road road)
{
    switch (road) {
    case Road::Click: return "click";
    case Road::Enter: return "Enter";
    case Road::Tab: return "Tab";
    }
    return "?";
}

void clickCommand(QAbstractButton* command)
{
    ASSERT_TRUE(command->isVisible()) << command->objectName().toStdString();
    ASSERT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    // Qt moves the focus on a press only in the active window.
    ASSERT_EQ(QApplication::activeWindow(), command->window());
    QWidget* typed = QApplication::focusWidget();
    const QPointer<QWidget> typedStill(typed);
    const LeftByMouse watch(typed);
    const QPoint at = command->rect().center();
    QTest::mousePress(command, Qt::LeftButton, Qt::NoModifier, at);
    // A press the application stopped while settling (a refused text, a
    // change of the window's own shown) leaves the button up and the focus
    // where it was; one that went on moved the focus first, unless its
    // settling closed what had it (a cell taken).
    if (typedStill && typedStill->isVisible() && typed != command && (command->focusPolicy() & Qt::ClickFocus)
        && command->isDown()) {
        EXPECT_TRUE(watch.left) << "the press on " << command->objectName().toStdString()
                                << " did not move the focus out of " << typed->objectName().toStdString();
    }
    QTest::mouseRelease(command, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

RoadOutcome giveCommand(Road road, const RoadWindow& window)
{
    RoadOutcome out;
    const std::string road_ = roadName(road);
    EXPECT_TRUE(window.field->hasFocus()) << road_ << ": the field typed has the focus";
    switch (road) {
    case Road::Click:
        out.shownFirst = window.shown();
        clickCommand(window.command);
        break;
    case Road::Enter:
        if (window.enterGivesCommand) {
            out.shownFirst = window.shown();
            QTest::keyClick(window.field, Qt::Key_Return);
            QCoreApplication::processEvents();
        } else {
            QTest::keyClick(window.field, Qt::Key_Return);
            QCoreApplication::processEvents();
            out.shownFirst = window.shown();
            clickCommand(window.command);
        }
        break;
    case Road::Tab:
        QTest::keyClick(window.field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.field->hasFocus()) << road_ << ": Tab left the field";
        out.shownFirst = window.shown();
        clickCommand(window.command);
        break;
    }
    out.shownAtCommand = out.shownFirst;
    out.recorded = window.recorded();
    if (!out.recorded) {
        // Nothing recorded: the window showed what changed, and the person
        // gives the command again on that.
        out.givenAgain = true;
        out.shownAtCommand = window.shown();
        EXPECT_NE(out.shownAtCommand, out.shownFirst)
            << road_ << ": the command recorded nothing and nothing changed on the screen: "
            << text(out.shownFirst);
        clickCommand(window.command);
        out.recorded = window.recorded();
    }
    EXPECT_TRUE(out.recorded.has_value()) << road_ << ": nothing recorded, shown " << text(out.shownAtCommand);
    if (out.recorded) {
        EXPECT_EQ(*out.recorded, out.shownAtCommand)
            << road_ << ": recorded " << text(*out.recorded) << " while the screen showed "
            << text(out.shownAtCommand);
    }
    return out;
}

} // namespace fixtures
