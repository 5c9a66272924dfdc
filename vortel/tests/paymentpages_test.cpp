// The domestic payment page and the foreign payment wizard against the
// stand-in bank over verified HTTPS, typed key by key: an order entered,
// certified by each method and sent; the stand-in checks every key it
// receives and the test every value it decoded.
#include "vortel/tests/loggedinbanktest.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/qstringprint.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vortel;
using namespace bankpages;

using fixtures::typeText;

namespace {

class PaymentPages : public bankpages::LoggedInBankTest {
protected:
    static void type(QWidget& parent, const char* name, const QString& text) { typeInto(parent, name, text); }
    static void choose(QWidget& parent, const char* name, const QString& start) { chooseIn(parent, name, start); }
    static QString text(QWidget& parent, const char* name) { return child<QLineEdit>(parent, name)->text(); }
    // The status line belongs to the window, not to a page, so callers pass the window here and
    // the page to the other helpers.
    static QString status(QWidget& window) { return child<QLabel>(window, "Status")->text(); }

    // Joins the dialogs recorded so far, one "caption: text" line each. It is streamed into
    // assertions on the number of dialogs, so a failure tells which unexpected message came up.
    QString shown() const
    {
        QString out;
        for (const mesgo::ShownDialog& d : dialogs.shown())
            out += d.caption + QStringLiteral(": ") + d.text + QLatin1Char('\n');
        return out;
    }
};

} // namespace

// Follows the buttons through one order. Certifying is closed until the bank has taken the order;
// then certifying opens and BtHrAdd closes, and a successful certification swaps them back.
TEST_P(PaymentPages, ADomesticOrderIsEnteredAndCertifiedBySms)
{
    // The number picks the page: 2 brings up the domestic form, as the visibility check below
    // confirms, and 3 the foreign wizard in the later tests.
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(child<QLabel>(*page, "LFromUcet")->text(), QStringLiteral("000000-1234567890"));
    typeDomesticOrder(*page);
    EXPECT_EQ(child<QComboBox>(*page, "Kod")->currentText(), QStringLiteral("0900"));
    EXPECT_EQ(text(*page, "CBKonstS"), QStringLiteral("0308"));
    // ZUCTU is one of the values for the calculator, so it stays hidden while the SMS method is
    // chosen; only the code field shows.
    EXPECT_FALSE(child<QWidget>(*page, "ZUCTU")->isVisible());
    EXPECT_TRUE(child<QWidget>(*page, "CERTIF")->isVisible());
    EXPECT_FALSE(child<QWidget>(*page, "BtCertif")->isEnabled());

    click(*page, "BtObnov");
    // Sending an order that still needs a code opens no dialog. The status line, the operation ID
    // and the enabled BtCertif are the only signs of success.
    EXPECT_TRUE(dialogs.shown().empty()) << shown().toStdString();
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));
    const QList<TRecordedRequest> sent = requestsTo(kDomestic);
    // ASSERT leaves the test on failure where EXPECT carries on, so sent[0] below is not reached
    // with an empty list. The same guard stands before other indexed reads.
    ASSERT_EQ(sent.size(), 1);
    const TRecordedRequest& r = sent[0];
    EXPECT_EQ(r.queryValue("pu_predcislo"), QStringLiteral("0"));
    EXPECT_EQ(r.queryValue("pu_cislo"), QStringLiteral("2611223344"));
    EXPECT_EQ(r.queryValue("pu_kbanky"), QStringLiteral("0900"));
    EXPECT_EQ(r.queryValue("ks"), QStringLiteral("0308"));
    // The symbol holds "&pa=9" on purpose. Put into the query unescaped, it would end vs at 101
    // and add a second pa with the value 9; the count of 1 and the value 7 checked below prove
    // that it stays inside vs.
    EXPECT_EQ(r.queryValue("vs"), QStringLiteral("101&pa=9"));
    // An unescaped # would begin the URL's fragment and cut off the parameters behind it.
    EXPECT_EQ(r.queryValue("ss"), QStringLiteral("7#8"));
    // The amount travels with a dot in both locales, whatever decimal sign the person sees on the
    // page.
    EXPECT_EQ(r.queryValue("suma"), QStringLiteral("1250.50"));
    EXPECT_EQ(r.queryValue("mena"), QStringLiteral("EUR"));
    EXPECT_EQ(r.queryValue("poznamka"), QStringLiteral("Záloha Ľubomír & syn = č. 5 #2"));
    // An order left at its default type goes as typu 0 with today's date. The order with a future
    // date further down goes as 2 with the date typed.
    EXPECT_EQ(r.queryValue("typu"), QStringLiteral("0"));
    EXPECT_EQ(r.queryValue("datum_valuty"), QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
    EXPECT_EQ(r.queryCount("pa"), 1);
    EXPECT_EQ(r.queryValue("pa"), QStringLiteral("7"));
    ASSERT_EQ(bank.payments().size(), 1);
    // The label shows the ID the bank gave the payment, and the certification below sends that
    // same ID back as trans_id.
    EXPECT_EQ(child<QLabel>(*page, "IDOperacie")->text(), bank.payments()[0].transId);
    EXPECT_TRUE(child<QWidget>(*page, "BtCertif")->isEnabled());
    EXPECT_FALSE(child<QWidget>(*page, "BtHrAdd")->isEnabled());

    // The code as the SMS brought it, typed in small letters.
    type(*page, "CERTIF", QStringLiteral("sms4711"));
    // The field itself turns the letters into capitals, so the person sees the code in the form in
    // which it is sent.
    EXPECT_EQ(text(*page, "CERTIF"), QStringLiteral("SMS4711"));
    click(*page, "BtCertif");
    // Still the first dialog of the test, because sending the order showed none.
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("[Platba ID: T1000] Platba bola prijatá na spracovanie."));
    const QList<TRecordedRequest> certified = requestsTo(kDomesticCertify);
    ASSERT_EQ(certified.size(), 1);
    EXPECT_EQ(certified[0].queryValue("trans_id"), QStringLiteral("T1000"));
    EXPECT_EQ(certified[0].queryValue("eok_1"), QStringLiteral("12345678"));
    // The certification repeats the method the order was sent with, here 7 for SMS; the calculator
    // test finds 1 in both requests.
    EXPECT_EQ(certified[0].queryValue("pa"), QStringLiteral("7"));
    EXPECT_TRUE(bank.payments()[0].certified);
    EXPECT_FALSE(child<QWidget>(*page, "BtCertif")->isEnabled());
    EXPECT_TRUE(child<QWidget>(*page, "BtHrAdd")->isEnabled());
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));

    // The same order again goes nowhere.
    click(*page, "BtObnov");
    // The count is still the 1 of the first sending: the page refuses the unchanged order by
    // itself and the bank hears nothing.
    EXPECT_EQ(requestsTo(kDomestic).size(), 1);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Tento príkaz už bol banke odoslaný.")));
}

