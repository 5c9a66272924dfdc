#pragma once
// One domestic payment order as the page holds it, the query that enters
// it at the bank, and the two lists that help typing it (banks and constant
// symbols).
#include "vortel/bankclient.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace vortel {

struct TDomesticOrder {
    QString prefix = QStringLiteral("0"), number, bankCode;
    QString ks, vs, ss = QStringLiteral("0");
    QString currency = QStringLiteral("EUR");
    QString note;
    bool future = false;  // "Budúci": due on `dueDate`
    QDate dueDate;
    bool revocable = false;
    bool repeat = false;
    QString repeatDays = QStringLiteral("0");
    bool express = false;
    int certification = 0;  // item of the certification choice
};

// The query of "/ebanking/payment/ibxpayconf.xml" in the service's order;
// the amount is the order's in whole cents.
TQuery domesticOrderQuery(const TDomesticOrder& order, int64_t cents);

// "0200 - Všeobecná úverová banka a.s.", ... (25 items; the code is the
// first four characters).
const QStringList& domesticBankItems();
// "0001 - ...", ... (26 items; the symbol is the first four characters).
const QStringList& constantSymbolItems();
// "EUR", "SKK".
const QStringList& domesticCurrencies();

} // namespace vortel
