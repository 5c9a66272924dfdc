// A currency conversion reaches the data file and its journal together, or
// the next opening completes it: the program (a forked copy of this test)
// is killed at each moment between the data file's replacement and the
// journal's, or ends by its closing or its error rescue after the journal
// could not follow; the example opened again shows its journal converted
// once, or as it was with the data file as it was, and says so when it
// completed the conversion. On the way there and back every journal entry
// that posted an owner's payment finds it and agrees with it to the cent.
#include "startedprogram.h"

#include "kasor/conversionrecord.h"
#include "kasor/journalformat.h"
#include "kasor/journalpath.h"
#include "kasor/journaloverview.h"
#include "kasor/journalposting.h"
#include "testsupport/fixtures/filebytes.h"
#include "ypx/setup/currencyconversion.h"

#include "common/io/safesave.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/platform/errorguard.h"
#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr double kRate = 30.126;

class NoLog : public currencyconversion::Log {
public:
    void add(const QString&) override {}
    void replaceLast(const QString&) override {}
};

// How a forked copy of this test process ended.
struct ChildEnd {
    bool killed = false; // by the kill it was given (SIGKILL)
    int exitCode = -1;   // when it ended by itself
};

// Runs `work` in a forked copy of this process and waits for it. The copy
// never returns into the test: it ends with `work`'s result, or is killed.
ChildEnd inChild(const std::function<int()>& work)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        // A copy that hangs ends by the alarm, which the test sees.
        ::alarm(120);
        ::_exit(work());
    }
    ChildEnd end;
    if (child < 0)
        return end;
    int status = 0;
    if (!QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 150000)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return end;
    }
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    return end;
}

