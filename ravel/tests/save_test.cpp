// Saving to a file: the safe replacement of the old file, and the functions
// the program binds from the built library.
#include "samplemodel.h"

#include "common/io/binarywriter.h"
#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/statement/paymentsymbol.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "ravel/datafilewriter.h"
#include "ravel/ravelexports.h"
#include "ravel/savedatafile.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/secretsearch.h"
#include "testsupport/fixtures/syntheticassociation.h"
#include "ypx/app/boundlibs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <memory>
#include <type_traits>
#include <vector>

// The library exports exactly what the program's binding table expects.
static_assert(std::is_same_v<decltype(&UlozitAko), boundfn::UlozitAko>);
// QLibrary::resolve gives back an untyped pointer that the fixture below casts, so a changed
// parameter list would still compile there and break only at the call. These checks stop the build
// instead.
static_assert(std::is_same_v<decltype(&UlozitAkoChyba), boundfn::UlozitAkoChyba>);
static_assert(std::is_same_v<decltype(&IDPlDecode), boundfn::IDPlDecode>);
static_assert(std::is_same_v<decltype(&getFileChangeDate), boundfn::getFileChangeDate>);

namespace {

// Runs the writer alone into memory, past all the file handling, so the tests compare what a save
// left on the disk with what the format gives for the same model. It proves nothing about the
// format itself.
QByteArray expectedBytes(YpxModel& model)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    ravel::writeDataFile(buffer, model.bundle(), model.ypx);
    return out;
}

// A file that cannot be opened reads as an empty array, the same as an empty file; the comparisons
// still catch a missing file because the bytes they expect are not empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT inside a helper leaves only the helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop the test too. WriteOnly cuts off what the file held, and the QFile closes on return, so
// the bytes can be read at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// GoogleTest makes a new fixture object for each test, so a test may change the model or fill the
// folder without touching the next one. The folder is removed with its QTemporaryDir.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fillSampleAssociation(model);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Hidden files are asked for so that a temporary file with a leading dot cannot go unnoticed.
    // Folders are not listed.
    QStringList folderContents() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    YpxModel model;
};

} // namespace

TEST_F(SaveTest, WritesTheWholeFileAndReturnsItsFullName)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    const QString written = ravel::saveDataFile(target, model.bundle(), model.ypx);
    EXPECT_EQ(written, QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(readAll(target), expectedBytes(model));
    // The one name in the list also shows that no temporary file stayed behind after a good save.
    EXPECT_EQ(folderContents(), QStringList{QStringLiteral("dom.ypx")});
}

TEST_F(SaveTest, ReplacesTheOldFileWhole)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    // Writing over the old file in place, without cutting it, would leave a tail of x wherever the
    // new contents are shorter than 100000 bytes.
    ASSERT_NO_FATAL_FAILURE(writeFile(target, QByteArray(100000, 'x')));
    ASSERT_FALSE(ravel::saveDataFile(target, model.bundle(), model.ypx).isEmpty());
    EXPECT_EQ(readAll(target), expectedBytes(model));
    EXPECT_EQ(folderContents(), QStringList{QStringLiteral("dom.ypx")});
}

TEST_F(SaveTest, AnErrorWhileWritingLeavesTheOldFileAndNoTemporaryFile)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    const QByteArray old("old contents");
    ASSERT_NO_FATAL_FAILURE(writeFile(target, old));
    // The writer reports after each record, so throwing at the second of the sample's 11 stops the
    // save with the work begun but not finished.
    const ravel::WriteProgress failing = [](qint64 done, qint64) {
        if (done == 2)
            throw std::runtime_error("disk gone");
    };
    // An exception from the progress callback passes through saveDataFile to its caller, unlike a
    // disk error, which comes back as an empty name.
    EXPECT_THROW(ravel::saveDataFile(target, model.bundle(), model.ypx, failing), std::runtime_error);
    EXPECT_EQ(readAll(target), old);
    EXPECT_EQ(folderContents(), QStringList{QStringLiteral("dom.ypx")});
}