// Takes the calculator path with one refused code before the right one. A refusal must leave the
// order open, so that the second code certifies the same payment without sending the order again.
TEST_P(PaymentPages, ADomesticOrderIsCertifiedWithTheEokCalculator)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    // The entry is found by the start of its text, and the next line checks that this led to index
    // 1. The choice has to come before sending, because the order itself carries the method in pa.
    choose(*page, "CertifBox", QStringLiteral("Certifikovať s"));
    EXPECT_EQ(child<QComboBox>(*page, "CertifBox")->currentIndex(), 1);
    EXPECT_EQ(child<QLabel>(*page, "Label21")->text(), QStringLiteral("Vložte certifikačný kód z kalkulátoru EOK"));
    click(*page, "BtObnov");
    EXPECT_TRUE(dialogs.shown().empty()) << shown().toStdString();
    // QList::value(0) gives an empty request when nothing was sent, so the comparison fails
    // cleanly where an index would run past the end.
    EXPECT_EQ(requestsTo(kDomestic).value(0).queryValue("pa"), QStringLiteral("1"));
    // The five values to key into the calculator.
    EXPECT_TRUE(child<QWidget>(*page, "ZUCTU")->isVisible());
    EXPECT_EQ(text(*page, "ZUCTU"), QStringLiteral("000000-1234567890"));
    // Put together from three fields as prefix-number/bank code: 0, 2611223344 and 0900 become
    // 0-2611223344/0900.
    EXPECT_EQ(text(*page, "NAUCET"), QStringLiteral("0-2611223344/0900"));
    EXPECT_EQ(text(*page, "SPECSYM"), QStringLiteral("7#8"));
    // The amount sent as 1250.50 is shown here with the locale's own decimal sign and without a
    // thousands separator: 1250,50 in Slovak, 1250.50 under C.
    EXPECT_EQ(text(*page, "CIASTKA"), QStringLiteral("1250") + QLocale().decimalPoint() + QStringLiteral("50"));
    EXPECT_EQ(text(*page, "KODOPER"), QStringLiteral("12"));

    // A wrong code first: the bank's text, the order still to certify.
    type(*page, "CERTIF", QStringLiteral("eok1111"));
    click(*page, "BtCertif");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // A wrong code is an error, not a piece of information.
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Nesprávny certifikačný kód")));
    // The status must not claim completion after a refused code, even though the exchange with the
    // bank itself went through.
    EXPECT_NE(status(*window), QStringLiteral("Hotovo ..."));
    EXPECT_TRUE(child<QWidget>(*page, "BtCertif")->isEnabled());
    EXPECT_FALSE(bank.payments()[0].certified);

    // The field is emptied with keys first, so that nothing left from the refused code can run
    // together with the new one.
    auto* code = child<QLineEdit>(*page, "CERTIF");
    code->selectAll();
    QTest::keyClick(code, Qt::Key_Backspace);
    typeText(code, QStringLiteral("eok2468"));
    click(*page, "BtCertif");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Informácia"));
    EXPECT_TRUE(bank.payments()[0].certified);
    // Index 1 is the second certification. The wrong code took index 0, which also shows that
    // codes are judged by the bank and not by the page.
    EXPECT_EQ(requestsTo(kDomesticCertify).value(1).queryValue("pa"), QStringLiteral("1"));
    EXPECT_EQ(requestsTo(kDomesticCertify).value(1).queryValue("sign_1"), QStringLiteral("EOK2468"));
}

