#pragma once
// One bank turnover, as the statement-file readers and the bank service give
// it to the payment import and the cash journal. Texts keep the file's
// blanks and leading zeros.
#include <QString>
#include <cstdint>

struct TImpPlatba {
    QString protiucet;  // counter-account number
    QString doklad;     // document number
    // The amount in the account's currency, negative for a debit. Single
    // precision as the record has always carried it; it cannot hold every
    // cent of larger amounts (131 072,01 reads back as 131 072,015625), so
    // every producer fills `centy` too and every user reads that.
    float suma = 0.0f;
    // The same amount in whole cents, exact.
    int64_t centy = 0;
    int32_t typ = 0;    // accounting code: 1 debit, 2 credit
    QString vs;         // variable symbol
    QString ks;         // constant symbol
    QString ss;         // specific symbol
    double datum = 0.0; // date of the turnover; 0.0 when the file gives none
    QString text;       // counter-party name or message

    double amount() const { return double(centy) / 100.0; }
};
