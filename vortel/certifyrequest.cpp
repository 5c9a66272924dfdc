/*
 * Takes a certification from the choice of method to the verdict on the bank's reply. An item's
 * position in certificationMethods picks its certificationPrompt, so the two must change together;
 * readCertifReply sorts the reply, and Unconfirmed is the case unconfirmedCertificationText is
 * worded for.
 */
#include "vortel/certifyrequest.h"

#include "vortel/replyreader.h"

namespace vortel {

QStringList certificationMethods(bool withSignature)
{
    QStringList items = {QStringLiteral("Certifikovať cez SMS"), QStringLiteral("Certifikovať s EOK")};
    // Appended last, so SMS stays 0 and EOK 1 with or without it.
    if (withSignature)
        items << QStringLiteral("Pripraviť na podpis");
    return items;
}

QString certificationPrompt(int item)
{
    switch (item) {
    case 0:
        return QStringLiteral("Vložte SMS kód");
    case 1:
        return QStringLiteral("Vložte certifikačný kód z kalkulátoru EOK");
    default:
        return QString();
    }
}

TQuery certifyQuery(const QString& transId, const QString& code, const QString& clientId, const QString& pa)
{
    return {{QStringLiteral("trans_id"), transId},
            {QStringLiteral("sign_1"), code},
            {QStringLiteral("eok_1"), clientId},
            {QStringLiteral("pa"), pa}};
}

// An error element outranks any confirmation beside it. Otherwise each named element present adds
// one text, in the order of confirmations: one found out of two gives Confirmed with one text, and
// an empty list gives Unconfirmed.
TCertifReply readCertifReply(QStringView reply, const QStringList& confirmations)
{
    TCertifReply out;
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TCertifReply::Error;
        out.texts << ReplyErrorText(reply);
        return out;
    }
    for (const QString& element : confirmations)
        if (ReplyHasElement(element, reply))
            out.texts << PaymentResultText(element, reply);
    out.kind = out.texts.isEmpty() ? TCertifReply::Unconfirmed : TCertifReply::Confirmed;
    return out;
}

QString unconfirmedCertificationText()
{
    return QStringLiteral("Banka certifikáciu nepotvrdila, platba však mohla byť vykonaná: jej odpoveď sa nedá "
                          "prečítať. Pred opakovaním ju overte na stránke \u201EPríkazy EB\u201C alebo v obratoch "
                          "účtu.");
}

} // namespace vortel
