// The balance and turnover exports against the stand-in bank over verified
// HTTPS: what they send, what they make of good, broken and hostile replies.
#include "vortel/balanceexport.h"
#include "vortel/bankclient.h"
#include "vortel/bankendpoint.h"
#include "vortel/turnoverexport.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/bank/bankpaths.h"
#include "testsupport/qstringprint.h"

#include "common/model/tgetobratysetup.h"
#include "common/settings/progsetup.h"
#include "common/time/tdatetime.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <gtest/gtest.h>

namespace vortel {

namespace {

const QString kAccounts = QStringLiteral("/ebanking/accounts/ibxaccounts.xml");
using fixtures::bankpaths::kLogin;
using fixtures::bankpaths::kLogout;
using fixtures::bankpaths::kTurnovers;

class BankExports : public fixtures::StandInBankTest {
protected:
    void SetUp() override
    {
        StandInBankTest::SetUp();
        if (HasFatalFailure())
            return;
        setup.dbMeno = QStringLiteral("12345678");
        setup.dbHeslo = QStringLiteral("heslo");
    }

    QStringList paths()
    {
        QStringList out;
        for (const TRecordedRequest& r : bank.server().requests())
            out << r.path;
        return out;
    }

    TGetObratySetup period(int daysBack = 30) const
    {
        TGetObratySetup filter;
        filter.datumOd = tdate::fromQDate(QDate::currentDate().addDays(-daysBack));
        filter.datumDo = tdate::fromQDate(QDate::currentDate());
        return filter;
    }

