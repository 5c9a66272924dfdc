// Signing and cancelling an order without a window: the three requests and
// the reading of their replies.
#include "vortel/ordersigning.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace vortel {

namespace {

// Checks the signing of an order as plain text: three functions build the bank queries for the
// signature list, the preparation and the certification, and three readers turn literal XML
// replies into results. The one record here feeds both later queries, its members landing in
// "item", "typ_prikazu" and "trans_id" in that order. The readers sort a reply before its values
// are used: a list or a preparation gets a kind, a certification gets a confirmed flag, and a
// refusal carries the bank's id and text. A separate test builds the domestic payment values from
// an order row, without any reply.
const TPodpisInfo kSignature{QStringLiteral("3"), QStringLiteral("101"), QStringLiteral("5001")};

// The comparison is made on the encoded form, so the tests fix the leading "?", the order of the
// parameters and the percent escapes, not just the values.
QByteArray encoded(const TQuery& query)
{
    return TBankClient::encodeQuery(query);
}

} // namespace

TEST(OrderSigning, TheRequestsCarryTheMarkedOrdersRecordAndTheOperation)
{
    // The list of signatures needs nothing but the order's id, so no signature record is passed
    // here.
    EXPECT_EQ(encoded(signatureListQuery(QStringLiteral("5001"))), QByteArray("?trans_id=5001"));
    // Sign becomes "typ_operacie" 1 and Cancel becomes 2, as the next comparisons show; swapping
    // them would ask the bank for the opposite operation.
    EXPECT_EQ(encoded(preparationQuery(kSignature, TOrderOperation::Sign, CertifBySms)),
              QByteArray("?trans_id=5001&item=3&typ_operacie=1&typ_prikazu=101&pa=7"));
    // The EOK code, and no choice at all, certify with "pa" 1.
    EXPECT_EQ(encoded(preparationQuery(kSignature, TOrderOperation::Cancel, CertifByEok)),
              QByteArray("?trans_id=5001&item=3&typ_operacie=2&typ_prikazu=101&pa=1"));
    // The last five characters are enough here because "pa" closes the query. The ampersand is
    // part of the match, so a longer parameter name that merely ends in "pa" would not pass.
    EXPECT_EQ(encoded(preparationQuery(kSignature, TOrderOperation::Cancel, -1)).right(5), QByteArray("&pa=1"));
    // Certification leaves out "item", which the preparation sends, and adds the typed code as
    // "sign_1" and the client's number as "eok_1".
    EXPECT_EQ(encoded(orderCertificationQuery(kSignature, TOrderOperation::Sign, QStringLiteral("AB12CD"),
                                              QStringLiteral("12345678"), CertifBySms)),
              QByteArray("?trans_id=5001&typ_operacie=1&typ_prikazu=101&sign_1=AB12CD&eok_1=12345678&pa=7"));
    // A typed code cannot add a parameter.
    EXPECT_EQ(encoded(orderCertificationQuery(kSignature, TOrderOperation::Cancel, QStringLiteral("1&pa=9"),
                                              QStringLiteral("12 34"), CertifByEok)),
              QByteArray("?trans_id=5001&typ_operacie=2&typ_prikazu=101&sign_1=1%26pa%3D9&eok_1=12%2034&pa=1"));
}

TEST(OrderSigning, TheCertificationMethodsValues)
{
    EXPECT_EQ(certificationPa(CertifBySms), QStringLiteral("7"));
    EXPECT_EQ(certificationPa(CertifByEok), QStringLiteral("1"));
    EXPECT_EQ(certificationPa(CertifPrepareForSigning), QStringLiteral("9"));
    // An unknown choice falls back to the same value as the EOK code, which is what a combo box
    // index of -1 (nothing selected) would lead to.
    EXPECT_EQ(certificationPa(-1), QStringLiteral("1"));
}