// A copy of the example association with its journal in a folder of its own.
class ExampleCopy {
public:
    ExampleCopy()
    {
        EXPECT_TRUE(QFile::copy(QStringLiteral(YPX_EXAMPLE_FILE), dataFile()));
        QString journal = QStringLiteral(YPX_EXAMPLE_FILE);
        journal.replace(QStringLiteral(".ypx"), QStringLiteral(".acc"));
        EXPECT_TRUE(QFile::copy(journal, journalFile()));
        // Copies of files that are read-only in the source tree.
        QFile::setPermissions(dataFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(journalFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString dataFile() const { return dir.filePath(QStringLiteral("pod-hajom.ypx")); }
    QString journalFile() const { return dir.filePath(QStringLiteral("pod-hajom.acc")); }
    QString recordFile() const { return dir.filePath(QStringLiteral("pod-hajom.acc.prepocet")); }

    QTemporaryDir dir;
};

// The program with the example copy open.
class OpenedExample {
public:
    explicit OpenedExample(const QString& dataFile)
    {
        mesgo::ScriptedDialogs dialogs;
        EXPECT_TRUE(p.main()->openDataFile(dataFile));
        told = dialogs.shown();
    }
    YpxModel& model() { return p.program->model(); }
    // The association settings' conversion to the other currency, as
    // "Použiť" runs it.
    void convert()
    {
        YpxModel& m = model();
        const auto direction = m.ypx.hlavnaMena == 1 ? currencyconversion::Direction::ToCrown
                                                      : currencyconversion::Direction::ToEuro;
        m.ypx.hlavnaMena = m.ypx.hlavnaMena == 1 ? 0 : 1;
        m.ypx.kurz = kRate;
        NoLog log;
        const std::vector<TConvertedPayment> payments = currencyconversion::convert(m, direction, kRate, log);
        p.main()->convertJournalOnSave(m.ypx, payments);
    }
    void command(const char* name)
    {
        QAction* action = p.main()->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(action && action->isEnabled()) << name;
        action->trigger();
    }

    FixedToday today;
    StartedProgram p{StartedProgram::Real{}};
    std::vector<mesgo::ShownDialog> told;
};

journalformat::Journal journalIn(const QString& path)
{
    journalformat::ReadResult read = journalformat::read(fixtures::bytesOf(path));
    EXPECT_TRUE(read.ok()) << path.toStdString();
    return std::move(read.journal);
}

// The example converted and saved in one go, as it is meant to end.
struct Converted {
    QByteArray journal;
    int32_t mainCurrency = -1;
};

Converted convertedExample()
{
    ExampleCopy copy;
    OpenedExample opened(copy.dataFile());
    opened.convert();
    mesgo::ScriptedDialogs dialogs;
    opened.command("Uloi1");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(QFile::exists(copy.recordFile()));
    return {fixtures::bytesOf(copy.journalFile()), opened.model().ypx.hlavnaMena};
}

bool containsText(const std::vector<mesgo::ShownDialog>& shown, const QString& text)
{
    return std::any_of(shown.begin(), shown.end(), [&](const mesgo::ShownDialog& d) { return d.text.contains(text); });
}

const QString kCompleted = QStringLiteral("Prepočet sa teraz dokončil");

} // namespace

// Killed at each moment of the save: before the data file is replaced the
// next opening finds both files as they were; after it, the journal is
// converted once (the same bytes as a save that ran through) and the person
// is told; after the journal too, nothing is left to do.
TEST(JournalRecovery, AProgramKilledDuringTheSaveLeavesWhatTheNextOpeningCompletes)
{
    const Converted reference = convertedExample();
    ASSERT_FALSE(reference.journal.isEmpty());
    struct Case {
        const char* name;
        safesave::Moment moment;
        const char* file;
        bool dataConverted;
        bool journalConvertedBefore;
    };
    const Case cases[] = {
        {"the record written", safesave::Moment::Replaced, ".acc.prepocet", false, false},
        {"the data file written beside the old one", safesave::Moment::Written, ".ypx", false, false},
        {"the data file replaced", safesave::Moment::Replaced, ".ypx", true, false},
        {"the journal written beside the old one", safesave::Moment::Written, ".acc", true, false},
        {"the journal replaced", safesave::Moment::Replaced, ".acc", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleCopy copy;
        const QByteArray originalData = fixtures::bytesOf(copy.dataFile());
        const QByteArray originalJournal = fixtures::bytesOf(copy.journalFile());
        int32_t originalCurrency = -1;
        {
            OpenedExample opened(copy.dataFile());
            originalCurrency = opened.model().ypx.hlavnaMena;
            opened.convert();
            mesgo::ScriptedDialogs dialogs;
            const QString file = QString::fromLatin1(c.file);
            const ChildEnd end = inChild([&]() {
                safesave::setMomentObserver([&](safesave::Moment moment, const QString& name) {
                    if (moment == c.moment && name.endsWith(file))
                        ::raise(SIGKILL);
                });
                opened.command("Uloi1");
                return 0;
            });
            ASSERT_TRUE(end.killed) << "the save never came to that moment (" << end.exitCode << ")";
        }
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), c.journalConvertedBefore ? reference.journal : originalJournal);
        if (!c.dataConverted) {
            EXPECT_EQ(fixtures::bytesOf(copy.dataFile()), originalData);
        }

        OpenedExample again(copy.dataFile());
        EXPECT_EQ(again.model().ypx.hlavnaMena, c.dataConverted ? reference.mainCurrency : originalCurrency);
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), c.dataConverted ? reference.journal : originalJournal);
        EXPECT_EQ(containsText(again.told, kCompleted), c.dataConverted && !c.journalConvertedBefore);
        EXPECT_FALSE(QFile::exists(copy.recordFile()));
        // Nothing waits any more: the journal opens, and a further save
        // leaves it as it is.
        EXPECT_FALSE(again.p.main()->journalConversionWaits());
        mesgo::ScriptedDialogs dialogs;
        again.command("Uloi1");
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), c.dataConverted ? reference.journal : originalJournal);
    }
}

