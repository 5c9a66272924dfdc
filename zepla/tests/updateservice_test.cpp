// The version check, the verified download and the release notes against a
// local HTTPS stand-in of the maker's service, whose certificate comes from
// a test CA the client trusts.
#include "zepla/aktualinfo.h"
#include "zepla/updateservice.h"
#include "zepla/zepla.h"

#include "common/makerservice/makerservice.h"
#include "testsupport/fixtures/makerservicefile.h"
#include "common/platform/apppaths.h"
#include "common/settings/progsetup.h"
#include "common/settings/updatestate.h"
#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/https/httpsstandin.h"
#include "testsupport/https/trusteddefault.h"

#include <QCryptographicHash>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

const QString kCheck = "/lib/YpxMenvor/checkVer/checkVer.php";
const QString kWhere = "/lib/YpxMenvor/checkVer/dwn.php";

// Each test gets its own server and its own service description. A failed ASSERT in SetUp keeps
// the test body from running, so the tests may rely on a started server and a filled-in address.
class UpdateService : public ::testing::Test {
protected:
    void SetUp() override
    {
        const TTestCertificates& certs = certificatesTrustedByDefault();
        ASSERT_TRUE(certs.isValid()) << certs.error().toStdString();
        ASSERT_TRUE(server.start(certs.localServer())) << server.error().toStdString();
        service.address = server.baseAddress();
        service.versionToken = "abc1234defg5678hij";
        service.versionAnswer = "v0a1b2c3d4e5f";
        service.downloadToken = "k9l8m7n6o5";
    }
    // Scripts both halves of a download: the answer that names the path and the checksum, and the
    // package under that path. The checksum is passed in and not computed here, so the caller
    // decides what is announced.
    void offer(const QByteArray& package, const QByteArray& sha256Hex)
    {
        server.setReply(kWhere, TScriptedReply::text("pth=subory/ypx-1300.tar.gz&e=1&sha256=" + sha256Hex,
                                                     "text/plain"));
        server.setReply("/subory/ypx-1300.tar.gz", TScriptedReply::text(package, "application/octet-stream"));
    }
    static QByteArray sha256Hex(const QByteArray& data)
    {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    }
    // Hidden files are listed too, so a leftover whose name begins with a dot would also be
    // noticed.
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    THttpsStandIn server;
    TMakerService service;
};

} // namespace

TEST_F(UpdateService, TheCheckFindsTheNewestBuildAfterTheServicesAnswer)
{
    // The check asks the same path twice, so the two answers are queued in the order they are
    // used: first the service's proof of itself, then the build.
    server.queueReply(kCheck, TScriptedReply::text(service.versionAnswer.toLatin1(), "text/plain"));
    server.queueReply(kCheck, TScriptedReply::text("pr=2.9&bl=1300&e=1", "text/plain"));
    const TVerInfo info = updateservice::newestBuild(service, TNetSetup{});
    EXPECT_EQ(info.build, 1300) << info.chyba.toStdString();
    EXPECT_FALSE(info.noService);
    // A copy of the requests so far. The call without a service comes later, and the server's
    // count staying at 2 shows that it sent nothing.
    const QList<TRecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // Without a service nothing is asked, and the answer says so rather
    // than that nothing is new.
    const TVerInfo none = updateservice::newestBuild(TMakerService{}, TNetSetup{});
    EXPECT_TRUE(none.noService);
    EXPECT_EQ(none.build, 0);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(requests[0].rawQuery, "chvStep=vabc1234defg5678hij");
    EXPECT_EQ(requests[1].rawQuery, "chvStep=getAktVer");
}