    TProgSetup setup;
};

} // namespace

TEST_F(BankExports, BalanceTextListsEveryAccountBetweenAmpersands)
{
    const QString text = balanceText(endpoint, setup);
    EXPECT_EQ(text, QStringLiteral("Bežný účet SVB Žilina #000000-1234567890 @UZ: 12345.67 EUR DZ: 12000.00 EUR MZ: 0.00 EUR"
                                   "&Fond opráv #000019-9876543210 @UZ: 50210.00 EUR DZ: 50210.00 EUR MZ: 100.00 EUR"));
    EXPECT_EQ(paths(), QStringList({QStringLiteral("/ebanking/ibxindex.xml"), kLogin, kAccounts, kLogout}));
    const TRecordedRequest login = bank.server().requests()[1];
    EXPECT_EQ(login.queryValue(QStringLiteral("tap")), QStringLiteral("2"));
    EXPECT_EQ(login.queryValue(QStringLiteral("autc")), QString());
    EXPECT_EQ(login.queryValue(QStringLiteral("pwd")), QStringLiteral("heslo"));
    // The login travels in the cookie to the later requests.
    EXPECT_TRUE(bank.server().requests()[2].header("cookie").contains("IBXSESSION="));
}

TEST_F(BankExports, AnAccountWithoutFieldsGivesEmptyPiecesNotTheNextAccounts)
{
    bank.server().setReply(kAccounts, TScriptedReply::text(
        "<result><reply-account-list><account-data><account-name-www>A</account-name-www><currency>EUR</currency>"
        "</account-data><account-data><account-name-www>B</account-name-www><min-balance>5</min-balance>"
        "</account-data></reply-account-list></result>"));
    EXPECT_EQ(balanceText(endpoint, setup),
              QStringLiteral("A #- @UZ:  EUR DZ:  EUR MZ:  EUR&B #- @UZ:   DZ:   MZ: 5 "));
}

TEST_F(BankExports, BalanceFailuresCarryAHeadAndSendNothingMoreThanNeeded)
{
    TProgSetup noPassword = setup;
    noPassword.dbHeslo.clear();
    EXPECT_EQ(balanceText(endpoint, noPassword),
              QStringLiteral("Databanking#Informácia@Nezadané prihlasovacie meno alebo heslo."));
    EXPECT_TRUE(bank.server().requests().isEmpty());

    TBankEndpoint noAddress = endpoint;
    noAddress.address.clear();
    EXPECT_EQ(balanceText(noAddress, setup), QStringLiteral("Databanking#Informácia@") + missingAddressMessage());
    EXPECT_TRUE(bank.server().requests().isEmpty());

    TProgSetup wrong = setup;
    wrong.dbHeslo = QStringLiteral("zle");
    EXPECT_EQ(balanceText(endpoint, wrong),
              QStringLiteral("Databanking#Chyba !!!@Nepodarilo sa prihlásiť. [ID: 101] Nesprávne prihlasovacie údaje"));
    EXPECT_FALSE(paths().contains(kLogout));
}

TEST_F(BankExports, AListThatFailsIsAnErrorAndAFailedLogoutKeepsAGoodList)
{
    bank.server().setReply(kAccounts, TScriptedReply::dropped());
    const QString dropped = balanceText(endpoint, setup);
    EXPECT_TRUE(dropped.startsWith(QStringLiteral("Databanking#Chyba !!!@Komunikačná chyba. "))) << dropped.toStdString();
    EXPECT_TRUE(paths().contains(kLogout));

    bank.server().clearReplies();
    bank.server().setReply(kLogout, TScriptedReply::withStatus(500));
    const QString text = balanceText(endpoint, setup);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Bežný účet SVB Žilina #"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('&')), 1);
}

TEST_F(BankExports, AServerWithAnUntrustedCertificateIsRefusedBeforeAnythingIsSent)
{
    TBankStandIn impostor;
    ASSERT_TRUE(impostor.start(TTestCertificates::shared().untrustedServer()));
    TBankEndpoint toImpostor = endpoint;
    toImpostor.address = impostor.address();
    const QString text = balanceText(toImpostor, setup);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Databanking#Chyba !!!@Nepodarilo sa vytvoriť spojenie. ")))
        << text.toStdString();
    EXPECT_TRUE(impostor.server().requests().isEmpty());
}

TEST_F(BankExports, APasswordWithQueryCharactersStaysOneValueAndNeverReachesAMessage)
{
    const QString password = QStringLiteral("a&pwd=b#c d?");
    setup.dbHeslo = password;
    bank.setLogin(setup.dbMeno, password);
    bank.server().setReply(kAccounts, TScriptedReply::dropped());
    const QString text = balanceText(endpoint, setup);
    const TRecordedRequest login = bank.server().requests().value(1);
    EXPECT_EQ(login.queryValue(QStringLiteral("pwd")), password);
    EXPECT_EQ(login.queryCount(QStringLiteral("pwd")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("pwd"))) << text.toStdString();

    // A request that fails on its way names no query either.
    bank.server().setReply(kLogin, TScriptedReply::withStatus(404));
    TBankClient client(endpoint, setup);
    const TBankReply reply = client.get(kLogin, {{QStringLiteral("pwd"), password}});
    EXPECT_FALSE(reply.ok);
    EXPECT_FALSE(reply.error.contains(QStringLiteral("pwd")));
    EXPECT_EQ(TBankClient::withoutQueries(QStringLiteral("Error transferring https://h/x?pwd=1&u=2 - server replied")),
              QStringLiteral("Error transferring https://h/x - server replied"));
}

TEST_F(BankExports, TurnoversOfTheChosenAccountAndPeriod)
{
    TGetObratySetup filter = period();
    filter.volby[TGetObratySetup::Fees] = 0;
    filter.volby[TGetObratySetup::Debits] = 2;  // only 1 means yes
    const TTurnoverDownload download = downloadTurnovers(endpoint, setup, filter, 0);
    EXPECT_EQ(download.status, TurnoverStatus::Ok);
    ASSERT_EQ(download.turnovers.size(), 2);
    const TImpPlatba& first = download.turnovers[0];
    EXPECT_EQ(first.protiucet, QStringLiteral("000000-2611223344/0900"));
    EXPECT_EQ(first.centy, 4550);
    EXPECT_EQ(first.typ, 2);
    EXPECT_EQ(first.vs, QStringLiteral("101"));
    EXPECT_EQ(first.ks, QStringLiteral("0308"));
    EXPECT_EQ(first.text, QStringLiteral("Záloha byt 1 / Ján Novák"));
    EXPECT_EQ(tdate::toQDate(first.datum), QDate::currentDate().addDays(-3));
    EXPECT_EQ(download.turnovers[1].text, QStringLiteral("Platba za byt 2"));

    const TRecordedRequest query = bank.server().requests().value(4);
    EXPECT_EQ(query.path, kTurnovers);
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_poplatky")), QStringLiteral("0"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_debetne")), QStringLiteral("0"));
    EXPECT_EQ(query.queryValue(QStringLiteral("currency")), QStringLiteral("EUR"));
    const QDate to = QDate::currentDate();
    EXPECT_EQ(query.queryValue(QStringLiteral("no_f_no_do")),
              QStringLiteral("%1.%2.%3").arg(to.day()).arg(to.month()).arg(to.year()));
    EXPECT_EQ(bank.server().requests().value(3).queryValue(QStringLiteral("uid")), QStringLiteral("1001"));
    EXPECT_EQ(bank.server().requests().last().path, kLogout);
}