// The journal could not be written when the data file was saved (made
// read-only by its owner); the program then ends by its closing, whose
// second try fails too, or by its error rescue. The record beside the
// journal stays, and once the journal can be written the next opening
// converts it, once.
TEST(JournalRecovery, AJournalThatCouldNotFollowIsConvertedByTheNextOpening)
{
    const Converted reference = convertedExample();
    enum class Ending { Closing, ErrorRescue };
    for (const Ending ending : {Ending::Closing, Ending::ErrorRescue}) {
        SCOPED_TRACE(ending == Ending::Closing ? "closing" : "error rescue");
        ExampleCopy copy;
        const QByteArray originalJournal = fixtures::bytesOf(copy.journalFile());
        ASSERT_TRUE(QFile::setPermissions(copy.journalFile(), QFileDevice::ReadOwner));
        {
            OpenedExample opened(copy.dataFile());
            opened.convert();
            opened.p.main()->setup().autoCloseSave = false;
            opened.p.main()->setup().progEnd = false;
            mesgo::ScriptedDialogs dialogs;
            const ChildEnd end = inChild([&]() {
                opened.command("Uloi1");
                if (ending == Ending::Closing) {
                    opened.p.main()->close();
                } else {
                    opened.p.main()->endProgram = [] {};
                    errorguard::saveProgramRescueCopy();
                    errorguard::endProgram();
                }
                // Two messages for the closing (the save's, the closing's
                // second try), one for the rescue: the journal's reasons
                // come with them.
                return int(dialogs.shown().size());
            });
            EXPECT_FALSE(end.killed);
            EXPECT_EQ(end.exitCode, ending == Ending::Closing ? 4 : 2);
        }
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), originalJournal);
        EXPECT_TRUE(QFile::exists(copy.recordFile()));
        ASSERT_TRUE(QFile::setPermissions(copy.journalFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        OpenedExample again(copy.dataFile());
        EXPECT_EQ(again.model().ypx.hlavnaMena, reference.mainCurrency);
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), reference.journal);
        EXPECT_TRUE(containsText(again.told, kCompleted));
        EXPECT_FALSE(QFile::exists(copy.recordFile()));
        OpenedExample third(copy.dataFile());
        EXPECT_FALSE(containsText(third.told, kCompleted));
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), reference.journal);
    }
}

// Opened while its journal still cannot be written: the person is told which
// file is in which currency; the journal is offered to be converted when it
// is asked for, and once it can be written it is.
TEST(JournalRecovery, AnOpeningThatCannotCompleteTellsWhichFileIsInWhichCurrency)
{
    const Converted reference = convertedExample();
    ExampleCopy copy;
    ASSERT_TRUE(QFile::setPermissions(copy.journalFile(), QFileDevice::ReadOwner));
    {
        OpenedExample opened(copy.dataFile());
        opened.convert();
        mesgo::ScriptedDialogs dialogs;
        opened.command("Uloi1");
    }
    ASSERT_TRUE(QFile::exists(copy.recordFile()));

    OpenedExample again(copy.dataFile());
    const QString data = again.model().ypx.getMenaText();
    const QString journal = data == QStringLiteral("€") ? QStringLiteral("Sk") : QStringLiteral("€");
    ASSERT_FALSE(again.told.empty());
    const mesgo::ShownDialog& told = again.told.back();
    EXPECT_EQ(told.caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(told.text.contains(QStringLiteral("je uložený v mene ") + data)) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("je ešte v mene ") + journal)) << told.text.toStdString();
    EXPECT_TRUE(again.p.main()->journalConversionWaits());
    {
        // Asked for, the journal is offered; Enter keeps it as it is.
        mesgo::ScriptedDialogs dialogs;
        EXPECT_FALSE(again.p.main()->journalReady());
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.endsWith(QStringLiteral("Prepočítať peňažný denník teraz?")));
        EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
    }
    ASSERT_TRUE(QFile::setPermissions(copy.journalFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    EXPECT_TRUE(again.p.main()->journalReady());
    EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), reference.journal);
    EXPECT_FALSE(QFile::exists(copy.recordFile()));
    EXPECT_FALSE(again.p.main()->journalConversionWaits());
}