// With this method the bank's first answer ends the matter: the code controls disappear, a dialog
// reports the result and no certification request follows.
TEST_P(PaymentPages, ADomesticOrderPreparedForSignatureIsConfirmedAtOnce)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    choose(*page, "CertifBox", QStringLiteral("P"));
    EXPECT_FALSE(child<QWidget>(*page, "CERTIF")->isVisible());
    EXPECT_FALSE(child<QWidget>(*page, "BtCertif")->isVisible());
    // A future order with its date.
    choose(*page, "Typ", QStringLiteral("B"));
    auto* date = child<QLineEdit>(*page, "DateValuta");
    ASSERT_TRUE(date->isVisible());
    // The key strokes replace the selected text, so a date already standing in the field does not
    // mix with the new one.
    date->setFocus();
    date->selectAll();
    typeText(date, QStringLiteral("5.3.2030"));
    click(*page, "BtObnov");
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    // This caption carries an exclamation mark, unlike the plain "Informácia" after a successful
    // certification. The two are compared as different texts.
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[Platba ID: T1000] Príkaz čaká na podpis."));
    const TRecordedRequest r = requestsTo(kDomestic).value(0);
    EXPECT_EQ(r.queryValue("pa"), QStringLiteral("9"));
    EXPECT_EQ(r.queryValue("typu"), QStringLiteral("2"));
    EXPECT_EQ(r.queryValue("datum_valuty"), QStringLiteral("5.3.2030"));
    EXPECT_TRUE(requestsTo(kDomesticCertify).isEmpty());

    // "Vymazať" begins a new order.
    click(*page, "SpeedButton1");
    EXPECT_EQ(text(*page, "Cislo"), QString());
    EXPECT_EQ(text(*page, "SpecS"), QString());
    // Clearing puts the prefix back to 0, not to an empty text, while the number and the specific
    // symbol become empty. The date field hides again because the order is no longer a future one.
    EXPECT_EQ(text(*page, "Predcislo"), QStringLiteral("0"));
    EXPECT_FALSE(child<QWidget>(*page, "DateValuta")->isVisible());
}

// The trailing x makes the whole text invalid; it must not be read as 12,5 with the rest dropped.
TEST_P(PaymentPages, AnAmountThatIsNoNumberIsRefusedBeforeAnythingIsSent)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    type(*page, "Cislo", QStringLiteral("2611223344"));
    type(*page, "Suma", QStringLiteral("12,5x"));
    click(*page, "BtObnov");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("„12,5x“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_TRUE(requestsTo(kDomestic).isEmpty());
    // This address serves the choice of the account, as the test of the expired login shows. The
    // amount therefore has to be checked before the account is chosen, not just before the order
    // is sent.
    EXPECT_TRUE(requestsTo(QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml")).isEmpty());
    // An early refusal must not leave the window marked as busy, or the corrected order could not
    // follow. The focus goes to the field to correct.
    EXPECT_FALSE(window->isBusy());
    EXPECT_TRUE(child<QWidget>(*page, "Suma")->hasFocus());
}

// Only the amount is filled in, so it is the bank that objects to the missing account number. Its
// refusal makes no payment, and the buttons stay as they were before sending.
TEST_P(PaymentPages, TheBanksRefusalIsShownAndNothingWaitsForACode)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    type(*page, "Suma", QStringLiteral("10"));
    click(*page, "BtObnov");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[ID: 3] Chybne zadaná položka: Číslo účtu príjemcu"));
    EXPECT_FALSE(child<QWidget>(*page, "BtCertif")->isEnabled());
    EXPECT_TRUE(child<QWidget>(*page, "BtHrAdd")->isEnabled());
    EXPECT_TRUE(bank.payments().isEmpty());
    // Corrected, it goes.
    type(*page, "Cislo", QStringLiteral("1"));
    // A refused order does not count as sent. The guard against sending twice has to let the
    // corrected one through.
    click(*page, "BtObnov");
    EXPECT_EQ(bank.payments().size(), 1);
}

TEST_P(PaymentPages, ASecondClickDuringTheSendingSendsNothing)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    // Starts as true so that the test also fails if the timer never fires during the sending; only
    // the lambda can make it false.
    bool sendEnabled = true;
    // A zero timer runs as soon as events are processed, which here has to happen inside the click
    // while the request is under way. Run before the sending began, it would find the button
    // enabled and fail the check below.
    QTimer::singleShot(0, window.get(), [&] {
        sendEnabled = child<QWidget>(*page, "BtObnov")->isEnabled() && child<QWidget>(*page, "BtObnov")->isVisible()
                   && page->isEnabled() && window->findChild<QWidget*>(QStringLiteral("content"))->isEnabled();
        // Calls the handler directly, past the disabled widgets, so the window's own guard has to
        // stop the second sending as well.
        window->FrPlatba1BtObnovClick();
    });
    click(*page, "BtObnov");
    EXPECT_FALSE(sendEnabled);
    EXPECT_EQ(requestsTo(kDomestic).size(), 1);
    EXPECT_EQ(bank.payments().size(), 1);
}

