// What the banking window sends and how it reads the replies, without a
// window: login queries, login replies, the account list and the texts of
// one turnover row.
#include "vortel/accountlist.h"
#include "vortel/windowrequests.h"
#include "testsupport/qstringprint.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vortel;

// The whole encoded text is compared, so the order of the fields and the empty ones count as well:
// both methods send autc and pwd, and the one not in use goes out empty.
TEST(WindowRequests, TheTwoLoginMethodsSendTheSecretInTheirOwnField)
{
    const TQuery eok = loginQuery(QStringLiteral("777"), QStringLiteral("123456"), TLoginMethod::Eok);
    EXPECT_EQ(TBankClient::encodeQuery(eok), QByteArray("?user_id=777&tap=1&autc=123456&ac=&pwd=&lng2=sk"));
    // The password holds the two characters that structure a query. Unescaped, "a&b=c" would read
    // as the password "a" and a second field b with the value c.
    const TQuery password = loginQuery(QStringLiteral("777"), QStringLiteral("a&b=c"), TLoginMethod::Password);
    EXPECT_EQ(TBankClient::encodeQuery(password), QByteArray("?user_id=777&tap=2&autc=&ac=&pwd=a%26b%3Dc&lng2=sk"));
    // With no method chosen the query is empty, so the secret "x" is not put into any field.
    EXPECT_TRUE(loginQuery(QStringLiteral("777"), QStringLiteral("x"), TLoginMethod::None).isEmpty());
}

// Only a reply-login element counts as a login. A proxy's page and an empty reply are told apart
// from a refusal, because they carry no error text of the service to show.
TEST(WindowRequests, OnlyTheServicesResultIsALogin)
{
    // The second case has an empty title and expects no leading blank in the name. The cases that
    // are not logins expect an empty name.
    struct Case {
        const char* reply;
        TLoginReply::Kind kind;
        const char* name;
    } cases[] = {
        {"<result><reply-login><title>Ing.</title><name>Ján</name><surname>Novák</surname></reply-login></result>",
         TLoginReply::Accepted, "Ing. Ján Novák"},
        {"<result><reply-login><title></title><name>Ján</name><surname>Novák</surname></reply-login></result>",
         TLoginReply::Accepted, "Ján Novák"},
        {"<result><error><process><id>5</id><text>Zlé heslo</text></process></error></result>",
         TLoginReply::Refused, ""},
        {"<html><body>Proxy: prístup zamietnutý</body></html>", TLoginReply::Unrecognised, ""},
        {"", TLoginReply::Unrecognised, ""},
    };
    for (const Case& c : cases) {
        const TLoginReply r = readLoginReply(QString::fromUtf8(c.reply));
        EXPECT_EQ(r.kind, c.kind) << c.reply;
        EXPECT_EQ(r.clientName, QString::fromUtf8(c.name)) << c.reply;
    }
    // The table compares kind and name only, so the refusal's text is checked here: the id and the
    // text are joined to "[ID: 5] Zlé heslo".
    EXPECT_EQ(readLoginReply(QStringLiteral("<result><error><process><id>5</id><text>Zlé heslo</text></process></error></result>")).error,
              QStringLiteral("[ID: 5] Zlé heslo"));
}

TEST(WindowRequests, TheAccountListKeepsEachFieldInsideItsItem)
{
    // Each item lacks fields that another one has, so a search running past the end of its item
    // would pick up a neighbour's value. The third holds nothing but its ID and still counts as an
    // account.
    const QString reply = QStringLiteral(
        "<result><reply-account-list>"
        "<account-data><account-id>1</account-id><account-type>0</account-type><account-name-www>Prvý</account-name-www>"
        "<balance>10.00</balance><currency>EUR</currency></account-data>"
        "<account-data><account-id>2</account-id><account-type>3</account-type><account-name>Druhý</account-name>"
        "<account-iban>SK12</account-iban></account-data>"
        "<account-data><account-id>3</account-id></account-data>"
        "</reply-account-list></result>");
    bool found = false;
    const QList<TAccInfo> accounts = readAccountList(reply, &found);
    EXPECT_TRUE(found);
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(accounts.size(), 3);
    // The "#" parts the name from the balance, and the point of "10.00" is shown as a comma.
    EXPECT_EQ(accountListItem(accounts[0]), QStringLiteral("Prvý#10,00 EUR"));
    // A missing IBAN stays empty; it is not the next account's.
    EXPECT_EQ(accounts[0].accountIban, QString());
    EXPECT_EQ(accounts[1].accountIban, QStringLiteral("SK12"));
    EXPECT_EQ(accountKindText(accounts[0].accountType), QStringLiteral("Bežný účet - "));
    // Type 3 has no caption of its own and gives an empty text, unlike types 0 and 2.
    EXPECT_EQ(accountKindText(accounts[1].accountType), QString());
    EXPECT_EQ(accountKindText(QStringLiteral("2")), QStringLiteral("Úverový účet - "));
    // The second account has neither number nor prefix; ucis and uprcis are still sent, with empty
    // values.
    EXPECT_EQ(TBankClient::encodeQuery(accountSelectionQuery(accounts[1])),
              QByteArray("?uid=2&utyp=3&ucis=&uprcis="));
    // found is still true from the first call, so this also shows that the reader sets it back to
    // false.
    readAccountList(QStringLiteral("<html/>"), &found);
    EXPECT_FALSE(found);
}

