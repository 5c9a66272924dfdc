#pragma once
// What the tests of the main window's commands with the real windows of a
// subsystem share: the main window over the fixture association on a fixed
// day, with no library bound. A test creates its windows once the main
// window exists, then hands them out by name and shows the association.
#include "fixtureassociation.h"

#include "ypx/app/boundlibs.h"
#include "ypx/shell/mainform.h"

#include "common/model/model.h"
#include "common/time/clock.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

class CommandWindowsTest : public ::testing::Test {
protected:
    CommandWindowsTest()
    {
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));
        TMainFormOptions options;
        options.programDir = dir.path();
        options.settingsFile = dir.filePath("setypx.sda");
        options.updateStateFile = dir.filePath("aktinfo.dta");
        main = std::make_unique<TMainForm>(model, libraries, options);
        main->bindHooks = [](TBindHooks hooks) {
            hooks.showError = [](const QString&, const QString&) {};
            return hooks;
        };
        main->FormCreate();
    }
    // The test's windows (its members) are gone before the main window.
    ~CommandWindowsTest() override
    {
        main->windowByName = {};
        main.reset();
        ypxclock::reset();
    }

    // The main window finds these windows by their object names; then the
    // fixture association of six owners is shown.
    void showAssociation(std::initializer_list<QWidget*> windows)
    {
        windows_.assign(windows);
        main->windowByName = [this](const QString& name) -> QWidget* {
            for (QWidget* w : windows_)
                if (w->objectName() == name)
                    return w;
            return nullptr;
        };
        fillFixtureAssociation(model, 6);
        model.fileName = QStringLiteral("/data/dom.ypx");
        main->showLoadedModel();
    }

    QTemporaryDir dir;
    YpxModel model;
    TBoundLibraries libraries;
    std::unique_ptr<TMainForm> main;

private:
    std::vector<QWidget*> windows_;
};