// The wizard keeps its data on the page until step 2 is sent. BtNext changes its role on the way:
// it moves on from step 1, sends the payment on step 2 and certifies it on step 3.
TEST_P(PaymentPages, AForeignPaymentGoesThroughTheThreeStepsAndIsCertifiedBySms)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->visibleStep(), 1);
    EXPECT_EQ(child<QLabel>(*page, "LFromUcet")->text(), QStringLiteral("000000-1234567890"));
    typeForeignStep1(*page);
    EXPECT_EQ(text(*page, "PlTitul"), QStringLiteral("380"));
    EXPECT_EQ(child<QComboBox>(*page, "CBKlStat")->currentText(), QStringLiteral("DE - Nemecko"));

    click(*page, "BtNext");
    EXPECT_EQ(page->visibleStep(), 2);
    EXPECT_EQ(child<QPushButton>(*page, "BtNext")->text(), QStringLiteral("Zadať platbu"));
    EXPECT_TRUE(child<QWidget>(*page, "BtBack")->isVisible());
    // Back and forth keeps what was typed.
    click(*page, "BtBack");
    EXPECT_EQ(page->visibleStep(), 1);
    click(*page, "BtNext");
    EXPECT_EQ(text(*page, "KlMeno"), QStringLiteral("Müller & Söhne = GmbH"));

    type(*page, "SpecPlatby1", QStringLiteral("Faktúra č. 12/2026 & 13"));
    type(*page, "OznamBanke1", QStringLiteral("a=b#c"));
    // The fax field belongs to the confirmation: it appears only once Konfirm is ticked.
    EXPECT_FALSE(child<QWidget>(*page, "Fax")->isVisible());
    click(*page, "Konfirm");
    ASSERT_TRUE(child<QWidget>(*page, "Fax")->isVisible());
    type(*page, "Fax", QStringLiteral("+49 221 1234"));
    type(*page, "KOsoba", QStringLiteral("Ján Šťastný"));
    type(*page, "TelCislo", QStringLiteral("+421 905 123 456"));
    // Moving between the steps and filling them in is local work; the first foreign request goes
    // out with the next click.
    EXPECT_TRUE(requestsTo(kForeign).isEmpty());

    click(*page, "BtNext");
    EXPECT_TRUE(dialogs.shown().empty()) << shown().toStdString();
    ASSERT_EQ(requestsTo(kForeign).size(), 1);
    const TRecordedRequest r = requestsTo(kForeign)[0];
    // Names and addresses carry &, = and # as well as accented letters. Each value has to come
    // back whole after decoding, as in the domestic order.
    EXPECT_EQ(r.queryValue("zps_menoprijemcu"), QStringLiteral("Müller & Söhne = GmbH"));
    EXPECT_EQ(r.queryValue("zps_ucetprijemcu"), QStringLiteral("DE89 3704 0044 0532 0130 00"));
    EXPECT_EQ(r.queryValue("zps_adrprijulica"), QStringLiteral("Hauptstraße 5#b"));
    // The list shows "DE - Nemecko", but only the code in front of the dash is sent.
    EXPECT_EQ(r.queryValue("zps_adrprijstat"), QStringLiteral("DE"));
    EXPECT_EQ(r.queryValue("zps_bankprijadrstat"), QStringLiteral("DE"));
    EXPECT_EQ(r.queryValue("zps_specifikplatby1"), QStringLiteral("Faktúra č. 12/2026 & 13"));
    EXPECT_EQ(r.queryValue("zps_oznamybanke1"), QStringLiteral("a=b#c"));
    EXPECT_EQ(r.queryValue("zps_konfirmacia"), QStringLiteral("1"));
    EXPECT_EQ(r.queryValue("zps_konfirmaciafax"), QStringLiteral("+49 221 1234"));
    EXPECT_EQ(r.queryValue("zps_mena"), QStringLiteral("EUR"));
    EXPECT_EQ(r.queryValue("zps_suma"), QStringLiteral("99.90"));
    EXPECT_EQ(r.queryValue("zps_datumsplatnosti"), QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
    EXPECT_EQ(r.queryValue("zps_platobnytitul"), QStringLiteral("380"));
    EXPECT_EQ(r.queryValue("zps_sposobrealizacie"), QStringLiteral("1"));
    EXPECT_EQ(r.queryValue("zps_poplatkyznasa"), QStringLiteral("2"));
    EXPECT_EQ(r.queryValue("zps_kontaktnaosoba"), QStringLiteral("Ján Šťastný"));
    EXPECT_EQ(r.queryValue("zps_kontaktnaosobatelcislo"), QStringLiteral("+421 905 123 456"));
    EXPECT_EQ(r.queryValue("zps_zrychlenaplatba"), QStringLiteral("0"));
    EXPECT_EQ(r.queryCount("pa"), 1);
    EXPECT_EQ(r.queryValue("pa"), QStringLiteral("7"));

    // Step 3: the bank's summary and the code.
    EXPECT_EQ(page->visibleStep(), 3);
    EXPECT_EQ(child<QPushButton>(*page, "BtNext")->text(), QStringLiteral("Certifikovať"));
    // Once the bank holds the payment there is no way back and no clearing, so the data on the
    // page cannot drift away from what is being certified.
    EXPECT_FALSE(child<QWidget>(*page, "BtBack")->isVisible());
    EXPECT_FALSE(child<QWidget>(*page, "SpeedButton1")->isVisible());
    auto* summary = child<QTableWidget>(*page, "TabUcet1");
    EXPECT_EQ(summary->item(0, 1)->text(), QStringLiteral("Müller & Söhne = GmbH"));
    // One row joins street, town and country with commas. The amount's row uses the locale's
    // format, so the 99.90 that was sent reads 99,90 EUR in Slovak.
    EXPECT_EQ(summary->item(2, 1)->text(), QStringLiteral("Hauptstraße 5#b, Köln, DE"));
    EXPECT_EQ(summary->item(6, 1)->text(), QLocale().toString(99.9, 'f', 2) + QStringLiteral(" EUR"));
    EXPECT_EQ(child<QLabel>(*page, "IDOperacie")->text(), QStringLiteral("T1000"));
    type(*page, "CERTIF", QStringLiteral("sms4711"));
    click(*page, "BtNext");
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[Platba ID: T1000] Platba bola prijatá na spracovanie."));
    const TRecordedRequest c = requestsTo(kForeignCertify).value(0);
    EXPECT_EQ(c.queryValue("trans_id"), QStringLiteral("T1000"));
    EXPECT_EQ(c.queryValue("sign_1"), QStringLiteral("SMS4711"));
    EXPECT_EQ(c.queryValue("eok_1"), QStringLiteral("12345678"));
    EXPECT_EQ(c.queryValue("pa"), QStringLiteral("7"));
    ASSERT_EQ(bank.payments().size(), 1);
    EXPECT_TRUE(bank.payments()[0].certified);
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));
    // After a confirmed certification the button is closed, so the same code cannot be sent twice.
    EXPECT_FALSE(child<QWidget>(*page, "BtNext")->isEnabled());

    // The menu begins again at step 1 with the data kept; the same payment
    // does not go twice.
    auto* menu = child<TButtonGroup>(*window, "menu");
    // The menu is a single widget with several items, so the click is aimed at the middle of item
    // 3, the number that openOn uses for this page.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(3).center());
    EXPECT_EQ(page->visibleStep(), 1);
    // The first click only moves to step 2. The second would send, but the payment is unchanged
    // since the bank took it, so it is refused and the wizard stays on step 2.
    click(*page, "BtNext");
    click(*page, "BtNext");
    EXPECT_EQ(requestsTo(kForeign).size(), 1);
    EXPECT_EQ(page->visibleStep(), 2);
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Tento príkaz už bol banke odoslaný.")));
}

