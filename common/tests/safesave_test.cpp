// The one way files of user data and settings are written: a failure at any
// point, a full disk in the last bytes included, leaves the old file as it was.
#include "common/io/safesave.h"
#include "common/io/fileerror.h"
#include "testsupport/fixtures/filesizelimit.h"

#include <QDir>
#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

// Which syncs fail with an I/O error, as a failing disk makes them: the
// save's own calls go through the fsync below.
enum class FailingSync { None, File, Folder };
std::atomic<FailingSync> g_failingSync{FailingSync::None};

struct SyncFailure {
    explicit SyncFailure(FailingSync which) { g_failingSync = which; }
    ~SyncFailure() { g_failingSync = FailingSync::None; }
};

// Whether linking a file made without a name into its folder fails as on a
// full disk, and whether a link was asked for while it did.
std::atomic<bool> g_linkFails{false};
std::atomic<bool> g_linkRefused{false};

} // namespace

// The system's linkat, failing as a full disk makes it while g_linkFails
// says so: the temporary file Qt makes without a name first is given its
// name through it.
extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    using Linkat = int (*)(int, const char*, int, const char*, int);
    static const auto system = reinterpret_cast<Linkat>(dlsym(RTLD_NEXT, "linkat"));
    if (g_linkFails) {
        g_linkRefused = true;
        errno = ENOSPC;
        return -1;
    }
    return system(fromFolder, from, toFolder, to, flags);
}

// The system's fsync, failing for a folder or a file while a SyncFailure
// says so; the program's code in this test binary calls this one.
extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto system = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    const FailingSync failing = g_failingSync;
    struct stat st {};
    if (failing != FailingSync::None && ::fstat(fd, &st) == 0
        && (S_ISDIR(st.st_mode) ? failing == FailingSync::Folder : failing == FailingSync::File)) {
        errno = EIO;
        return -1;
    }
    return system(fd);
}

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath(QStringLiteral("subor.dat"));
    }
    void writeOld(const QByteArray& bytes)
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString target;
    const QByteArray old = QByteArray("stary obsah ") + pattern(5000);
};

// How the content reaches the device: in one piece, or in small writes the
// device buffers (its last part then waits until the file is closed).
enum class Pieces { One, Small };

struct FullDiskCase {
    const char* name;
    qsizetype size;
    qsizetype room; // the file may grow to this many bytes
    Pieces pieces;
};

void PrintTo(const FullDiskCase& c, std::ostream* out)
{
    *out << c.name;
}

class SafeSaveFullDisk : public SafeSaveTest, public ::testing::WithParamInterface<FullDiskCase> {};

} // namespace

TEST_P(SafeSaveFullDisk, FailsAndLeavesTheOldFileByteForByte)
{
    const FullDiskCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const QByteArray content = pattern(c.size);
    const safesave::Writer write = [&](QIODevice& device) {
        if (c.pieces == Pieces::One)
            return device.write(content) == content.size();
        for (qsizetype at = 0; at < content.size(); at += 100) {
            const qsizetype n = std::min<qsizetype>(100, content.size() - at);
            if (device.write(content.constData() + at, n) != n)
                return false;
        }
        return true;
    };
    safesave::Result result;
    {
        fixtures::FileSizeLimit limit(rlim_t(c.room));
        ASSERT_TRUE(limit.ok());
        result = safesave::save(target, write);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeSaveFullDisk,
    ::testing::Values(FullDiskCase{"NoRoomAtAll", 200000, 0, Pieces::One},
                      FullDiskCase{"HalfFits", 200000, 100000, Pieces::One},
                      FullDiskCase{"LastByteMissing", 200000, 199999, Pieces::One},
                      FullDiskCase{"LastByteMissingSmallWrites", 200000, 199999, Pieces::Small},
                      FullDiskCase{"Last4KiBMissingSmallWrites", 200000, 200000 - 4095, Pieces::Small},
                      FullDiskCase{"LastKiBMissingSmallWrites", 200000, 199000, Pieces::Small},
                      FullDiskCase{"SmallFileAllBuffered", 3000, 2999, Pieces::Small},
                      FullDiskCase{"SmallFileInOneWrite", 3000, 1000, Pieces::One}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeSaveTest, ReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const QByteArray content = pattern(100000);
    EXPECT_TRUE(safesave::save(target, content).ok);
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")});
    // Exactly the limit is room enough.
    {
        fixtures::FileSizeLimit limit(rlim_t(old.size()));
        EXPECT_TRUE(safesave::save(target, old).ok);
    }
    EXPECT_EQ(readFile(target), old);
}

// A save killed between its last write and its rename leaves a whole
// temporary file beside the target; the next save of that file removes it.
// Only names the save itself gives are removed: other files beside it stay,
// a backup copy of the file included.
TEST_F(SafeSaveTest, TheNextSaveRemovesTheTemporaryFileOfOneCutShort)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    QString ownTemporary;
    ASSERT_TRUE(safesave::save(target, [&](QIODevice& device) {
                    const QStringList during = folder();
                    EXPECT_EQ(during.size(), 2);
                    for (const QString& name : during)
                        if (name != QStringLiteral("subor.dat"))
                            ownTemporary = name;
                    return device.write(old) == old.size();
                }).ok);
    ASSERT_TRUE(ownTemporary.startsWith(QStringLiteral("subor.dat.ukladanie-"))) << qPrintable(ownTemporary);

    const QStringList leftovers = {ownTemporary, QStringLiteral("subor.dat.ukladanie-a1B2c3")};
    const QStringList others = {QStringLiteral("subor.dat.zaloha"), QStringLiteral("subor.dat.ukladanie-a1B2c"),
                                QStringLiteral("subor.dat.ukladanie-a1B2c3d"), QStringLiteral("subor.dat.ukladanie-a1-2c3"),
                                QStringLiteral("ine.dat.ukladanie-a1B2c3"), QStringLiteral("subor.dat.Ab12Cd")};
    for (const QString& name : leftovers + others) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("subor.dat.ukladanie-Priec1")));

    const QByteArray content = pattern(3000);
    ASSERT_TRUE(safesave::save(target, content).ok);
    EXPECT_EQ(readFile(target), content);
    QStringList expected = others;
    expected << QStringLiteral("subor.dat");
    expected.sort();
    QStringList after = folder();
    after.sort();
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("subor.dat.ukladanie-Priec1"))).isDir());
    EXPECT_EQ(safesave::removeLeftovers(target), 0);

    // What a save names its temporary file is told from the name alone,
    // whichever file it was named after.
    for (const QString& name : leftovers + QStringList{QStringLiteral("ine.dat.ukladanie-a1B2c3")})
        EXPECT_TRUE(safesave::isTemporaryName(name)) << qPrintable(name);
    for (const QString& name : others + QStringList{QStringLiteral("subor.dat"), QString()})
        if (!name.startsWith(QStringLiteral("ine.dat"))) {
            EXPECT_FALSE(safesave::isTemporaryName(name)) << qPrintable(name);
        }
}

