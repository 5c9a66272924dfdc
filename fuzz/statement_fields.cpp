// The fixed-width field readers of bank statement files. The input is a list
// of reads and the file they read: a count n, then n pairs (which reader,
// field width), then the file's bytes.
#include "fuzz/fuzzsupport.h"

#include "common/statement/fieldreaders.h"

#include <QBuffer>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t reads = data[0] % 16;
    if (size < 1 + 2 * reads)
        return 0;
    const uint8_t* plan = data + 1;
    QByteArray file(reinterpret_cast<const char*>(plan + 2 * reads), qsizetype(size - 1 - 2 * reads));
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    for (size_t i = 0; i < reads; ++i) {
        const unsigned length = plan[2 * i + 1];
        switch (plan[2 * i] % 4) {
        case 0: (void)statement::FRText(buffer, length); break;
        case 1: (void)statement::FRFloat(buffer, length); break;
        case 2: (void)statement::FRInt(buffer, length); break;
        default:
            try {
                (void)statement::FRDate(buffer, length);
            } catch (const statement::DateConversionError&) {
                // The documented answer to an impossible calendar date.
            }
            break;
        }
    }
    return 0;
}
