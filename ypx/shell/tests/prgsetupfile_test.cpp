/*
 * Checks reading and writing of the binary settings file against byte images built by hand, so
 * that an error shared by the reader and the writer cannot hide. A small builder appends
 * little-endian numbers and length-prefixed cp1250 texts, and three functions use it to compose
 * files of versions 1.81, 1.82 and 1.83 around one common middle part. The tests feed these bytes
 * to the reader, whole, cut short or altered, and compare the resulting settings and status. The
 * last two go through real files in a temporary folder and look at permissions, a missing file and
 * a failed save. The tests share constants and helpers but no changing state, so they can run in
 * any order.
 */
#include "common/settings/progsetup.h"
#include "common/text/cp1250.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "ypx/shell/prgsetupfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Settings files written by hand from the format.
struct Bytes {
    // The appenders return the object itself, so a chain of calls reads in the order of the bytes
    // in the file. The array is also used directly, for instance to put a ready-made body behind
    // another version number.
    QByteArray b;
    Bytes& dbl(double v)
    {
        char raw[8];
        std::memcpy(raw, &v, 8);
        // The file holds doubles with the lowest byte first; a big-endian machine has them the
        // other way round in memory.
        if (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            std::reverse(raw, raw + 8);
        b.append(raw, 8);
        return *this;
    }
    Bytes& u8(int v)
    {
        // Keeps the low byte of the value; the callers pass flags and numbers from 0 to 4.
        b.append(char(v));
        return *this;
    }
    Bytes& i32(int32_t v)
    {
        char raw[4];
        qToLittleEndian(v, raw);
        b.append(raw, 4);
        return *this;
    }
    Bytes& text(const QString& t)
    {
        const QByteArray enc = cp1250::fromUnicode(t);
        // The count is in encoded bytes, not in UTF-8 bytes: "jožo" is stored as 4 followed by
        // four bytes, because cp1250 has one byte for ž.
        i32(int32_t(enc.size()));
        b.append(enc);
        return *this;
    }
    // Writes a text as a count and then four bytes for each character, the way the file stores the
    // protection password. "šéf1" takes 4 + 4 * 4 = 20 bytes.
    Bytes& codeText(const QString& t)
    {
        const QByteArray enc = cp1250::fromUnicode(t);
        i32(int32_t(enc.size()));
        // The cast fixes the sign on platforms where plain char is unsigned: 0x9A has to become
        // -102 there too, not 154.
        for (char c : enc)
            i32(int32_t(static_cast<signed char>(c)));
        return *this;
    }
};

// Both paths end in lower-case ".ypx", otherwise the reader would drop them. The second has
// letters outside ASCII, so the file bytes depend on the cp1250 conversion.
const QString kHomeA = QStringLiteral("/data/Dom A.ypx");
const QString kHomeB = QStringLiteral("/data/Bytové družstvo.ypx");

// Items 3 to 15, the same in all three versions.
void middle(Bytes& f, const QStringList& recent)
{
    // The list choice takes four bytes, the five values after it one byte each: 0 lands in
    // reserved1 and 1 to 4 in reserved2. Different values show up a shifted or swapped read.
    f.i32(4).u8(0).u8(1).u8(2).u8(3).u8(4);
    f.i32(int32_t(recent.size()));
    for (const QString& r : recent)
        f.text(r);
    f.text(QStringLiteral("/data/otvor")).text(QStringLiteral("/data/ulož"));
    // Neighbouring switches alternate, so reading one byte too early or too late turns the
    // expected values round.
    f.u8(0).u8(1).u8(0).u8(1).u8(0);
    f.u8(1).text(QStringLiteral("proxy.local")).i32(8080).text(QStringLiteral("jožo")).text(QStringLiteral("tajné"));
}

// The newest layout: seven switches before the middle part, and after it the protection name as a
// plain text and the password as codes. With the default recent files the whole is 176 bytes, the
// size the damage test bases its offsets on.
QByteArray version183(const QStringList& recent = {kHomeA, kHomeB})
{
    Bytes f;
    f.dbl(1.83).u8(1).u8(0).u8(1).u8(0).u8(0).u8(1).u8(0);
    middle(f, recent);
    f.text(QStringLiteral("admin")).codeText(QStringLiteral("šéf1"));
    return f.b;
}

// Has four switches instead of seven and ends after the middle part, without any login.
QByteArray version182()
{
    Bytes f;
    f.dbl(1.82).u8(0).u8(1).u8(0).u8(1);
    middle(f, {kHomeA, kHomeB});
    return f.b;
}

// Has the four switches of 1.82, but ends with two logins: the bank name and password as plain
// texts, then the protection name and the coded password.
QByteArray version181()
{
    Bytes f;
    f.dbl(1.81).u8(0).u8(1).u8(0).u8(1);
    middle(f, {kHomeA, kHomeB});
    f.text(QStringLiteral("banka")).text(QStringLiteral("bheslo")).text(QStringLiteral("admin")).codeText(QStringLiteral("šéf1"));
    return f.b;
}

// Stands in for the disk check, so that the made-up "/data" paths are not dropped from the recent
// files.
bool allExist(const QString&) { return true; }

// Fills all four login fields, so that a test can tell a field that was emptied or overwritten
// from one left alone.
TProgSetup withLogins()
{
    TProgSetup s;
    s.dbMeno = QStringLiteral("staré");
    s.dbHeslo = QStringLiteral("x");
    s.chranMeno = QStringLiteral("y");
    s.chranHeslo = QStringLiteral("z");
    return s;
}

// The counterpart of middle() with the default recent files; a value changed there has to be
// changed here as well.
void expectMiddle(const TProgSetup& s)
{
    EXPECT_EQ(s.textZoznamu, 4);
    EXPECT_FALSE(s.reserved1);
    EXPECT_EQ(s.reserved2, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.recentFiles, (QStringList{kHomeA, kHomeB}));
    EXPECT_EQ(s.openDir, QStringLiteral("/data/otvor"));
    EXPECT_EQ(s.saveDir, QStringLiteral("/data/ulož"));
    EXPECT_FALSE(s.prechody.dialogNadpis);
    EXPECT_TRUE(s.prechody.dialogPruh);
    EXPECT_FALSE(s.prechody.mainFormNadpis);
    EXPECT_TRUE(s.prechody.mainFormPruh);
    EXPECT_FALSE(s.prechody.prechodMenu);
    EXPECT_TRUE(s.useProxy);
    EXPECT_EQ(s.proxyAdresa, QStringLiteral("proxy.local"));
    EXPECT_EQ(s.proxyPort, 8080);
    EXPECT_EQ(s.proxyMeno, QStringLiteral("jožo"));
    EXPECT_EQ(s.proxyHeslo, QStringLiteral("tajné"));
}

} // namespace

