#pragma once
// The stand-in bank as the program ypx_bank_standin runs it for a person
// who tries the banking windows by hand: the sample accounts with their
// turnovers and orders, single payments, mass payments and the signing of
// orders, one certification code for all of them. Tests start the same
// bank to show that the program serves every page the window has.
#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/masspaymentstandin.h"

class THandRunBank {
public:
    // The certification code of every payment, batch and signing.
    static QString certificationCode() { return QStringLiteral("112233"); }
    // The code of the code calculator the login takes.
    static QString eokLoginCode() { return QStringLiteral("246810"); }

    THandRunBank(const QString& userId = QStringLiteral("12345678"),
                 const QString& password = QStringLiteral("heslo"));

    TBankStandIn& bank() { return m_bank; }
    TMassPaymentStandIn& massPayments() { return m_massPayments; }

private:
    TBankStandIn m_bank;
    TMassPaymentStandIn m_massPayments;
};
