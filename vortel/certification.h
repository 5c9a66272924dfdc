#pragma once
// The certification of an order at the bank, shared by the pages that send
// orders for it: the method chosen in the page's certification box and the
// fields of the operation the bank asks to certify.
#include <QString>
#include <QStringView>

namespace vortel {

// The items of a certification box: 0 "Certifikovať cez SMS", 1
// "Certifikovať s EOK", 2 "Pripraviť na podpis" (not on every page).
enum TCertifItem : int { CertifBySms = 0, CertifByEok = 1, CertifPrepareForSigning = 2 };

// The value of "pa" for the chosen item: "7" (SMS), "9" (prepare for
// signing), "1" for the EOK code and for no item.
QString certificationPa(int item);

// The operation the bank asks to certify ("eok-info" of its reply): what the
// EOK calculator is given and the operation's ID.
struct TCertificationFields {
    QString fromAccount;    // "from-account"
    QString toAccount;      // "to-account"
    QString specSymbol;     // "spec-symb"
    QString amount;         // "amount"
    QString operationCode;  // "operation-code"
    QString operationId;    // "id"
    QString serialNumber;   // "serial-number"
    QString loginName;      // "login-name"
};
TCertificationFields readCertificationFields(QStringView reply);

// The certification subject: the calculator's serial number " pre ID
// klienta " the client's login name.
QString certificationSubject(const TCertificationFields& fields);

} // namespace vortel
