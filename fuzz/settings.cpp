// The program settings file "setypx.sda", read at start.
#include "fuzz/fuzzsupport.h"

#include "common/settings/progsetup.h"
#include "ypx/shell/prgsetupfile.h"

#include <QString>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TProgSetup setup;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const prgsetupfile::ReadResult result =
        prgsetupfile::read(bytes, setup, [](const QString& path) { return path.size() % 2 == 0; });
    // What was read is written again, as the program does when it closes.
    if (result.status == prgsetupfile::ReadStatus::Ok)
        (void)prgsetupfile::write(setup);
    return 0;
}