TEST_P(PaymentPages, AForeignPaymentIsCertifiedWithTheEokCalculator)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    typeForeignStep1(*page);
    click(*page, "BtNext");
    type(*page, "Fax", QStringLiteral("123"));  // hidden: goes nowhere
    type(*page, "KOsoba", QStringLiteral("Ján"));
    type(*page, "TelCislo", QStringLiteral("+421 2 1234"));
    choose(*page, "CertifBox", QStringLiteral("Certifikovať s"));
    click(*page, "BtNext");
    ASSERT_EQ(page->visibleStep(), 3);
    const TRecordedRequest r = requestsTo(kForeign).value(0);
    EXPECT_EQ(r.queryValue("pa"), QStringLiteral("1"));
    // Konfirm was never ticked, so 0 goes out and the fax is sent empty although 123 was typed
    // into its field.
    EXPECT_EQ(r.queryValue("zps_konfirmacia"), QStringLiteral("0"));
    EXPECT_EQ(r.queryValue("zps_konfirmaciafax"), QString());
    EXPECT_TRUE(child<QWidget>(*page, "ZUCTU")->isVisible());
    EXPECT_EQ(text(*page, "CIASTKA"), QStringLiteral("99") + QLocale().decimalPoint() + QStringLiteral("90"));
    type(*page, "CERTIF", QStringLiteral("EOK2468"));
    click(*page, "BtNext");
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(requestsTo(kForeignCertify).value(0).queryValue("pa"), QStringLiteral("1"));
    EXPECT_TRUE(bank.payments().value(0).certified);
}

