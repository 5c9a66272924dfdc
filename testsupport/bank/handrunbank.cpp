#include "testsupport/bank/handrunbank.h"

THandRunBank::THandRunBank(const QString& userId, const QString& password)
{
    m_massPayments.attachTo(m_bank);
    m_bank.setLogin(userId, password);
    m_bank.setEokCode(eokLoginCode());
    m_bank.setAccounts(TBankStandIn::sampleAccounts());
    // One code everywhere, so a person need not remember which page takes which.
    m_bank.setCertificationCode(certificationCode());
    m_bank.setCertificationCodes(certificationCode(), certificationCode());
    m_massPayments.setCertificationCode(certificationCode());
}
