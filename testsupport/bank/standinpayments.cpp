/*
 * Checks single payments, domestic and foreign, as strictly as a bank would and remembers those it
 * accepts. An order is sent to a confirmation path, where its keys, amount, date and recipient are
 * checked, and it is stored under a transaction id. The reply carries that id, and the
 * certification request must bring it back with the client ID, the method and the matching code.
 * Only a domestic order sent with pa 9 is finished without that second step.
 */
#include "testsupport/bank/standinpayments.h"

#include "testsupport/bank/bankstandin.h"

#include <QRegularExpression>

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Values typed by a person may hold "&" or "<", which would break the XML of the reply if written
// as they are.
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray element(const char* name, const QString& text)
{
    return QByteArray("<") + name + '>' + escaped(text) + "</" + name + '>';
}

// The kind follows the cause: "checker" for parameters or values that do not pass, "process" when
// no account is chosen or the transaction is not known.
TScriptedReply refused(const QString& kind, const QString& id, const QString& text)
{
    return TScriptedReply::text(TBankStandIn::errorReply(kind, id, text));
}

// Keeps order and repeats, so comparing the result with an expected list also catches a key that
// is doubled, missing or out of place.
QStringList keysOf(const TRecordedRequest& request)
{
    QStringList keys;
    for (const auto& pair : request.query)
        keys << pair.first;
    return keys;
}

// Finds the pattern anywhere in the text; a pattern meant for the whole value has to bring its own
// "^" and "$".
bool matches(const char* pattern, const QString& text)
{
    return QRegularExpression(QLatin1String(pattern)).match(text).hasMatch();
}

// What is wrong with the amount and the date, empty when nothing.
QString wireFault(const TRecordedRequest& request, const char* amountKey, const char* dateKey)
{
    // Takes a dot and exactly two decimals: "1250.50" passes, "1250.5" and "1 250,50" do not. The
    // amount is checked first, so when both values are wrong only "Suma" is reported.
    if (!matches("^[0-9]{1,13}\\.[0-9]{2}$", request.queryValue(QLatin1String(amountKey))))
        return QStringLiteral("Suma");
    // Day and month must have no leading zero: "5.3.2024" passes, "05.03.2024" does not. Only the
    // shape is checked, so "31.2.2024" passes too.
    if (!matches("^[1-9][0-9]?\\.[1-9][0-9]?\\.[0-9]{4}$", request.queryValue(QLatin1String(dateKey))))
        return QStringLiteral("Dátum");
    return QString();
}

} // namespace

// The first pair with the key wins. A key that was not sent and one sent empty both give an empty
// string.
QString TStandInPayment::value(const QString& key) const
{
    for (const auto& pair : query)
        if (pair.first == key)
            return pair.second;
    return QString();
}

// The order is part of the rule: answer() compares the keys of a request with this list one by
// one, so moving a name here changes which requests are accepted.
QStringList TStandInPayments::domesticKeys()
{
    return QStringLiteral("pu_predcislo pu_cislo pu_kbanky ks vs ss suma mena poznamka typu datum_valuty odvol opak "
                          "opak_dni zrpr sprava_pre_banku pay_back pa")
        .split(QLatin1Char(' '));
}

QStringList TStandInPayments::foreignKeys()
{
    // The pieces are joined by the compiler before the split, so each but the last must end in one
    // space. Without it two keys would run together; with two, an empty key would appear.
    return QStringLiteral(
               "zps_menoprijemcu zps_ucetprijemcu zps_adrprijulica zps_adrprijmesto zps_adrprijstat "
               "zps_bankprijmeno zps_bankprijadrulica zps_bankprijadrmesto zps_bankprijadrstat "
               "zps_specifikplatby1 zps_specifikplatby2 zps_specifikplatby3 zps_specifikplatby4 "
               "zps_konfirmacia zps_konfirmaciafax zps_oznamybanke1 zps_oznamybanke2 zps_oznamybanke3 zps_mena "
               "zps_suma zps_datumsplatnosti zps_individualpodm zps_bic zps_cc zps_platobnytitul "
               "zps_sposobrealizacie zps_poplatkyznasa zps_kontaktnaosoba zps_kontaktnaosobatelcislo "
               "zps_zrychlenaplatba pa")
        .split(QLatin1Char(' '));
}

