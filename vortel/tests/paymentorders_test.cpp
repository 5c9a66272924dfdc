// The payment orders without a window: typed amounts, the wire format, the
// queries of a domestic order and of a foreign payment, the reading of the
// bank's replies, the guard against a second sending and the fixed lists.
#include "vortel/certifyrequest.h"
#include "vortel/domesticorder.h"
#include "vortel/foreigncodelists.h"
#include "vortel/foreignpayment.h"
#include "vortel/paymentwire.h"
#include "testsupport/qstringprint.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vortel {

namespace {

// Order and duplicates are kept, so comparing the result with a whole list checks the sequence and
// the number of keys as well as their names.
QStringList keysOf(const TQuery& query)
{
    QStringList keys;
    for (const auto& pair : query)
        keys << pair.first;
    return keys;
}

// Gives the value of the first pair with this key. A key that is absent yields "<missing>" rather
// than an empty string, so an expectation of QString() passes only when the key is really in the
// query with an empty value.
QString valueOf(const TQuery& query, const char* key)
{
    for (const auto& pair : query)
        if (pair.first == QLatin1String(key))
            return pair.second;
    return QStringLiteral("<missing>");
}

} // namespace

TEST(TypedAmount, WholeCentsFromWhatAPersonTypes)
{
    // Each row pairs a typed text with the cents expected from it, and std::nullopt marks a text
    // that must be refused. A single decimal counts as tens of cents: "12.5" gives 1250, not 1205.
    const struct {
        const char* typed;
        // Needs 64 bits: the largest accepted amount, 999999999,99, is 99999999999 cents, far
        // above the 2147483647 a 32-bit integer holds.
        std::optional<int64_t> cents;
    } cases[] = {
        {"12,50", 1250},        {"12.5", 1250},        {"1250", 125000},    {" 7,05 ", 705},
        {"1 234,56", 123456},   {"0,01", 1},           {"2,50", 250},       {"999999999,99", 99999999999},
        // The program's one number reader takes a separator with no
        // decimals after it, and blanks between digits.
        {"12,", 1200},          {"12 34", 123400},
        {"", std::nullopt},     {"abc", std::nullopt}, {"12,5x", std::nullopt}, {"-5", std::nullopt},
        {"0", std::nullopt},    {"0,00", std::nullopt}, {"1,234", std::nullopt},
        {"1.234,5", std::nullopt}, {"1e3", std::nullopt},
        // More than the nine digits an order's amount carries.
        {"1000000000", std::nullopt}, {"99999999999", std::nullopt}, {"9999999999999,99", std::nullopt},
    };
    // The comparison is between optionals, so a refused text is never equal to an amount of zero
    // cents. The typed text is printed to show which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(typedAmountCents(QString::fromUtf8(c.typed)), c.cents) << c.typed;
}

