// The billing windows trace every click on their buttons before the click's
// own handler runs, so that an error report shows the steps that led to it.
#include "common/model/model.h"
#include "common/trace/dbglog.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/impcsv.h"
#include "ypx/billing/moznostvyuct.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// One row of the test's table. The strings are what the trace line is built from, and make builds
// the window only inside the test, once a main form exists.
struct TracedWindow {
    const char* window;  // its name, the owner of its trace lines
    const char* button;
    const char* caption;
    std::function<std::unique_ptr<QDialog>(fixtures::FakeMainForm&)> make;
};

// The test library finds this function by the argument's namespace and names a failing row by its
// window instead of printing the bytes of the struct.
void PrintTo(const TracedWindow& w, std::ostream* os)
{
    *os << w.window;
}

class BillingClickTrace : public ::testing::TestWithParam<TracedWindow> {
protected:
    // The comma expression fills the model first and then hands it to main, so the main form is
    // built on a finished house. It works only while model is declared before main.
    BillingClickTrace() : main((housebilling::build(model), model)) {}

    YpxModel model;
    fixtures::FakeMainForm main;
};

} // namespace

TEST_P(BillingClickTrace, AClickOnAButtonIsTracedWithTheWindowsName)
{
    const TracedWindow& c = GetParam();
    main.selectOwner(0);
    std::unique_ptr<QDialog> window = c.make(main);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr) << c.button;
    ASSERT_EQ(button->text(), QString::fromUtf8(c.caption));
    // Opening the window may leave trace lines too. Clearing them here makes the first line below
    // the one written by the click.
    dbgtrace::clear();
    mesgo::ScriptedDialogs dialogs;
    // A question raised by the click is answered No, so no dialog can hold up the test.
    dialogs.answer(mesgo::kNo);
    QTest::mouseClick(button, Qt::LeftButton);
    // For the result window this gives ">> FormVyuctovanie::ButtonStorno - Zatvoriť() " with the
    // closing space. Only the end of the line is compared, whatever stands before it.
    const QString expected = QStringLiteral(">> %1::%2 - %3() ")
                                 .arg(QString::fromLatin1(c.window), QString::fromLatin1(c.button),
                                      QString::fromUtf8(c.caption));
    const QStringList lines = dbgtrace::lines();
    ASSERT_FALSE(lines.isEmpty()) << c.window;
    // The first line is checked, not just some line, because the click has to be traced before its
    // handler writes anything.
    EXPECT_TRUE(lines.first().endsWith(expected)) << lines.first().toStdString();
    window->hide();
    dbgtrace::clear();
}

// The last function names each case after its window, so these names have to differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, BillingClickTrace,
    ::testing::Values(
        TracedWindow{"FormSprievodca", "ButtonStorno", "Zatvoriť",
                     [](fixtures::FakeMainForm& m) { return std::unique_ptr<QDialog>(new TFormSprievodca(m)); }},
        TracedWindow{"FormVyuctovanie", "ButtonStorno", "Zatvoriť",
                     [](fixtures::FakeMainForm& m) { return std::unique_ptr<QDialog>(new TFormVyuctovanie(m)); }},
        TracedWindow{"MoznostVyuct", "ButtonStorno", "Zatvoriť",
                     [](fixtures::FakeMainForm& m) { return std::unique_ptr<QDialog>(new TMoznostVyuct(m)); }},
        TracedWindow{"ImpCSV", "BtStorno", "Zatvoriť",
                     [](fixtures::FakeMainForm& m) { return std::unique_ptr<QDialog>(new TImpCSV(m)); }}),
    [](const ::testing::TestParamInfo<TracedWindow>& info) { return std::string(info.param.window); });
