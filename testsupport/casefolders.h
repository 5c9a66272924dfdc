#pragma once
// The cases of a suite run one after another in one test process (one CTest
// entry per suite, cmake/YpxSuiteTests.cmake), yet each starts as it would
// in a process of its own: with data, settings and cache folders nobody
// wrote into, and with no window a case before it left for deletion.
//
// The folders are made for each case inside the process's own test folder
// (testhome.h) and removed after it; the program finds them where it always
// looks, through the XDG variables, which Qt reads at every lookup.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace fixtures {

class CaseFolders : public ::testing::EmptyTestEventListener {
public:
    explicit CaseFolders(QString home) : home_(std::move(home)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        const QString folder = QDir(home_).filePath(QStringLiteral("case-%1").arg(++cases_));
        QDir().mkpath(folder);
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder + QStringLiteral("/cache")));
        folder_ = folder;
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // What the case handed to deleteLater goes with it, as it went with
        // its process.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!folder_.isEmpty())
            QDir(folder_).removeRecursively();
        folder_.clear();
    }

private:
    QString home_;
    QString folder_;
    int cases_ = 0;
};

// Installs the listener; `home` is the process's own test folder.
inline void freshFoldersForEveryCase(const QString& home)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseFolders(home));
}

} // namespace fixtures