TEST(SettingsFile, Version183ReadsEveryFieldAndWritesBackByteForByte)
{
    const QByteArray file = version183();
    // Ties the builder itself to known bytes: 1.83 as a little-endian double. If this fails, the
    // remaining comparisons mean nothing, so the test stops.
    ASSERT_EQ(file.left(8), QByteArray::fromHex("48E17A14AE47FD3F"));
    TProgSetup s = withLogins();
    const auto result = prgsetupfile::read(file, s, allExist);
    EXPECT_EQ(result.status, prgsetupfile::ReadStatus::Ok);
    EXPECT_TRUE(s.infoBox);
    EXPECT_FALSE(s.datum);
    EXPECT_TRUE(s.meninyDnes);
    EXPECT_FALSE(s.meninyZajtra);
    EXPECT_FALSE(s.autoCloseSave);
    EXPECT_TRUE(s.saveAsk);
    EXPECT_FALSE(s.progEnd);
    expectMiddle(s);
    EXPECT_EQ(s.chranMeno, QStringLiteral("admin"));
    EXPECT_EQ(s.chranHeslo, QStringLiteral("šéf1"));
    // The bank login belongs to the data file: kept as it was.
    EXPECT_EQ(s.dbMeno, QStringLiteral("staré"));
    // Works as an exact comparison because both recent files pass the reader's filter; a dropped
    // one would make the written file shorter.
    EXPECT_EQ(prgsetupfile::write(s), file);
}

TEST(SettingsFile, PasswordCharactersAbove127AreNegativeCodes)
{
    const QByteArray file = version183();
    // The password is the last item, so its 20 bytes can be taken from the end without working out
    // where it starts.
    const QByteArray tail = file.right(4 * 5); // count and four codes of "šéf1"
    EXPECT_EQ(qFromLittleEndian<int32_t>(tail.constData()), 4);
    EXPECT_EQ(qFromLittleEndian<int32_t>(tail.constData() + 4), -102); // š = 0x9A
    EXPECT_EQ(qFromLittleEndian<int32_t>(tail.constData() + 8), -23);  // é = 0xE9
    EXPECT_EQ(qFromLittleEndian<int32_t>(tail.constData() + 12), int32_t('f'));
}

