// The program's update check: what the update state asks for at start, the
// check on its own thread and what the two update panels then offer.
#include "startedprogram.h"

#include "ypx/update/updatecheck.h"

#include "common/makerservice/makerservice.h"
#include "testsupport/fixtures/makerservicefile.h"
#include "common/platform/versiontext.h"
#include "common/platform/apppaths.h"
#include "testsupport/https/httpsstandin.h"
#include "testsupport/https/trusteddefault.h"

#include <QElapsedTimer>

#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

std::atomic<int> askedTimes{0};
std::atomic<int> answeredBuild{0};
// The reason of a scripted failure; set before the check starts.
QString answeredError;
TVerInfo scriptedAnswer(TNetSetup&)
{
    ++askedTimes;
    TVerInfo info;
    info.build = answeredBuild;
    info.chyba = answeredError;
    return info;
}
// The update library of a build without an update service.
TVerInfo noServiceAnswer(TNetSetup&)
{
    ++askedTimes;
    TVerInfo info;
    info.noService = true;
    return info;
}
// A server that never answers: the check waits until it is asked to stop.
TVerInfo neverAnswers(TNetSetup&)
{
    ++askedTimes;
    while (!QThread::currentThread()->isInterruptionRequested())
        QThread::msleep(5);
    TVerInfo info;
    info.build = -1;
    return info;
}

QString stateText(StartedProgram& p, const char* panel)
{
    return p.find<QWidget>(panel)->findChild<QLabel*>("LState")->text();
}

// Runs the update check again with `answer` (one that counts in
// askedTimes) in place of the library's; true once the answer was asked for
// and what it said is in the panels.
bool checkAgain(StartedProgram& p, boundfn::getNewVerInfo answer)
{
    // The check of the start is over first.
    if (!QTest::qWaitFor([&] { return !stateText(p, "aktInfo").endsWith("...") && !p.main()->updateCheckRunning(); }))
        return false;
    const int asked = askedTimes;
    p.main()->libraries().getNewVerInfo = {answer, true};
    p.find<QTimer>("CheckAktual")->start(0);
    return QTest::qWaitFor([&] { return askedTimes > asked && !p.main()->updateCheckRunning(); });
}


} // namespace

TEST(UpdateCheck, TheProgramsOwnBuildIsTheOneTheBuildConfigured)
{
    EXPECT_EQ(updatecheck::ownBuild(), YPX_CONFIGURED_BUILD);
    EXPECT_GT(updatecheck::ownBuild(), 0);
    EXPECT_EQ(versiontext::fullText().section(QLatin1Char('.'), 3), QString::number(YPX_CONFIGURED_BUILD));
}

TEST(UpdateCheck, OnlyABuildAboveTheProgramsOwnIsNewer)
{
    struct VersionCase { const char* version; int build; };
    for (const VersionCase c : {VersionCase{"2.5.0.731", 731}, VersionCase{"2.8.0", 0}, VersionCase{"unknown", -1},
                                // Only the whole text is a version: not with a line end after it, a blank
                                // before it or a fifth number.
                                VersionCase{"2.5.0.731\n", -1}, VersionCase{"2.5.0.731\r\n", -1},
                                VersionCase{" 2.5.0.731", -1}, VersionCase{"2.5.0.731.9", -1}, VersionCase{"", -1}})
        EXPECT_EQ(updatecheck::buildOf(QString::fromLatin1(c.version)), c.build) << c.version;
    struct Case { int build; int own; bool newer; };
    for (const Case c : {Case{732, 731, true}, Case{731, 731, false}, Case{-1, 731, false}, Case{0, -1, false},
                         Case{1, 0, true}})
        EXPECT_EQ(updatecheck::isNewer(c.build, c.own), c.newer) << c.build << " " << c.own;

    struct StateCase { bool exists; int build; QString status; updatecheck::AtStart expected; };
    using updatecheck::AtStart;
    const StateCase states[] = {
        {false, 732, "down", AtStart::CheckOnline},
        {true, 732, "down", AtStart::OfferDownloaded},
        {true, 731, "down", AtStart::CheckOnline},
        {true, 732, "Down", AtStart::CheckOnline},
        {true, 732, "finish", AtStart::CheckOnline},
    };
    for (const StateCase& s : states)
        EXPECT_EQ(updatecheck::decide(s.exists, TUpdateState{s.build, s.status, {}}, 731), s.expected)
            << s.build << s.status.toStdString();
}