// The disk fills up at points through the file, the last 64 KiB, 4 KiB and
// byte among them: the save fails and the old file stays byte for byte.
TEST_F(SaveTest, AFullDiskLeavesTheOldFileByteForByte)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    // This first save makes the good file that each failed save below has to leave alone.
    ASSERT_FALSE(ravel::saveDataFile(target, model.bundle(), model.ypx).isEmpty());
    const QByteArray before = readAll(target);
    const std::unique_ptr<YpxModel> larger = syntheticAssociation(40);
    const qint64 size = expectedBytes(*larger).size();
    // Above 128 KiB, size - 64 KiB lies past size / 2, so the points below run in rising order and
    // the 64 KiB one falls in the second half.
    ASSERT_GT(size, 128 * 1024);
    // With room 0 not even the first byte fits; with size - 1 everything does but the last byte,
    // an error that may show only when the file is flushed or closed.
    for (const qint64 room : {qint64(0), size / 2, size - 64 * 1024, size - 4096, size - 100, size - 1}) {
        {
            // The inner block ends the limit's life before the old file and the folder are
            // checked.
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            EXPECT_TRUE(ravel::saveDataFile(target, larger->bundle(), larger->ypx).isEmpty()) << room;
        }
        EXPECT_EQ(readAll(target), before) << room;
        EXPECT_EQ(folderContents(), QStringList{QStringLiteral("dom.ypx")}) << room;
    }
    {
        // Exactly enough room must succeed. This shows that the failures above came from the
        // missing bytes and not from the limit being set.
        fixtures::FileSizeLimit limit{rlim_t(size)};
        EXPECT_EQ(ravel::saveDataFile(target, larger->bundle(), larger->ypx), QFileInfo(target).absoluteFilePath());
    }
    EXPECT_EQ(readAll(target), expectedBytes(*larger));
}

// Three targets fail without an exception: a parent folder that does not exist, a name already
// taken by a folder, and an empty name.
TEST_F(SaveTest, ATargetThatCannotBeWrittenGivesAnEmptyName)
{
    EXPECT_TRUE(ravel::saveDataFile(path(QStringLiteral("missing/dom.ypx")), model.bundle(), model.ypx).isEmpty());
    QDir(dir.path()).mkdir(QStringLiteral("folder.ypx"));
    EXPECT_TRUE(ravel::saveDataFile(path(QStringLiteral("folder.ypx")), model.bundle(), model.ypx).isEmpty());
    EXPECT_TRUE(ravel::saveDataFile(QString(), model.bundle(), model.ypx).isEmpty());
    // The folder made above does not count here, since folderContents lists files only; what must
    // not appear is a leftover temporary file.
    EXPECT_TRUE(folderContents().isEmpty());
}

// The file reaches the device in pieces of at most the writer's buffer, every
// piece but the last (nearly) a full one, whatever its texts (long ones are cut at 255
// characters, letters outside ASCII take one byte each); a buffer in memory
// gets its whole array at once.
TEST_F(SaveTest, TheFileReachesTheDeviceInFullPiecesOfTheBuffer)
{
    // Takes the place of a file and notes the size of each write it is handed. It accepts every
    // piece whole, so one entry in writes is one piece sent by the writer.
    class RecordingDevice : public QIODevice {
    public:
        std::vector<qint64> writes;
        QByteArray bytes;

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 size) override
        {
            writes.push_back(size);
            bytes.append(data, size);
            return size;
        }
    };
    // 300 letters outside ASCII put both the cut at 255 characters and the one-byte letters into
    // the small association.
    model.NajomniciList.Items(0)->priezvisko = QString(300, QChar(0x0161));
    const std::unique_ptr<YpxModel> large = syntheticAssociation(2000);
    for (YpxModel* association : {&model, large.get()}) {
        RecordingDevice device;
        // Unbuffered keeps QIODevice's own buffering out of the way, so the recorded sizes are the
        // writer's.
        ASSERT_TRUE(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_TRUE(ravel::writeDataFile(device, association->bundle(), association->ypx));
        const QByteArray expected = expectedBytes(*association);
        EXPECT_EQ(device.bytes, expected);
        // With no writes at all the loop below would check nothing and pass.
        ASSERT_FALSE(device.writes.empty());
        for (std::size_t i = 0; i < device.writes.size(); ++i) {
            EXPECT_LE(device.writes[i], ravel::kWriteBufferBytes);
            // A text that no longer fits sends the buffer on a little early.
            if (i + 1 < device.writes.size()) {
                // The buffer goes out early only when the next text does not fit, and a text needs
                // at most kShortStringBytes. Fewer bytes than that are then still free, hence the
                // strict comparison.
                EXPECT_GT(device.writes[i], ravel::kWriteBufferBytes - BinaryWriter::kShortStringBytes);
            }
        }

        QBuffer memory;
        memory.open(QIODevice::WriteOnly);
        // Six bytes already in the buffer show that the writer goes on from the current position
        // and keeps what is there; mid(6) skips them again.
        memory.write("prefix");
        ASSERT_TRUE(ravel::writeDataFile(memory, association->bundle(), association->ypx));
        EXPECT_EQ(memory.data().mid(6), expected);
        // Capacity equal to size means the array was sized once for the whole file; growing it by
        // appends would usually leave spare room.
        EXPECT_EQ(memory.data().capacity(), memory.data().size());
    }
}

