/*
 * Runs the whole program inside the test process and hands its windows and model to the steps. The
 * constructor returns once the windows exist, the data-file library is bound and the main window
 * has replaced the splash, so main(), model() and window() can be used at once. If one of these
 * does not come about, a StepFailed leaves the constructor.
 */
#include "roadprogram.h"

#include "roaddriver.h"

#include "testsupport/fixtures/quickoptions.h"
#include "ypx/app/boundlibs.h"
#include "ypx/shell/program.h"
#include "ypx/shell/startform.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace road {

Program::Program(const QString& settingsDir)
{
    // The data-file library is built next to the road's own program.
    TProgramOptions options = fixtures::quickOptions(settingsDir, QCoreApplication::applicationDirPath());
    options.mainForm.blinkIntervalMs = 50;
    program_ = std::make_unique<TProgram>(options);
    program_->bindHooks = [this](TBindHooks hooks) {
        hooks.showError = [this](const QString& text, const QString& caption) {
            bindingMessages_ << caption + QStringLiteral(": ") + text;
        };
        return hooks;
    };
    // The spy is made before start(), which may emit windowsReady before it returns; the count is
    // then above zero and there is nothing left to wait for.
    QSignalSpy ready(program_.get(), &TProgram::windowsReady);
    program_->start({});
    require(ready.count() > 0 || ready.wait(10000), QStringLiteral("the program did not create its windows"));
    require(program_->libraries().UlozitAko.bound,
            QStringLiteral("the data-file library was not found in %1").arg(options.mainForm.programDir));
    // The splash gives way to the main window at its first tick.
    require(QTest::qWaitFor([this] { return !program_->splash()->isVisible() && main().isVisible(); }, 5000),
            QStringLiteral("the splash did not give way to the main window"));
}

Program::~Program() = default;

TMainForm& Program::main() const
{
    return *program_->mainForm();
}

YpxModel& Program::model() const
{
    return program_->model();
}

QWidget& Program::window(const QString& objectName) const
{
    QWidget* w = program_->window(objectName);
    require(w != nullptr, QStringLiteral("the program has no window '%1'").arg(objectName));
    return *w;
}

} // namespace road