TEST_F(UpdateService, ARepliesNotOfTheExpectedFormAreNoUpdate)
{
    // build is the expected result, where 0 and -1 are different outcomes; requests is the
    // expected number of requests, with -1 for not counted.
    struct Case { QByteArray check; TScriptedReply reply; int build; int requests; };
    const QByteArray answer = service.versionAnswer.toLatin1();
    // The first case adds a line end to the right answer. The comparison is exact, so the check
    // stops after one request with build 0. The others pass that step: a number with a letter in
    // it, a missing end mark, status 500 and a lost connection give -1, while a page without the
    // marks gives 0.
    const Case cases[] = {
        {answer + "\n", TScriptedReply::text("pr=2.9&bl=1300&e=1"), 0, 1},
        {answer, TScriptedReply::text("pr=2.9&bl=13o0&e=1"), -1, 2},
        {answer, TScriptedReply::text("pr=2.9&bl=1300"), -1, 2},
        {answer, TScriptedReply::text("<html>Stránka sa nenašla</html>"), 0, 2},
        {answer, TScriptedReply::withStatus(500, "pr=2.9&bl=1300&e=1"), -1, 2},
        // A dropped connection is tried again by the client: no count.
        {answer, TScriptedReply::dropped(), -1, -1},
    };
    for (const Case& c : cases) {
        // The first case leaves its second reply unused. Without clearing, that reply would answer
        // the first request of the next case and shift all that follow.
        server.clearReplies();
        server.clearRequests();
        server.queueReply(kCheck, TScriptedReply::text(c.check, "text/plain"));
        server.queueReply(kCheck, c.reply);
        const TVerInfo info = updateservice::newestBuild(service, TNetSetup{});
        EXPECT_EQ(info.build, c.build) << c.reply.body.constData();
        if (c.requests >= 0) {
            EXPECT_EQ(server.requests().size(), c.requests) << c.reply.body.constData();
        }
        // The reason never names the address with its token.
        EXPECT_FALSE(info.chyba.contains(service.versionToken));
    }
}

TEST_F(UpdateService, AVerifiedDownloadIsKeptAndRecorded)
{
    QTemporaryDir dir;
    // The folder does not exist yet; the download has to create it.
    const QString folder = dir.filePath("Akt");
    const QByteArray package(300000, 'y');
    offer(package, sha256Hex(package));
    QStringList progress;
    const updateservice::Download d = updateservice::downloadUpdate(
        service, TNetSetup{}, 1300, folder,
        [&progress](qint64 done, qint64 total) { progress << updateservice::progressText(done, total); });
    ASSERT_TRUE(d.ok) << d.error.toStdString();
    // The file is kept under the last part of the announced path: subory/ypx-1300.tar.gz becomes
    // ypx-1300.tar.gz directly in the folder.
    EXPECT_EQ(d.file, QDir(folder).filePath("ypx-1300.tar.gz"));
    QFile kept(d.file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), package);
    // Kept, never made runnable.
    EXPECT_FALSE(QFileInfo(d.file).isExecutable());
    // The record lies beside the package and holds the bare file name, not a path.
    const TUpdateState state = updatestate::read(QDir(folder).filePath("aktinfo.dta"));
    EXPECT_EQ(state.build, 1300);
    EXPECT_EQ(state.status, "down");
    EXPECT_EQ(state.file, "ypx-1300.tar.gz");
    // last() on an empty list is not allowed, so this has to stop the test first.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), "Čakajte prosím ... 100%");
    const QList<TRecordedRequest> requests = server.requests();
    // One request for the path and checksum, one for the package itself.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].queryValue("chvStep"), "akpk9l8m7n6o5");
    EXPECT_EQ(requests[0].queryValue("bid"), "1300");
}