TEST_F(SaveTest, ProgressCountsEveryRecordOnce)
{
    qint64 calls = 0, lastDone = 0, lastTotal = 0;
    // lastDone starts at 0, so done has to run 1, 2, 3 and so on; a record skipped or reported
    // twice fails at that very call.
    const ravel::WriteProgress count = [&](qint64 done, qint64 total) {
        ++calls;
        EXPECT_EQ(done, lastDone + 1);
        lastDone = done;
        lastTotal = total;
    };
    ravel::saveDataFile(path(QStringLiteral("dom.ypx")), model.bundle(), model.ypx, count);
    // 2 owners, 1 prescription, 2 constant groups, 1 billing, 1 house record,
    // 2 water items, 2 price periods.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(lastTotal, 11);
}

// Reaches the saving code as the program does, by loading the built library and looking its
// functions up by name, while the folder and the model come from SaveTest.
class RavelLibraryTest : public SaveTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the folder check and the filling of the
        // model have to be called from here.
        SaveTest::SetUp();
        library.setFileName(QStringLiteral(RAVEL_LIBRARY));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        ulozitAko = reinterpret_cast<boundfn::UlozitAko>(library.resolve("UlozitAko"));
        decode = reinterpret_cast<boundfn::IDPlDecode>(library.resolve("IDPlDecode"));
        changeDate = reinterpret_cast<boundfn::getFileChangeDate>(library.resolve("getFileChangeDate"));
        saveError = reinterpret_cast<boundfn::UlozitAkoChyba>(library.resolve("UlozitAkoChyba"));
        // A name the library does not export resolves to null; stopping here keeps the test bodies
        // from calling a null pointer.
        ASSERT_TRUE(ulozitAko && decode && changeDate && saveError);
    }

    // Destroying a QLibrary does not unload the library, so what it keeps, such as the last save
    // error, can outlast one test in the same process.
    QLibrary library;
    boundfn::UlozitAko ulozitAko = nullptr;
    boundfn::IDPlDecode decode = nullptr;
    boundfn::getFileChangeDate changeDate = nullptr;
    boundfn::UlozitAkoChyba saveError = nullptr;
};

