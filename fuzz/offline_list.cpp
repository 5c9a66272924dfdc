// An offline order list file read, as the list itself or as a copy chosen for
// import: a damaged one is refused, never read past its end nor answered with
// an allocation of a count it states; one that is read is written again and
// reads back to the same bytes, and its document, totals and queries are made.
#include "fuzz/fuzzsupport.h"

#include "vortel/offlinelistformat.h"
#include "vortel/offlinepayment.h"
#include "vortel/offlinertf.h"

#include <QDateTime>
#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vortel;
    const offlinelistformat::ReadResult read =
        offlinelistformat::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.ok()) {
        if (!read.list.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = offlinelistformat::toBytes(read.list);
    const offlinelistformat::ReadResult again = offlinelistformat::read(written);
    if (!again.ok() || offlinelistformat::toBytes(again.list) != written)
        std::abort();
    const QByteArray document = rtfDocument(read.list, QDateTime(QDate(2026, 1, 15), QTime(9, 30)));
    // Braces of the document stay balanced whatever the texts hold.
    int depth = 0;
    for (qsizetype i = 0; i < document.size(); ++i) {
        if (document[i] == '\\') {
            ++i;
            continue;
        }
        depth += document[i] == '{' ? 1 : document[i] == '}' ? -1 : 0;
        if (depth < 0)
            std::abort();
    }
    if (depth != 0)
        std::abort();
    (void)read.list.totalsText();
    for (int i = 0; i < read.list.count(); ++i)
        (void)offlinePaymentQuery(read.list.at(i));
    return 0;
}
