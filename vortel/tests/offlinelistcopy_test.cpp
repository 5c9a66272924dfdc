/*
 * Checks that the offline list leaves and enters the program as a whole file, byte for byte.
 * Export copies the list's file to a given path; import accepts a file only if it reads as a list,
 * then puts it in the list's place. Both answer with a TCopyResult, which tests as true on success
 * and carries the caption and message for the person. The failure tests take the bytes of the list
 * beforehand and compare them afterwards, so a refusal that still altered the list would show.
 */
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/qstringprint.h"
#include "vortel/offlinelistcopy.h"
#include "vortel/offlinelistfile.h"
#include "vortel/offlinelistformat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vortel {

namespace {

class OfflineListCopy : public ::testing::Test {
protected:
    // Stays declared before `file`: members are initialized in declaration order, and the path of
    // `file` is built from this folder.
    QTemporaryDir dir;
    // The list has a subfolder of its own, so the copies made directly in `dir` never share its
    // folder. filePath only joins the names and creates nothing.
    TOffLineFile file{QDir(dir.path()).filePath(QStringLiteral("data"))};

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    static QByteArray bytesOf(const QString& path)
    {
        QFile in(path);
        // The marker keeps a file that cannot be opened from comparing equal to an empty one. Two
        // unreadable files would still compare equal.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. WriteOnly drops what the file held before.
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static TPlatbaData order(const char* vs)
    {
        TPlatbaData o;
        o.VS = QString::fromLatin1(vs);
        o.Suma = 1.5f;
        o.Mena = QStringLiteral("EUR");
        return o;
    }
};

} // namespace

TEST_F(OfflineListCopy, ExportWritesAByteForByteCopyOverAnExistingFile)
{
    // Nothing has been added yet, so there is no list file: export must refuse and leave no empty
    // target behind.
    const TCopyResult none = exportOfflineList(file, path("zaloha.bnk"));
    EXPECT_FALSE(none);
    EXPECT_EQ(none.message, QStringLiteral("Súbor s príkazmi nebol nájdený."));
    EXPECT_FALSE(QFile::exists(path("zaloha.bnk")));

    file.add(order("1"));
    ASSERT_NO_FATAL_FAILURE(put(path("zaloha.bnk"), "staré"));
    const TCopyResult copied = exportOfflineList(file, path("zaloha.bnk"));
    EXPECT_TRUE(copied);
    EXPECT_EQ(copied.caption, QStringLiteral("Informácia"));
    EXPECT_EQ(copied.message, QStringLiteral("Dáta neodoslaných platobných príkazov boli prekopírované."));
    EXPECT_EQ(bytesOf(path("zaloha.bnk")), bytesOf(file.filePath()));
}

TEST_F(OfflineListCopy, EveryFailedExportSaysWhyAndChangesNothing)
{
    file.add(order("1"));
    const QByteArray list = bytesOf(file.filePath());
    ASSERT_NO_FATAL_FAILURE(put(path("zaloha.bnk"), "staré"));
    QDir().mkpath(path("adresar"));
    // `says` is a fragment the message must contain. The second path spells the list's own file
    // differently, so comparing the path strings alone would not catch it. It relies on the names
    // "data" and "OffData.bnk" matching those in file.filePath().
    const struct {
        const char* name;
        QString target;
        const char* says;
    } cases[] = {
        {"the list file itself", file.filePath(), "samotného súboru"},
        {"the list file by another way", QDir(dir.path()).filePath(QStringLiteral("data/../data/OffData.bnk")), "samotného súboru"},
        {"a folder", path("adresar"), "je adresár"},
        {"a folder that does not exist", path("nie/je/tu.bnk"), "neexistuje"},
    };
    for (const auto& c : cases) {
        const TCopyResult result = exportOfflineList(file, c.target);
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(result.caption, QStringLiteral("Chyba!")) << c.name;
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.says))) << c.name << ": " << result.message.toStdString();
    }
    {
        // The disk fills up part-way through the copy.
        fixtures::FileSizeLimit full(10);
        // Without the limit in force the export would succeed and the case would prove nothing.
        ASSERT_TRUE(full.ok());
        const TCopyResult result = exportOfflineList(file, path("zaloha.bnk"));
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.message.contains(QStringLiteral("nepodarilo uložiť"))) << result.message.toStdString();
    }
    // The earlier copy survives whole, so the failed export must not have emptied or partly
    // overwritten it.
    EXPECT_EQ(bytesOf(path("zaloha.bnk")), QByteArray("staré"));
    EXPECT_EQ(bytesOf(file.filePath()), list);
}