TEST_F(RavelLibraryTest, UlozitAkoWritesTheNamedFileAndShowsProgress)
{
    TDataFile bundle = model.bundle();
    QProgressBar bar;
    const QString target = path(QStringLiteral("dom.ypx"));
    EXPECT_EQ(ulozitAko(target, bundle, model.ypx, nullptr, &bar), target);
    EXPECT_EQ(readAll(target), expectedBytes(model));
    // Both ends are checked: the maximum is the number of records, 11 for the sample, and the
    // value has reached it. The bar must not be left on the screen afterwards.
    EXPECT_EQ(bar.maximum(), 11);
    EXPECT_EQ(bar.value(), 11);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(RavelLibraryTest, UlozitAkoWithoutANameAsksInTheLastFolder)
{
    TDataFile bundle = model.bundle();
    bundle.priecinok = dir.path() + u'/';
    // Answers the file dialogs in order, so the two calls below must stay in this order: the first
    // gets a name, the second a cancel.
    filedialogs::Scripted script;
    script.choose(path(QStringLiteral("novy"))).cancel();
    // The name is chosen as novy, without an ending, and the file must come out as novy.ypx.
    EXPECT_EQ(ulozitAko(QString(), bundle, model.ypx, nullptr, nullptr), path(QStringLiteral("novy.ypx")));
    EXPECT_EQ(readAll(path(QStringLiteral("novy.ypx"))), expectedBytes(model));
    // Cancelled: nothing written, an empty name.
    EXPECT_TRUE(ulozitAko(QString(), bundle, model.ypx, nullptr, nullptr).isEmpty());
    // Must stop the test on a wrong count, as the next lines index into the list.
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_TRUE(script.requests()[0].save);
    EXPECT_EQ(script.requests()[0].dir, bundle.priecinok);
    EXPECT_EQ(script.requests()[0].defaultSuffix, QStringLiteral("ypx"));
    EXPECT_EQ(folderContents(), QStringList{QStringLiteral("novy.ypx")});
}

TEST_F(RavelLibraryTest, UlozitAkoReportsAFailedSaveAsAnEmptyName)
{
    TDataFile bundle = model.bundle();
    EXPECT_TRUE(ulozitAko(path(QStringLiteral("no/such/folder.ypx")), bundle, model.ypx, nullptr, nullptr).isEmpty());
    // The reason is kept for the program's message, until the next save.
    EXPECT_FALSE(saveError().isEmpty());
    // The failing save has to come first: only then does the empty text below show that a good
    // save clears the reason.
    EXPECT_FALSE(ulozitAko(path(QStringLiteral("dom.ypx")), bundle, model.ypx, nullptr, nullptr).isEmpty());
    EXPECT_TRUE(saveError().isEmpty());
}

TEST_F(RavelLibraryTest, UlozitAkoReportsAFullDiskAsAnEmptyName)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    ASSERT_NO_FATAL_FAILURE(writeFile(target, "old contents"));
    TDataFile bundle = model.bundle();
    const qint64 size = expectedBytes(model).size();
    {
        // One byte short of the whole file, so the save gets as far as it can before it fails.
        fixtures::FileSizeLimit limit{rlim_t(size - 1)};
        ASSERT_TRUE(limit.ok());
        EXPECT_TRUE(ulozitAko(target, bundle, model.ypx, nullptr, nullptr).isEmpty());
    }
    EXPECT_EQ(readAll(target), "old contents");
    EXPECT_EQ(folderContents(), QStringList{QStringLiteral("dom.ypx")});
}

TEST_F(RavelLibraryTest, DecoderTakesTheMaskFirst)
{
    // The mask lies over the symbol place by place: vv covers 03 and bb covers 12, giving 3 and
    // 12. Both arguments are strings, so swapping them would compile; only the values tell.
    const TVchodByt r = decode(QStringLiteral("000000vvbb"), QStringLiteral("0000000312"));
    EXPECT_EQ(r.vchod, 3);
    EXPECT_EQ(r.byt, 12);
    // A symbol of two characters cannot fill a mask of four, and both parts come back as -1.
    const TVchodByt shortSymbol = decode(QStringLiteral("vvbb"), QStringLiteral("12"));
    EXPECT_EQ(shortSymbol.vchod, -1);
    EXPECT_EQ(shortSymbol.byt, -1);
}