TEST_F(UpdateService, ADownloadThatIsNotTheAnnouncedOneIsRefusedAndDeleted)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Akt");
    const QByteArray package(5000, 'y');
    QByteArray tampered = package;
    // One changed byte leaves the length at 5000, so the size cannot give the change away and only
    // the checksum can.
    tampered[100] = 'z';
    struct Case { const char* what; QByteArray served; TScriptedReply where; };
    const Case cases[] = {
        {"wrong checksum", tampered,
         TScriptedReply::text("pth=subory/ypx-1300.tar.gz&e=1&sha256=" + sha256Hex(package))},
        {"no checksum", package, TScriptedReply::text("pth=subory/ypx-1300.tar.gz&e=1")},
        {"path out of the folder", package,
         TScriptedReply::text("pth=../ypx-1300.tar.gz&e=1&sha256=" + sha256Hex(package))},
    };
    for (const Case& c : cases) {
        server.setReply(kWhere, c.where);
        server.setReply("/subory/ypx-1300.tar.gz", TScriptedReply::text(c.served, "application/octet-stream"));
        const updateservice::Download d = updateservice::downloadUpdate(service, TNetSetup{}, 1300, folder);
        EXPECT_FALSE(d.ok) << c.what;
        // The cases share one folder, so it must be empty after each of them; a leftover would
        // also spoil the result of the next.
        EXPECT_TRUE(filesIn(folder).isEmpty()) << c.what << ": " << filesIn(folder).join(", ").toStdString();
    }
    // A transfer cut short leaves nothing either.
    server.setReply(kWhere, TScriptedReply::text("pth=subory/ypx-1300.tar.gz&e=1&sha256=" + sha256Hex(package)));
    // The path and checksum are announced correctly this time, so the failure comes from the
    // transfer alone.
    server.setReply("/subory/ypx-1300.tar.gz", TScriptedReply::dropped());
    EXPECT_FALSE(updateservice::downloadUpdate(service, TNetSetup{}, 1300, folder).ok);
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

// A download the service names like a file the update folder keeps for
// itself would be written over by the record of the download, or removed as
// a leftover of a cut-short save, while the download is told as done: it is
// refused before anything is fetched, and the update already there and its
// record stay byte for byte, with or without a build to record.
TEST_F(UpdateService, ADownloadNamedLikeTheFoldersOwnFilesIsRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Akt");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString kept = QDir(folder).filePath("ypx-1300.tar.gz");
    const QString state = QDir(folder).filePath("aktinfo.dta");
    ASSERT_TRUE(safesave::save(kept, QByteArray(2000, 'o')));
    // The record says 1299 while the loop asks for 1300 or 0, so a record written by mistake would
    // differ from these bytes.
    ASSERT_TRUE(updatestate::writeDownloaded(state, 1299, "ypx-1300.tar.gz"));
    const auto bytesOf = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray oldKept = bytesOf(kept);
    const QByteArray oldState = bytesOf(state);
    const QByteArray package(3000, 'y');
    // The first is the record's own name. The other two are a file name followed by .ukladanie-
    // and six characters, the form a cut-short save leaves behind.
    for (const char* name : {"aktinfo.dta", "aktinfo.dta.ukladanie-Ab12Cd", "ypx-1300.tar.gz.ukladanie-a1B2c3"}) {
        for (const int build : {1300, 0}) {
            const QString path = QStringLiteral("subory/") + QString::fromLatin1(name);
            // The requests are counted for each round on its own.
            server.clearRequests();
            server.setReply(kWhere, TScriptedReply::text("pth=" + path.toLatin1() + "&e=1&sha256=" + sha256Hex(package),
                                                         "text/plain"));
            server.setReply("/" + path, TScriptedReply::text(package, "application/octet-stream"));
            const updateservice::Download d = updateservice::downloadUpdate(service, TNetSetup{}, build, folder);
            EXPECT_FALSE(d.ok) << name << " " << build;
            EXPECT_EQ(d.error, "Odpoveď servera nemá očakávaný tvar.") << name;
            EXPECT_TRUE(d.file.isEmpty()) << name;
            // The one request is the question for the path. The server would have served the file,
            // so a second request would show here.
            EXPECT_EQ(server.requests().size(), 1) << name << ": the refused file was fetched";
            EXPECT_EQ(bytesOf(state), oldState) << name << " " << build;
            EXPECT_EQ(bytesOf(kept), oldKept) << name << " " << build;
            // entryList sorts by name, so the expected list has to be in that order.
            EXPECT_EQ(filesIn(folder), (QStringList{"aktinfo.dta", "ypx-1300.tar.gz"})) << name << " " << build;
        }
    }
    const TUpdateState recorded = updatestate::read(state);
    EXPECT_EQ(recorded.build, 1299);
    EXPECT_EQ(recorded.file, "ypx-1300.tar.gz");
}

