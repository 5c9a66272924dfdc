#pragma once
// One foreign payment as the wizard holds it, the query that enters it at
// the bank and the bank's summary of it that the last step shows.
#include "vortel/bankclient.h"
#include "vortel/offlinelist.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vortel {

struct TForeignPayment {
    QString name, account, street, town, country;            // beneficiary (country: its item)
    QString bankName, bic, cc, bankStreet, bankTown, bankCountry;
    std::array<QString, 4> specification;
    std::array<QString, 3> notices;
    bool confirm = false;
    QString fax;
    QString currency;  // empty: none chosen
    QDate dueDate;
    QString title;     // the payment title's code
    int realization = 0;
    int fees = 1;
    QString contact, phone;
    bool express = false;
    int certification = 0;  // 0 SMS, 1 EOK
};

// The query of "/ebanking/paymentforeign/ibxpayconf.xml" in the service's
// order; the amount in whole cents.
TQuery foreignPaymentQuery(const TForeignPayment& payment, int64_t cents);

// The record the orders' road keeps of the payment: the beneficiary, the
// account, the bank's BIC and the amount in whole cents (withCentsSent,
// orderroad.h).
TPlatbaData foreignOrderOnRoad(const TForeignPayment& payment, int64_t cents);

// A field the payment cannot go to the bank with: the control's name, the
// step of the wizard it is on and what the user reads.
struct TForeignFieldProblem {
    QString control;
    int step = 1;
    QString message;
};

// The first such field of the steps up to `lastStep` (1 or 2), in the
// order of the page: a field the page marks as required left empty, or the
// bank's country or the currency not chosen. The amount and the due date are
// read by their own fields.
std::optional<TForeignFieldProblem> foreignPaymentProblem(const TForeignPayment& payment, int lastStep);

// The 22 rows of the bank's summary: label and the value read from the
// reply's "fpayment-info".
QStringList foreignSummaryLabels();
QStringList foreignSummaryValues(QStringView reply);

} // namespace vortel