TEST(OrderSigning, TheSignaturesAnOrderHas)
{
    // Each signature becomes one row, the date and the full name joined by "#". The second entry
    // has no surname, yet the separating space is still added, so "Ján" ends in a space; the row
    // is kept and not dropped.
    const TSignatureList three = readSignatureList(QStringLiteral(
        "<result><sign-info><signs>"
        "<sign-detail><date>1.12.2026</date><name>Mária</name><surname>Kováčová</surname></sign-detail>"
        "<sign-detail><date>2.12.2026</date><name>Ján</name></sign-detail>"
        "<sign-detail><date>3.12.2026</date><name>Eva</name><surname>Malá</surname></sign-detail>"
        "</signs></sign-info></result>"));
    ASSERT_EQ(three.kind, TSignatureList::Signatures);
    EXPECT_EQ(three.rows, QStringList({QStringLiteral("1.12.2026#Mária Kováčová"), QStringLiteral("2.12.2026#Ján "),
                                       QStringLiteral("3.12.2026#Eva Malá")}));
    // An empty list is a valid answer and keeps the Signatures kind. Callers can therefore tell an
    // order nobody has signed from a reply that could not be read.
    const TSignatureList none = readSignatureList(QStringLiteral("<result><sign-info><signs></signs></sign-info></result>"));
    EXPECT_EQ(none.kind, TSignatureList::Signatures);
    EXPECT_TRUE(none.rows.isEmpty());
    // A refusal is formatted from both parts of the error: id 201 and its text give "[ID: 201]
    // Neznámy príkaz".
    const TSignatureList refused = readSignatureList(
        QStringLiteral("<result><error><process><id>201</id><text>Neznámy príkaz</text></process></error></result>"));
    EXPECT_EQ(refused.kind, TSignatureList::Refused);
    EXPECT_EQ(refused.error, QStringLiteral("[ID: 201] Neznámy príkaz"));
    // Well-formed XML with neither signatures nor an error must not pass for an empty list.
    EXPECT_EQ(readSignatureList(QStringLiteral("<result><ok/></result>")).kind, TSignatureList::Unrecognised);
}

TEST(OrderSigning, ThePreparationOfADomesticAndOfAForeignOrder)
{
    // This block is shared by both replies below; the element wrapped around it, reply-payment or
    // reply-fpayment, decides the kind.
    const QString eok = QStringLiteral(
        "<eok-info><id>OP5001</id><from-account>1234567890</from-account><to-account>5566778899</to-account>"
        "<spec-symb>12</spec-symb><amount>120.00</amount><operation-code>15001</operation-code>"
        "<serial-number>EOK-42</serial-number><login-name>12345678</login-name></eok-info>");
    const TPreparation domestic = readPreparation(QStringLiteral("<result><reply-payment>") + eok
                                                  + QStringLiteral("</reply-payment></result>"));
    ASSERT_EQ(domestic.kind, TPreparation::Domestic);
    EXPECT_EQ(domestic.fields.operationId, QStringLiteral("OP5001"));
    EXPECT_EQ(domestic.fields.fromAccount, QStringLiteral("1234567890"));
    EXPECT_EQ(domestic.fields.toAccount, QStringLiteral("5566778899"));
    EXPECT_EQ(domestic.fields.specSymbol, QStringLiteral("12"));
    // The bank writes the amount with a point and the field holds it with a comma: 120.00 becomes
    // 120,00.
    EXPECT_EQ(domestic.fields.amount, QStringLiteral("120,00"));
    EXPECT_EQ(domestic.fields.operationCode, QStringLiteral("15001"));
    // The subject is put together from the serial number and the login name of the same reply.
    EXPECT_EQ(certificationSubject(domestic.fields), QStringLiteral("EOK-42 pre ID klienta 12345678"));

    // This reply holds two amounts, 120.00 in the shared block and 99.50 in fpayment-info. The
    // foreign values must take the second, together with its currency.
    const TPreparation foreign = readPreparation(
        QStringLiteral("<result><reply-fpayment>") + eok
        + QStringLiteral("<fpayment-info><matur_date>5.1.2027</matur_date><amount>99.50</amount><currency>USD</currency>"
                         "<acctidben>DE89370400440532013000</acctidben><biccode>COBADEFF</biccode><cccode>X1</cccode>"
                         "<beneficiary-name>Müller GmbH</beneficiary-name><beneficiary-street>Hauptstr. 1</beneficiary-street>"
                         "<beneficiary-town>Berlin</beneficiary-town><beneficiary-country>DE</beneficiary-country>"
                         "<bankben-name>Commerzbank</bankben-name><bankben-street>Kaiserplatz</bankben-street>"
                         "<bankben-town>Frankfurt</bankben-town><bankben-country>DE</bankben-country>"
                         "<trntype>Štandard</trntype><feestype>SHA</feestype><contactperson>Novák</contactperson>"
                         "</fpayment-info></reply-fpayment></result>"));
    ASSERT_EQ(foreign.kind, TPreparation::Foreign);
    EXPECT_EQ(foreign.fields.operationId, QStringLiteral("OP5001"));
    // The first value stays empty because the reply does not know the order's number in the list.
    // Street, town and country are joined by commas into one value, for the beneficiary and again
    // for the bank, so the positions must stay in step with foreignPaymentCaptions().
    const TPaymentData expected = {QString(),
                                   QStringLiteral("5.1.2027"),
                                   QStringLiteral("99,50 USD"),
                                   QStringLiteral("DE89370400440532013000"),
                                   QStringLiteral("COBADEFF"),
                                   QStringLiteral("X1"),
                                   QStringLiteral("Müller GmbH"),
                                   QStringLiteral("Hauptstr. 1, Berlin, DE"),
                                   QStringLiteral("Commerzbank"),
                                   QStringLiteral("Kaiserplatz, Frankfurt, DE"),
                                   QStringLiteral("Štandard"),
                                   QStringLiteral("SHA"),
                                   QStringLiteral("Novák")};
    EXPECT_EQ(foreign.foreignValues, expected);
    EXPECT_EQ(foreignPaymentCaptions()[12], QStringLiteral("Kontaktná osoba"));

    const TPreparation refused = readPreparation(
        QStringLiteral("<result><error><process><id>202</id><text>Príkaz nečaká na podpis</text></process></error></result>"));
    EXPECT_EQ(refused.kind, TPreparation::Refused);
    EXPECT_EQ(refused.error, QStringLiteral("[ID: 202] Príkaz nečaká na podpis"));
    // A confirmation is no preparation.
    EXPECT_EQ(readPreparation(QStringLiteral("<result><reply-payment-conf/></result>")).kind, TPreparation::Unrecognised);
}

