// The record of a conversion the journal owes, read at every opening of its
// data file: a damaged one is refused, never read past its end; one that is
// read is written again to the same bytes.
#include "fuzz/fuzzsupport.h"

#include "kasor/conversionrecord.h"

#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TJournalConversionRecord> record = conversionrecord::parse(bytes);
    if (!record)
        return 0;
    const QByteArray written = conversionrecord::toBytes(*record);
    const std::optional<TJournalConversionRecord> again = conversionrecord::parse(written);
    if (!again || conversionrecord::toBytes(*again) != written)
        std::abort();
    return 0;
}
