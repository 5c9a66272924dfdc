// The payment-symbol decoder: the association's mask (from the data file)
// and a variable or specific symbol (from a statement or the bank). The input
// is the mask, a zero byte and the symbol, both code page 1250.
#include "fuzz/fuzzsupport.h"

#include "common/statement/paymentsymbol.h"
#include "common/text/cp1250.h"

#include <QByteArray>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray mask = split < 0 ? bytes : bytes.left(split);
    const QByteArray symbol = split < 0 ? QByteArray() : bytes.mid(split + 1);
    (void)statement::IDPlDecode(cp1250::toUnicode(mask), cp1250::toUnicode(symbol));
    return 0;
}
