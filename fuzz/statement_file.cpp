// A bank statement file, as the payment import and the journal read it. The
// first byte picks the bank type and whether only credits are kept; the rest
// is the file.
#include "fuzz/fuzzsupport.h"

#include "common/model/timpplatba.h"
#include "common/statement/statementfile.h"

#include <QBuffer>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int bankType = 1 + data[0] % 6;
    const int kinds = (data[0] & 8) ? statement::kCredits : statement::kAllKinds;
    QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const statement::StatementContents contents = statement::readStatement(buffer, bankType, kinds);
    (void)contents;
    return 0;
}
