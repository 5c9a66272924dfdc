#pragma once
// The program as the window tests start it: short waits, the fake
// libraries in a folder of its own, the binding's messages collected and a
// reader that fills the fixture association.
#include "fixtureassociation.h"
#include "testsupport/fixtures/quickoptions.h"

#include "ypx/app/boundlibs.h"
#include "ypx/shell/program.h"

#include "common/model/model.h"
#include "common/time/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A program started with short waits, the fake libraries of `set` in its
// folder and the binding's messages collected instead of shown.
class StartedProgram {
public:
    // With the program's own folder and reader: the real ravel, the real
    // data-file reader.
    struct Real {};
    explicit StartedProgram(Real)
    {
        start(QCoreApplication::applicationDirPath(), {}, false);
    }

    explicit StartedProgram(const QStringList& libs = {"ravel", "vortel", "kasor", "zepla"},
                            const QStringList& arguments = {},
                            const std::function<void(const QString& folder)>& prepare = {})
    {
        if (prepare)
            prepare(dir.path());
        for (const QString& lib : libs) {
            const QString name = TBoundLibraries::fileName(lib.toLatin1().constData());
            QFile::copy(QDir(YPX_FAKELIB_DIR "/all").filePath(name), dir.filePath(name));
        }
        start(dir.path(), arguments, true);
    }

    void start(const QString& folder, const QStringList& arguments, bool fakeReader)
    {
        TProgramOptions options = fixtures::quickOptions(dir.path(), folder);
        options.mainForm.blinkIntervalMs = 5;
        program = std::make_unique<TProgram>(options);
        program->bindHooks = [this](TBindHooks hooks) {
            hooks.showError = [this](const QString& text, const QString& caption) { errors << caption + ": " + text; };
            return hooks;
        };
        if (fakeReader)
            program->readDataFile = [this](YpxModel& model, const QString& name, QProgressBar*) {
                opened << name;
                fillFixtureAssociation(model, owners);
                model.fileName = name;
                main()->showLoadedModel();
                return true;
            };
        QSignalSpy ready(program.get(), &TProgram::windowsReady);
        program->start(arguments);
        EXPECT_TRUE(ready.count() > 0 || ready.wait(5000)) << "the program did not create its windows";
    }
    TMainForm* main() const { return program->mainForm(); }
    template <typename T>
    T* find(const QString& name) const { return main()->findChild<T*>(name); }
    QString text(const QString& name) const { return find<QLabel>(name)->text(); }

    QTemporaryDir dir;
    QStringList errors;
    QStringList opened;
    int owners = 6;
    std::unique_ptr<TProgram> program;
};

struct FixedToday {
    FixedToday() { ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0))); }
    ~FixedToday() { ypxclock::reset(); }
};

} // namespace