// A record that cannot be read (one byte changed) after a save whose journal
// could not follow: the opening is an error that says the data file's
// currency and what the journal's cash balance is in either, and asks. Enter
// leaves the journal byte for byte, "Áno" converts it to the data file's
// currency; after either the record is gone and nothing more is asked, at
// the next opening or when the journal is asked for.
TEST(JournalRecovery, AnUnreadableRecordAsksAndEitherAnswerEndsIt)
{
    for (const bool convert : {false, true}) {
        SCOPED_TRACE(convert ? "converted" : "left as it is");
        ExampleCopy copy;
        const journalformat::Journal original = journalIn(copy.journalFile());
        ASSERT_TRUE(QFile::setPermissions(copy.journalFile(), QFileDevice::ReadOwner));
        {
            OpenedExample opened(copy.dataFile());
            opened.convert();
            mesgo::ScriptedDialogs dialogs;
            opened.command("Uloi1");
        }
        ASSERT_TRUE(QFile::setPermissions(copy.journalFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QByteArray record = fixtures::bytesOf(copy.recordFile());
        ASSERT_GT(record.size(), 20);
        record[10] = record[10] == 'x' ? 'y' : 'x';
        ASSERT_TRUE(fixtures::writeBytes(copy.recordFile(), record));
        const QByteArray journalBefore = fixtures::bytesOf(copy.journalFile());

        FixedToday today;
        StartedProgram p{StartedProgram::Real{}};
        mesgo::ScriptedDialogs dialogs;
        if (convert)
            dialogs.answer(mesgo::kYes);
        ASSERT_TRUE(p.main()->openDataFile(copy.dataFile()));
        const YpxModel& m = p.program->model();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const mesgo::ShownDialog& asked = dialogs.shown()[0];
        EXPECT_EQ(asked.caption, QStringLiteral("Chyba"));
        EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::No);
        const QString data = m.ypx.getMenaText();
        const QString other = data == QStringLiteral("€") ? QStringLiteral("Sk") : QStringLiteral("€");
        for (const QString& said : {QStringLiteral("sa nedá prečítať (záznam je poškodený)"),
                                    QStringLiteral("je v mene ") + data,
                                    QStringLiteral("môže byť v mene %1 alebo ešte v mene %2").arg(data, other),
                                    QStringLiteral("Zostatok pokladnice v peňažnom denníku je 38,12"),
                                    QStringLiteral("Prepočítať peňažný denník teraz z meny %1 na %2?").arg(other, data)})
            EXPECT_TRUE(asked.text.contains(said)) << said.toStdString() << "\n" << asked.text.toStdString();
        EXPECT_FALSE(QFile::exists(copy.recordFile()));
        if (convert) {
            const journalformat::Journal converted = journalIn(copy.journalFile());
            EXPECT_DOUBLE_EQ(converted.balances.pokladnica, m.ypx.hlavnaMena == 1
                                                                ? original.balances.pokladnica / kRate
                                                                : original.balances.pokladnica * kRate);
        } else {
            EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), journalBefore);
        }
        // Ended: the journal is shown without a question.
        mesgo::ScriptedDialogs later;
        EXPECT_TRUE(p.main()->journalReady());
        EXPECT_TRUE(later.shown().empty());
        OpenedExample again(copy.dataFile());
        EXPECT_TRUE(again.told.empty());
    }
}

// Asked for before the person chose (the record damaged while the file was
// open), the journal is not shown until the choice is made.
TEST(JournalRecovery, AJournalOfUnknownCurrencyIsShownOnlyAfterTheChoice)
{
    ExampleCopy copy;
    OpenedExample opened(copy.dataFile());
    ASSERT_TRUE(fixtures::writeBytes(copy.recordFile(), "Ypx Menvor: prepocet penazneho dennika\nx\n"));
    const QByteArray journal = fixtures::bytesOf(copy.journalFile());
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kNo);
    EXPECT_TRUE(opened.p.main()->journalReady());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba"));
    EXPECT_FALSE(QFile::exists(copy.recordFile()));
    EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), journal);
}