TEST(SettingsFile, Version182KeepsTheClosingSwitchesAndEmptiesTheLogins)
{
    TProgSetup s = withLogins();
    EXPECT_EQ(prgsetupfile::read(version182(), s, allExist).status, prgsetupfile::ReadStatus::Ok);
    EXPECT_FALSE(s.infoBox);
    EXPECT_TRUE(s.datum);
    // The file has no closing switches; these three come from the constructor, as withLogins()
    // does not touch them.
    EXPECT_TRUE(s.autoCloseSave);
    EXPECT_TRUE(s.saveAsk);
    EXPECT_TRUE(s.progEnd);
    expectMiddle(s);
    EXPECT_TRUE(s.dbMeno.isEmpty());
    EXPECT_TRUE(s.dbHeslo.isEmpty());
    EXPECT_TRUE(s.chranMeno.isEmpty());
    EXPECT_TRUE(s.chranHeslo.isEmpty());
}

TEST(SettingsFile, Version181ReadsTheBankLoginButWritesItNoMore)
{
    // Starts with settings that have no logins set by the test, so the four texts below must come
    // from the file.
    TProgSetup s;
    EXPECT_EQ(prgsetupfile::read(version181(), s, allExist).status, prgsetupfile::ReadStatus::Ok);
    expectMiddle(s);
    EXPECT_EQ(s.dbMeno, QStringLiteral("banka"));
    EXPECT_EQ(s.dbHeslo, QStringLiteral("bheslo"));
    EXPECT_EQ(s.chranMeno, QStringLiteral("admin"));
    EXPECT_EQ(s.chranHeslo, QStringLiteral("šéf1"));

    const QByteArray written = prgsetupfile::write(s);
    EXPECT_FALSE(written.contains("bheslo"));
    // The same settings as a 1.83 file with the four flags of 1.81 and the
    // constructor's closing switches.
    Bytes expected;
    expected.dbl(1.83).u8(0).u8(1).u8(0).u8(1).u8(1).u8(1).u8(1);
    middle(expected, {kHomeA, kHomeB});
    expected.text(QStringLiteral("admin")).codeText(QStringLiteral("šéf1"));
    EXPECT_EQ(written, expected.b);
}

TEST(SettingsFile, OtherVersionChangesNothingButTheLogins)
{
    Bytes f;
    f.dbl(1.84);
    // Skips the eight bytes of the version number. The rest is a valid 1.83 body with list choice
    // 4, so the 2 set below would change if the reader went on past the version.
    f.b.append(version183().mid(8));
    TProgSetup s = withLogins();
    s.textZoznamu = 2;
    s.infoBox = false;
    EXPECT_EQ(prgsetupfile::read(f.b, s, allExist).status, prgsetupfile::ReadStatus::UnknownVersion);
    EXPECT_EQ(s.textZoznamu, 2);
    EXPECT_TRUE(s.infoBox);
    EXPECT_TRUE(s.dbMeno.isEmpty());
    EXPECT_TRUE(s.chranHeslo.isEmpty());
}

TEST(SettingsFile, RecentFilesMustExistAndEndInLowerCaseYpx)
{
    // Each unwanted path fails for one reason: VELKE.YPX exists but ends in capitals, zmazany.ypx
    // has the right ending but is not in this set, and dennik.acc exists with another ending.
    const QSet<QString> existing{kHomeA, QStringLiteral("/data/VELKE.YPX"), QStringLiteral("/data/dennik.acc")};
    const QByteArray file = version183({QStringLiteral("/data/VELKE.YPX"), kHomeA, QStringLiteral("/data/zmazany.ypx"),
                                        QStringLiteral("/data/dennik.acc")});
    TProgSetup s;
    EXPECT_EQ(prgsetupfile::read(file, s, [&](const QString& p) { return existing.contains(p); }).status,
              prgsetupfile::ReadStatus::Ok);
    EXPECT_EQ(s.recentFiles, QStringList{kHomeA});
}

