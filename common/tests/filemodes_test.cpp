// Files that hold the association's data, its orders or a trace of what was
// done are made readable by their owner only, as the data file is, and the
// per-user data folder is open to its owner only. A full disk leaves the
// update state as it was.
#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/settings/updatestate.h"
#include "common/trace/dbglog.h"
#include "common/ui/filedialogs.h"
#include "common/ui/textfilesave.h"
#include "testsupport/fixtures/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr auto kModeBits = QFileDevice::Permissions(0x7077);
constexpr auto kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kOwnerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QFileDevice::Permissions modeOf(const QString& path)
{
    return QFile::permissions(path) & kModeBits;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FileModes, EveryWriterMakesItsNewFileOwnerOnly)
{
    QTemporaryDir dir;
    struct Writer {
        const char* what;
        QString file;
        std::function<bool(const QString&)> write;
    };
    const Writer writers[] = {
        {"saved text", dir.filePath("vypis.txt"),
         [](const QString& file) {
             filedialogs::Scripted names;
             names.choose(file);
             return textfilesave::saveAs(nullptr, "Uložiť ako ...", false, [] { return QByteArray("text\n"); })
                        .outcome
                    == textfilesave::Outcome::Saved;
         }},
        {"trace", dir.filePath("err.rpt"), [](const QString& file) { return WriteTraceFile(file); }},
        {"update state", dir.filePath("Akt/aktinfo.dta"),
         [](const QString& file) {
             return QDir().mkpath(QFileInfo(file).absolutePath())
                    && updatestate::writeDownloaded(file, 1300, "ypx-1300.tar.gz");
         }},
        {"any file", dir.filePath("subor.dat"),
         [](const QString& file) { return bool(safesave::save(file, QByteArray("x"))); }},
    };
    for (const Writer& w : writers) {
        ASSERT_TRUE(w.write(w.file)) << w.what;
        EXPECT_EQ(modeOf(w.file), kOwnerFile) << w.what;
        // Written again, it stays so.
        ASSERT_TRUE(w.write(w.file)) << w.what;
        EXPECT_EQ(modeOf(w.file), kOwnerFile) << w.what;
    }
}

TEST(FileModes, TheProgramsOwnFoldersAreOpenToTheirOwnerOnly)
{
    EXPECT_EQ(modeOf(apppaths::userDataDir()), kOwnerFolder);

    QTemporaryDir dir;
    const QString folder = dir.filePath("nove/data");
    ASSERT_TRUE(apppaths::makePrivateFolder(folder));
    EXPECT_EQ(modeOf(folder), kOwnerFolder);
    // A folder that is there already is the user's: it stays as it is.
    const auto shared = kOwnerFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(folder, shared));
    EXPECT_TRUE(apppaths::makePrivateFolder(folder));
    EXPECT_EQ(modeOf(folder), shared);
    // A file in its place is no folder.
    QFile file(dir.filePath("subor"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(apppaths::makePrivateFolder(dir.filePath("subor")));
}

// The state file's INI form is kept for the program's reader; a disk that
// cannot take the new one leaves the old one byte for byte, and says so.
TEST(UpdateStateFile, AFullDiskLeavesTheOldStateAndIsReported)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("aktinfo.dta");
    ASSERT_TRUE(updatestate::writeDownloaded(file, 1299, "ypx-1299.tar.gz"));
    const QByteArray old = bytesOf(file);
    EXPECT_EQ(old, QByteArray("[Main]\nbuild=1299\nstatus=down\nfile=ypx-1299.tar.gz\n"));
    {
        fixtures::FileSizeLimit limit(rlim_t(old.size() - 1));
        ASSERT_TRUE(limit.ok());
        const safesave::Result refused = updatestate::writeDownloaded(file, 1300, "ypx-1300-s-dlhym-menom.tar.gz");
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.error, fileerror::reason(EFBIG));
    }
    EXPECT_EQ(bytesOf(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"aktinfo.dta"});
    EXPECT_EQ(updatestate::read(file).build, 1299);
}

// The installer's own mark and other sections stay; the keys of "Main" are
// replaced where they are, a missing one is added to its section.
TEST(UpdateStateFile, TheRecordReplacesItsKeysAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("aktinfo.dta");
    ASSERT_TRUE(safesave::save(file, QByteArray("; zapísal inštalátor\r\n[Main]\r\nstatus=finish\r\nine=ostava\r\n\r\n"
                                                "[Iny]\r\nkluc=5\r\n")));
    ASSERT_TRUE(updatestate::writeDownloaded(file, 1300, "ypx-1300.tar.gz"));
    EXPECT_EQ(bytesOf(file), QByteArray("; zapísal inštalátor\r\n[Main]\r\nstatus=down\nine=ostava\r\nbuild=1300\n"
                                        "file=ypx-1300.tar.gz\n\r\n[Iny]\r\nkluc=5\r\n"));
    const TUpdateState s = updatestate::read(file);
    EXPECT_EQ(s.build, 1300);
    EXPECT_EQ(s.status, "down");
    EXPECT_EQ(s.file, "ypx-1300.tar.gz");
    // A file without the section gets it at its end.
    ASSERT_TRUE(safesave::save(file, QByteArray("[Iny]\nkluc=5")));
    ASSERT_TRUE(updatestate::writeDownloaded(file, 7, "a.tar.gz"));
    EXPECT_EQ(bytesOf(file), QByteArray("[Iny]\nkluc=5\n\n[Main]\nbuild=7\nstatus=down\nfile=a.tar.gz\n"));
}
