// A journal file read: a damaged one is refused, never read past its end
// nor answered with an allocation of a count it states; one that is read is
// written again and reads back to the same bytes.
#include "fuzz/fuzzsupport.h"

#include "kasor/journalformat.h"

#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const journalformat::ReadResult read =
        journalformat::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.ok())
        return 0;
    const QByteArray written = journalformat::toBytes(read.journal.def, read.journal.entries, read.journal.balances);
    const journalformat::ReadResult again = journalformat::read(written);
    if (!again.ok())
        std::abort();
    if (journalformat::toBytes(again.journal.def, again.journal.entries, again.journal.balances) != written)
        std::abort();
    return 0;
}