TEST(OrderSigning, TheDomesticPaymentDataComeFromTheOrdersRow)
{
    TOrderRow row;
    // The cells hold several parts separated by "#", and the values are those parts laid end to
    // end after the row number. The first cell fills 1 to 3 and the amount is 4, so the state,
    // second part of the third cell, is 6, the partner's name is 9 and the last cell starts at 11.
    row.cells = {QStringLiteral("2.1.2027 #15.12.2026 #5001 / -"), QStringLiteral("120.00 EUR"),
                 QStringLiteral("Príkaz na úhradu #Čakajúci na podpis #Budúci bez opakovania"),
                 QStringLiteral("19-2000145399/0200 #Teplárne a.s. #15 / Nie"),
                 QStringLiteral("Záloha#VS: 77  SS: 12  KS: 0308")};
    const TPaymentData v = domesticPaymentValues(row, 2);
    EXPECT_EQ(v[0], QStringLiteral("2."));
    EXPECT_EQ(v[3], QStringLiteral("5001 / -"));
    EXPECT_EQ(v[4], QStringLiteral("120.00 EUR"));
    // Splitting happens at "#" alone, so the space before it stays at the end of the value.
    EXPECT_EQ(v[6], QStringLiteral("Čakajúci na podpis "));
    EXPECT_EQ(v[9], QStringLiteral("Teplárne a.s. "));
    EXPECT_EQ(v[11], QStringLiteral("Záloha"));
    EXPECT_EQ(v[12], QStringLiteral("VS: 77  SS: 12  KS: 0308"));
    EXPECT_EQ(domesticPaymentCaptions()[12], QStringLiteral("VS, ŠS, KS"));
}

TEST(OrderSigning, OnlyTheBanksConfirmationConfirms)
{
    const TOrderCertification done = readOrderCertification(QStringLiteral(
        "<result><reply-payment-conf><payment-result>5001</payment-result><text>Príkaz bol podpísaný.</text>"
        "</reply-payment-conf></result>"));
    EXPECT_TRUE(done.confirmed);
    EXPECT_EQ(done.message, QStringLiteral("[Platba ID: 5001] Príkaz bol podpísaný."));
    // A foreign order is confirmed by its own element, reply-fpayment-conf, and gives the same
    // message form as a domestic one.
    const TOrderCertification foreign = readOrderCertification(QStringLiteral(
        "<result><reply-fpayment-conf><payment-result>9</payment-result><text>OK</text></reply-fpayment-conf></result>"));
    EXPECT_TRUE(foreign.confirmed);
    EXPECT_EQ(foreign.message, QStringLiteral("[Platba ID: 9] OK"));
    const TOrderCertification refused = readOrderCertification(
        QStringLiteral("<result><error><process><id>205</id><text>Nesprávny kód</text></process></error></result>"));
    EXPECT_FALSE(refused.confirmed);
    EXPECT_EQ(refused.error, QStringLiteral("[ID: 205] Nesprávny kód"));
    // A maintenance page in place of XML must leave the order unconfirmed; otherwise the user
    // would be told that an order was signed when the bank had said nothing of the kind.
    EXPECT_FALSE(readOrderCertification(QStringLiteral("<html>Údržba</html>")).confirmed);
}

} // namespace vortel