TEST_F(BankExports, ManyTurnoversAndAmountsKeepEveryCent)
{
    QList<TStandInTurnover> many;
    for (int i = 0; i < 2000; ++i) {
        TStandInTurnover t;
        t.amount = QStringLiteral("%1.%2").arg(131072 + i).arg(i % 100, 2, 10, QLatin1Char('0'));
        t.maturityDate = QStringLiteral("1.12.2026");
        t.message1 = QString::number(i);
        many.append(t);
    }
    bank.server().setReply(kTurnovers, TScriptedReply::text(TBankStandIn::turnoverReply(many)));
    const TTurnoverDownload download = downloadTurnovers(endpoint, setup, period(), 1);
    EXPECT_EQ(download.status, TurnoverStatus::Ok);
    ASSERT_EQ(download.turnovers.size(), 2000);
    EXPECT_EQ(download.turnovers[1999].centy, int64_t(131072 + 1999) * 100 + 99);
    EXPECT_EQ(download.turnovers[1999].text, QStringLiteral("1999"));
}

TEST_F(BankExports, BrokenTurnoverRepliesSayTheListIsNotWhole)
{
    struct Case {
        QByteArray reply;
        TurnoverStatus status;
        int count;
    };
    const QByteArray one = "<turnover><amount>5.00</amount><maturity-date>1.12.2026</maturity-date></turnover>";
    const Case cases[] = {
        {"<result><turnovers>" + one + one + "<turnover><amount>7", TurnoverStatus::Partial, 2},
        {"<result><turnovers>" + one + "<turnover><maturity-date>x</maturity-date></turnover>" + one + "</turnovers>",
         TurnoverStatus::Partial, 1},
        {"<result><turnovers></turnovers></result>", TurnoverStatus::Ok, 0},
        {TBankStandIn::errorReply(QStringLiteral("process"), QStringLiteral("5"), QStringLiteral("Obdobie")),
         TurnoverStatus::Error, 0},
        {"<result><nothing/></result>", TurnoverStatus::Error, 0},
    };
    for (const Case& c : cases) {
        bank.server().clearRequests();
        bank.server().setReply(kTurnovers, TScriptedReply::text(c.reply));
        const TTurnoverDownload download = downloadTurnovers(endpoint, setup, period(), 0);
        EXPECT_EQ(download.status, c.status) << c.reply.constData();
        EXPECT_EQ(download.turnovers.size(), c.count) << c.reply.constData();
        EXPECT_EQ(paths().last(), kLogout) << c.reply.constData();
    }
    bank.server().setReply(kTurnovers, TScriptedReply::dropped());
    EXPECT_EQ(downloadTurnovers(endpoint, setup, period(), 0).status, TurnoverStatus::Error);
}