// A disk that fills up during the download: the update kept from before
// stays byte for byte, nothing else is left, the state file is untouched,
// and the download says it failed. Whatever room there is, a file whose
// stored bytes are not the announced ones is never kept.
TEST_F(UpdateService, AFullDiskKeepsTheOldUpdateAndItsStateAndFails)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Akt");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString kept = QDir(folder).filePath("ypx-1300.tar.gz");
    const QString state = QDir(folder).filePath("aktinfo.dta");
    const QByteArray old(2000, 'o');
    ASSERT_TRUE(safesave::save(kept, old));
    ASSERT_TRUE(updatestate::writeDownloaded(state, 1299, "ypx-1300.tar.gz"));
    // Read once before the loop; each round compares the state file with these bytes.
    const QByteArray oldState = [&] {
        QFile f(state);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QByteArray package(300000, 'y');
    // Every seventh byte becomes a letter that depends on its position: at i = 28 it is 28 % 26 =
    // 2, the letter c. The parts of the package thus differ from one another, and a misplaced or
    // repeated block would not pass as the right content.
    for (int i = 0; i < package.size(); i += 7)
        package[i] = char('a' + i % 26);
    offer(package, sha256Hex(package));
    // No room at all, room for a small first part, for half the package, and for 299999 of its
    // 300000 bytes. The last shows that a single missing byte is already a failure.
    for (const rlim_t room : {rlim_t(0), rlim_t(4096), rlim_t(150000), rlim_t(package.size() - 1)}) {
        updateservice::Download d;
        {
            // The limit covers the download alone. It has to end with this block, since the last
            // download of the test needs full room.
            fixtures::FileSizeLimit limit(room);
            ASSERT_TRUE(limit.ok());
            d = updateservice::downloadUpdate(service, TNetSetup{}, 1300, folder);
        }
        EXPECT_FALSE(d.ok) << room;
        // The file and the reason: the limit stands in for a full disk.
        EXPECT_EQ(d.error, "Súbor aktualizácie „" + kept + "“ sa nepodarilo uložiť (" + fileerror::reason(EFBIG) + ").")
            << room;
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old) << room;
        QFile s(state);
        ASSERT_TRUE(s.open(QIODevice::ReadOnly));
        EXPECT_EQ(s.readAll(), oldState) << room;
        EXPECT_EQ(filesIn(folder), (QStringList{"aktinfo.dta", "ypx-1300.tar.gz"})) << room;
    }
    // With room, the new update replaces the old one, owner-only.
    const updateservice::Download d = updateservice::downloadUpdate(service, TNetSetup{}, 1300, folder);
    ASSERT_TRUE(d.ok) << d.error.toStdString();
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), package);
    // The mask takes the owner, group and other bits and leaves out 0x0700, Qt's separate bits for
    // the current user. Read and write for the owner are 0x6000, so any group, other or execute
    // bit fails the comparison.
    EXPECT_EQ(QFile::permissions(kept) & QFileDevice::Permissions(0x7077),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(updatestate::read(state).build, 1300);
}

// A disk with room for a small update but not for its record: the update
// stays, verified, and the failure names the state file and why.
TEST_F(UpdateService, ARecordTheDiskDoesNotTakeIsToldWithItsFileAndReason)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Akt");
    const QByteArray package(20, 'q');
    offer(package, sha256Hex(package));
    updateservice::Download d;
    {
        // The limit is 20 + 10 = 30 bytes for each file: the 20-byte package fits, the record does
        // not.
        fixtures::FileSizeLimit limit(rlim_t(package.size() + 10));
        ASSERT_TRUE(limit.ok());
        d = updateservice::downloadUpdate(service, TNetSetup{}, 1300, folder);
    }
    EXPECT_FALSE(d.ok);
    const QString state = QDir(folder).filePath("aktinfo.dta");
    EXPECT_EQ(d.error, "Stav aktualizácie sa nepodarilo zapísať do súboru „" + state + "“ ("
                           + fileerror::reason(EFBIG) + ").");
    // The file is given although ok is false. A caller can so tell a package that was kept without
    // its record from a download that left nothing.
    EXPECT_EQ(d.file, QDir(folder).filePath("ypx-1300.tar.gz"));
    // The failed record leaves no partial state file and no temporary file.
    EXPECT_EQ(filesIn(folder), QStringList{"ypx-1300.tar.gz"});
}

