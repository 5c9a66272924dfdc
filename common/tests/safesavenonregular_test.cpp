// A save replaces a regular file only: a device, a FIFO or a folder under
// the name, or at the end of a link, is refused with its name and left as it
// was; a link to a regular file is written through to that file.
#include "common/io/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Node {
    bool made = false;
    mode_t type = 0;
    dev_t rdev = 0;
};

Node look(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, mode_t(st.st_mode & S_IFMT), st.st_rdev};
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class SafeSaveNonRegular : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString at(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden))
            if (safesave::isTemporaryName(name))
                found << name;
        return found;
    }

    // Saving under the name is refused, the reason names `named` and the
    // node stays what it was.
    void expectRefused(const QString& name, const QString& node, const QString& named, const QString& kind)
    {
        SCOPED_TRACE(name.toStdString());
        const Node before = look(node);
        ASSERT_TRUE(before.made);
        const safesave::Result saved = safesave::save(name, QByteArray("znacky"));
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.error.contains(QDir::toNativeSeparators(named))) << saved.error.toStdString();
        EXPECT_TRUE(saved.error.contains(kind)) << saved.error.toStdString();
        const Node after = look(node);
        EXPECT_TRUE(after.made);
        EXPECT_EQ(after.type, before.type);
        EXPECT_EQ(after.rdev, before.rdev);
        EXPECT_EQ(leftovers(), QStringList());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SafeSaveNonRegular, ADeviceUnderTheNameOrAtTheEndOfALinkIsRefusedAndUntouched)
{
    const QString device = at("zariadenie");
    // The numbers of the system's null device: a node of our own, made in
    // the test's folder, stands for it.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "this system does not let the test make a device node (errno " << errno << ")";
    expectRefused(device, device, device, QStringLiteral("zariadenie"));
    const QString link = at("znacky.lst");
    ASSERT_TRUE(QFile::link(device, link));
    expectRefused(link, device, device, QStringLiteral("zariadenie"));
    // The link stays a link, and the reason names it too.
    EXPECT_EQ(look(link).type, mode_t(S_IFLNK));
    const safesave::Result saved = safesave::save(link, QByteArray("znacky"));
    EXPECT_TRUE(saved.error.contains(link)) << saved.error.toStdString();
    // A link to that link is followed to the same end.
    const QString second = at("odkaz-na-odkaz");
    ASSERT_TRUE(QFile::link(link, second));
    expectRefused(second, device, device, QStringLiteral("zariadenie"));
}

TEST_F(SafeSaveNonRegular, AFifoOrAFolderUnderTheNameOrAtTheEndOfALinkIsRefused)
{
    const QString fifo = at("rura");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = at("priecinok");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("priecinok")));
    const struct {
        QString node;
        QString kind;
    } cases[] = {{fifo, QStringLiteral("rúra (FIFO)")}, {folder, QStringLiteral("priečinok")}};
    for (const auto& c : cases) {
        expectRefused(c.node, c.node, c.node, c.kind);
        const QString link = c.node + QStringLiteral(".odkaz");
        ASSERT_TRUE(QFile::link(c.node, link));
        expectRefused(link, c.node, c.node, c.kind);
        EXPECT_EQ(look(link).type, mode_t(S_IFLNK));
    }
    // The folder is still empty.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(SafeSaveNonRegular, ALinkToARegularFileIsWrittenThroughLinkAfterLink)
{
    QDir(dir.path()).mkdir(QStringLiteral("data"));
    const QString file = at("data/dom.ypx");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    // A relative link, and a link to it.
    const QString link = at("dom.ypx");
    ASSERT_EQ(::symlink("data/dom.ypx", QFile::encodeName(link).constData()), 0);
    const QString second = at("posledny.ypx");
    ASSERT_TRUE(QFile::link(link, second));
    ASSERT_TRUE(safesave::save(second, QByteArray("novy")).ok);
    EXPECT_EQ(readFile(file), QByteArray("novy"));
    EXPECT_EQ(look(link).type, mode_t(S_IFLNK));
    EXPECT_EQ(look(second).type, mode_t(S_IFLNK));
    EXPECT_EQ(look(file).type, mode_t(S_IFREG));

    // A link whose file is not there yet makes it where the link points.
    const QString dangling = at("novy.lnk");
    ASSERT_EQ(::symlink("data/novy.dat", QFile::encodeName(dangling).constData()), 0);
    ASSERT_TRUE(safesave::save(dangling, QByteArray("obsah")).ok);
    EXPECT_EQ(readFile(at("data/novy.dat")), QByteArray("obsah"));
    EXPECT_EQ(look(dangling).type, mode_t(S_IFLNK));

    // A loop of links leads to no file.
    const QString a = at("a.lnk");
    const QString b = at("b.lnk");
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));
    const safesave::Result looped = safesave::save(a, QByteArray("x"));
    EXPECT_FALSE(looped.ok);
    EXPECT_TRUE(looped.error.contains(a)) << looped.error.toStdString();
    EXPECT_EQ(look(a).type, mode_t(S_IFLNK));
}
