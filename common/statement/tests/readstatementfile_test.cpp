// The statement reader as the import windows call it: the file dialog, the
// period pickers, the progress bar and the reading flag; and the online
// bank's account list.
#include "common/statement/readstatementfile.h"

#include "common/model/timpplatba.h"
#include "common/settings/progsetup.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/statementfile.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Takes the place of an import window: real Qt controls, and plain fields for what the reader
// reports. It must outlive the controls it hands out, since they point into it and the period
// callback captures it.
struct Window {
    QLabel status;
    QDate from;
    QDate to;
    QProgressBar progress;
    bool reading = false;
    statement::ReadingControls controls()
    {
        // Positional, so the order has to follow the members of ReadingControls: parent, status,
        // reading, progress. The members left out stay null, which also runs the reader with
        // controls absent.
        statement::ReadingControls c{nullptr, &status, &reading, &progress};
        c.period = [this](double first, double second) {
            from = tdate::toQDate(first);
            to = tdate::toQDate(second);
        };
        return c;
    }
};

// The name has a blank and an accented letter, so such paths are covered too. The file is closed
// when the QFile goes out of scope, before the reader opens it; another call in the same directory
// overwrites it.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString name = dir.filePath(QStringLiteral("výpis 03.gpc"));
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return name;
}

// Items differ only in amount, date and type; the default type 2 is a credit.
fixtures::StatementItem credit(int64_t centy, const QDate& date, int typ = 2)
{
    fixtures::StatementItem item;
    item.centy = centy;
    item.typ = typ;
    item.vs = QStringLiteral("0000000312");
    item.ss = QStringLiteral("0000000000");
    item.datum = date;
    item.text = QStringLiteral("PLATBA");
    return item;
}

} // namespace

// Runs the whole path for bank type 6 with the filter on credits. Three items are written and the
// one of type 1 is dropped, so the list and the progress maximum both come to 2.
TEST(ReadStatementFile, ChosenFileFillsTheListPeriodAndProgress)
{
    QTemporaryDir dir;
    const QString name = writeFile(dir, fixtures::statementFile(6, QDate(2016, 3, 1), QDate(2016, 3, 31),
                                                                {credit(8000, QDate(2016, 3, 2)),
                                                                 credit(100, QDate(2016, 3, 3), 1),
                                                                 credit(9000, QDate(2016, 3, 9))}));
    TProgSetup setup;
    setup.openDir = dir.path();
    Window w;
    // Answers the file dialog in place of a user and records each request, so it has to exist
    // before the reader is called.
    filedialogs::Scripted files;
    files.choose(name);
    filedialogs::Request request;
    request.filter = QStringLiteral("Všetky súbory (*.*)|*.*|Výpis účtu z banky (*.gpc)|*.gpc");
    request.filterIndex = 2;
    statement::TurnoverList list;
    list.push_back(std::make_unique<TImpPlatba>());  // an earlier reading's
    EXPECT_EQ(statement::ReadStatementFile(list, 6, 2, request, setup, w.controls()), statement::kRead);
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].title, QStringLiteral("Vyberte súbor výpisu z banky"));
    EXPECT_EQ(files.requests()[0].dir, dir.path());
    EXPECT_EQ(files.requests()[0].filterIndex, 2);
    ASSERT_EQ(list.size(), 2u);
    // The third item written is now the second in the list: the debit between the two credits left
    // no gap.
    EXPECT_EQ(list[1]->centy, 9000);
    EXPECT_EQ(w.from, QDate(2016, 3, 1));
    EXPECT_EQ(w.to, QDate(2016, 3, 31));
    EXPECT_EQ(w.progress.maximum(), 2);
    EXPECT_EQ(w.progress.value(), 0);
    // The text stays after the reading, as the reader does not reset it; only the flag goes back
    // to false.
    EXPECT_EQ(w.status.text(), QStringLiteral("Prehľadáva sa súbor ..."));
    EXPECT_FALSE(w.reading);
}