TEST(TypedAmount, GoesOnTheWireWithAPointAndTwoDecimals)
{
    // Cents below ten need a padding zero: 5 splits into 0 whole units and 5 cents and must read
    // 0.05, not 0.5. Thousands are not grouped, as 123456 shows.
    EXPECT_EQ(wireAmount(5), QStringLiteral("0.05"));
    EXPECT_EQ(wireAmount(1250), QStringLiteral("12.50"));
    EXPECT_EQ(wireAmount(123456), QStringLiteral("1234.56"));
    EXPECT_EQ(wireAmount(100), QStringLiteral("1.00"));
    // The three refusals have their own wording: text that is no number, a number with more than
    // nine digits before the decimal comma (here eleven), and an empty field.
    EXPECT_EQ(amountRefusedText(QStringLiteral("12,5x")),
              QStringLiteral("„12,5x“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_EQ(amountRefusedText(QStringLiteral("99999999999")),
              QStringLiteral("„99999999999“ v poli „Suma“ má priveľa číslic: pred desatinnou čiarkou najviac 9 číslic."));
    EXPECT_EQ(amountRefusedText(QString()), QStringLiteral("Pole „Suma“ nie je vyplnené. Zadajte číslo."));
}

TEST(WireDate, IsTheSameWhateverTheRegionalSettings)
{
    // The locales differ in how they write dates; the American one puts the month first. The wire
    // form must stay day.month.year, without leading zeros, under each of them.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(wireDate(QDate(2009, 3, 5)), QStringLiteral("5.3.2009"));
        EXPECT_EQ(wireDate(QDate(2026, 12, 15)), QStringLiteral("15.12.2026"));
    }
    // The default locale belongs to the whole process, so tests that run after this one see the
    // Slovak setting left here.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

TEST(DomesticOrder, QueryHasTheServicesKeysInOrderAndEveryValueEncodedOnItsOwn)
{
    // The values are picked to strain the encoding: vs holds "&" and "=", which would start a
    // second parameter if sent raw, and the note holds "#", blanks and letters outside ASCII.
    TDomesticOrder order;
    order.prefix = QStringLiteral("19");
    order.number = QStringLiteral("12 34");
    order.bankCode = QStringLiteral("0900");
    order.ks = QStringLiteral("0308");
    order.vs = QStringLiteral("1&pa=9");
    order.note = QStringLiteral("Fond opráv #2 = ľšč");
    order.future = true;
    order.dueDate = QDate(2009, 3, 5);
    order.repeat = true;
    order.repeatDays = QStringLiteral("3");
    order.express = true;
    order.certification = 1;
    // The amount is passed beside the order, already in cents: 125050 becomes the "1250.50"
    // checked below.
    const TQuery query = domesticOrderQuery(order, 125050);
    // Keys such as ss and pay_back are present although this test never fills them in, so an empty
    // field does not drop its key or move the others.
    EXPECT_EQ(keysOf(query), QStringList({"pu_predcislo", "pu_cislo", "pu_kbanky", "ks", "vs", "ss", "suma", "mena",
                                          "poznamka", "typu", "datum_valuty", "odvol", "opak", "opak_dni", "zrpr",
                                          "sprava_pre_banku", "pay_back", "pa"}));
    EXPECT_EQ(valueOf(query, "suma"), QStringLiteral("1250.50"));
    // Both future and repeat are set here and the code is 2; the next test sets neither and
    // expects 0.
    EXPECT_EQ(valueOf(query, "typu"), QStringLiteral("2"));
    EXPECT_EQ(valueOf(query, "datum_valuty"), QStringLiteral("5.3.2009"));
    EXPECT_EQ(valueOf(query, "odvol"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(query, "opak"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(query, "zrpr"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(query, "pa"), QStringLiteral("1"));
    const QByteArray wire = TBankClient::encodeQuery(query);
    // "&" turns into %26 and "=" into %3D, which keeps "1&pa=9" a single value. Unencoded, it
    // would read as vs=1 followed by a pa of 9.
    EXPECT_TRUE(wire.contains("&vs=1%26pa%3D9&")) << wire.constData();
    // A blank inside the account number is sent as %20, neither removed nor written as a plus
    // sign.
    EXPECT_TRUE(wire.contains("&pu_cislo=12%2034&")) << wire.constData();
    // Letters outside ASCII are encoded byte by byte from UTF-8, so "á" becomes the two escapes
    // %C3%A1.
    EXPECT_TRUE(wire.contains("&poznamka=Fond%20opr%C3%A1v%20%232%20%3D%20%C4%BE%C5%A1%C4%8D&")) << wire.constData();
    EXPECT_TRUE(wire.endsWith("&sprava_pre_banku=&pay_back=&pa=1")) << wire.constData();
    // Only the real pa parameter may match: "pay_back=" does not contain "pa=", and the one typed
    // into vs has its "=" escaped.
    EXPECT_EQ(wire.count("pa="), 1);
}

TEST(DomesticOrder, CertificationChoiceGivesTheCodeSent)
{
    // The position of a choice in this list is the index given to certificationPa, so the two must
    // change together: 0 gives 7, 1 gives 1 and 2 gives 9. Passing false leaves two choices.
    EXPECT_EQ(certificationMethods(), QStringList({"Certifikovať cez SMS", "Certifikovať s EOK", "Pripraviť na podpis"}));
    EXPECT_EQ(certificationMethods(false).size(), 2);
    EXPECT_EQ(certificationPa(0), QStringLiteral("7"));
    EXPECT_EQ(certificationPa(1), QStringLiteral("1"));
    EXPECT_EQ(certificationPa(2), QStringLiteral("9"));
    // An index of -1, which Qt's selection widgets report when nothing is chosen, gives the same
    // code as choice 1.
    EXPECT_EQ(certificationPa(-1), QStringLiteral("1"));
    TDomesticOrder order;
    order.dueDate = QDate(2026, 1, 2);
    // With no flag set the type is 0, yet the due date is still sent in datum_valuty.
    EXPECT_EQ(valueOf(domesticOrderQuery(order, 100), "typu"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(domesticOrderQuery(order, 100), "datum_valuty"), QStringLiteral("2.1.2026"));
    EXPECT_EQ(keysOf(certifyQuery("T1", "ABC", "123", "7")), QStringList({"trans_id", "sign_1", "eok_1", "pa"}));
}

TEST(ForeignPayment, QueryHasTheServicesKeysInOrder)
{
    TForeignPayment p;
    p.name = QStringLiteral("Müller & Söhne GmbH");
    p.account = QStringLiteral("DE89 3704 0044 0532 0130 00");
    p.country = QStringLiteral("DE - Nemecko");
    p.bankCountry = QStringLiteral("AT - Rakúsko");
    // The specification is a list of four lines whose positions matter: the two empty ones in the
    // middle must stay, so that "a=b" arrives under zps_specifikplatby4.
    p.specification = {QStringLiteral("Faktúra #12"), QString(), QString(), QStringLiteral("a=b")};
    p.fax = QStringLiteral("+49 30 1234");
    p.currency = QStringLiteral("EUR");
    p.dueDate = QDate(2009, 3, 5);
    p.title = QStringLiteral("380");
    // realization and fees are indexes counted from zero and go out one higher: 2 is sent as 3,
    // and 0 as 1. The certification index goes through its own table instead.
    p.realization = 2;
    p.fees = 0;
    p.certification = 1;
    const TQuery query = foreignPaymentQuery(p, 99);
    // Asserted rather than expected, because first() and last() below may not be called on an
    // empty list.
    ASSERT_EQ(query.size(), 31);
    EXPECT_EQ(keysOf(query).first(), QStringLiteral("zps_menoprijemcu"));
    EXPECT_EQ(keysOf(query).last(), QStringLiteral("pa"));
    // Only the code before " - " goes out, not the country's name. The payee's country and the
    // bank's country differ here, so a mix-up of the two would show.
    EXPECT_EQ(valueOf(query, "zps_adrprijstat"), QStringLiteral("DE"));
    EXPECT_EQ(valueOf(query, "zps_bankprijadrstat"), QStringLiteral("AT"));
    EXPECT_EQ(valueOf(query, "zps_konfirmacia"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(query, "zps_konfirmaciafax"), QString());  // no confirmation: no fax
    EXPECT_EQ(valueOf(query, "zps_suma"), QStringLiteral("0.99"));
    EXPECT_EQ(valueOf(query, "zps_datumsplatnosti"), QStringLiteral("5.3.2009"));
    EXPECT_EQ(valueOf(query, "zps_individualpodm"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(query, "zps_sposobrealizacie"), QStringLiteral("3"));
    EXPECT_EQ(valueOf(query, "zps_poplatkyznasa"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(query, "zps_specifikplatby4"), QStringLiteral("a=b"));
    EXPECT_EQ(valueOf(query, "pa"), QStringLiteral("1"));
    // The same payment is changed and queried again: with the confirmation on, the fax number is
    // sent, and a cleared country gives an empty value with its key still in place.
    p.confirm = true;
    p.certification = 0;
    p.country.clear();
    const TQuery second = foreignPaymentQuery(p, 99);
    EXPECT_EQ(valueOf(second, "zps_konfirmaciafax"), QStringLiteral("+49 30 1234"));
    EXPECT_EQ(valueOf(second, "zps_adrprijstat"), QString());
    EXPECT_EQ(valueOf(second, "pa"), QStringLiteral("7"));
    // Encodes the first query, built before the changes above. The result begins with "?", and the
    // "&" in the payee's name is escaped as %26.
    const QByteArray wire = TBankClient::encodeQuery(query);
    EXPECT_TRUE(wire.startsWith("?zps_menoprijemcu=M%C3%BCller%20%26%20S%C3%B6hne%20GmbH&")) << wire.constData();
}

TEST(OrderReply, IsReadInTheOrderErrorConfirmationDataToCertify)
{
    const QString head = QStringLiteral("<?xml version=\"1.0\"?><result>");
    // Carries an error and, beside it, data to certify. The error must win, or a refused order
    // would be offered for certification.
    const QString error = head + QStringLiteral("<error><checker><id>3</id><text>Suma</text></checker></error>"
                                               "<reply-payment><eok-info><id>T9</id></eok-info></reply-payment></result>");
    TOrderReply r = readOrderReply(error, QStringLiteral("reply-payment-conf"), QStringLiteral("reply-payment"));
    EXPECT_EQ(r.kind, TOrderReply::Error);
    EXPECT_TRUE(r.text.contains(QStringLiteral("Suma")));

    // The text shown is put together from two elements: payment-result goes into the bracketed
    // prefix and text follows it.
    const QString confirmed =
        head + QStringLiteral("<reply-payment-conf><payment-result>T7</payment-result><text>OK</text>"
                              "</reply-payment-conf></result>");
    r = readOrderReply(confirmed, QStringLiteral("reply-payment-conf"), QStringLiteral("reply-payment"));
    EXPECT_EQ(r.kind, TOrderReply::Confirmed);
    EXPECT_EQ(r.text, QStringLiteral("[Platba ID: T7] OK"));

    const QString toCertify = head + QStringLiteral(
        "<reply-payment><eok-info><id>T8</id><from-account>0-1</from-account><to-account>19-2/0900</to-account>"
        "<spec-symb>0</spec-symb><amount>12.50</amount><operation-code>12</operation-code></eok-info>"
        "</reply-payment></result>");
    r = readOrderReply(toCertify, QStringLiteral("reply-payment-conf"), QStringLiteral("reply-payment"));
    EXPECT_EQ(r.kind, TOrderReply::ToCertify);
    EXPECT_EQ(r.certif.operationId, QStringLiteral("T8"));
    EXPECT_EQ(r.certif.toAccount, QStringLiteral("19-2/0900"));
    // The bank's decimal point is turned into a comma for reading, the reverse of what wireAmount
    // writes.
    EXPECT_EQ(r.certif.amount, QStringLiteral("12,50"));
    EXPECT_EQ(r.certif.operationCode, QStringLiteral("12"));

    // Markup holding none of the expected elements gets a kind of its own, so a maintenance page
    // passes neither for a confirmation nor for an error of the bank.
    r = readOrderReply(QStringLiteral("<html>Údržba</html>"), QStringLiteral("reply-payment-conf"),
                       QStringLiteral("reply-payment"));
    EXPECT_EQ(r.kind, TOrderReply::Unrecognised);
}

TEST(CertifReply, ConfirmsOnlyOnAConfirmationElement)
{
    // One reply may confirm two payments, under different element names. Each confirmation adds
    // its own text to the list.
    const QString both = QStringLiteral("<result><reply-fpayment-conf><payment-result>1</payment-result><text>A</text>"
                                        "</reply-fpayment-conf><reply-payment-conf><payment-result>2</payment-result>"
                                        "<text>B</text></reply-payment-conf></result>");
    const QStringList foreign = {QStringLiteral("reply-fpayment-conf"), QStringLiteral("reply-payment-conf")};
    TCertifReply r = readCertifReply(both, foreign);
    EXPECT_EQ(r.kind, TCertifReply::Confirmed);
    EXPECT_EQ(r.texts, QStringList({"[Platba ID: 1] A", "[Platba ID: 2] B"}));
    // A readable reply without any of the named elements is Unconfirmed, even when it contains
    // something that looks like success.
    r = readCertifReply(QStringLiteral("<result><ok/></result>"), foreign);
    EXPECT_EQ(r.kind, TCertifReply::Unconfirmed);
    // The error comes first here too: the confirmation element next to it does not make the reply
    // Confirmed.
    r = readCertifReply(QStringLiteral("<result><error><process><id>30</id><text>Zlý kód</text></process></error>"
                                       "<reply-payment-conf/></result>"),
                        foreign);
    EXPECT_EQ(r.kind, TCertifReply::Error);
    EXPECT_EQ(r.texts.value(0), QStringLiteral("[ID: 30] Zlý kód"));
}

TEST(LostReply, TheAdviceThatThePaymentMayHaveBeenMadeIsNeverCut)
{
    // Notices are shown whole: a long reason of the bank or of the
    // connection is kept, and the advice follows it whole.
    const QString longReason(300, QLatin1Char('x'));
    const QString unknown = QStringLiteral("[ID: 31] Neznáma transakcia");
    for (const QString& reason : {longReason, unknown}) {
        const QString told = refusedAfterLostReplyText(reason, TUnanswered::Lost);
        EXPECT_TRUE(told.startsWith(reason)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(QStringLiteral("platba mohla byť vykonaná už vtedy. Overte ju na stránke „Príkazy EB“ "
                                                 "alebo v obratoch účtu.")))
            << told.toStdString();
    }
    // The bank's text ends as a sentence before the advice begins.
    EXPECT_TRUE(refusedAfterLostReplyText(unknown, TUnanswered::Lost).startsWith(unknown + QStringLiteral(". Na")));
    // Which happened is said: no reply, or one that could not be read.
    EXPECT_EQ(refusedAfterLostReplyText(unknown, TUnanswered::Lost),
              unknown + QStringLiteral(". Na predchádzajúcu certifikáciu banka neodpovedala: platba mohla byť vykonaná "
                                       "už vtedy. Overte ju na stránke „Príkazy EB“ alebo v obratoch účtu."));
    EXPECT_EQ(refusedAfterLostReplyText(unknown, TUnanswered::Unreadable),
              unknown + QStringLiteral(". Odpoveď banky na predchádzajúcu certifikáciu sa nedala prečítať: platba "
                                       "mohla byť vykonaná už vtedy. Overte ju na stránke „Príkazy EB“ alebo v "
                                       "obratoch účtu."));
    // In this text the advice stands before the reason, the other way round from
    // refusedAfterLostReplyText, and the long reason is still kept whole at the end.
    EXPECT_TRUE(unknownOutcomeText(longReason).contains(QStringLiteral("v obratoch účtu.")));
    EXPECT_TRUE(unknownOutcomeText(longReason).endsWith(longReason));
    const QString advice = QStringLiteral(" Ak prihlásenie v banke vypršalo, odhláste sa a prihláste sa znova.");
    const QString ended = QStringLiteral("Relácia skončila.");
    EXPECT_EQ(reasonWithAdvice(ended, advice), ended + advice);
    // A full stop is put in only when the reason lacks one: "Relácia skončila." is joined as it
    // is, while the row of x gets one. The blank between them comes from the advice itself.
    EXPECT_EQ(reasonWithAdvice(longReason, advice), longReason + QLatin1Char('.') + advice);
}

TEST(SentOrderGuard, KeepsAnOrderTheBankTookFromGoingOutTwice)
{
    // Three queries from one order: sms and eok differ in the way of certification only, and other
    // differs from eok by a single cent.
    TDomesticOrder order;
    order.number = QStringLiteral("123");
    order.dueDate = QDate(2026, 12, 15);
    const TQuery sms = domesticOrderQuery(order, 1000);
    order.certification = 1;
    const TQuery eok = domesticOrderQuery(order, 1000);
    const TQuery other = domesticOrderQuery(order, 1001);

    TSentOrderGuard guard;
    EXPECT_TRUE(guard.mayBeSent(sms));
    // The second argument tells whether the payment is confirmed. While it is false, only the
    // identical query is held back.
    guard.taken(sms, false);  // waits for its SMS code
    EXPECT_FALSE(guard.mayBeSent(sms));
    EXPECT_TRUE(guard.mayBeSent(eok));  // the code never came: certified another way
    EXPECT_TRUE(guard.mayBeSent(other));
    // Once confirmed, the payment is blocked under either way of certification, because sending it
    // again would pay twice. The order one cent higher remains free to go.
    guard.taken(eok, true);  // confirmed
    EXPECT_FALSE(guard.mayBeSent(eok));
    EXPECT_FALSE(guard.mayBeSent(sms));
    EXPECT_TRUE(guard.mayBeSent(other));
    // Clearing forgets confirmed payments as well, so the same query may go out again.
    guard.clear();
    EXPECT_TRUE(guard.mayBeSent(eok));
}

TEST(ForeignSummary, RowsReadTheBanksEchoOfThePayment)
{
    const QString reply = QStringLiteral(
        "<result><reply-fpayment><eok-info><id>T1</id></eok-info><fpayment-info>"
        "<beneficiary-name>M&amp;S</beneficiary-name><beneficiary-street>Hauptstr. 1</beneficiary-street>"
        "<beneficiary-town>Wien</beneficiary-town><beneficiary-country>AT</beneficiary-country>"
        "<biccode>BKAUATWW</biccode><cccode></cccode><amount>10.00</amount><currency>EUR</currency>"
        "<trnpurpose4>posledný</trnpurpose4><addinfos3>x</addinfos3></fpayment-info></reply-fpayment></result>");
    const QStringList labels = foreignSummaryLabels();
    const QStringList values = foreignSummaryValues(reply);
    // Labels and values are matched by index, so both sizes are asserted before anything is read
    // by position.
    ASSERT_EQ(labels.size(), 22);
    ASSERT_EQ(values.size(), 22);
    EXPECT_EQ(labels[0], QStringLiteral("Meno príjemcu"));
    EXPECT_EQ(values[0], QStringLiteral("M&S"));
    // Street, town and country share one row, joined by commas.
    EXPECT_EQ(values[2], QStringLiteral("Hauptstr. 1, Wien, AT"));
    // The slash between biccode and cccode stays even when the second is empty.
    EXPECT_EQ(values[4], QStringLiteral("BKAUATWW/"));
    EXPECT_EQ(values[6], QStringLiteral("10,00 EUR"));
    EXPECT_EQ(labels[18], QString());
    // The reply has trnpurpose4 without the three before it, yet its text lands in row 18: absent
    // elements keep their rows and later values do not slide up. Row 21 shows the same for
    // addinfos3.
    EXPECT_EQ(values[18], QStringLiteral("posledný"));
    EXPECT_EQ(values[21], QStringLiteral("x"));
    EXPECT_EQ(labels[19], QStringLiteral("Oznamy banke"));
}

TEST(ForeignLists, CountriesAndTitlesInTheBanksOrder)
{
    const QStringList& countries = countryItems();
    ASSERT_EQ(countries.size(), 243);
    QStringList codes;
    for (const QString& item : countries) {
        // An item is a two-letter code, then " - ", then the name. Those first parts take five
        // characters, so a size above five means that a name follows.
        EXPECT_EQ(item.mid(2, 3), QStringLiteral(" - ")) << item.toStdString();
        EXPECT_GT(item.size(), 5) << item.toStdString();
        codes << item.left(2);
    }
    // CH stands between HU and ID, so the list is not sorted by code, and sorting it would break
    // this order.
    EXPECT_EQ(codes.indexOf(QStringLiteral("CH")), codes.indexOf(QStringLiteral("HU")) + 1);
    EXPECT_EQ(codes.indexOf(QStringLiteral("ID")), codes.indexOf(QStringLiteral("CH")) + 1);
    EXPECT_EQ(codes.first(), QStringLiteral("AD"));
    EXPECT_EQ(codes.last(), QStringLiteral("ZW"));
    // Rows are compared letter for letter, including the double blanks inside some names.
    for (const char* row : {"AD - Andorské kniežatsvo", "CD - CONGO -  THE DEMOCRATIC REPUBLIC OF THE",
                            "CZ - Česká republika", "CH - Švajčiarska konfederácia", "GG - GUERNSEY -  C.I.",
                            "PZ - PANAMA CANAL ZONE", "SK - Slovenská republika",
                            "YU - Juhoslovanská zväzová republika", "ZR - Zairská republika", "DE - Nemecko",
                            "AT - Rakúsko", "TP - Východný Timor"})
        EXPECT_TRUE(countries.contains(QString::fromUtf8(row))) << row;

    const QStringList& titles = paymentTitleItems();
    ASSERT_EQ(titles.size(), 175);
    EXPECT_EQ(titles[0], QStringLiteral("110 - Vývoz tovaru"));
    EXPECT_EQ(titles[2], QStringLiteral("210"));  // no wording given: the code alone
    EXPECT_TRUE(titles.contains(QStringLiteral("380 - nepoužívať !!!")));
    EXPECT_TRUE(titles.contains(QStringLiteral("920 - Pevody medzi bankami")));
    EXPECT_TRUE(titles.contains(QStringLiteral("100 - Cezhran.prev.do 12500 EUR v EUR v rámci EU a EHP")));
    // Titles are not in numeric order: 387 comes last although 920 is in the list too.
    EXPECT_EQ(titles.last(), QStringLiteral("387"));
    EXPECT_EQ(foreignCurrencies().size(), 15);
    EXPECT_EQ(domesticBankItems().size(), 25);
    EXPECT_EQ(constantSymbolItems().size(), 26);
    // Codes are cut from the front of the item as text, four characters here, since as numbers
    // they would lose their leading zeros.
    EXPECT_EQ(itemCode(domesticBankItems()[2], 4), QStringLiteral("0900"));
    EXPECT_EQ(itemCode(constantSymbolItems()[1], 4), QStringLiteral("0008"));
}

} // namespace vortel