// Without the record beside the journal the data file is not replaced.
TEST(JournalRecovery, ASaveThatCannotRecordTheConversionReplacesNothing)
{
    ExampleCopy copy;
    const QByteArray originalData = fixtures::bytesOf(copy.dataFile());
    ASSERT_TRUE(QDir(copy.dir.path()).mkdir(QStringLiteral("pod-hajom.acc.prepocet")));
    OpenedExample opened(copy.dataFile());
    opened.convert();
    mesgo::ScriptedDialogs dialogs;
    opened.command("Uloi1");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Údaje sa nepodarilo uložiť.")));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("záznam o prepočte peňažného denníka")));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Pôvodný súbor zostal bez zmeny.")));
    EXPECT_EQ(fixtures::bytesOf(copy.dataFile()), originalData);
    EXPECT_TRUE(opened.p.main()->journalConversionWaits());
}

namespace {

// An entry of the journal that posted an owner's payment, by its place.
struct Posting {
    int entry = -1;
    int owner = -1;
    int row = -1;
};

// Every entry that finds its owner's payment of a month in the open data
// (the 13th payments are never rounded).
std::vector<Posting> postings(const journalformat::Journal& journal, YpxModel& model)
{
    TDataFile bundle = model.bundle();
    std::vector<Posting> found;
    for (int e = 0; e < journal.entries.Count(); ++e) {
        const journalposting::PaymentRow row = journalposting::findPostedPayment(*journal.entries.Items(e), bundle);
        if (row.found() && row.riadok >= 0)
            found.push_back({e, row.najomnik, row.riadok});
    }
    return found;
}

} // namespace

// The example converted to the other currency and back, saved each time:
// every entry that posted an owner's payment finds that payment and agrees
// with it to the cent, the payments the entries posted add up to what the
// journal received, and back where it began every amount of both files is
// what it was.
TEST(JournalRecovery, TheExampleThereAndBackKeepsEveryPostedPaymentWithItsEntry)
{
    ExampleCopy copy;
    OpenedExample opened(copy.dataFile());
    const journalformat::Journal original = journalIn(copy.journalFile());
    const std::vector<Posting> posted = postings(original, opened.model());
    ASSERT_GE(posted.size(), 3u);
    std::vector<double> paymentsBefore;
    for (const Posting& p : posted)
        paymentsBefore.push_back(opened.model().PlatbyList.Items(p.owner)->platby.at(std::size_t(p.row)).suma);

    const auto expectEveryEntryFindsItsPayment = [&](const char* step) {
        SCOPED_TRACE(step);
        const journalformat::Journal now = journalIn(copy.journalFile());
        const std::vector<Posting> found = postings(now, opened.model());
        ASSERT_EQ(found.size(), posted.size());
        double received = 0.0;
        double paid = 0.0;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].entry, posted[i].entry);
            EXPECT_EQ(found[i].owner, posted[i].owner);
            EXPECT_EQ(found[i].row, posted[i].row);
            received += journalposting::postedIncome(*now.entries.Items(found[i].entry))->suma;
            paid += opened.model().PlatbyList.Items(found[i].owner)->platby.at(std::size_t(found[i].row)).suma;
        }
        EXPECT_NEAR(received, paid, 0.005);
    };
    for (const char* step : {"there", "back"}) {
        opened.convert();
        mesgo::ScriptedDialogs dialogs;
        opened.command("Uloi1");
        EXPECT_TRUE(dialogs.shown().empty());
        expectEveryEntryFindsItsPayment(step);
        // What the file stores is what the journal window shows: its running
        // balances are those the window computes, so opening it would
        // change nothing.
        journalformat::Journal stored = journalIn(copy.journalFile());
        EXPECT_FALSE(journaloverview::updateRunningBalances(stored.entries, stored.balances)) << step;
        if (std::string_view(step) == "there") {
            // Some of them only because the entry followed its rounded
            // payment (Novák's 128,12 € of December: 3 860 Sk, not 3 859,74).
            const journalformat::Journal there = journalIn(copy.journalFile());
            int followed = 0;
            for (const Posting& p : posted) {
                const double exact = journalposting::postedIncome(*original.entries.Items(p.entry))->suma * kRate;
                followed += std::fabs(journalposting::postedIncome(*there.entries.Items(p.entry))->suma - exact) >= 0.005;
            }
            EXPECT_GT(followed, 0);
        }
    }

    const journalformat::Journal back = journalIn(copy.journalFile());
    ASSERT_EQ(back.entries.Count(), original.entries.Count());
    EXPECT_NEAR(back.balances.pokladnica, original.balances.pokladnica, 1e-6);
    for (int e = 0; e < back.entries.Count(); ++e) {
        const TDennik& now = *back.entries.Items(e);
        const TDennik& was = *original.entries.Items(e);
        for (const auto& [values, before] : {std::pair(&now.penazne, &was.penazne), std::pair(&now.prijmy, &was.prijmy),
                                             std::pair(&now.vydavky, &was.vydavky)}) {
            ASSERT_EQ(values->size(), before->size());
            for (std::size_t v = 0; v < values->size(); ++v)
                EXPECT_NEAR((*values)[v].suma, (*before)[v].suma, 1e-6) << "entry " << e << " value " << v;
        }
    }
    for (std::size_t i = 0; i < posted.size(); ++i)
        EXPECT_NEAR(opened.model().PlatbyList.Items(posted[i].owner)->platby.at(std::size_t(posted[i].row)).suma,
                    paymentsBefore[i], 1e-6);
}