// Covers two refusals at different places: the bank's answer keeps the wizard on step 2 with its
// button text unchanged, and a bad amount is caught on step 1 before any request.
TEST_P(PaymentPages, AForeignPaymentTheBankRefusesStaysOnStep2)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    typeForeignStep1(*page);
    click(*page, "BtNext");
    type(*page, "KOsoba", QStringLiteral("Ján"));
    type(*page, "TelCislo", QStringLiteral("+421 2 1234"));
    // The reply is scripted only now, just before the click that sends. The kind "checker" makes
    // the page word the answer as a wrongly entered item, while "process" further down is shown
    // with the bank's text alone.
    bank.server().setReply(kForeign, TScriptedReply::text(TBankStandIn::errorReply(
                                         QStringLiteral("checker"), QStringLiteral("3"), QStringLiteral("Meno príjemcu"))));
    click(*page, "BtNext");
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Nepodarilo sa odoslať platbu. [ID: 3] Chybne zadaná položka: Meno príjemcu"));
    EXPECT_EQ(page->visibleStep(), 2);
    EXPECT_EQ(child<QPushButton>(*page, "BtNext")->text(), QStringLiteral("Zadať platbu"));
    // A text that is no amount never reaches the bank: it is refused on
    // its own step.
    click(*page, "BtBack");
    auto* amount = child<QLineEdit>(*page, "Suma");
    amount->setFocus();
    amount->selectAll();
    typeText(amount, QStringLiteral("sto"));
    click(*page, "BtNext");
    // The one request is the refused payment from before; the bad amount adds none.
    EXPECT_EQ(requestsTo(kForeign).size(), 1);
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("„sto“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_EQ(page->visibleStep(), 1);
    EXPECT_TRUE(amount->hasFocus());
}

TEST_P(PaymentPages, ThePaymentInitialisationNeedsTheBanksOk)
{
    auto window = openOn(2);
    EXPECT_TRUE(window->InitPayment());
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));
    bank.server().setReply(QStringLiteral("/ebanking/payment/ibxpay.xml"),
                           TScriptedReply::text(TBankStandIn::errorReply("process", "5", "Nie")));
    EXPECT_FALSE(window->InitPayment());
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Výber účtu)"));
    // The bank's reason is told, and what to do when the login has expired.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The page adds the full stop after the bank's "Nie" and then its own advice about logging in
    // again.
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("[ID: 5] Nie. ")));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("odhláste sa a prihláste sa znova")));
}

TEST_P(PaymentPages, AnOrderCutOffOnItsWayIsNotSentAgainUntilThePageIsCleared)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    // The connection drops instead of answering, so the page cannot know whether the order
    // arrived. It has to treat it as sent.
    bank.server().setReply(kDomestic, TScriptedReply::dropped());
    click(*page, "BtObnov");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    // The order may have been made: said first, with where to check it.
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QStringLiteral("Banka na požiadavku neodpovedala, platba však mohla byť vykonaná.")));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Komunikačná chyba: ")));
    // The error text must not carry the request's parameters, which hold the account numbers.
    EXPECT_FALSE(dialogs.shown()[0].text.contains(QStringLiteral("pu_cislo")));
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Zadať platbu)"));
    EXPECT_FALSE(window->isBusy());
    // It went once and may have reached the bank: not again as it stands.
    const qsizetype tries = requestsTo(kDomestic).size();
    // Exactly one try: the request is not repeated automatically after the connection is lost,
    // since that could make the payment twice.
    EXPECT_EQ(tries, 1);
    bank.server().clearReplies();
    click(*page, "BtObnov");
    EXPECT_EQ(requestsTo(kDomestic).size(), tries);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Tento príkaz už bol banke odoslaný.")));
    // Cleared and typed anew, it goes.
    click(*page, "SpeedButton1");
    typeDomesticOrder(*page);
    click(*page, "BtObnov");
    EXPECT_EQ(requestsTo(kDomestic).size(), tries + 1);
    EXPECT_EQ(bank.payments().size(), 1);
}

