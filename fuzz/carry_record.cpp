// The record of a journal "Uložiť ako" had still to copy, read at every
// opening of its data file: a damaged one is refused, never read past its
// end; one that is read is written again to the same bytes.
#include "fuzz/fuzzsupport.h"

#include "kasor/carryrecord.h"

#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TJournalCarry> carry = carryrecord::parse(bytes);
    if (!carry)
        return 0;
    const QByteArray written = carryrecord::toBytes(*carry);
    const std::optional<TJournalCarry> again = carryrecord::parse(written);
    if (!again || carryrecord::toBytes(*again) != written)
        std::abort();
    return 0;
}