// "Uložiť ako" killed once the new data file stands and before its journal
// is copied beside it: the new file's opening says its journal is missing
// and where the old one is, once. Killed once the copy stands, the journal
// beside it is its own and nothing is said.
TEST(JournalRecovery, ASaveUnderANewNameKilledBeforeItsJournalIsToldAtTheOpening)
{
    struct Case {
        const char* name;
        const char* file;
        bool told;
    };
    const Case cases[] = {
        {"the new data file in place", "a1.ypx", true},
        {"the journal's copy in place", "a1.acc", false},
    };
    const QString missing = QStringLiteral("než sa k nemu skopíroval peňažný denník");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExampleCopy copy;
        const QString a1 = copy.dir.filePath(QStringLiteral("a1.ypx"));
        const QString a1Journal = copy.dir.filePath(QStringLiteral("a1.acc"));
        const QByteArray journal = fixtures::bytesOf(copy.journalFile());
        {
            OpenedExample opened(copy.dataFile());
            mesgo::ScriptedDialogs dialogs;
            filedialogs::Scripted files;
            files.choose(a1);
            const QString file = QString::fromLatin1(c.file);
            const ChildEnd end = inChild([&]() {
                safesave::setMomentObserver([&](safesave::Moment moment, const QString& name) {
                    if (moment == safesave::Moment::Replaced && name.endsWith(file))
                        ::raise(SIGKILL);
                });
                opened.command("Uloiako1");
                return 0;
            });
            ASSERT_TRUE(end.killed) << "the save never came to that moment (" << end.exitCode << ")";
        }
        ASSERT_TRUE(QFile::exists(a1));
        EXPECT_EQ(QFile::exists(a1Journal), !c.told);
        EXPECT_EQ(fixtures::bytesOf(copy.journalFile()), journal);

        OpenedExample again(a1);
        EXPECT_EQ(containsText(again.told, missing), c.told);
        if (c.told) {
            EXPECT_TRUE(containsText(again.told, QDir::toNativeSeparators(copy.journalFile())));
            EXPECT_TRUE(containsText(again.told, QDir::toNativeSeparators(a1Journal)));
        }
        EXPECT_FALSE(QFile::exists(a1Journal + QStringLiteral(".kopia")));
        OpenedExample third(a1);
        EXPECT_FALSE(containsText(third.told, missing));
    }
}

