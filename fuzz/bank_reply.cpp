// The readers of the bank service's replies: any bytes as a reply, read as
// the account list, the turnover list, an error and a login are read.
#include "fuzz/fuzzsupport.h"

#include "vortel/balanceexport.h"
#include "vortel/replyreader.h"
#include "vortel/turnoverexport.h"

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = vortel::decodeReply(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (QStringView account : vortel::itemsOf(reply, QStringLiteral("reply-account-list"), QStringLiteral("account-data")))
        (void)vortel::balanceItem(account);
    bool whole = false;
    for (QStringView turnover : vortel::itemsOf(reply, QStringLiteral("turnovers"), QStringLiteral("turnover"), &whole)) {
        TImpPlatba record;
        (void)vortel::readTurnover(turnover, &record);
    }
    (void)vortel::ReplyErrorText(reply);
    (void)vortel::ReplyHasElement(QStringLiteral("error"), reply);
    (void)vortel::ElementText(QStringLiteral("result"), QStringLiteral("logout"), reply);
    (void)vortel::NestedElementText(QStringLiteral("reply-account-list"), QStringLiteral("account-data"),
                                    QStringLiteral("account-id"), reply);
    (void)vortel::PaymentResultText(QStringLiteral("reply-payment-conf"), reply);
    return 0;
}
