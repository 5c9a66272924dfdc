// The record of the payments the journal wrote that the data file lacks,
// read at every opening of its data file: a damaged one is refused, never
// read past its end; one that is read is written again to the same bytes.
#include "fuzz/fuzzsupport.h"

#include "kasor/postingrecord.h"

#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<std::vector<TJournalPosting>> postings = postingrecord::parse(bytes);
    if (!postings)
        return 0;
    const QByteArray written = postingrecord::toBytes(*postings);
    const std::optional<std::vector<TJournalPosting>> again = postingrecord::parse(written);
    if (!again || postingrecord::toBytes(*again) != written)
        std::abort();
    return 0;
}