std::optional<TScriptedReply> TStandInPayments::answer(const TRecordedRequest& request, const QString& fromAccount,
                                                       const QString& clientId)
{
    const QString path = request.path;
    const bool domestic = path == QLatin1String("/ebanking/payment/ibxpayconf.xml");
    const bool foreign = path == QLatin1String("/ebanking/paymentforeign/ibxpayconf.xml");
    const bool certifyDomestic = path == QLatin1String("/ebanking/payment/ibxpayconf2.xml");
    const bool certifyForeign = path == QLatin1String("/ebanking/paymentforeign/ibxpayconf2.xml");
    // Opening the payment page stores nothing; it only needs a chosen account.
    if (path == QLatin1String("/ebanking/payment/ibxpay.xml"))
        return fromAccount.isEmpty() ? refused(QStringLiteral("process"), QStringLiteral("103"),
                                               QStringLiteral("Nie je vybraný účet"))
                                     : TScriptedReply::text(TBankStandIn::okReply());
    // Decided before the account is checked, so requests for other pages are passed over even when
    // no account is chosen.
    if (!domestic && !foreign && !certifyDomestic && !certifyForeign)
        return std::nullopt;
    if (fromAccount.isEmpty())
        return refused(QStringLiteral("process"), QStringLiteral("103"), QStringLiteral("Nie je vybraný účet"));

    if (certifyDomestic || certifyForeign) {
        if (keysOf(request) != QStringList{"trans_id", "sign_1", "eok_1", "pa"})
            return refused(QStringLiteral("checker"), QStringLiteral("1"), QStringLiteral("Nesprávne parametre"));
        const QString kind = certifyDomestic ? QStringLiteral("domestic") : QStringLiteral("foreign");
        // By reference, because the certified mark must land on the stored payment.
        for (TStandInPayment& p : payments) {
            // A payment already certified is skipped, so sending the same certification twice ends
            // in error 31. The kind must fit as well: a domestic id sent to the foreign path is
            // not found.
            if (p.kind != kind || p.transId != request.queryValue(QStringLiteral("trans_id")) || p.certified)
                continue;
            // Method 7 takes the SMS code and every other method the calculator's code.
            const QString code = p.method == QLatin1String("7") ? smsCode : eokCode;
            // A wrong client ID, method or code gives the same reply, and the payment stays open
            // for another try.
            if (request.queryValue(QStringLiteral("eok_1")) != clientId
                || request.queryValue(QStringLiteral("pa")) != p.method
                || request.queryValue(QStringLiteral("sign_1")) != code)
                return refused(QStringLiteral("checker"), QStringLiteral("30"),
                               QStringLiteral("Nesprávny certifikačný kód"));
            p.certified = true;
            const char* conf = certifyDomestic ? "reply-payment-conf" : "reply-fpayment-conf";
            return TScriptedReply::text(kHead + "<result><" + conf + ">" + element("payment-result", p.transId)
                                        + element("text", QStringLiteral("Platba bola prijatá na spracovanie."))
                                        + "</" + conf + "></result>");
        }
        return refused(QStringLiteral("process"), QStringLiteral("31"), QStringLiteral("Neznáma transakcia"));
    }

    if (keysOf(request) != (domestic ? domesticKeys() : foreignKeys()))
        return refused(QStringLiteral("checker"), QStringLiteral("1"), QStringLiteral("Nesprávne parametre"));
    // The format is checked before the recipient, so an order with a bad amount and no account
    // number is refused for the amount.
    const QString fault = domestic ? wireFault(request, "suma", "datum_valuty")
                                   : wireFault(request, "zps_suma", "zps_datumsplatnosti");
    if (!fault.isEmpty())
        return refused(QStringLiteral("checker"), QStringLiteral("2"), fault);
    // Reads from the request being answered, not from a stored payment; the reference is good for
    // this call only.
    auto value = [&request](const char* key) { return request.queryValue(QLatin1String(key)); };
    if (domestic && value("pu_cislo").isEmpty())
        return refused(QStringLiteral("checker"), QStringLiteral("3"), QStringLiteral("Číslo účtu príjemcu"));
    if (foreign && value("zps_menoprijemcu").isEmpty())
        return refused(QStringLiteral("checker"), QStringLiteral("3"), QStringLiteral("Meno príjemcu"));

    TStandInPayment payment;
    payment.kind = domestic ? QStringLiteral("domestic") : QStringLiteral("foreign");
    payment.query = request.query;
    payment.method = value("pa");
    // Numbered by the payments stored so far, before this one is appended: the first is T1000, the
    // second T1001. Refused orders do not reach this line and take no number.
    payment.transId = QStringLiteral("T%1").arg(1000 + payments.size());
    payments.append(payment);

    // A foreign order with pa 9 does not come in here; it gets the usual reply and waits for a
    // certification.
    if (domestic && payment.method == QLatin1String("9")) {
        // Set on the stored element, since payment is a separate copy by now. The mark keeps the
        // order out of the certification loop above.
        payments.last().certified = true;
        return TScriptedReply::text(kHead + "<result><reply-payment-conf>" + element("payment-result", payment.transId)
                                    + element("text", QStringLiteral("Príkaz čaká na podpis."))
                                    + "</reply-payment-conf></result>");
    }
    const QString amount = domestic ? value("suma") : value("zps_suma");
    // The dash is written even when the prefix is empty: account 2611223344 at bank 0900 gives
    // "-2611223344/0900". The foreign account goes out as it was sent and may be empty, as only
    // the name is required.
    const QString to = domestic ? value("pu_predcislo") + QLatin1Char('-') + value("pu_cislo") + QLatin1Char('/')
                                      + value("pu_kbanky")
                                : value("zps_ucetprijemcu");
    // Shared by both kinds of reply. Its id is the value the certification must send back as
    // trans_id. Foreign orders have no specific symbol among their keys, hence the fixed "0".
    const QByteArray eok = "<eok-info>" + element("id", payment.transId) + element("from-account", fromAccount)
                         + element("to-account", to)
                         + element("spec-symb", domestic ? value("ss") : QStringLiteral("0"))
                         + element("amount", amount) + element("operation-code", QStringLiteral("12"))
                         + "</eok-info>";
    if (domestic)
        return TScriptedReply::text(kHead + "<result><reply-payment>" + eok + "</reply-payment></result>");
    // Repeats the order from the request under the reply's own element names, so a mixed-up field
    // shows on the confirmation page. The keys zps_individualpodm, zps_zrychlenaplatba and pa are
    // not repeated.
    const QByteArray info =
        "<fpayment-info>" + element("beneficiary-name", value("zps_menoprijemcu"))
        + element("acctidben", value("zps_ucetprijemcu")) + element("beneficiary-street", value("zps_adrprijulica"))
        + element("beneficiary-town", value("zps_adrprijmesto"))
        + element("beneficiary-country", value("zps_adrprijstat"))
        + element("bankben-name", value("zps_bankprijmeno")) + element("biccode", value("zps_bic"))
        + element("cccode", value("zps_cc")) + element("bankben-street", value("zps_bankprijadrulica"))
        + element("bankben-town", value("zps_bankprijadrmesto"))
        + element("bankben-country", value("zps_bankprijadrstat")) + element("amount", amount)
        + element("currency", value("zps_mena")) + element("matur_date", value("zps_datumsplatnosti"))
        + element("trnlabel", value("zps_platobnytitul")) + element("trntype", value("zps_sposobrealizacie"))
        + element("feestype", value("zps_poplatkyznasa")) + element("contactperson", value("zps_kontaktnaosoba"))
        + element("contactpersontel", value("zps_kontaktnaosobatelcislo"))
        + element("confirmfaxflag", value("zps_konfirmacia")) + element("confirmfax", value("zps_konfirmaciafax"))
        + element("trnpurpose1", value("zps_specifikplatby1")) + element("trnpurpose2", value("zps_specifikplatby2"))
        + element("trnpurpose3", value("zps_specifikplatby3")) + element("trnpurpose4", value("zps_specifikplatby4"))
        + element("addinfos1", value("zps_oznamybanke1")) + element("addinfos2", value("zps_oznamybanke2"))
        + element("addinfos3", value("zps_oznamybanke3")) + "</fpayment-info>";
    return TScriptedReply::text(kHead + "<result><reply-fpayment>" + eok + info + "</reply-fpayment></result>");
}