TEST(WindowRequests, TurnoverCellsFollowTheBanksFields)
{
    // Column 0 holds the dates and the statement, 1 the amount, 2 the counter account and 3 the
    // description, with "#" between the lines of a cell. Missing symbols leave their captions
    // standing. In the fourth case the first message loses its tab and line feed, while the second
    // keeps its carriage return.
    struct Case {
        const char* turnover;
        int column;
        const char* text;
    } cases[] = {
        {"<storno>1</storno><description>Platba</description>", 3, "STORNO - Platba#VS:   SS:   KS: #"},
        {"<storno>0</storno><description>Platba</description><note>pozn</note>", 3, "Platba / pozn#VS:   SS:   KS: #"},
        {"<message2>druhá</message2>", 3, "#VS:   SS:   KS: #druhá"},
        {"<message1>prvá\tčasť\n</message1><message2>druhá\r</message2>", 3, "#VS:   SS:   KS: #prváčasť / druhá\r"},
        {"<variable-symb>101</variable-symb><spec-symb>7</spec-symb><constant-symb>0308</constant-symb>", 3,
         "#VS: 101  SS: 7  KS: 0308#"},
        {"<maturity-date>5.3.2010</maturity-date><trans-date>4.3.2010</trans-date><statement>12</statement>", 0,
         "5.3.2010#4.3.2010#12"},
        {"<amount>-12.30</amount><currency>EUR</currency>", 1, "-12,30 EUR"},
        {"<counter-prefix>19</counter-prefix><counter-account>123</counter-account><counter-bank>0900</counter-bank>"
         "<counter-name>Ján</counter-name><type>2</type>",
         2, "19-123/0900#Ján#Kartové operácie"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnoverCells(QString::fromUtf8(c.turnover))[c.column], QString::fromUtf8(c.text)) << c.turnover;
}

TEST(WindowRequests, TheWindowAsksByTheAmountsSignAndSendsItsFlags)
{
    TTurnoverFilter filter;
    filter.from = QDate(2010, 3, 5);
    filter.to = QDate(2010, 3, 31);
    filter.fees = false;
    // An empty currency must still be sent as a field, which the list of keys and the last check
    // confirm.
    filter.currency.clear();
    const TQuery query = windowTurnoverQuery(filter);
    QStringList keys;
    for (const auto& [key, value] : query)
        keys << key;
    EXPECT_EQ(keys.join(QLatin1Char(',')),
              QStringLiteral("no_f_no_do,no_f_no_od,no_s_how_much,no_f_predcislo,no_f_cislo,no_f_banka,no_f_vs,no_f_ks,"
                             "no_f_ss,no_f_amount1,no_f_amount2,no_c_poplatky,no_direction,no_s_amounts,no_c_karty,"
                             "no_c_ebprik,no_c_ostatne,no_c_kreditne,no_c_debetne,no_c_zps,no_c_tps,no_c_prior,currency"));
    // An absent key gives "missing", so that it cannot pass for a key sent with an empty value.
    auto value = [&query](const char* key) {
        for (const auto& [k, v] : query)
            if (k == QLatin1String(key))
                return v;
        return QStringLiteral("missing");
    };
    EXPECT_EQ(value("no_s_amounts"), QStringLiteral("amntgt"));
    EXPECT_EQ(value("no_c_poplatky"), QStringLiteral("0"));
    // Not set above, so the filter's own default is what gives "1" here, against the "0" of the
    // fees switched off.
    EXPECT_EQ(value("no_c_karty"), QStringLiteral("1"));
    EXPECT_EQ(value("currency"), QString());
}

TEST(WindowRequests, SplitCellTextCutsAtTheFirstSeparator)
{
    // Only the first "#" divides; later ones stay in the second part. A text without one is all
    // first part.
    EXPECT_EQ(SplitCellText(QStringLiteral("a#b#c")), std::make_pair(QStringLiteral("a"), QStringLiteral("b#c")));
    EXPECT_EQ(SplitCellText(QStringLiteral("abc")), std::make_pair(QStringLiteral("abc"), QString()));
    EXPECT_EQ(SplitCellText(QStringLiteral("#")), std::make_pair(QString(), QString()));
}
