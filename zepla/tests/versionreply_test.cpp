// The version service's replies: a build only from a reply of the expected
// form, a download only with a safe path and its SHA-256.
#include "zepla/updateservice.h"
#include "zepla/versionreply.h"

#include "common/makerservice/makerservice.h"
#include "common/settings/progsetup.h"
#include "common/settings/updatestate.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VersionReply, TheBuildStandsBetweenItsMarks)
{
    struct Case { QByteArray reply; int build; };
    // Without the bl mark the result is 0; with the mark but a broken form it is -1. The text
    // after pr= does not matter, and a line end after the closing mark is accepted, but not one
    // between the number and that mark. The end mark must follow the number, so the same fields in
    // another order give -1. 99999999999 is above 2147483647, the largest 32-bit int, and is
    // refused rather than cut down to some other build.
    const Case cases[] = {
        {"pr=2.8&bl=1300&e=1", 1300},
        {"pr=cokolvek&bl=1300&e=1\r\n", 1300},
        {"pr=2.8&bl=13a0&e=1", -1},
        {"pr=2.8&bl=&e=1", -1},
        {"pr=2.8&bl=1300", -1},
        {"pr=2.8&e=1&bl=1300", -1},
        {"pr=2.8&bl=99999999999&e=1", -1},
        {"pr=2.8&bl=1300\n&e=1", -1},
        {"pr=2.8", 0},
        {"", 0},
        {"<html>chyba</html>", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionreply::build(c.reply), c.build) << c.reply.constData();
}

TEST(VersionReply, ADownloadNeedsASafePathAndItsChecksum)
{
    // 64 hex digits are the text form of 32 bytes. Each pair "aa" becomes the byte 0xaa, which is
    // the value good.sha256 is compared with below.
    const QByteArray sha(64, 'a');
    const versionreply::Installer good = versionreply::installer("pth=akt/ypx-1300.tar.gz&e=1&sha256=" + sha);
    ASSERT_TRUE(good.ok);
    EXPECT_EQ(good.path, "akt/ypx-1300.tar.gz");
    EXPECT_EQ(good.fileName, "ypx-1300.tar.gz");
    EXPECT_EQ(good.sha256, QByteArray(32, char(0xaa)));

    // The checksum must have exactly 64 digits, so 63 and 66 both fail. a/..x/b is refused
    // although ..x is no step to the parent folder: two dots at the start of a part are enough.
    // AktInfo.DTA shows that the reserved name is compared without regard to case.
    const QByteArray refused[] = {
        "pth=akt/ypx.tar.gz&e=1",                              // no checksum
        "pth=akt/ypx.tar.gz&e=1&sha256=" + sha.left(63),       // too short
        "pth=akt/ypx.tar.gz&e=1&sha256=" + sha + "ff",         // too long
        "pth=akt/ypx.tar.gz&sha256=" + sha,                    // no end mark
        "pth=../../etc/passwd&e=1&sha256=" + sha,              // out of the folder
        "pth=/etc/passwd&e=1&sha256=" + sha,                   // absolute
        "pth=https://inde.sk/x&e=1&sha256=" + sha,             // another host
        "pth=a/..x/b&e=1&sha256=" + sha,
        "pth=&e=1&sha256=" + sha,
        "pth=akt/ypx.tar.gz\n&e=1&sha256=" + sha,            // a line end in the file's name
        // Names the download folder keeps for files of its own.
        "pth=akt/aktinfo.dta&e=1&sha256=" + sha,
        "pth=aktinfo.dta&e=1&sha256=" + sha,
        "pth=akt/AktInfo.DTA&e=1&sha256=" + sha,
        "pth=akt/aktinfo.dta.ukladanie-Ab12Cd&e=1&sha256=" + sha,
        "pth=akt/ypx-1300.tar.gz.ukladanie-a1B2c3&e=1&sha256=" + sha,
        "chyba",
    };
    for (const QByteArray& reply : refused)
        EXPECT_FALSE(versionreply::installer(reply).ok) << reply.constData();

    // Only the name the file is kept under counts.
    for (const QByteArray& path : {QByteArray("aktinfo.dta/ypx.tar.gz"), QByteArray("akt/aktinfo.dta.txt"),
                                  QByteArray("akt/ypx.ukladanie-1300.tar.gz")})
        EXPECT_TRUE(versionreply::installer("pth=" + path + "&e=1&sha256=" + sha).ok) << path.constData();
}

TEST(VersionReply, TheProgressSaysHowFarWhenTheSizeIsKnown)
{
    // A total of 0 or less means the size is unknown. The text then has no percentage, and nothing
    // is divided by zero.
    EXPECT_EQ(updateservice::progressText(500, 0), "Čakajte prosím");
    EXPECT_EQ(updateservice::progressText(500, -1), "Čakajte prosím");
    EXPECT_EQ(updateservice::progressText(0, 1000), "Čakajte prosím ... 0%");
    // 335 of 1000 is 33.5 percent, which is rounded to 34; whole-number division would give 33.
    EXPECT_EQ(updateservice::progressText(335, 1000), "Čakajte prosím ... 34%");
    EXPECT_EQ(updateservice::progressText(1000, 1000), "Čakajte prosím ... 100%");
}

TEST(UpdateState, TheRecordOfADownloadKeepsWhatElseTheFileHolds)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("aktinfo.dta");
    {
        // The block makes the QSettings object write the file when it is destroyed, before
        // writeDownloaded opens it. The old status "finish" has to give way to "down", while the
        // other key of Main and the other section have to stay.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue("Main/status", "finish");
        ini.setValue("Main/ine", "ostava");
        ini.setValue("Iny/kluc", 5);
    }
    ASSERT_TRUE(updatestate::writeDownloaded(file, 1300, "ypx-1300.tar.gz"));
    const TUpdateState s = updatestate::read(file);
    EXPECT_EQ(s.build, 1300);
    EXPECT_EQ(s.status, "down");
    EXPECT_EQ(s.file, "ypx-1300.tar.gz");
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Main/ine").toString(), "ostava");
    EXPECT_EQ(ini.value("Iny/kluc").toInt(), 5);
    // A missing file reads as nothing downloaded.
    const TUpdateState none = updatestate::read(dir.filePath("nie.dta"));
    EXPECT_EQ(none.build, 0);
    EXPECT_TRUE(none.status.isEmpty());
}