// A file damaged part-way keeps what was read before the damage: the recent
// files, the folders and the switches survive a file whose end is lost; a
// field not yet read keeps the value it had.
TEST(SettingsFile, DamagedFilesKeepWhatWasReadBeforeTheDamage)
{
    const QByteArray good = version183();
    // Version 8 bytes, switches 7, list choice 4, reserved1 1 and reserved2 4: the count of recent
    // files starts at byte 24 and the first path's own count at 28.
    const int recentCount = 8 + 7 + 4 + 1 + 4;
    const int firstText = recentCount + 4;
    // The encoded sizes have to be used here: 28 + 4 + 15 + 4 + 25 = 76.
    const int openDir = firstText + 4 + int(cp1250::fromUnicode(kHomeA).size()) + 4
                        + int(cp1250::fromUnicode(kHomeB).size());
    // The password's count and four codes are the last 20 bytes, so the count is at 176 - 20 =
    // 156.
    const int passwordCount = good.size() - 4 * 5;
    // These values differ from those in the file, list choice 5 against 4 for example, so a kept
    // field can be told from one that was read.
    auto startValues = [] {
        TProgSetup s;
        s.textZoznamu = 5;
        s.openDir = QStringLiteral("/pred/otvor");
        s.saveDir = QStringLiteral("/pred/ulož");
        s.proxyAdresa = QStringLiteral("pred.proxy");
        return s;
    };
    struct Cut {
        const char* what;
        int keep; // bytes of the file left
        int textZoznamu;
        QStringList recent;
        const char* openDir;
        const char* saveDir;
        const char* proxy;
        const char* chranMeno;
    };
    // The cuts fall inside an item, not between two. The second keeps 28 + 10 + 15 = 53 bytes: the
    // first path ends at 47, and of the second its count and two letters are left. The third ends
    // three bytes into the save folder's count, the fourth two bytes into the first password code.
    const Cut cuts[] = {
        {"in the version", 5, 5, {}, "/pred/otvor", "/pred/ulož", "pred.proxy", ""},
        {"in the second recent file", firstText + 10 + int(cp1250::fromUnicode(kHomeA).size()), 4, {kHomeA},
         "/pred/otvor", "/pred/ulož", "pred.proxy", ""},
        {"in the save folder", openDir + 4 + 12 + 2, 4, {kHomeA, kHomeB}, "/data/otvor", "/pred/ulož", "pred.proxy",
         ""},
        {"in the password", passwordCount + 6, 4, {kHomeA, kHomeB}, "/data/otvor", "/data/ulož", "proxy.local",
         "admin"},
    };
    for (const Cut& c : cuts) {
        TProgSetup s = startValues();
        EXPECT_EQ(prgsetupfile::read(good.left(c.keep), s, allExist).status, prgsetupfile::ReadStatus::Damaged)
            << c.what;
        EXPECT_EQ(s.textZoznamu, c.textZoznamu) << c.what;
        EXPECT_EQ(s.recentFiles, c.recent) << c.what;
        EXPECT_EQ(s.openDir, QString::fromUtf8(c.openDir)) << c.what;
        EXPECT_EQ(s.saveDir, QString::fromUtf8(c.saveDir)) << c.what;
        EXPECT_EQ(s.proxyAdresa, QString::fromUtf8(c.proxy)) << c.what;
        EXPECT_EQ(s.chranMeno, QString::fromUtf8(c.chranMeno)) << c.what;
        // A password cut in the middle is dropped whole, not kept as a shorter one.
        EXPECT_TRUE(s.chranHeslo.isEmpty()) << c.what;
    }
    // Every shortened file is damaged, and what it holds whole is read.
    for (int n = 0; n < good.size(); ++n) {
        // Covers 0 to 175 bytes: an empty file counts as damaged, not as missing, and so does one
        // that lacks just its last byte.
        TProgSetup s = startValues();
        EXPECT_EQ(prgsetupfile::read(good.left(n), s, allExist).status, prgsetupfile::ReadStatus::Damaged) << n;
        EXPECT_LE(s.recentFiles.size(), 2) << n;
    }
    // Counts that do not fit: a text of 256 bytes, negative and huge counts;
    // the fields before them are kept.
    struct Case { const char* what; int offset; int32_t value; int recentKept; };
    const Case cases[] = {
        {"recent count huge", recentCount, 0x7FFFFFFF, 0},
        {"recent count negative", recentCount, -1, 0},
        {"text of 256 bytes", firstText, 256, 0},
        {"text count negative", firstText, -5, 0},
        {"password count huge", passwordCount, 100000, 2},
        {"password count negative", passwordCount, -1, 2},
    };
    for (const auto& c : cases) {
        QByteArray bad = good;
        // Overwrites four bytes in place, so the file keeps its length and the items before the
        // count stay valid.
        qToLittleEndian(c.value, bad.data() + c.offset);
        TProgSetup s = startValues();
        EXPECT_EQ(prgsetupfile::read(bad, s, allExist).status, prgsetupfile::ReadStatus::Damaged) << c.what;
        // The list choice lies before all the overwritten counts, so it is read in every case.
        EXPECT_EQ(s.textZoznamu, 4) << c.what;
        EXPECT_EQ(s.recentFiles.size(), c.recentKept) << c.what;
        EXPECT_TRUE(s.chranHeslo.isEmpty()) << c.what;
    }
    EXPECT_EQ(prgsetupfile::damagedMessage(QStringLiteral("/x/setypx.sda")),
              QStringLiteral("Súbor s nastavením programu je poškodený:\n/x/setypx.sda\nProgram použije nastavenie "
                             "prečítané pred poškodeným miestom, ostatné nastavenie bude predvolené."));
}

