#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "vortel/offlinelistfile.h"
#include "vortel/ui/offlinelistbackup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vortel;

namespace {

class OfflineListBackup : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TOffLineFile file{dir.path()};
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void addOrder(const char* vs)
    {
        TPlatbaData o;
        o.VS = QString::fromLatin1(vs);
        ASSERT_TRUE(file.add(o));
    }
};

} // namespace

TEST_F(OfflineListBackup, ExportAsksForTheNameAndReportsTheCopy)
{
    ASSERT_NO_FATAL_FAILURE(addOrder("1"));
    files.cancel();
    exportOfflineListClick(nullptr, file);
    EXPECT_TRUE(dialogs.shown().empty());

    files.choose(path("zaloha.bnk"));
    exportOfflineListClick(nullptr, file);
    ASSERT_EQ(files.requests().size(), 2u);
    const filedialogs::Request& asked = files.requests()[1];
    EXPECT_EQ(asked.title, QStringLiteral("Export - vyberte zložku pre uloženie zálohy"));
    EXPECT_EQ(asked.filter, QStringLiteral("Databáza platobných príkazov|*.bnk"));
    EXPECT_TRUE(asked.save);
    EXPECT_TRUE(asked.confirmOverwrite);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Dáta neodoslaných platobných príkazov boli prekopírované."));
    EXPECT_EQ(dialogs.shown()[0].kind, 5);
    EXPECT_EQ(bytesOf(path("zaloha.bnk")), bytesOf(file.filePath()));
}

TEST_F(OfflineListBackup, ImportWarnsBeforeReplacingAList)
{
    // Without a list nothing is asked.
    TOffLineFile other(path("iny"));
    TPlatbaData o;
    o.VS = QStringLiteral("9");
    other.add(o);
    files.choose(other.filePath());
    EXPECT_TRUE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Príkazy boli úspešne importované. Odošlete ich tlačidlom Zadať hromadný príkaz."));
    EXPECT_EQ(files.requests().back().title, QStringLiteral("Import - vyberte databázu príkazov na úhradu"));
    EXPECT_EQ(bytesOf(file.filePath()), bytesOf(other.filePath()));

    // With a list: the file is chosen, then "no" to the warning keeps the
    // list.
    ASSERT_NO_FATAL_FAILURE(addOrder("1"));
    const QByteArray list = bytesOf(file.filePath());
    files.choose(other.filePath());
    dialogs.answer(7);
    EXPECT_FALSE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(dialogs.shown()[1].kind, 4);
    EXPECT_EQ(dialogs.shown()[1].enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(files.requests().size(), 2u);
    EXPECT_EQ(bytesOf(file.filePath()), list);

    // The list file itself chosen: refused with its reason.
    dialogs.answer(6);
    files.choose(file.filePath());
    EXPECT_FALSE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[3].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(bytesOf(file.filePath()), list);
}

// The file that keeps orders handed to the bank, loaded as the program
// advises: its orders join those waiting in the list, without the warning
// (nothing is replaced), each once (one the run could not take out of the
// list stays once); the dialog opens on that file.
TEST_F(OfflineListBackup, AKeptFileIsAddedToTheListEachOrderOnce)
{
    ASSERT_NO_FATAL_FAILURE(addOrder("7"));
    ASSERT_NO_FATAL_FAILURE(addOrder("3"));
    TOfflineList kept;
    for (const char* vs : {"1", "2", "3"}) {
        TPlatbaData o;
        o.VS = QString::fromLatin1(vs);
        kept.add(o);
    }
    const QString record = path("Odovzdane_banke_2026-12-16_09-50-33.bnk");
    ASSERT_TRUE(saveListFile(record, kept));
    files.choose(record);
    EXPECT_TRUE(importOfflineListClick(nullptr, file));
    EXPECT_EQ(files.requests().back().dir, record);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Pridané do zoznamu na odoslanie zo súboru „Odovzdane_banke_2026-12-16_09-50-33.bnk“: 2 "
                             "príkazy. Už v zozname boli, a preto sa nepridali druhýkrát: 1 príkaz. Odošlete ich "
                             "tlačidlom Zadať hromadný príkaz."));
    QStringList symbols;
    const TOfflineList now = file.load().list;
    for (int i = 0; i < now.count(); ++i)
        symbols << now.at(i).VS;
    EXPECT_EQ(symbols, QStringList({"7", "3", "1", "2"}));
    // The record stays where the person was told it is.
    EXPECT_EQ(loadListFile(record).list.count(), 3);
}