TEST(MakerService, OnlyAnHttpsAddressIsAService)
{
    struct Case { QString address; bool service; };
    const Case cases[] = {
        {"https://www.example.sk", true},
        {"https://127.0.0.1:4443/sluzba/", true},
        {"http://www.example.sk", false},
        {"https://", false},
        {"https://x.sk/?a=1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        TMakerService s;
        s.address = c.address;
        EXPECT_EQ(s.hasService(), c.service) << c.address.toStdString();
    }
    TMakerService s;
    s.address = "https://127.0.0.1:4443/sluzba/";
    // The address ends with a slash and the path begins with one; the result has a single slash
    // between them and keeps the folder sluzba.
    EXPECT_EQ(s.url("/lib/a.php?x=1").toString(), "https://127.0.0.1:4443/sluzba/lib/a.php?x=1");
    // The domain is the host alone, without port or folder.
    EXPECT_EQ(s.domain(), "127.0.0.1");
}

TEST(MakerService, WithoutAServiceNothingIsAskedAndNoUpdateIsFound)
{
    QTemporaryDir dir;
    const TVerInfo info = updateservice::newestBuild(TMakerService{}, TNetSetup{});
    // A missing service counts as no update, 0, and not as the failed check that -1 stands for.
    EXPECT_EQ(info.build, 0);
    const updateservice::Download d = updateservice::downloadUpdate(TMakerService{}, TNetSetup{}, 1300, dir.path());
    EXPECT_FALSE(d.ok);
    // Neither a package nor a record of build 1300 may appear, although a build was given.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