// A server whose certificate the client refuses, and one that is not there:
// the reason names the certificate's fault or the refused connection, in
// Slovak, and nothing is asked of the impostor.
TEST_F(UpdateService, ARefusedCertificateAndADeadAddressSayWhy)
{
    THttpsStandIn impostor;
    // The server itself works; only its certificate comes from an authority the client does not
    // accept.
    ASSERT_TRUE(impostor.start(TTestCertificates::shared().untrustedServer()));
    // A copy, so that the address is the only difference from the working service.
    TMakerService other = service;
    other.address = impostor.baseAddress();
    const TVerInfo refused = updateservice::newestBuild(other, TNetSetup{});
    EXPECT_EQ(refused.build, -1);
    EXPECT_EQ(refused.chyba, "Zabezpečené spojenie so serverom bolo odmietnuté: certifikát servera nevydala "
                             "dôveryhodná certifikačná autorita.");
    QTemporaryDir dir;
    const updateservice::Download download = updateservice::downloadUpdate(other, TNetSetup{}, 1300, dir.path());
    EXPECT_FALSE(download.ok);
    // Both ways into the service give the same wording for the same fault.
    EXPECT_EQ(download.error, refused.chyba);
    // The connection ends during the TLS handshake, before an HTTP request with its token could be
    // sent.
    EXPECT_TRUE(impostor.requests().isEmpty());

    // The port is taken from a server that is destroyed at the end of the block. The number was
    // valid a moment ago and nothing listens on it any more, so the connection is refused at once
    // instead of timing out.
    quint16 gone = 0;
    {
        THttpsStandIn closed;
        ASSERT_TRUE(closed.start(TTestCertificates::shared().localServer()));
        gone = closed.port();
    }
    other.address = "https://127.0.0.1:" + QString::number(gone);
    const TVerInfo dead = updateservice::newestBuild(other, TNetSetup{});
    EXPECT_EQ(dead.build, -1);
    EXPECT_EQ(dead.chyba, "Server odmietol spojenie.");

    // Another server's answer to the check is a failed check too.
    server.setReply(kCheck, TScriptedReply::text("iny server", "text/plain"));
    const TVerInfo stranger = updateservice::newestBuild(service, TNetSetup{});
    // The server was reached but did not prove itself, so the build is 0 and not -1 as for a
    // failed connection; chyba carries the reason.
    EXPECT_EQ(stranger.build, 0);
    EXPECT_EQ(stranger.chyba, "Server neodpovedal ako služba aktualizácií.");
}

