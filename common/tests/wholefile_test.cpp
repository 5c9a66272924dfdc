#include "common/io/wholefile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Small and large files (the large one past the size that asks for large
// pages) come back byte for byte, from the position the file is at.
TEST(WholeFile, ReadsEveryByteFromThePosition)
{
    QTemporaryDir dir;
    for (const qint64 size : {qint64(0), qint64(1), qint64(4096), qint64(5 * 1024 * 1024 + 3)}) {
        QByteArray content(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i)
            content[i] = char(i * 7 + i / 251);
        const QString name = dir.filePath(QStringLiteral("f%1").arg(size));
        {
            QFile out(name);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        QFile in(name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes("left over");
        ASSERT_TRUE(readWholeFile(in, bytes)) << size;
        EXPECT_TRUE(bytes == content) << size;
        if (size > 1) {
            in.seek(1);
            ASSERT_TRUE(readWholeFile(in, bytes));
            EXPECT_TRUE(bytes == content.mid(1)) << size;
        }
    }
}
