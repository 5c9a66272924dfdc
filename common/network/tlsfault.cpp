/*
 * Turns the certificate errors that Qt reports into Slovak wording for the user. One function maps
 * a single error code to a phrase; the other runs it over a list, drops repeated phrases and puts
 * the rest into one sentence. Both work from their arguments alone and keep no state between
 * calls.
 */
#include "common/network/tlsfault.h"

#include <QSslError>
#include <QStringList>

namespace tlsfault {

QString fault(const QSslError& error)
{
    switch (error.error()) {
    // These five codes share one text: no chain to a trusted authority could be established. A
    // self-signed certificate further up the chain belongs here, while a server certificate that
    // is itself self-signed has its own text below.
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("certifikát servera nevydala dôveryhodná certifikačná autorita");
    case QSslError::SelfSignedCertificate:
        return QStringLiteral("certifikát servera je podpísaný sám sebou");
    case QSslError::CertificateExpired:
        return QStringLiteral("platnosť certifikátu servera skončila");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("certifikát servera ešte nie je platný");
    case QSslError::HostNameMismatch:
        return QStringLiteral("certifikát patrí inému serveru, než aký bol volaný");
    case QSslError::CertificateRevoked:
        return QStringLiteral("certifikát servera bol zrušený");
    case QSslError::NoPeerCertificate:
        return QStringLiteral("server nepredložil certifikát");
    case QSslError::CertificateSignatureFailed:
    case QSslError::UnableToDecryptCertificateSignature:
    case QSslError::UnableToDecodeIssuerPublicKey:
    case QSslError::InvalidCaCertificate:
    case QSslError::CertificateRejected:
    case QSslError::SubjectIssuerMismatch:
    case QSslError::AuthorityIssuerSerialNumberMismatch:
        return QStringLiteral("certifikát servera nie je platne podpísaný");
    case QSslError::CertificateBlacklisted:
        return QStringLiteral("certifikát servera je na zozname zakázaných");
    case QSslError::InvalidPurpose:
        return QStringLiteral("certifikát servera nie je určený na overenie servera");
    // Takes every code without a case of its own, so the returned phrase is never empty.
    default:
        return QStringLiteral("certifikát servera nie je platný");
    }
}

QString refusal(const QList<QSslError>& errors)
{
    QStringList faults;
    for (const QSslError& error : errors) {
        const QString text = fault(error);
        // Compares the wording, not the code: CertificateUntrusted followed by
        // UnableToGetLocalIssuerCertificate yields one phrase, because both map to the same text.
        if (!faults.contains(text))
            faults << text;
    }
    if (faults.isEmpty())
        return QStringLiteral("Zabezpečené spojenie so serverom sa nepodarilo nadviazať.");
    return QStringLiteral("Zabezpečené spojenie so serverom bolo odmietnuté: ") + faults.join(QStringLiteral("; "))
           + QLatin1Char('.');
}

} // namespace tlsfault
