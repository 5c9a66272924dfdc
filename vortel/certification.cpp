/*
 * Maps the chosen certification method to its request value and extracts from the bank's reply the
 * fields to certify, from which the subject line is built.
 */
#include "vortel/certification.h"

#include "vortel/replyreader.h"
#include "common/text/bankamount.h"

namespace vortel {

QString certificationPa(int item)
{
    switch (item) {
    case CertifBySms:
        return QStringLiteral("7");
    case CertifPrepareForSigning:
        return QStringLiteral("9");
    // CertifByEok comes here together with a box that has no selection (-1).
    default:
        return QStringLiteral("1");
    }
}

TCertificationFields readCertificationFields(QStringView reply)
{
    const QString parent = QStringLiteral("eok-info");
    // Looks up each child under eok-info, so short names such as "id" are tied to that parent.
    auto field = [&](const char* child) { return ElementText(parent, QLatin1String(child), reply); };
    TCertificationFields f;
    f.fromAccount = field("from-account");
    f.toAccount = field("to-account");
    f.specSymbol = field("spec-symb");
    // The only field reformatted for display; the others stay as the reply gave them.
    f.amount = bankamount::shown(field("amount"));
    f.operationCode = field("operation-code");
    f.operationId = field("id");
    f.serialNumber = field("serial-number");
    f.loginName = field("login-name");
    return f;
}

QString certificationSubject(const TCertificationFields& fields)
{
    // Serial number 123 and login name novak give "123 pre ID klienta novak".
    return fields.serialNumber + QStringLiteral(" pre ID klienta ") + fields.loginName;
}

} // namespace vortel