// "Uložiť ako" from a file without a journal onto a name that has one: the
// person is asked whether it is set aside; Enter keeps it as it is, "Áno"
// renames it and nothing is lost.
TEST(JournalRecovery, ASaveUnderANewNameBesideAJournalFromElsewhereAsks)
{
    ExampleCopy copy;
    ASSERT_TRUE(QFile::remove(copy.journalFile()));
    const QByteArray foreign("ine spolocenstvo");
    for (const int answer : {mesgo::kNo, mesgo::kYes}) {
        SCOPED_TRACE(answer == mesgo::kYes ? "yes" : "enter");
        OpenedExample opened(copy.dataFile());
        const QString name = copy.dir.filePath(answer == mesgo::kYes ? QStringLiteral("a3.ypx") : QStringLiteral("a2.ypx"));
        const QString journal = *journalpath::forDataFile(name);
        ASSERT_TRUE(fixtures::writeBytes(journal, foreign));
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(answer);
        filedialogs::Scripted files;
        files.choose(name);
        opened.command("Uloiako1");
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("peňažný denník nemá"))) << dialogs.shown()[0].text.toStdString();
        EXPECT_TRUE(QFile::exists(name));
        if (answer == mesgo::kNo) {
            EXPECT_EQ(fixtures::bytesOf(journal), foreign);
        } else {
            EXPECT_FALSE(QFile::exists(journal));
            EXPECT_EQ(fixtures::bytesOf(journal + QStringLiteral(".iny")), foreign);
        }
    }
}

// The journal set aside takes its records along under one free name: a
// name one of them would meet already taken moves them all to the next
// free one, and nothing of what was there is touched.
TEST(JournalRecovery, AJournalFromElsewhereIsSetAsideWithItsRecords)
{
    ExampleCopy copy;
    ASSERT_TRUE(QFile::remove(copy.journalFile()));
    OpenedExample opened(copy.dataFile());
    const QString name = copy.dir.filePath(QStringLiteral("a4.ypx"));
    const QString journal = *journalpath::forDataFile(name);
    const QString record = *conversionrecord::pathFor(name);
    const QString other = journal + QStringLiteral(".iny") + record.mid(journal.size());
    ASSERT_TRUE(fixtures::writeBytes(journal, "ine spolocenstvo"));
    ASSERT_TRUE(fixtures::writeBytes(record, "prepocet ineho spolocenstva"));
    ASSERT_TRUE(fixtures::writeBytes(other, "niekoho iny subor"));
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    filedialogs::Scripted files;
    files.choose(name);
    opened.command("Uloiako1");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const QString aside = journal + QStringLiteral(".iny2");
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QDir::toNativeSeparators(aside))) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(dialogs.shown()[1].text,
              QStringLiteral("Peňažný denník „%1“ sa premenoval na „%2“.")
                  .arg(QDir::toNativeSeparators(journal), QDir::toNativeSeparators(aside)));
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_FALSE(QFile::exists(record)) << "the record would be read against the new file";
    EXPECT_EQ(fixtures::bytesOf(aside), QByteArray("ine spolocenstvo"));
    EXPECT_EQ(fixtures::bytesOf(aside + record.mid(journal.size())), QByteArray("prepocet ineho spolocenstva"));
    EXPECT_EQ(fixtures::bytesOf(other), QByteArray("niekoho iny subor"));
}

// A folder where the conversion record goes: asked about once, then told it
// could not be removed; the next opening in that run asks nothing.
TEST(JournalRecovery, AConversionRecordThatCannotBeRemovedIsToldOnce)
{
    ExampleCopy copy;
    ASSERT_TRUE(QDir(copy.dir.path()).mkdir(QFileInfo(copy.recordFile()).fileName()));
    FixedToday today;
    StartedProgram p{StartedProgram::Real{}};
    {
        mesgo::ScriptedDialogs dialogs;
        ASSERT_TRUE(p.main()->openDataFile(copy.dataFile()));
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(dialogs.shown()[1].text.contains(QStringLiteral("sa nepodarilo odstrániť")))
            << dialogs.shown()[1].text.toStdString();
        EXPECT_TRUE(dialogs.shown()[1].text.contains(QDir::toNativeSeparators(copy.recordFile())));
    }
    {
        mesgo::ScriptedDialogs dialogs;
        ASSERT_TRUE(p.main()->openDataFile(copy.dataFile()));
        EXPECT_TRUE(dialogs.shown().empty());
    }
    EXPECT_TRUE(QFileInfo(copy.recordFile()).isDir());
}
