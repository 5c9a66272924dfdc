#pragma once
// What every harness needs before its first input: an offscreen application
// in the Slovak locale, folders of its own, a fixed clock and scripted
// dialogs, so that an input never opens a window and the same input always
// takes the same path.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

void init(int* argc, char*** argv);

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file of the harness's own folder holding these bytes, for the readers
// that take a file name; empty when it cannot be written. Every call names a
// new file (the one before is removed), so that no reader's cache of a file
// by its name answers with an earlier input.
QString inputFile(const QByteArray& bytes);

} // namespace fuzzsupport

#define YPX_FUZZ_INIT                                                                                       \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                            \
    {                                                                                                       \
        fuzzsupport::init(argc, argv);                                                                      \
        return 0;                                                                                           \
    }
