// The journal holds the association's cash and bank book: its file is made
// readable by its owner only, as the data file is.
#include "kasor/journalfile.h"

#include "kasor/journalcontext.h"
#include "mesgo/scripteddialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(JournalFileMode, ANewJournalIsReadableByItsOwnerOnly)
{
    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
    kasor::context().startCall();
    kasor::context().newJournal();
    const QString journal = dir.filePath("dom.acc");
    constexpr auto modeBits = QFileDevice::Permissions(0x7077);
    ASSERT_TRUE(kasor::SaveDennikFile(dir.filePath("dom.ypx")));
    EXPECT_EQ(QFile::permissions(journal) & modeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A journal the user shared keeps what he gave it.
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(journal, shared));
    ASSERT_TRUE(kasor::saveJournalFile(journal));
    EXPECT_EQ(QFile::permissions(journal) & modeBits, shared);
    EXPECT_TRUE(dialogs.shown().empty());
    kasor::context().releaseJournal();
}
