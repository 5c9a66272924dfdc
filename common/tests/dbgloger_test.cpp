/*
 * Checks that DbgLoger writes a trace line for a click whose handler was already connected when
 * the logger was attached, and writes it before that handler runs. The first test clicks with the
 * mouse, the second with keys and a shortcut. Each builds a window, connects the handlers, only
 * then attaches the logger, shows the window and sends the events. Both read the lines from the
 * shared dbgtrace store, so they clear it at the start and at the end.
 */
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A label that reacts to clicks, as the windows' link labels do.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    // Any button's release counts as a click, wherever the pointer is; QLabel has no clicked
    // signal of its own.
    void mouseReleaseEvent(QMouseEvent*) override { Q_EMIT clicked(); }
};

// BtInFrame sits in this widget and has a handler, yet it is neither counted nor traced with the
// window's own controls.
class TFrSample : public QWidget {
    Q_OBJECT
public:
    explicit TFrSample(QWidget* parent) : QWidget(parent) {}
};

// The parent must already have a layout, as it is used here without a check; the parent owns the
// button.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    parent->layout()->addWidget(b);
    return b;
}

} // namespace

TEST(ClickLogger, TracesHandledClicksBeforeTheHandler)
{
    dbgtrace::clear();
    QDialog window;
    window.setLayout(new QVBoxLayout);
    QString lastLineInHandler;
    auto* ok = button(&window, "BtOK", QStringLiteral("Zľava 5 %"));
    // value(0) gives an empty string while the trace is empty, so a handler run before the logger
    // would fail the check below.
    QObject::connect(ok, &QPushButton::clicked, [&] { lastLineInHandler = dbgtrace::lines().value(0); });
    auto* silent = button(&window, "BtSilent", QStringLiteral("Bez obsluhy"));
    auto* link = new ClickLabel(QStringLiteral("Editovať"), &window);
    link->setObjectName(QStringLiteral("Label29"));
    window.layout()->addWidget(link);
    QObject::connect(link, &ClickLabel::clicked, [] {});
    auto* frame = new TFrSample(&window);
    frame->setLayout(new QVBoxLayout);
    window.layout()->addWidget(frame);
    auto* inFrame = button(frame, "BtInFrame", QStringLiteral("Vo fráme"));
    QObject::connect(inFrame, &QPushButton::clicked, [] {});
    auto* menu = new QMenu(&window);
    QAction* item = menu->addAction(QStringLiteral("Otvoriť"));
    item->setObjectName(QStringLiteral("Otvorit1"));
    QObject::connect(item, &QAction::triggered, [] {});

    DbgLoger logger(&window, QStringLiteral("MainForm"));
    EXPECT_EQ(logger.hookedCount(), 3); // button, label, menu item
    // A handler set after the logger was attached is not traced.
    QObject::connect(silent, &QPushButton::clicked, [] {});
    window.show();

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(lastLineInHandler.endsWith(QStringLiteral(">> MainForm::BtOK - Zľava 5 %() ")))
        << lastLineInHandler.toStdString();
    QTest::mouseClick(silent, Qt::LeftButton);
    QTest::mouseClick(inFrame, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    // popup() returns at once, where exec() would wait; the open menu then has the geometry the
    // click is aimed at.
    menu->popup(QPoint(10, 10));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());

    const QStringList lines = dbgtrace::lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(">> MainForm::Label29 - Editovať() ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(">> MainForm::Otvorit1 - Otvoriť() ")));
    dbgtrace::clear();
}

TEST(ClickLogger, TracesClicksMadeWithTheKeyboard)
{
    dbgtrace::clear();
    QDialog window;
    window.setLayout(new QVBoxLayout);
    QStringList seenByHandler;
    auto* ok = button(&window, "BtOK", QStringLiteral("&Uložiť"));
    QObject::connect(ok, &QPushButton::clicked, [&] { seenByHandler << dbgtrace::lines().value(seenByHandler.size()); });
    auto* menu = new QMenu(&window);
    QAction* item = menu->addAction(QStringLiteral("Otvoriť"));
    item->setObjectName(QStringLiteral("Otvorit1"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Added to the window as well, the action answers its shortcut while the menu is closed.
    window.addAction(item);
    int triggered = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++triggered; });

    DbgLoger logger(&window, QStringLiteral("TPlatby"));
    window.show();
    QApplication::setActiveWindow(&window);
    // Shortcuts and focus need an active window, so the test stops here without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The space bar on the focused button, then Enter on it.
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Space);
    // Enter clicks the button because push buttons in a QDialog are autoDefault.
    QTest::keyClick(ok, Qt::Key_Return);
    ASSERT_EQ(seenByHandler.size(), 2);
    for (const QString& line : seenByHandler)
        EXPECT_TRUE(line.endsWith(QStringLiteral(">> TPlatby::BtOK - &Uložiť() "))) << line.toStdString();

    // The menu item's shortcut.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    // Enter on the highlighted item of the open menu.
    menu->popup(QPoint(10, 10));
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(triggered, 2);

    const QStringList lines = dbgtrace::lines();
    // Two button clicks and two triggers make four lines; the action belongs to both menu and
    // window but is traced once per trigger.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(">> TPlatby::Otvorit1 - Otvoriť() ")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(">> TPlatby::Otvorit1 - Otvoriť() ")));
    dbgtrace::clear();
}

#include "dbgloger_test.moc"
