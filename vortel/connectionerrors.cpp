/*
 * Turns the HTTP status or socket error of a failed request into one Slovak sentence for the user.
 * Both functions are plain switches with a fallback, so an unlisted value still gets a message,
 * and related codes share a text. They hold no state and don't depend on each other.
 */
#include "vortel/connectionerrors.h"

#include <QStringList>

namespace vortel {

QString httpStatusText(int status)
{
    QString reason;
    switch (status) {
    case 400: reason = QStringLiteral("nesprávna požiadavka"); break;
    case 401:
    case 403: reason = QStringLiteral("prístup bol odmietnutý"); break;
    case 404: reason = QStringLiteral("požadovaná stránka sa nenašla"); break;
    case 405: reason = QStringLiteral("požiadavka nie je povolená"); break;
    case 407: reason = QStringLiteral("proxy server požaduje prihlásenie"); break;
    case 408: reason = QStringLiteral("server nedostal požiadavku včas"); break;
    case 429: reason = QStringLiteral("priveľa požiadaviek, skúste to neskôr"); break;
    case 500: reason = QStringLiteral("vnútorná chyba servera"); break;
    case 502:
    case 504: reason = QStringLiteral("chyba brány alebo proxy servera"); break;
    case 503: reason = QStringLiteral("služba je dočasne nedostupná"); break;
    // The ranges catch what has no case of its own: 302 is told as a redirect that isn't followed,
    // 501 as a server error, 418 as a request not accepted. The last branch also takes anything
    // below 300, so call this only for a status that is a failure.
    default:
        if (status >= 300 && status < 400)
            reason = QStringLiteral("presmerovanie na inú adresu sa nesleduje");
        else if (status >= 500)
            reason = QStringLiteral("chyba servera");
        else
            reason = QStringLiteral("požiadavka nebola prijatá");
    }
    // The first arg fills %1, the second %2. The number stays in the sentence, so 502 and 504,
    // which share a reason, can still be told apart.
    return QStringLiteral("Banková služba odpovedala chybou HTTP %1 (%2).").arg(status).arg(reason);
}

QString socketErrorText(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Server banky odmietol spojenie.");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("Spojenie s bankou sa prerušilo.");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Server banky sa nenašiel. Skontrolujte adresu bankovej služby a pripojenie k internetu.");
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("Spojenie s bankou sa nepodarilo otvoriť.");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Banka neodpovedala včas.");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Chyba siete. Skontrolujte pripojenie k internetu.");
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QStringLiteral("Proxy server požaduje prihlásenie. Skontrolujte meno a heslo proxy v nastaveniach.");
    // These share one text that points to the proxy settings, not to the bank. A proxy that asks
    // for a login has its own case above, as there the name and password need checking.
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
        return QStringLiteral("Spojenie cez proxy server zlyhalo. Skontrolujte nastavenie proxy.");
    case QAbstractSocket::SslHandshakeFailedError:
        return QStringLiteral("Zabezpečené spojenie s bankou sa nepodarilo nadviazať.");
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QStringLiteral("Chyba zabezpečeného spojenia s bankou.");
    // The number is kept in the text, so an error without a case of its own can still be
    // identified.
    default:
        return QStringLiteral("Spojenie s bankou zlyhalo (chyba %1).").arg(int(error));
    }
}

} // namespace vortel