// A link is saved through: the file it names takes the content, the link stays.
TEST_F(SafeSaveTest, ALinkIsSavedThrough)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const QString link = dir.filePath(QStringLiteral("odkaz.dat"));
    ASSERT_TRUE(QFile::link(target, link));
    const QByteArray content = pattern(2000);
    ASSERT_TRUE(safesave::save(link, content).ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), content);
}

// A writer that receives its content in pieces does more between the piece
// the disk refused and its return (a download reads the network): the reason
// told is the disk's, taken where the write failed, whatever errno says by
// then; and a writer that does not look at its writes cannot pass a refused
// one as saved.
TEST_F(SafeSaveTest, TheReasonIsTheRefusedWritesAndAWriteIgnoredStillFails)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const QByteArray content = pattern(200000);
    struct Case {
        const char* name;
        bool writerLooks;
    };
    for (const Case c : {Case{"writer stops at the refusal", true}, Case{"writer ignores it", false}}) {
        const safesave::Writer write = [&](QIODevice& device) {
            bool ok = true;
            for (qsizetype at = 0; at < content.size() && ok; at += 1000) {
                ok = device.write(content.constData() + at, 1000) == 1000 || !c.writerLooks;
                // What the writer does between two pieces leaves errno behind.
                errno = EAGAIN;
            }
            return ok;
        };
        safesave::Result result;
        {
            fixtures::FileSizeLimit limit(rlim_t(50000));
            ASSERT_TRUE(limit.ok());
            result = safesave::save(target, write);
        }
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.error, fileerror::reason(EFBIG)) << c.name;
        EXPECT_EQ(readFile(target), old) << c.name;
        EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")}) << c.name;
    }
}

TEST_F(SafeSaveTest, AWriterThatFailsOrThrowsCancelsTheSave)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const safesave::Result refused = safesave::save(target, [](QIODevice& device) {
        device.write("zaciatok");
        return false;
    });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(readFile(target), old);

    EXPECT_THROW(safesave::save(target,
                                [](QIODevice& device) -> bool {
                                    device.write(pattern(70000));
                                    throw std::runtime_error("disk gone");
                                }),
                 std::runtime_error);
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")});
}

TEST_F(SafeSaveTest, ATargetThatCannotBeWrittenFails)
{
    EXPECT_FALSE(safesave::save(dir.filePath(QStringLiteral("chyba/subor.dat")), old).ok);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("priecinok")));
    EXPECT_FALSE(safesave::save(dir.filePath(QStringLiteral("priecinok")), old).ok);
    EXPECT_FALSE(safesave::save(QString(), old).ok);
    EXPECT_EQ(folder(), QStringList());
}

