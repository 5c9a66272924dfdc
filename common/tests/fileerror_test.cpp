// The system's reasons for a failed read or write reach the user in
// Slovak, whatever language the desktop gives the system's own texts.
#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "testsupport/fixtures/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// A reason the user reads: Slovak words, no English of the system's.
void expectSlovak(const QString& reason)
{
    EXPECT_FALSE(reason.isEmpty());
    for (const char* english : {"No space", "Permission denied", "Unknown error", "write failed", "File too large",
                                "No such file", "Is a directory", "Read-only", "device", "failed"})
        EXPECT_FALSE(reason.contains(QLatin1String(english)))
            << reason.toStdString() << " holds " << english;
    // A phrase to stand after a colon or in parentheses.
    EXPECT_FALSE(reason.endsWith(QLatin1Char('.'))) << reason.toStdString();
}

} // namespace

TEST(FileError, EverySystemWordingOfAnErrorReadsBackAsItsNumber)
{
    for (const int number : {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, EIO, EMFILE,
                             ENAMETOOLONG, EBUSY, EXDEV}) {
        // Qt's wording and the C library's, as this process makes them.
        EXPECT_EQ(fileerror::systemErrorOf(qt_error_string(number)), number) << std::strerror(number);
        EXPECT_EQ(fileerror::systemErrorOf(QString::fromLocal8Bit(std::strerror(number))), number);
        expectSlovak(fileerror::reason(number));
    }
    EXPECT_EQ(fileerror::reason(ENOSPC), QStringLiteral("na disku nie je dosť miesta"));
    // A text that names no error, and an error the program has no words for.
    EXPECT_EQ(fileerror::systemErrorOf(QStringLiteral("Unknown error")), 0);
    EXPECT_EQ(fileerror::systemErrorOf(QString()), 0);
    expectSlovak(fileerror::reason(0));
    EXPECT_EQ(fileerror::reason(EHWPOISON), QStringLiteral("systém ohlásil chybu č. %1").arg(EHWPOISON));
    expectSlovak(fileerror::writeFailed());
    expectSlovak(fileerror::readFailed());
}

TEST(FileError, AFileThatCannotBeOpenedOrWrittenSaysWhyInSlovak)
{
    QTemporaryDir dir;
    QFile missing(dir.filePath(QStringLiteral("chýba/súbor.txt")));
    ASSERT_FALSE(missing.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileerror::reason(missing), fileerror::reason(ENOENT));

    QFile folder(dir.path());
    ASSERT_FALSE(folder.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileerror::reason(folder), fileerror::reason(EISDIR));

    // A full disk shows when the buffered bytes go out.
    QFile full(dir.filePath(QStringLiteral("plný.dat")));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    int number = 0;
    {
        fixtures::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        full.write(QByteArray(5000, 'x'));
        errno = 0;
        full.flush();
        number = errno;
    }
    ASSERT_NE(full.error(), QFileDevice::NoError);
    // Qt words it "Unknown error": the system's number taken at once says why.
    EXPECT_EQ(fileerror::reason(full, number), fileerror::reason(EFBIG));

    // A file without a system error still gets words of its kind.
    QFile untouched(dir.filePath(QStringLiteral("nič.dat")));
    expectSlovak(fileerror::reason(untouched));
}

TEST(FileError, TheSafeSaveGivesItsReasonsInSlovak)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("dom.ypx"));
    safesave::Result result;
    {
        fixtures::FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        result = safesave::save(target, QByteArray(200000, 'a'));
    }
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error, fileerror::reason(EFBIG));

    result = safesave::save(dir.filePath(QStringLiteral("chýba/dom.ypx")), QByteArray("x"));
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error, fileerror::reason(ENOENT));

    result = safesave::save(dir.path(), QByteArray("x"));
    ASSERT_FALSE(result.ok);
    expectSlovak(result.error);

    result = safesave::save(target, [](QIODevice&) { return false; });
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error, fileerror::writeFailed());

    expectSlovak(safesave::readOnlyReason());
}