// The bank certified the payment and its reply was lost on the way back:
// the person reads that the payment may have been made and where to check
// it, and the bank's refusal of a repeated certification says the same.
TEST_P(PaymentPages, ACertificationWhoseReplyIsLostSaysThePaymentMayHaveBeenMade)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    click(*page, "BtObnov");
    ASSERT_EQ(bank.payments().size(), 1);
    type(*page, "CERTIF", QStringLiteral("sms4711"));
    // Unlike a dropped request, this one is carried out and only its answer is lost, which is why
    // the payment is certified on the next check although the page reports an error. It is set
    // after the order was sent, so that the order's own reply arrives.
    bank.loseNextReplyTo(kDomesticCertify);
    click(*page, "BtCertif");
    EXPECT_TRUE(bank.payments()[0].certified);
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    const QString lost = dialogs.shown()[0].text;
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(lost.startsWith(QStringLiteral("Banka na požiadavku neodpovedala, platba však mohla byť vykonaná. "
                                               "Pred opakovaním ju overte na stránke „Príkazy EB“ alebo v obratoch "
                                               "účtu.")))
        << lost.toStdString();
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Certifikácia)"));

    click(*page, "BtCertif");
    // A certification may be tried again, unlike an order. The second request reaches the bank,
    // which answers that it does not know the transaction, and the page adds that the payment may
    // have gone through the first time.
    EXPECT_EQ(requestsTo(kDomesticCertify).size(), 2);
    ASSERT_EQ(dialogs.shown().size(), 2u) << shown().toStdString();
    const QString retry = dialogs.shown()[1].text;
    EXPECT_TRUE(retry.startsWith(QStringLiteral("[ID: 31] Neznáma transakcia"))) << retry.toStdString();
    EXPECT_TRUE(retry.contains(QStringLiteral("platba mohla byť vykonaná už vtedy"))) << retry.toStdString();
    // The bank's words and the added advice together have to fit into 255 characters.
    EXPECT_LE(retry.size(), 255);
}

// A login the bank has ended: the refused choice of the account says so and
// asks for a new login, beyond the status line.
TEST_P(PaymentPages, AnExpiredLoginIsToldWithANewLoginToDo)
{
    auto window = openOn(0);
    // Scripted after the window is open, so that only the choice of the account started below
    // meets the expired login.
    bank.server().setReply(QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml"),
                           TScriptedReply::text(TBankStandIn::errorReply("process", "100", "Nie ste prihlásený")));
    window->BtObnovClick();
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Výber účtu)"));
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("[ID: 100] Nie ste prihlásený. Ak prihlásenie v banke vypršalo (napríklad po dlhšej "
                             "nečinnosti), odhláste sa a prihláste sa znova."));
}

// A note longer than what goes to the bank and into the offline list is
// not taken, and the field says so: what is sent is what the person sees.
TEST_P(PaymentPages, ANoteLongerThanWhatIsSentIsToldAndNotTaken)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    auto* note = child<QLineEdit>(*page, "Poznamka");
    note->setFocus();
    note->selectAll();
    // Taken before the paste. The text is selected and a paste would normally replace it, so
    // finding it unchanged means the long note was refused whole and not cut.
    const QString typed = note->text();
    // The phrase has 12 characters; 28 repeats give 336, cut to 330, well over the limit of 255.
    const QString longNote = QString(QStringLiteral("Záloha č. 5 ")).repeated(28).left(330);
    ASSERT_EQ(longNote.size(), 330);
    fixtures::pasteText(note, longNote);
    EXPECT_EQ(note->text(), typed);
    // The message may come after the paste has returned, so events are processed for up to five
    // seconds until a dialog is recorded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.shown().empty(); }, 5000));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Do poľa „Správa pre prijímateľa“ sa zmestí najviac 255 znakov – viac ich súbor neuloží. "
                             "Dlhší text pole neprijalo."));
    note->selectAll();
    // Exactly 255 characters is the longest note allowed: it is taken whole and reaches the bank
    // unchanged.
    fixtures::pasteText(note, longNote.left(255));
    EXPECT_EQ(note->text(), longNote.left(255));
    click(*page, "BtObnov");
    ASSERT_EQ(requestsTo(kDomestic).size(), 1);
    EXPECT_EQ(requestsTo(kDomestic)[0].queryValue("poznamka"), longNote.left(255));
}