TEST_F(SafeSaveTest, PermissionsOfNewAndReplacedFiles)
{
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const auto permissions = [&] { return QFile::permissions(target) & mask; };

    // Every kind of save makes a new file readable by its owner only.
    for (const safesave::Access access :
         {safesave::Access::Default, safesave::Access::OwnerOnlyWhenNew, safesave::Access::OwnerOnly}) {
        ASSERT_TRUE(QFile::remove(target) || !QFile::exists(target));
        ASSERT_TRUE(safesave::save(target, old, access).ok);
        EXPECT_EQ(permissions(), ownerOnly) << int(access);
    }

    // A file saved over keeps what its owner gave it.
    const auto shared = ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(target, shared));
    ASSERT_TRUE(safesave::save(target, old, safesave::Access::OwnerOnlyWhenNew).ok);
    EXPECT_EQ(permissions(), shared);
    ASSERT_TRUE(safesave::save(target, old).ok);
    EXPECT_EQ(permissions(), shared);

    ASSERT_TRUE(safesave::save(target, old, safesave::Access::OwnerOnly).ok);
    EXPECT_EQ(permissions(), ownerOnly);
}

// A file its owner made read-only stays as it is, in a folder that could
// take a new file: the save is refused and says why.
TEST_F(SafeSaveTest, AFileItsOwnerMayNotWriteIsNotReplaced)
{
    constexpr auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const auto kept : {readOnly, QFileDevice::Permissions(QFileDevice::ReadOwner)}) {
        ASSERT_NO_FATAL_FAILURE(writeOld(old));
        ASSERT_TRUE(QFile::setPermissions(target, kept));
        for (const safesave::Access access : {safesave::Access::Default, safesave::Access::OwnerOnly}) {
            const safesave::Result result = safesave::save(target, pattern(300), access);
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.error, safesave::readOnlyReason());
            EXPECT_EQ(readFile(target), old);
            EXPECT_EQ(QFile::permissions(target) & (readOnly | QFileDevice::WriteOwner), kept);
        }
        // Also through a link.
        const QString link = dir.filePath(QStringLiteral("odkaz.dat"));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        EXPECT_FALSE(safesave::save(link, pattern(300)).ok);
        EXPECT_EQ(readFile(target), old);
        ASSERT_TRUE(QFile::setPermissions(target, kept | QFileDevice::WriteOwner));
        ASSERT_TRUE(QFile::remove(target));
        ASSERT_TRUE(QFile::remove(link));
    }
    EXPECT_TRUE(folder().isEmpty());
}

// The check sees the bytes as the disk holds them, before they take the
// old file's place; its refusal leaves the old file.
TEST_F(SafeSaveTest, TheCheckReadsTheWrittenFileAndCanRefuseIt)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const QByteArray content = pattern(70000);
    QByteArray seen;
    const safesave::Check look = [&](const QString& written) {
        EXPECT_NE(QFileInfo(written).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
        seen = readFile(written);
        return seen == content ? QString() : QStringLiteral("iný obsah");
    };
    const safesave::Writer write = [&](QIODevice& device) { return device.write(content) == content.size(); };
    EXPECT_TRUE(safesave::save(target, write, look).ok);
    EXPECT_EQ(seen, content);
    EXPECT_EQ(readFile(target), content);

    const safesave::Result refused = safesave::save(
        target, write, [](const QString&) { return QStringLiteral("kontrolný súčet nesúhlasí"); });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, QStringLiteral("kontrolný súčet nesúhlasí"));
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")});
}

// A sync that fails before the rename (the file's) cancels the save and
// leaves the old file; one that fails after it (the folder's) leaves the new
// file in place and the save done, with only its durability in doubt: the
// save is never told as failed, nor the old file as kept, once it is gone.
TEST_F(SafeSaveTest, ASyncThatFailsIsToldForWhatItIs)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    const QByteArray content = QByteArray("nový obsah ") + pattern(3000);
    {
        SyncFailure failing(FailingSync::File);
        const safesave::Result result = safesave::save(target, content);
        EXPECT_FALSE(result.ok);
        // The device's error in the user's words; the trace keeps which
        // sync it was.
        EXPECT_EQ(result.error, fileerror::reason(EIO));
    }
    EXPECT_EQ(readFile(target), old);
    {
        SyncFailure failing(FailingSync::Folder);
        const safesave::Result result = safesave::save(target, content);
        EXPECT_TRUE(result.ok);
        EXPECT_TRUE(result.error.isEmpty());
        EXPECT_EQ(result.unsynced, fileerror::reason(EIO));
    }
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")});

    const safesave::Result synced = safesave::save(target, old);
    EXPECT_TRUE(synced.ok);
    EXPECT_TRUE(synced.unsynced.isEmpty());
}

// A full disk that refuses the temporary file its name (Qt makes it without
// one first and links it into the folder when the name is asked for): the
// save fails with the disk's reason, not with a missing file, and the old
// file stays.
TEST_F(SafeSaveTest, ATemporaryFileTheDiskCannotNameIsToldAsAFullDisk)
{
    ASSERT_NO_FATAL_FAILURE(writeOld(old));
    g_linkRefused = false;
    g_linkFails = true;
    const safesave::Result result = safesave::save(target, QByteArray("nový obsah"));
    g_linkFails = false;
    if (!g_linkRefused)
        GTEST_SKIP() << "this folder's file system names a temporary file when it is made";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, fileerror::reason(ENOSPC));
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("subor.dat")});
}
