// The prescription editor, its picker of constants and its advance
// calculator trace every click on their buttons before the click's own
// handler runs, so that an error report shows the step that led to it.
#include "common/trace/dbglog.h"
#include "common/ui/filedialogs.h"
#include "editorfixture.h"
#include "ypx/prescriptions/windows/menuconst.h"
#include "ypx/prescriptions/windows/zalohapr.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace predpisgrid {

namespace {

// The trace line of a click on the button of the window.
QString clickLine(const QString& window, const QAbstractButton& button)
{
    return QStringLiteral(">> %1::%2 - %3() ").arg(window, button.objectName(), button.text());
}

// The lines written by the click, each found in order: the click first.
void expectTracedInOrder(const QStringList& lines, const QStringList& expected)
{
    int at = 0;
    for (const QString& line : expected) {
        while (at < lines.size() && !lines[at].endsWith(line))
            ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << line.toStdString() << "\n"
                                    << lines.join(QLatin1Char('\n')).toStdString();
        ++at;
    }
    EXPECT_TRUE(lines.first().endsWith(expected.first())) << lines.first().toStdString();
}

} // namespace

TEST_F(Editor, AClickOnThePrintButtonIsTracedBeforeItsHandler)
{
    // No owner shown: the print is refused with a message, nothing printed.
    main.ownerList()->setCurrentRow(-1);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    auto* print = child<QToolButton>("BtPrint");
    filedialogs::Scripted files;
    dbgtrace::clear();
    QTest::mouseClick(print, Qt::LeftButton);
    expectTracedInOrder(dbgtrace::lines(),
                        {clickLine(QStringLiteral("PredpisCreate"), *print), QStringLiteral(">> PredpisCreate::BtPrintClick() ")});
    EXPECT_TRUE(files.requests().empty());
    editor->hide();
    dbgtrace::clear();
}

TEST_F(Editor, AClickInThePickerOfConstantsIsTraced)
{
    editor->Prepojenieskontantami1Click();
    TMenuConst* picker = editor->picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    auto* close = picker->findChild<QPushButton*>(QStringLiteral("BtClose"));
    ASSERT_NE(close, nullptr);
    dbgtrace::clear();
    QTest::mouseClick(close, Qt::LeftButton);
    expectTracedInOrder(dbgtrace::lines(), {clickLine(QStringLiteral("MenuConst"), *close)});
    EXPECT_FALSE(picker->isVisible());
    dbgtrace::clear();
}

TEST_F(Editor, AClickInTheAdvanceCalculatorIsTraced)
{
    grid()->setCurrentCell(1, kColNazov);
    QStringList traced;
    QString expected;
    editor->execDialog = [&](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("BtStorno"));
        EXPECT_NE(close, nullptr);
        if (!close)
            return 0;
        expected = clickLine(dialog.objectName(), *close);
        dbgtrace::clear();
        QTest::mouseClick(close, Qt::LeftButton);
        traced = dbgtrace::lines();
        return 0;
    };
    editor->Aktulnypredpis1Click();
    ASSERT_FALSE(traced.isEmpty());
    EXPECT_EQ(expected, QStringLiteral(">> ZalohaPr::BtStorno - Zatvoriť() "));
    expectTracedInOrder(traced, {expected});
    dbgtrace::clear();
}

} // namespace predpisgrid
