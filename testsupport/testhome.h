#pragma once
// The folder a test process keeps its files in, its own and removed at its
// end: the data, settings and cache folders of the program under test, and
// (through TMPDIR) every QTemporaryDir and QTemporaryFile of the tests and
// of the programs they start.
//
// It is made in memory (/dev/shm) where the machine has a memory file
// system and the runner named no temporary folder of its own. Each save of
// the program syncs the file and its folder to the disk; the kill tests
// save thousands of times, and on a disk shared with a build every sync
// waits for it, which made them take minutes doing nothing. The program
// still makes every sync call, and the kill tests still stop it at each;
// what a killed process leaves does not depend on the sync (the machine
// keeps running), so no check becomes weaker.
//
// A small memory file system (a container's /dev/shm is 64 MiB by default)
// is left alone: tests run side by side would fill it and fail on a full
// disk nobody planted.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace fixtures {

inline std::unique_ptr<QTemporaryDir> makeTestHome()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QFileInfo memoryFolder(memory);
    constexpr qint64 roomForTheSuite = qint64(2) << 30;
    const bool inMemory = qEnvironmentVariableIsEmpty("TMPDIR") && memoryFolder.isDir() && memoryFolder.isWritable()
                          && QStorageInfo(memory).bytesAvailable() >= roomForTheSuite;
    auto home = inMemory ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/ypx-tests-XXXXXX"))
                         : std::make_unique<QTemporaryDir>();
    if (inMemory && home->isValid() && QDir(home->path()).mkdir(QStringLiteral("tmp")))
        qputenv("TMPDIR", QFile::encodeName(home->filePath(QStringLiteral("tmp"))));
    else if (inMemory && !home->isValid())
        home = std::make_unique<QTemporaryDir>();
    return home;
}

} // namespace fixtures
