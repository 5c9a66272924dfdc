#include "common/io/wholefile.h"

#include <QByteArray>
#include <QFile>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// From this size on the buffer is asked for in large pages: a file of tens
// of megabytes otherwise takes a page fault every 4 KB while it is copied
// in, which on a virtual machine costs more than the copy.
constexpr qint64 kLargePagesFrom = 4 * 1024 * 1024;

void preferLargePages(char* data, qint64 size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size < kLargePagesFrom)
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // a hint only
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace

bool readWholeFile(QFile& file, QByteArray& bytes)
{
    const qint64 expected = file.size() - file.pos();
    if (file.isSequential() || expected <= 0) {
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError;
    }
    bytes = QByteArray(expected, Qt::Uninitialized);
    preferLargePages(bytes.data(), expected);
    qint64 done = 0;
    while (done < expected) {
        const qint64 got = file.read(bytes.data() + done, expected - done);
        if (got < 0)
            return false;
        if (got == 0)
            break; // the file became shorter meanwhile
        done += got;
    }
    bytes.truncate(done);
    // ...or longer: the rest is read as it comes.
    bytes += file.readAll();
    return file.error() == QFileDevice::NoError;
}
