#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "vortel/listedits.h"
#include "vortel/offlinelistfile.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/tests/sendsteps.h"
#include "vortel/ui/offlinelistbackup.h"
#include "testsupport/qstringprint.h"

#include "testsupport/fixtures/offlineorders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vortel {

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
// (nothing is replaced), each once: the one the run could not take out of
// the list (marked there as the record's) only waits again, while another
// equal to it that the person typed stays an order of its own. The dialog
// opens on that file. Loaded a second time, it is asked about, and the
// person reads what is true.
TEST_F(OfflineListBackup, AKeptFileIsAddedToTheListEachOrderOnce)
{
    ASSERT_NO_FATAL_FAILURE(addOrder("7"));
    TOfflineList kept;
    for (const char* vs : {"1", "2", "3"}) {
        TPlatbaData o;
        o.VS = QString::fromLatin1(vs);
        kept.add(o);
    }
    const QString name = QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk");
    const QString record = dir.filePath(name);
    ASSERT_TRUE(saveListFile(record, kept));
    // The record's third order stands in the list, marked; a second
    // payment alike was typed after it.
    TOfflineList list = file.load().list;
    list.add(kept.at(2));
    list.mark(1, {name, 2});
    list.add(kept.at(2));
    ASSERT_TRUE(file.save(list));
    files.choose(record);
    EXPECT_TRUE(importOfflineListClick(nullptr, file));
    EXPECT_EQ(files.requests().back().dir, record);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Pridané do zoznamu na odoslanie zo súboru „Odovzdane_banke_2026-12-16_09-50-33.bnk“: 2 "
                             "príkazy. V zozname už boli, označené ako odovzdané banke, a teraz v ňom čakajú ako "
                             "ostatné: 1 príkaz. Odošlite ich tlačidlom Zadať hromadný príkaz."));
    QStringList symbols;
    const TOfflineList now = file.load().list;
    for (int i = 0; i < now.count(); ++i)
        symbols << now.at(i).VS;
    EXPECT_EQ(symbols, QStringList({"7", "3", "3", "1", "2"}));
    // None is the bank's any more: those that came back keep only the mark
    // that names their road in the list.
    TOfflineList checked = now;
    const TListHandOver state = checkHandOver(file, checked);
    EXPECT_TRUE(state.handed.isEmpty());
    EXPECT_TRUE(state.unsure.isEmpty());
    EXPECT_EQ(state.waiting.size(), checked.markedCount());
    // The record stays, named as one whose orders went back.
    const QString returned = path("Vratene_do_zoznamu_2026-12-16_09-50-33.bnk");
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_EQ(loadListFile(returned).list.count(), 3);

    // Loaded again: asked first, Enter adds nothing.
    files.choose(returned);
    EXPECT_FALSE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].kind, mesgo::kWarningQuestion);
    EXPECT_EQ(dialogs.shown()[1].enter, mesgo::DefaultAnswer::No);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(
        QStringLiteral("Príkazy zo súboru „Vratene_do_zoznamu_2026-12-16_09-50-33.bnk“ už boli do zoznamu na "
                       "odoslanie vrátené.")))
        << dialogs.shown()[1].text.toStdString();
    EXPECT_EQ(file.load().list.count(), 5);
    // On "Áno" they go in once more, each told as added.
    dialogs.answer(mesgo::kYes);
    files.choose(returned);
    EXPECT_TRUE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_TRUE(dialogs.shown()[3].text.startsWith(
        QStringLiteral("Pridané do zoznamu na odoslanie zo súboru „Vratene_do_zoznamu_2026-12-16_09-50-33.bnk“: 3 "
                       "príkazy.")))
        << dialogs.shown()[3].text.toStdString();
    EXPECT_EQ(file.load().list.count(), 8);
}

// A record whose batch the bank carried out is no file of orders to send:
// the dialog never opens on it, and choosing it asks first.
TEST_F(OfflineListBackup, ACarriedOutBatchsRecordIsNotOfferedAsOrdersToSend)
{
    TOfflineList paid;
    TPlatbaData o;
    o.VS = QStringLiteral("1");
    paid.add(o);
    const QString waiting = path("Odovzdane_banke_2026-12-15_08-00-00.bnk");
    ASSERT_TRUE(saveListFile(waiting, paid));
    const QString done = path("Vykonane_banke_2026-12-16_09-50-33.bnk");
    ASSERT_TRUE(saveListFile(done, paid));
    files.choose(done);
    EXPECT_FALSE(importOfflineListClick(nullptr, file));
    EXPECT_EQ(files.requests().back().dir, waiting);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("banka vykonala"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(file.filePath()));
    EXPECT_TRUE(QFile::exists(done));
}

// A record the person chose to keep, imported once: its orders went back
// into the list. Since then "1" went to the bank in another batch and "2"
// was deleted, and the record's rename after the import failed (it is
// named as waiting still): loaded a second time, it is asked about, as the
// road says, and Enter adds nothing.
TEST_F(OfflineListBackup, AKeptRecordImportedOnceIsAskedAboutAgainByTheRoadNotByItsName)
{
    ASSERT_TRUE(file.save(fixtures::offlineListOf({"1", "2"})));
    const QDateTime moment(QDate(2026, 12, 16), QTime(9, 50, 33));
    const THandOverRecord record = THandOverRecord::begin(dir.path(), moment);
    {
        TOfflineFileSendStore store(file, record);
        ASSERT_NO_FATAL_FAILURE(sendsteps::handOver(store, 2));
    }
    ASSERT_TRUE(TOrderRoad(dir.path()).keptIn(record.name()));
    record.told();
    const QString waiting = record.filePath();

    // The first import: no question, both go back.
    files.choose(waiting);
    EXPECT_TRUE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, 5);
    EXPECT_EQ(fixtures::symbolsOf(file.load().list), QStringList({"1", "2"}));

    {
        TOfflineFileSendStore again(file, THandOverRecord::begin(dir.path(), moment.addSecs(60)));
        ASSERT_NO_FATAL_FAILURE(sendsteps::handOver(again, 1));
    }
    ASSERT_EQ(fixtures::symbolsOf(file.load().list), QStringList{"2"});
    ASSERT_TRUE(removeListedOrder(file, 0));
    ASSERT_TRUE(file.load().list.isEmpty());
    // The rename that said the orders went back did not hold.
    const QString returned = path("Vratene_do_zoznamu_2026-12-16_09-50-33.bnk");
    ASSERT_TRUE(QFile::exists(returned));
    ASSERT_TRUE(QFile::rename(returned, waiting));

    files.choose(waiting);
    EXPECT_FALSE(importOfflineListClick(nullptr, file));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].kind, mesgo::kWarningQuestion);
    EXPECT_EQ(dialogs.shown()[1].enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(dialogs.shown()[1].text,
              QStringLiteral("Príkazy zo súboru „Odovzdane_banke_2026-12-16_09-50-33.bnk“ už boli do zoznamu na "
                             "odoslanie vrátené. Pridať ich do zoznamu ešte raz? Ak sú v ňom ešte, alebo ich banka "
                             "medzitým dostala, dostala by ich dvakrát."));
    EXPECT_TRUE(file.load().list.isEmpty());
    EXPECT_TRUE(QFile::exists(waiting));
}

} // namespace vortel