TEST_F(BankExports, AnAccountOutsideTheBanksListFailsWithoutATurnoverQuery)
{
    for (int account : {2, 99, -1}) {
        bank.server().clearRequests();
        const TTurnoverDownload download = downloadTurnovers(endpoint, setup, period(), account);
        EXPECT_EQ(download.status, TurnoverStatus::Error) << account;
        EXPECT_TRUE(download.turnovers.isEmpty());
        EXPECT_FALSE(paths().contains(kTurnovers)) << account;
    }
}

TEST(TurnoverAmounts, WholeCentsFromTheBanksText)
{
    struct Case {
        const char* text;
        int64_t cents;
    };
    const Case cases[] = {{"12.50", 1250}, {"12,5", 1250}, {"-120.00", -12000}, {"1234567.89", 123456789},
                          {"0.005", 1},    {"abc", 0},     {"", 0},           {"7", 700}};
    for (const Case& c : cases)
        EXPECT_EQ(amountInCents(QString::fromLatin1(c.text)), c.cents) << c.text;
}

TEST_F(BankExports, AnHttpFailureIsToldInSlovak)
{
    struct Case {
        int status;
        const char* told;
    };
    const Case cases[] = {
        {404, "Banková služba odpovedala chybou HTTP 404 (požadovaná stránka sa nenašla)."},
        {503, "Banková služba odpovedala chybou HTTP 503 (služba je dočasne nedostupná)."},
        {302, "Banková služba odpovedala chybou HTTP 302 (presmerovanie na inú adresu sa nesleduje)."},
        {418, "Banková služba odpovedala chybou HTTP 418 (požiadavka nebola prijatá)."},
    };
    TBankClient client(endpoint, setup);
    for (const Case& c : cases) {
        bank.server().setReply(QStringLiteral("/ebanking/payment/ibxmasspayadd.xml"),
                               TScriptedReply::withStatus(c.status, "Not Found"));
        const TBankReply reply = client.get(QStringLiteral("/ebanking/payment/ibxmasspayadd.xml"));
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.error, QString::fromUtf8(c.told));
    }
}

TEST_F(BankExports, AnAddressInTheSettingsThatIsNotHttpsIsRefusedWithItsOwnMessage)
{
    struct Case {
        const char* written;
        const char* named;  // as the message names it
    };
    const Case cases[] = {
        {"http://127.0.0.1:8443", "http://127.0.0.1:8443"},
        {"ftp://banka.sk/ebanking", "ftp://banka.sk/ebanking"},
        {"http://klient:tajne@banka.sk/?pwd=tajne", "http://banka.sk/"},
        {"banka.sk", "banka.sk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        {
            QSettings ini(settingsFile(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("bank/serviceAddress"), QString::fromLatin1(c.written));
        }
        const TBankEndpoint read = endpointFromSettings();
        EXPECT_FALSE(read.isSet());
        const QString message = unusableAddressMessage(read);
        EXPECT_NE(message, missingAddressMessage());
        EXPECT_TRUE(message.contains(QStringLiteral("„") + QString::fromLatin1(c.named) + QStringLiteral("“")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("https://"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("tajne"))) << message.toStdString();
        // The exports tell it as an error and send nothing.
        EXPECT_EQ(balanceText(read, setup), QStringLiteral("Databanking#Chyba !!!@") + message);
        TBankClient client(read, setup);
        EXPECT_EQ(client.get(QStringLiteral("/ebanking/ibxindex.xml")).error, message);
    }
    EXPECT_TRUE(bank.server().requests().isEmpty());

    // An https address is taken; none at all is still the missing one.
    {
        QSettings ini(settingsFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("bank/serviceAddress"), QStringLiteral("https://banka.sk/"));
    }
    EXPECT_EQ(endpointFromSettings().address, QStringLiteral("https://banka.sk"));
    QFile::remove(settingsFile());
    EXPECT_EQ(unusableAddressMessage(endpointFromSettings()), missingAddressMessage());
}

} // namespace vortel
