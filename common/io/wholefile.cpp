#include "common/io/wholefile.h"

#include "common/io/fileerror.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/mman.h>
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

BoundedRead readRegularFile(const QString& path, qint64 maxBytes)
{
    BoundedRead result;
    auto refused = [&result](BoundedRead::State state, int error = 0) {
        result.state = state;
        if (state == BoundedRead::State::Failed)
            result.reason = fileerror::reason(error);
        return result;
    };
    // Without O_NONBLOCK a FIFO would hold the open until something writes
    // into it; a regular file reads the same either way.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refused(errno == ENOENT ? BoundedRead::State::Absent : BoundedRead::State::Failed, errno);
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return refused(BoundedRead::State::Failed, errno);
    // A device or a FIFO says size 0 and never ends: its size tells nothing
    // of what a read would bring.
    if (!S_ISREG(info.st_mode))
        return refused(BoundedRead::State::NotRegular);
    if (info.st_size > maxBytes)
        return refused(BoundedRead::State::TooLarge);
    // One byte more than the file had: a read that fills it finds a file
    // that grew meanwhile, which is read on only up to the bound.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                return refused(BoundedRead::State::TooLarge);
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, std::max<qint64>(4096, done * 2))));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(BoundedRead::State::Failed, errno);
        if (got == 0)
            break;
        done += got;
    }
    if (done > maxBytes)
        return refused(BoundedRead::State::TooLarge);
    bytes.truncate(qsizetype(done));
    result.state = BoundedRead::State::Read;
    result.bytes = std::move(bytes);
    return result;
}
