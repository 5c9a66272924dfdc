/*
 * Tests textfilesave::saveAs from the choice of a name to the bytes on disk. Scripted file dialogs
 * answer in place of a person, a callback supplies the text, and the returned outcome and file
 * name are checked against what the temporary directory then holds.
 */
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/ui/filedialogs.h"
#include "common/ui/textfilesave.h"
#include "testsupport/fixtures/filesizelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray savedBytes(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    // The marker keeps a file that cannot be opened or read apart from an empty one.
    return file.open(QIODevice::ReadOnly) && readWholeFile(file, bytes) ? bytes : QByteArray("<missing>");
}
} // namespace

TEST(TextFileSave, WritesUnderTheChosenNameAndMakesNoTextWhenCancelled)
{
    QTemporaryDir dir;
    filedialogs::Scripted names;
    // The answers are used in order: the first call gets a name without an extension and must add
    // .txt, the second gets the cancel.
    names.choose(dir.filePath(QStringLiteral("hlásenie"))).cancel();
    int made = 0;
    const auto text = [&made] {
        ++made;
        return QStringLiteral("Hlásenie o chybe\n").toUtf8();
    };

    const textfilesave::Result saved = textfilesave::saveAs(nullptr, QStringLiteral("Uložiť ako ..."), true, text);
    EXPECT_EQ(saved.outcome, textfilesave::Outcome::Saved);
    EXPECT_EQ(saved.fileName, dir.filePath(QStringLiteral("hlásenie.txt")));
    EXPECT_EQ(savedBytes(saved.fileName), QStringLiteral("Hlásenie o chybe\n").toUtf8());
    ASSERT_EQ(names.requests().size(), 1u);
    EXPECT_EQ(names.requests()[0].title, QStringLiteral("Uložiť ako ..."));
    EXPECT_EQ(names.requests()[0].filterIndex, 2);
    EXPECT_TRUE(names.requests()[0].confirmOverwrite);

    const textfilesave::Result cancelled = textfilesave::saveAs(nullptr, QStringLiteral("Uložiť ako ..."), false, text);
    EXPECT_EQ(cancelled.outcome, textfilesave::Outcome::Cancelled);
    EXPECT_TRUE(cancelled.fileName.isEmpty());
    // Still 1, because the callback must not run for the cancelled call.
    EXPECT_EQ(made, 1);
}

TEST(TextFileSave, AWriteThatFailsLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vypis.txt"));
    ASSERT_TRUE(safesave::save(path, QByteArray("starý výpis\n")));
    filedialogs::Scripted names;
    names.choose(path);
    // Set only after the old file is written. The new 5000 bytes then exceed the 1000 allowed, so
    // the save fails and the old text must survive.
    fixtures::FileSizeLimit limit{rlim_t(1000)};
    ASSERT_TRUE(limit.ok());
    const textfilesave::Result failed = textfilesave::saveAs(nullptr, QStringLiteral("Uložiť log súboru ..."), false,
                                                             [] { return QByteArray(5000, 'x'); });
    EXPECT_EQ(failed.outcome, textfilesave::Outcome::Failed);
    EXPECT_EQ(failed.fileName, path);
    EXPECT_EQ(savedBytes(path), QByteArray("starý výpis\n"));
}