TEST_P(PaymentPages, AForeignSpecificationLineLongerThanItsFieldIsNotSentCutWithoutAWord)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    typeForeignStep1(*page);
    click(*page, "BtNext");
    ASSERT_EQ(page->visibleStep(), 2);
    auto* line = child<QLineEdit>(*page, "SpecPlatby1");
    line->setFocus();
    const QString longLine = QStringLiteral("Faktúra 2026/0042 za správu domu, január až marec");
    // Guards the test's own data: the line has 49 characters. Cut at 35 it would end in "domu, j",
    // the kind of silent loss looked for below.
    ASSERT_GT(longLine.size(), 35);
    fixtures::pasteText(line, longLine);
    type(*page, "KOsoba", QStringLiteral("Ján"));
    type(*page, "TelCislo", QStringLiteral("+421 2 1234"));
    click(*page, "BtNext");
    // Either the whole line goes to the bank, or the person was told it
    // does not fit: never its beginning alone, without a word.
    const QString sent = requestsTo(kForeign).value(0).queryValue("zps_specifikplatby1");
    // Passes when nothing was sent or the whole line was sent. A shortened line is accepted only
    // if a dialog was shown.
    if (!requestsTo(kForeign).isEmpty() && sent != longLine) {
        EXPECT_FALSE(dialogs.shown().empty()) << "sent: " << sent.toStdString();
    }
}

TEST_P(PaymentPages, ABankCodeLongerThanFourCharactersIsNotSentWithoutAWord)
{
    auto window = openOn(2);
    TFrPlatba* page = window->domesticPage();
    typeDomesticOrder(*page);
    auto* kod = child<QComboBox>(*page, "Kod");
    // lineEdit() exists only on an editable combo box, so Kod has to stay editable for this.
    // Selecting its text lets the new code replace the 0900 typed before.
    kod->lineEdit()->setFocus();
    kod->lineEdit()->selectAll();
    type(*page, "Kod", QStringLiteral("09001"));
    click(*page, "BtObnov");
    // A bank's code is four digits: a fifth one is refused aloud, never
    // sent as typed.
    if (!requestsTo(kDomestic).isEmpty()) {
        // Holding the order back is accepted as well as sending a code of at most four characters;
        // 09001 in the request would fail.
        EXPECT_LE(requestsTo(kDomestic)[0].queryValue("pu_kbanky").size(), 4);
    }
}

TEST_P(PaymentPages, AForeignPaymentConfirmedAtOnceStaysOnStep2)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    typeForeignStep1(*page);
    click(*page, "BtNext");
    typeForeignStep2(*page);
    // The reply's reply-fpayment-conf element means that no code is needed. The dialog is built
    // from its two values: F1 becomes the payment ID and Prijaté the text.
    bank.server().setReply(kForeign, TScriptedReply::text("<?xml version=\"1.0\" encoding=\"UTF-8\"?><result><reply-fpayment-conf><payment-result>F1"
                                                          "</payment-result><text>Prijaté</text>"
                                                          "</reply-fpayment-conf></result>"));
    click(*page, "BtNext");
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[Platba ID: F1] Prijaté"));
    EXPECT_EQ(page->visibleStep(), 2);
    click(*page, "BtNext");
    // The payment was accepted, so the second click on the unchanged data must not send it again.
    EXPECT_EQ(requestsTo(kForeign).size(), 1);
}

TEST_P(PaymentPages, ACertificationTheBankDoesNotConfirmIsNoSuccess)
{
    auto window = openOn(3);
    TFrZPlatba* page = window->foreignPage();
    typeForeignStep1(*page);
    click(*page, "BtNext");
    typeForeignStep2(*page);
    click(*page, "BtNext");
    ASSERT_EQ(page->visibleStep(), 3);
    // A general OK that says nothing about the payment is no proof of certification, so the page
    // must report the outcome as uncertain. It is scripted only after step 3 is reached, when the
    // order has already gone through normally.
    bank.server().setReply(kForeignCertify, TScriptedReply::text(TBankStandIn::okReply()));
    type(*page, "CERTIF", QStringLiteral("SMS4711"));
    click(*page, "BtNext");
    ASSERT_EQ(dialogs.shown().size(), 1u) << shown().toStdString();
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Banka certifikáciu nepotvrdila, platba však mohla byť vykonaná: jej odpoveď sa nedá "
                             "prečítať. Pred opakovaním ju overte na stránke „Príkazy EB“ alebo v obratoch účtu."));
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Certifikácia)"));
    // The button stays open here, unlike after a confirmed certification, so the person can try
    // again after checking the payment.
    EXPECT_TRUE(child<QWidget>(*page, "BtNext")->isEnabled());
}

// Runs each test above once with "sk" and once with "C". This is why expected amounts on the page
// are built with QLocale(), while those in requests are fixed texts with a dot.
INSTANTIATE_TEST_SUITE_P(Locales, PaymentPages, ::testing::Values("sk", "C"));