// One window and one list serve all the blocks, while each block scripts its own dialog, so an
// answer cannot carry over into the next.
TEST(ReadStatementFile, CancelBadFileAndUnreadableFile)
{
    QTemporaryDir dir;
    TProgSetup setup;
    Window w;
    statement::TurnoverList list;
    {
        filedialogs::Scripted files;
        files.cancel();
        EXPECT_EQ(statement::ReadStatementFile(list, 1, 2, {}, setup, w.controls()), statement::kRead);
        EXPECT_TRUE(list.empty());
    }
    {
        filedialogs::Scripted files;
        // The record type 076 is neither 074 nor 075, and its digits are not blanks, so it is
        // refused instead of being taken for the end of the file.
        files.choose(writeFile(dir, "076 not a statement\r\n"));
        EXPECT_EQ(statement::ReadStatementFile(list, 1, 2, {}, setup, w.controls()), statement::kBadFormat);
        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(w.reading);
    }
    {
        filedialogs::Scripted files;
        // This file is not created, so opening fails after the dialog and before the reading flag
        // is set.
        files.choose(dir.filePath(QStringLiteral("chýba.gpc")));
        EXPECT_EQ(statement::ReadStatementFile(list, 1, 2, {}, setup, w.controls()), statement::kCannotOpen);
        EXPECT_FALSE(w.reading);
    }
    {
        // A bank type without files asks for nothing.
        filedialogs::Scripted files;
        // Type 2 is the online bank, for which recordTails gives nothing; the reader returns
        // before the dialog, so no answer is scripted.
        EXPECT_EQ(statement::ReadStatementFile(list, 2, 2, {}, setup, w.controls()), statement::kRead);
        EXPECT_TRUE(files.requests().empty());
    }
}

namespace {
// Kept outside the function because AccountTextFn is a plain function pointer and cannot capture
// anything. A test sets it before the call.
QString accountText;
QString fakeAccounts(TProgSetup*, const std::atomic<bool>*) { return accountText; }
} // namespace

TEST(ReadOnlineAccounts, AccountTextSplitAtAmpersands)
{
    struct Case { const char* text; QStringList accounts; };
    // The rows cover the edges of the splitting: a separator at the end adds no entry, an empty
    // text gives one empty entry, and a doubled separator keeps the empty entry between.
    const Case cases[] = {
        {"Bežný#0-123@UZ: 10 EUR&Fond#0-456@UZ: 20 EUR", {"Bežný#0-123@UZ: 10 EUR", "Fond#0-456@UZ: 20 EUR"}},
        {"A#1@x&B#2@y&", {"A#1@x", "B#2@y"}},
        {"Databanking#Chyba !!!@Nezadané heslo.", {"Databanking#Chyba !!!@Nezadané heslo."}},
        {"", {""}},
        {"A&&B", {"A", "", "B"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statement::splitAccountList(QString::fromUtf8(c.text)), c.accounts) << c.text;
    // There are 10005 entries in the text, and those past the cap of 10000 are dropped.
    EXPECT_EQ(statement::splitAccountList(QStringLiteral("x&").repeated(10005)).size(), 10000);

    TProgSetup setup;
    QListWidget list;
    QLabel status;
    QProgressBar progress;
    accountText = QStringLiteral("A#1@x&B#2@y");
    EXPECT_EQ(statement::ReadOnlineAccounts(2, setup, &status, &progress, &list, &fakeAccounts), statement::kRead);
    EXPECT_EQ(list.count(), 2);
    // The bar stands at 5 while the accounts are fetched and at 25 once the text has arrived.
    EXPECT_EQ(progress.value(), 25);
    // A wrong bank type and an absent function are both refused before any control is touched.
    EXPECT_EQ(statement::ReadOnlineAccounts(1, setup, &status, &progress, &list, &fakeAccounts),
              statement::kNotSupported);
    EXPECT_EQ(statement::ReadOnlineAccounts(2, setup, &status, &progress, &list, nullptr), statement::kNotSupported);
}
