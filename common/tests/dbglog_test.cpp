/*
 * Checks the trace: dbgLog() puts lines into a buffer shared by the process and its threads,
 * dbgtrace::lines() returns them, and WriteTraceFile() writes them to a report. The fixture
 * empties the buffer and fixes the clock before each test, so time stamps can be compared exactly.
 * Time moves only through advance().
 */
#include "common/time/clock.h"
#include "common/trace/dbglog.h"
#include "testsupport/fixtures/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// The buffer and the clock outlive a test, so both are put back before and after each one.
class TraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbgtrace::clear();
        ypxclock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(18, 7, 9)));
    }
    void TearDown() override
    {
        ypxclock::reset();
        dbgtrace::clear();
    }
    // Counts from the clock's present value, so repeated calls add up.
    void advance(int seconds) { ypxclock::setFixed(ypxclock::now().addSecs(seconds)); }

    QByteArray readFile(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir dir;
};

} // namespace

// The stamp has 15 characters. A line of the same second as the one before has 15 blanks in its
// place, which keeps the columns aligned; the next second shows a stamp again.
TEST_F(TraceTest, LineFormatAndRepeatedSecond)
{
    dbgLog(QStringLiteral("MainForm"), QStringLiteral("FormCreate"), "()");
    dbgLog(QStringLiteral("m.c"), QStringLiteral("SaveAsF1"), "(%s)", "/home/x/Dom 12.ypx");
    advance(1);
    dbgLog(QStringLiteral("TCheckAktual"), QStringLiteral("Execute"), "(j:%d)", 7);
    const QStringList lines = dbgtrace::lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("20260305.180709 >> MainForm::FormCreate() "));
    EXPECT_EQ(lines[1], QString(15, u' ')
                            + QStringLiteral(" >> m.c::SaveAsF1(/home/x/Dom 12.ypx) "));
    EXPECT_EQ(lines[2], QStringLiteral("20260305.180710 >> TCheckAktual::Execute(j:7) "));
}

TEST_F(TraceTest, MethodTextIsLiteralAndLinesAreCut)
{
    // Only the third argument is a format. Percent signs in the method's name must not be taken
    // for conversions, as no arguments belong to them.
    dbgLog(QStringLiteral("TPlatby"), QStringLiteral("Button1 - Zľava 10 %s %d"), "()");
    EXPECT_EQ(dbgtrace::lines().last(),
              QStringLiteral("20260305.180709 >> TPlatby::Button1 - Zľava 10 %s %d() "));

    // The method with its arguments is cut to 254 characters, the whole line to 255.
    dbgLog(QStringLiteral("Okno"), QString(300, u'a'), "(%s)", "x");
    const QString line = dbgtrace::lines().last();
    // No time has passed since the line before, so 15 blanks count towards the 255 as well.
    EXPECT_EQ(line.size(), 255);
    EXPECT_TRUE(line.startsWith(QString(15, u' ') + QStringLiteral(" >> Okno::aaaa")));
}

// A line keeps its owner and method as they were when it was traced, not
// the caller's characters: a literal's belong to the module that wrote it,
// and a bound library's are gone once it is unloaded, while its lines wait
// for the next report.
TEST_F(TraceTest, ALineKeepsItsOwnerAndMethodWhateverTheyWereMadeOf)
{
    char16_t owner[] = u"kasor";
    char16_t method[] = u"ShowDennik";
    // fromRawData() makes a string that points at the array without copying it, so overwriting the
    // array below changes what the string shows.
    dbgLog(QString::fromRawData(reinterpret_cast<const QChar*>(owner), 5),
           QString::fromRawData(reinterpret_cast<const QChar*>(method), 10), "(%d)", 0);
    std::fill_n(owner, 5, u'x');
    std::fill_n(method, 10, u'y');
    const QStringList lines = dbgtrace::lines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("20260305.180709 >> kasor::ShowDennik(0) "));
}

TEST_F(TraceTest, KeepsTheLastFiftyLinesAndWritesThemWithCrLf)
{
    // One line more than the buffer holds, each a second later, so each has its own stamp and the
    // line of 1 drops out.
    for (int i = 1; i <= 51; ++i) {
        dbgLog(QStringLiteral("T"), QStringLiteral("F"), "(%d)", i);
        advance(1);
    }
    const QStringList lines = dbgtrace::lines();
    ASSERT_EQ(lines.size(), dbgtrace::kMaxLines);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("T::F(2) ")));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("T::F(51) ")));

    const QString path = dir.filePath(QStringLiteral("err.rpt"));
    ASSERT_TRUE(WriteTraceFile(path));
    const QByteArray bytes = readFile(path);
    const QList<QByteArray> fileLines = bytes.split('\n');
    ASSERT_EQ(fileLines.size(), 51); // 50 lines and what follows the last line end
    EXPECT_TRUE(fileLines.last().isEmpty());
    // The line of 2 was traced after one advance(), at 18:07:10. It ends with a blank of its own,
    // and the file adds another before CR LF.
    EXPECT_EQ(fileLines[0], "20260305.180710 >> T::F(2)  \r");
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(fileLines[i].endsWith("  \r")) << i;
    EXPECT_EQ(dbgtrace::lines(), lines); // writing leaves the buffer alone
}

TEST_F(TraceTest, EmptyBufferWritesAnEmptyFileInTheUserFolder)
{
    EXPECT_TRUE(dbgtrace::reportPath().endsWith(QStringLiteral("/err.rpt")));
    // The old content must be gone afterwards: an empty buffer still replaces the report.
    QFile old(dbgtrace::reportPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
    old.close();
    ASSERT_TRUE(WriteTraceFile(dbgtrace::reportPath()));
    EXPECT_TRUE(readFile(dbgtrace::reportPath()).isEmpty());
    // A folder that does not exist is not created; the caller gets false.
    EXPECT_FALSE(WriteTraceFile(dir.filePath(QStringLiteral("missing/folder/err.rpt"))));
}

TEST_F(TraceTest, ThreadsShareOneBoundedBuffer)
{
    // The threads trace 2000 lines in all, and the buffer must end with exactly its 50.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                dbgLog(QStringLiteral("Vlakno"), QStringLiteral("Krok"), "(%d:%d)", t, i);
        });
    for (auto& th : threads)
        th.join();
    const QStringList lines = dbgtrace::lines();
    EXPECT_EQ(lines.size(), dbgtrace::kMaxLines);
    // The order among threads is not known, so only the form is checked: a line mixed from two
    // calls would break it.
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral(" >> Vlakno::Krok("))) << line.toStdString();
}

TEST_F(TraceTest, AReportThatDoesNotFitLeavesTheOldReport)
{
    for (int i = 0; i < 50; ++i)
        dbgLog(QStringLiteral("Okno"), QStringLiteral("Krok"), "(%d)", i);
    const QString path = dir.filePath(QStringLiteral("err.rpt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
    old.close();
    qint64 size = 0;
    // Three bytes are added to each line in the file: a blank, CR and LF.
    for (const QString& line : dbgtrace::lines())
        size += line.toUtf8().size() + 3;
    for (const qint64 room : {qint64(0), size - 4000, size - 1}) {
        {
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            EXPECT_FALSE(WriteTraceFile(path)) << room;
        }
        // The old report is intact to the last byte, so it cannot have been emptied before the new
        // one was complete.
        EXPECT_EQ(readFile(path), "old report") << room;
        // Hidden files are listed too, so a half-written temporary file left in the folder would
        // be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("err.rpt")});
    }
}
