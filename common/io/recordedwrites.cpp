#include "common/io/recordedwrites.h"

#include <cerrno>

RecordedWrites::RecordedWrites(QIODevice& target) : target_(target)
{
    // Unbuffered: each piece goes on to the file as it comes, so a refusal
    // is met in the write of the piece that caused it.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 RecordedWrites::readData(char*, qint64)
{
    return -1;
}

qint64 RecordedWrites::writeData(const char* data, qint64 size)
{
    errno = 0;
    const qint64 written = target_.write(data, size);
    if (written != size && !failed_) {
        systemError_ = errno;
        failed_ = true;
    }
    return written;
}