TEST(UpdateCheck, ANewerBuildIsOfferedInBothPanels)
{
    StartedProgram p;
    answeredBuild = 1300;
    askedTimes = 0;
    ASSERT_TRUE(checkAgain(p, &scriptedAnswer));
    EXPECT_EQ(askedTimes, 1);
    EXPECT_EQ(p.main()->storedNewBuild(), 1300);
    EXPECT_EQ(stateText(p, "InfoAktual"), "Dostupná nová aktualizácia");
    EXPECT_EQ(stateText(p, "aktInfo"), "Dostupná nová aktualizácia");
    for (const char* link : {"Label6", "Label7", "Label44", "Label46"})
        EXPECT_FALSE(p.find<QLabel>(link)->isHidden()) << link;
    EXPECT_FALSE(p.find<QTimer>("hideAktText")->isActive());
}

// A check that failed says so, with its reason, and is never told as one
// that found nothing new; either way the side bar's text goes after a while
// and the start panel's stays.
TEST(UpdateCheck, AFailedOrEmptyAnswerIsToldAsItIsAndTheSideBarTextGoes)
{
    struct Case { int build; QString error; bool failed; };
    const Case cases[] = {
        {-1, "Server odmietol spojenie.", true},
        {-1, "", true},
        {0, "Server neodpovedal ako služba aktualizácií.", true},
        {0, "", false},
        {updatecheck::ownBuild(), "", false},
    };
    for (const Case& c : cases) {
        StartedProgram p;
        answeredBuild = c.build;
        answeredError = c.error;
        ASSERT_TRUE(checkAgain(p, &scriptedAnswer)) << c.build;
        answeredError.clear();
        const QString expected = c.failed ? "Aktualizácie sa nepodarilo overiť." : "Nenašli sa nové aktualizácie";
        EXPECT_EQ(stateText(p, "InfoAktual"), expected) << c.build;
        EXPECT_EQ(stateText(p, "aktInfo"), expected) << c.build;
        for (const char* line : {"Label5", "Label48"}) {
            EXPECT_EQ(p.find<QLabel>(line)->text(), c.failed ? c.error : QString()) << line;
            EXPECT_EQ(!p.find<QLabel>(line)->isHidden(), !c.error.isEmpty() && c.failed) << line;
        }
        EXPECT_TRUE(p.find<QLabel>("Label7")->isHidden());
        auto* hide = p.find<QTimer>("hideAktText");
        ASSERT_TRUE(hide->isActive());
        EXPECT_EQ(hide->interval(), 60000);
        hide->start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.find<QWidget>("InfoAktual")->isHidden(); })) << c.build;
        EXPECT_FALSE(p.find<QWidget>("aktInfo")->isHidden());
    }
}

// Without an update service nothing was checked: neither panel says that
// nothing new was found; asked for again by hand, the program says why it
// cannot look.
TEST(UpdateCheck, WithoutAServiceNothingIsToldAsChecked)
{
    StartedProgram p;
    ASSERT_TRUE(checkAgain(p, &noServiceAnswer));
    for (const char* panel : {"InfoAktual", "aktInfo"}) {
        EXPECT_EQ(stateText(p, panel), QString()) << panel;
        EXPECT_TRUE(p.find<QWidget>(panel)->isHidden()) << panel;
    }
    for (const char* link : {"Label6", "Label7", "Label44", "Label46"})
        EXPECT_TRUE(p.find<QLabel>(link)->isHidden()) << link;
}

namespace {

// The real update library against a maker's service at `address`, started
// with the program; the panels once its check is over.
void checkWithTheRealLibrary(const QString& address, const QString& expectedReason)
{
    TMakerService service;
    service.address = address;
    const QString settings = apppaths::userFile(makerservice::settingsFileName());
    fixtures::writeMakerService(settings, service);
    {
        StartedProgram p{StartedProgram::Real{}};
        ASSERT_TRUE(p.main()->libraries().getNewVerInfo.bound);
        const QString failed = QStringLiteral("Aktualizácie sa nepodarilo overiť.");
        ASSERT_TRUE(QTest::qWaitFor([&] { return stateText(p, "aktInfo") == failed; }, 15000))
            << stateText(p, "aktInfo").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.main()->updateCheckRunning(); }));
        EXPECT_EQ(stateText(p, "InfoAktual"), "Aktualizácie sa nepodarilo overiť.");
        EXPECT_EQ(p.find<QLabel>("Label5")->text(), expectedReason);
        EXPECT_EQ(p.find<QLabel>("Label48")->text(), expectedReason);
        EXPECT_TRUE(p.find<QLabel>("Label7")->isHidden());
        EXPECT_TRUE(p.find<QLabel>("Label46")->isHidden());
        ASSERT_TRUE(p.find<QTimer>("hideAktText")->isActive());
        p.find<QTimer>("hideAktText")->start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.find<QWidget>("InfoAktual")->isHidden(); }));
        EXPECT_FALSE(p.find<QWidget>("aktInfo")->isHidden());
    }
    QFile::remove(settings);
}

} // namespace