TEST_F(UpdateService, TheLibrarysExportsReadTheServiceFromTheSettings)
{
    // The exported functions take no service as an argument and read it from this settings file,
    // so it has to be written before they are called.
    fixtures::writeMakerService(apppaths::userFile(makerservice::settingsFileName()), service);
    QLibrary zepla(ZEPLA_LIBRARY);
    ASSERT_TRUE(zepla.load()) << zepla.errorString().toStdString();
    // The type comes from the declaration in the header, so the cast follows a change of
    // signature. resolve() looks up the plain name, which works only while the function is
    // exported under it.
    auto check = reinterpret_cast<decltype(&getNewVerInfo)>(zepla.resolve("getNewVerInfo"));
    auto download = reinterpret_cast<decltype(&aktDownload)>(zepla.resolve("aktDownload"));
    // A name that was not found gives a null pointer, and calling it would end the whole test
    // program.
    ASSERT_TRUE(check && download);

    server.queueReply(kCheck, TScriptedReply::text(service.versionAnswer.toLatin1()));
    server.queueReply(kCheck, TScriptedReply::text("pr=2.9&bl=1301&e=1"));
    TNetSetup net;
    // Build 1301 here, unlike 1300 in the other tests, shows that the number comes from this
    // reply.
    EXPECT_EQ(check(net).build, 1301);

    QTemporaryDir dir;
    const QByteArray package(2000, 'q');
    offer(package, sha256Hex(package));
    QLabel progress;
    // The label stands where downloadUpdate has its callback: the progress text is written
    // straight to it.
    EXPECT_TRUE(download(nullptr, &progress, 1301, dir.path(), net));
    EXPECT_EQ(progress.text(), "Čakajte prosím ... 100%");
    EXPECT_EQ(updatestate::read(QDir(dir.path()).filePath("aktinfo.dta")).build, 1301);
    // A download that fails leaves its reason on the label.
    server.setReply("/subory/ypx-1300.tar.gz", TScriptedReply::withStatus(404));
    EXPECT_FALSE(download(nullptr, &progress, 1301, dir.path(), net));
    EXPECT_EQ(progress.text(), "Server odpovedal chybou 404.");
    // Puts the package back in place of the 404 for the last download.
    offer(package, sha256Hex(package));
    // Build 0 downloads but writes no record.
    QTemporaryDir other;
    // The label may be null; the download then runs without telling its progress.
    EXPECT_TRUE(download(nullptr, nullptr, 0, other.path(), net));
    EXPECT_FALSE(QFile::exists(QDir(other.path()).filePath("aktinfo.dta")));
    // The file lies in the user's folder and not in a temporary one. Left there, it would give
    // later tests a service they did not set up.
    QFile::remove(apppaths::userFile(makerservice::settingsFileName()));
}

TEST_F(UpdateService, TheReleaseNotesShowThePagesTextWithoutWhatItWouldLoad)
{
    // The page carries a script and a local picture next to its text, one for each thing the
    // window must leave out.
    server.setReply("/lib/YpxMenvor/checkVer/getVerInfo.php",
                    TScriptedReply::text("<html><body><h1>Novinky</h1><p>Oprava tlače</p>"
                                         "<script>document.write('zle')</script>"
                                         "<img src=\"file:///etc/hostname\"></body></html>",
                                         "text/html; charset=UTF-8"));
    TAktualInfo window(1300, 1250, TNetSetup{}, service);
    // The spy has to be connected before show(), which starts the request.
    QSignalSpy loaded(&window, &TAktualInfo::pageLoaded);
    window.show();
    // The request is only started by show(). Its reply is handled in the event loop, which first
    // runs in wait() below, so the label is certain to be visible here.
    EXPECT_TRUE(window.findChild<QLabel*>("pWorking")->isVisible());
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_FALSE(window.findChild<QLabel*>("pWorking")->isVisible());
    const QString text = window.browser()->toPlainText();
    EXPECT_TRUE(text.contains("Novinky"));
    EXPECT_TRUE(text.contains("Oprava tlače"));
    // The word stands only in the script, so this fails both if the script ran and if its source
    // were shown as text.
    EXPECT_FALSE(text.contains("zle"));
    const QList<TRecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].rawQuery, "buildID=1300&myBuild=1250");

    // Closing while the page still loads ends at once.
    server.setReply("/lib/YpxMenvor/checkVer/getVerInfo.php", TScriptedReply::silent());
    auto slow = std::make_unique<TAktualInfo>(0, -1, TNetSetup{}, service);
    slow->show();
    // The first window's request is still in the list, so a count of 2 means this one has arrived.
    // Clicking earlier could close the window before there was anything to end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= 2; }, 10000));
    // 0 and -1 go into the address unchanged.
    EXPECT_EQ(server.requests()[1].rawQuery, "buildID=0&myBuild=-1");
    // The button calls accept(), which hides the window but does not delete it.
    QTest::mouseClick(slow->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    EXPECT_FALSE(slow->isVisible());
    // Runs the destructor while the request is open: it must end the request and return without
    // waiting for the server.
    slow.reset();
}