TEST_F(RavelLibraryTest, ChangeDateOfAFile)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    ASSERT_NO_FATAL_FAILURE(writeFile(target, "x"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // 18:00 is three quarters of a day, which is the 0.75 added to the day number below.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(18, 0)), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_DOUBLE_EQ(changeDate(target), tdate::encode(2024, 3, 5) + 0.75);
    EXPECT_DOUBLE_EQ(changeDate(path(QStringLiteral("none.ypx"))), -1.0);
}

TEST_F(SaveTest, TheOldFilesPermissionsStay)
{
    const QString target = path(QStringLiteral("dom.ypx"));
    // Keeps the owner, group and other bits. Qt also reports bits for the current user, which
    // would upset an exact comparison.
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    const QFileDevice::Permissions kept[] = {
        QFileDevice::ReadOwner | QFileDevice::WriteOwner,
        // Wider than a new file gets: saving over it must not narrow it.
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
    };
    for (const QFileDevice::Permissions permissions : kept) {
        ASSERT_NO_FATAL_FAILURE(writeFile(target, "old"));
        // Set anew in each round, since the file still has the permissions of the round before.
        ASSERT_TRUE(QFile::setPermissions(target, permissions));
        ASSERT_FALSE(ravel::saveDataFile(target, model.bundle(), model.ypx).isEmpty());
        EXPECT_EQ(QFile::permissions(target) & ownerGroupOther, permissions) << int(permissions);
    }
}

// The file carries the bank-service password, so a file made anew is the
// owner's alone, whichever way it is saved.
TEST_F(SaveTest, ANewFileIsReadableByItsOwnerOnly)
{
    const auto ownerGroupOther = QFileDevice::Permissions(0x7077);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString target = path(QStringLiteral("novy.ypx"));
    ASSERT_FALSE(ravel::saveDataFile(target, model.bundle(), model.ypx).isEmpty());
    EXPECT_EQ(QFile::permissions(target) & ownerGroupOther, ownerOnly);
    EXPECT_EQ(readAll(target), expectedBytes(model));
    // Saved again over itself, it stays so.
    ASSERT_FALSE(ravel::saveDataFile(target, model.bundle(), model.ypx).isEmpty());
    EXPECT_EQ(QFile::permissions(target) & ownerGroupOther, ownerOnly);
}

TEST_F(RavelLibraryTest, UlozitAkoMakesANewFileReadableByItsOwnerOnly)
{
    TDataFile bundle = model.bundle();
    bundle.login = QStringLiteral("svb12");
    bundle.heslo = QStringLiteral("tajne");
    const QString target = path(QStringLiteral("ZACHRANENE_dom.ypx"));
    ASSERT_EQ(ulozitAko(target, bundle, model.ypx, nullptr, nullptr), target);
    EXPECT_EQ(QFile::permissions(target) & QFileDevice::Permissions(0x7077),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A bundle that carries the bank password, from whichever caller: no data
// file on the disk holds it, in any form; the login stays and the file is
// otherwise the one the format writes.
TEST_F(RavelLibraryTest, NoDataFileOnTheDiskHoldsTheBankPassword)
{
    // Letters outside ASCII give the password different bytes in different encodings.
    const QString password = QStringLiteral("Ťažké-Heslo7");
    TDataFile bundle = model.bundle();
    bundle.login = QStringLiteral("svb12");
    bundle.heslo = password;
    ASSERT_FALSE(ulozitAko(path(QStringLiteral("dom.ypx")), bundle, model.ypx, nullptr, nullptr).isEmpty());
    ASSERT_FALSE(ravel::saveDataFile(path(QStringLiteral("rok.ypx")), bundle, model.ypx).isEmpty());
    // Without this count an empty result below could also mean that no file was looked at.
    EXPECT_EQ(fixtures::filesSearched(dir.path()), 2);
    EXPECT_EQ(fixtures::filesHoldingSecret(dir.path(), password), QStringList());
    EXPECT_TRUE(readAll(path(QStringLiteral("dom.ypx"))).contains("svb12"));
    TDataFile withoutPassword = bundle;
    withoutPassword.heslo.clear();
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ravel::writeDataFile(buffer, withoutPassword, model.ypx));
    EXPECT_EQ(readAll(path(QStringLiteral("rok.ypx"))), expected);
    // The search itself finds the form the format gives a password.
    QByteArray withPassword;
    QBuffer carrying(&withPassword);
    carrying.open(QIODevice::WriteOnly);
    // The writer on its own does put the password into its output; it is the saving functions that
    // leave it out. Calling writeDataFile straight on a file would therefore store it.
    ASSERT_TRUE(ravel::writeDataFile(carrying, bundle, model.ypx));
    EXPECT_TRUE(fixtures::holdsSecret(withPassword, password));
}