// The real check against a service whose certificate is refused, and
// against an address where no server listens.
TEST(UpdateCheck, TheRealLibrarysFailedCheckIsToldInThePanels)
{
    const TTestCertificates& certs = certificatesTrustedByDefault();
    ASSERT_TRUE(certs.isValid()) << certs.error().toStdString();
    {
        THttpsStandIn impostor;
        ASSERT_TRUE(impostor.start(certs.untrustedServer())) << impostor.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(checkWithTheRealLibrary(impostor.baseAddress(),
                                "Zabezpečené spojenie so serverom bolo odmietnuté: certifikát servera nevydala "
                                "dôveryhodná certifikačná autorita."));
        EXPECT_TRUE(impostor.requests().isEmpty());
    }
    quint16 gone = 0;
    {
        THttpsStandIn closed;
        ASSERT_TRUE(closed.start(certs.localServer()));
        gone = closed.port();
    }
    ASSERT_NO_FATAL_FAILURE(checkWithTheRealLibrary("https://127.0.0.1:" + QString::number(gone), "Server odmietol spojenie."));
}

TEST(UpdateCheck, ADownloadedNewerUpdateIsOfferedWithoutAskingTheServer)
{
    const int own = updatecheck::ownBuild();
    struct Case { int build; QString status; bool offered; };
    for (const Case& c : {Case{own + 1, "down", true}, Case{own, "down", false}, Case{own + 1, "Down", false}}) {
        StartedProgram p(QStringList{"zepla"}, {}, [&c](const QString& folder) {
            QSettings ini(QDir(folder).filePath("Akt/aktinfo.dta"), QSettings::IniFormat);
            ini.setValue("Main/build", c.build);
            ini.setValue("Main/status", c.status);
        });
        const QString expected = c.offered ? "Nová aktualizácia" : "Nenašli sa nové aktualizácie";
        EXPECT_TRUE(QTest::qWaitFor([&] { return stateText(p, "InfoAktual") == expected; }))
            << stateText(p, "InfoAktual").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.main()->updateCheckRunning(); }));
        EXPECT_EQ(stateText(p, "InfoAktual"), expected);
        for (const char* link : {"Label8", "Label9", "Label47", "Label54"})
            EXPECT_EQ(!p.find<QLabel>(link)->isHidden(), c.offered) << link;
        // The state file stays either way.
        EXPECT_TRUE(QFile::exists(p.dir.filePath("Akt/aktinfo.dta")));
    }
}

TEST(UpdateCheck, ClosingEndsACheckThatWaitsForTheServer)
{
    askedTimes = 0;
    auto p = std::make_unique<StartedProgram>();
    // The check of the start is over.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !p->find<QTimer>("CheckAktual")->isActive() && !p->main()->updateCheckRunning();
    }));
    p->main()->libraries().getNewVerInfo = {&neverAnswers, true};
    p->find<QTimer>("CheckAktual")->start(0);
    ASSERT_TRUE(QTest::qWaitFor([] { return askedTimes.load() == 1; })) << askedTimes.load();
    ASSERT_TRUE(p->main()->updateCheckRunning());
    // The window goes while the server still keeps silent.
    p.reset();
}

// With the real update library and a maker's service that accepts the
// connection but never answers, closing the program does not wait for it.
TEST(UpdateCheck, TheRealLibrarysCheckEndsWhenTheProgramCloses)
{
    const TTestCertificates& certs = certificatesTrustedByDefault();
    ASSERT_TRUE(certs.isValid()) << certs.error().toStdString();
    THttpsStandIn server;
    ASSERT_TRUE(server.start(certs.localServer())) << server.error().toStdString();
    server.setReply("/lib/YpxMenvor/checkVer/checkVer.php", TScriptedReply::silent());
    TMakerService service;
    service.address = server.baseAddress();
    const QString settings = apppaths::userFile(makerservice::settingsFileName());
    fixtures::writeMakerService(settings, service);

    auto p = std::make_unique<StartedProgram>(StartedProgram::Real{});
    ASSERT_TRUE(p->main()->libraries().getNewVerInfo.bound);
    // The check starts from the window's timer: the window's events run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= 1; }, 10000));
    EXPECT_TRUE(p->main()->updateCheckRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateText(*p, "InfoAktual") == QStringLiteral("Kontrola aktualizácií ..."); }))
        << stateText(*p, "InfoAktual").toStdString();
    QElapsedTimer closing;
    closing.start();
    p.reset();
    // Well below the client's 10 s without data.
    EXPECT_LT(closing.elapsed(), 5000);
    QFile::remove(settings);
}
