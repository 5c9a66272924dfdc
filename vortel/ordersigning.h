#pragma once
// Signing and cancelling an order the bank holds, without a window. Both go
// the same way: the signatures the order already has, the bank's
// preparation of the operation (which names the operation to certify), and
// the certification with the code the client received:
//
//   signatureListQuery(record.id)           -> readSignatureList
//   preparationQuery(record, op, item)      -> readPreparation
//   orderCertificationQuery(record, op, ..) -> readOrderCertification
//
// The record is that of the one order the user marked; the window keeps it
// from the preparation to the certification (TPendingOrderOperation), so
// the order certified is always the order prepared.
#include "vortel/bankclient.h"
#include "vortel/certification.h"
#include "vortel/orderlist.h"

#include <QStringList>
#include <QStringView>
#include <array>

namespace vortel {

enum class TOrderOperation : int { Sign = 1, Cancel = 2 };

// The operation prepared at the bank and waiting for its certification.
struct TPendingOrderOperation {
    TOrderOperation operation = TOrderOperation::Sign;
    TPodpisInfo record;
};

// "trans_id" of the order.
TQuery signatureListQuery(const QString& orderId);

// The signatures an order already has, one text each: date "#" name and
// surname.
struct TSignatureList {
    enum Kind { Signatures, Refused, Unrecognised } kind = Unrecognised;
    QStringList rows;  // Signatures: none when the order has none yet
    QString error;     // Refused: the bank's message
};
TSignatureList readSignatureList(QStringView reply);

// "trans_id", "item", "typ_operacie", "typ_prikazu", "pa".
TQuery preparationQuery(const TPodpisInfo& record, TOrderOperation operation, int certifItem);

// The rows of the signing page's payment data: 13 captions and values.
using TPaymentData = std::array<QString, 13>;
const TPaymentData& domesticPaymentCaptions();
const TPaymentData& foreignPaymentCaptions();
// The values of a domestic order from its row of the orders grid (row
// number counted from 1).
TPaymentData domesticPaymentValues(const TOrderRow& row, int rowNumber);

// What the bank answered to the preparation.
struct TPreparation {
    enum Kind { Domestic, Foreign, Refused, Unrecognised } kind = Unrecognised;
    QString error;                  // Refused: the bank's message
    TCertificationFields fields;    // Domestic, Foreign
    TPaymentData foreignValues;     // Foreign: rows 1 to 12 (row 0 empty)
};
TPreparation readPreparation(QStringView reply);

// "trans_id", "typ_operacie", "typ_prikazu", "sign_1" (the code), "eok_1"
// (the client ID), "pa".
TQuery orderCertificationQuery(const TPodpisInfo& record, TOrderOperation operation, const QString& code,
                               const QString& clientId, int certifItem);

// What the bank answered to the certification.
struct TOrderCertification {
    bool confirmed = false;  // the bank confirmed the operation
    QString message;         // confirmed: "[Platba ID: ...] text"
    QString error;           // the bank's error message, when it sent one
};
TOrderCertification readOrderCertification(QStringView reply);
// Told when the certification of a signing or a cancellation went out and
// its reply was lost (`error` says how) or, with an empty `error`, came in a
// form the program cannot read: the bank may have carried it out.
// `listed`: the orders page was read from the bank just before.
QString unknownOrderOperationText(TOrderOperation operation, const QString& error, bool listed);

} // namespace vortel