TEST(SettingsFile, RandomDamageNeverCrashes)
{
    const QByteArray good = version183();
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(20260314);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bad = good;
        // One to four bytes are overwritten in a round; a random byte may equal the old one or hit
        // the same place twice.
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i)
            bad[int(random() % bad.size())] = char(random() & 0xFF);
        TProgSetup s;
        prgsetupfile::read(bad, s, allExist);
        EXPECT_LE(s.recentFiles.size(), 2);
        EXPECT_LE(s.chranHeslo.size(), 255);
    }
}

TEST(SettingsFile, SavedPrivatelyAndLoadedBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setypx.sda"));
    // This file is really created, since a recent file that does not exist is dropped on reading.
    QFile recent(dir.filePath(QStringLiteral("dom.ypx")));
    ASSERT_TRUE(recent.open(QIODevice::WriteOnly));
    recent.close();

    TProgSetup s;
    s.recentFiles = {recent.fileName(), QString(300, u'a') + QStringLiteral(".ypx")}; // too long: dropped
    s.chranMeno = QStringLiteral("admin");
    s.chranHeslo = QStringLiteral("ťažké heslo");
    s.proxyPort = 3128;
    ASSERT_TRUE(prgsetupfile::save(path, s));
    // Leaves out the flags for the current user, which Qt reports beside those of the owner and
    // which may rightly be set.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);

    TProgSetup back;
    EXPECT_EQ(prgsetupfile::load(path, back).status, prgsetupfile::ReadStatus::Ok);
    EXPECT_EQ(back.recentFiles, QStringList{recent.fileName()});
    EXPECT_EQ(back.chranHeslo, QStringLiteral("ťažké heslo"));
    EXPECT_EQ(back.proxyPort, 3128);

    TProgSetup missing = withLogins();
    // A missing file has its own status, yet the logins are emptied just as for a file without
    // them.
    EXPECT_EQ(prgsetupfile::load(dir.filePath(QStringLiteral("nie.sda")), missing).status,
              prgsetupfile::ReadStatus::Missing);
    EXPECT_TRUE(missing.chranMeno.isEmpty());
    // The folders in this path do not exist; save reports failure.
    EXPECT_FALSE(prgsetupfile::save(dir.filePath(QStringLiteral("nie/je/setypx.sda")), s));
    EXPECT_TRUE(prgsetupfile::defaultPath().endsWith(QStringLiteral("/setypx.sda")));
}

TEST(SettingsFile, AFullDiskLeavesTheOldFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setypx.sda"));
    TProgSetup old;
    old.chranMeno = QStringLiteral("admin");
    old.proxyAdresa = QStringLiteral("proxy.example");
    ASSERT_TRUE(prgsetupfile::save(path, old));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    TProgSetup changed = old;
    // Makes the new contents differ from the old ones, so a partly or wholly replaced file would
    // be noticed.
    changed.openDir = QString(200, u'x');
    // The exact length of the new file, so that size - 1 below is one byte too little.
    const qint64 size = prgsetupfile::write(changed).size();
    // Nothing fits, half of it, all but the last byte.
    for (const qint64 room : {qint64(0), size / 2, size - 1}) {
        {
            // The limit lives only within these inner braces, so the checks after them run without
            // it.
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            EXPECT_FALSE(prgsetupfile::save(path, changed)) << room;
        }
        // Opens the path anew in each round, so a file put in place of the old one would be the
        // one read.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << room;
        file.close();
        // The old file must also be alone in the folder: a failed save leaves no temporary file
        // behind, not even a hidden one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("setypx.sda")});
    }
}