TEST_F(OfflineListCopy, ImportPutsACheckedCopyInPlaceOfTheList)
{
    // No list yet: the copy becomes the list, an old version as it is.
    TOfflineList old;
    old.add(order("7"));
    const QByteArray oldVersion = offlinelistformat::toBytes(old, offlinelistformat::kOldVersion);
    ASSERT_NO_FATAL_FAILURE(put(path("stara.bnk"), oldVersion));
    const TCopyResult imported = importOfflineList(file, path("stara.bnk"));
    ASSERT_TRUE(imported) << imported.message.toStdString();
    EXPECT_EQ(imported.message,
              QStringLiteral("Príkazy boli úspešne importované. Odošlete ich tlačidlom Zadať hromadný príkaz."));
    // Equal bytes show that import does not convert an old list by loading and saving it again.
    EXPECT_EQ(bytesOf(file.filePath()), oldVersion);
    ASSERT_EQ(file.load().list.count(), 1);
    // The next change writes the current version.
    file.add(order("8"));
    EXPECT_EQ(bytesOf(file.filePath()).left(8), QByteArray::fromHex("cdcccccccccc0040"));

    // Over a list: replaced whole.
    ASSERT_NO_FATAL_FAILURE(put(path("druha.bnk"), offlinelistformat::toBytes(TOfflineList())));
    // An empty list is a valid file to import. The list held "7" and "8" and now counts 0, so
    // import replaces and does not merge.
    EXPECT_TRUE(importOfflineList(file, path("druha.bnk")));
    EXPECT_EQ(file.load().list.count(), 0);
}

TEST_F(OfflineListCopy, AnImportThatCannotBeDoneKeepsTheListAndSaysWhy)
{
    file.add(order("1"));
    const QByteArray list = bytesOf(file.filePath());
    // One byte after a complete list is enough to make it damaged, which is told apart from a file
    // that is no list at all.
    ASSERT_NO_FATAL_FAILURE(put(path("poskodeny.bnk"), offlinelistformat::toBytes(TOfflineList()) + "x"));
    ASSERT_NO_FATAL_FAILURE(put(path("iny.bnk"), QByteArray::fromHex("0000000000000040" "00000000")));
    ASSERT_NO_FATAL_FAILURE(put(path("text.bnk"), "Toto nie je zoznam."));
    const struct {
        const char* name;
        QString source;
        const char* says;
    } cases[] = {
        {"the list file itself", file.filePath(), "samotný zoznam"},
        {"a missing file", path("nie.bnk"), "nebol nájdený"},
        {"a damaged list", path("poskodeny.bnk"), "poškodený"},
        {"another version", path("iny.bnk"), "nie je zoznam"},
        {"a text", path("text.bnk"), "nie je zoznam"},
        {"a folder", dir.path(), "nedá prečítať"},
    };
    for (const auto& c : cases) {
        const TCopyResult result = importOfflineList(file, c.source);
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(result.caption, QStringLiteral("Chyba!")) << c.name;
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.says))) << c.name << ": " << result.message.toStdString();
        // Compared inside the loop, so the case that changed the list is named.
        EXPECT_EQ(bytesOf(file.filePath()), list) << c.name;
    }
    TOfflineList other;
    other.add(order("2"));
    // A sound file, written before the limit is set, so the refusal below can come only from the
    // writing.
    ASSERT_NO_FATAL_FAILURE(put(path("dobry.bnk"), offlinelistformat::toBytes(other)));
    {
        fixtures::FileSizeLimit full(20);
        ASSERT_TRUE(full.ok());
        const TCopyResult result = importOfflineList(file, path("dobry.bnk"));
        EXPECT_FALSE(result);
        // The road, written before the list, is refused first.
        EXPECT_TRUE(result.message.contains(QStringLiteral("zostal bez zmeny"))) << result.message.toStdString();
    }
    EXPECT_EQ(bytesOf(file.filePath()), list);
}

} // namespace vortel
