// The orders page and the signing of an order against the stand-in bank over
// verified HTTPS, driven as a person drives them: the page chosen in the
// menu, rows clicked, the certification code typed key by key.
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/orderspage.h"
#include "vortel/ui/signingpage.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/bank/bankpaths.h"
#include "testsupport/qstringprint.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vortel {
using fixtures::typeText;

namespace {

using fixtures::bankpaths::decimal;

// Drives the banking window through the whole life of an order: log in, refresh the list, mark a
// row, sign or cancel it, then type the code that certifies it. Each step is checked from several
// sides: what the widgets show, which requests the bank recorded, which dialogs appeared, and
// which orders the bank counts as signed or cancelled. The paths here select the recorded requests
// of one step, and also name the step whose reply a test replaces or loses. Orders are marked
// after a refresh, since the list starts empty and every reload clears the mark.
const QString kOrders = QStringLiteral("/ebanking/acctbpay/ibxtbpfilter.xml");
const QString kSigns = QStringLiteral("/ebanking/acctbpay/ibxlistsign.xml");
const QString kPrepare = QStringLiteral("/ebanking/acctbpay/ibxpreparetbpsign.xml");
const QString kCertify = QStringLiteral("/ebanking/acctbpay/ibxtbpsign.xml");
using fixtures::bankpaths::kSelect;

// Counts backwards from today, so a negative argument gives a future date: day(-2) is the day
// after tomorrow. Day and month have no leading zeros, as in the grid.
QString day(int back)
{
    return QDate::currentDate().addDays(-back).toString(QStringLiteral("d.M.yyyy"));
}

class OrdersPage : public fixtures::StandInBankLocaleTest {
protected:
    // Widgets are found by object name at any depth below the parent. The check is non-fatal
    // because gtest's fatal assertions need a function returning void; a missing name is reported
    // with its text and null is returned.
    template <typename W>
    static W* child(QWidget* parent, const char* name)
    {
        W* w = parent->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget* parent, const char* name)
    {
        QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton);
    }

    // Logged in with the password, on the orders page.
    std::unique_ptr<TFBanking> openOrders()
    {
        auto window = std::make_unique<TFBanking>(setup, endpoint);
        window->show();
        typeText(child<QLineEdit>(window.get(), "Meno"), QStringLiteral("12345678"));
        click(window.get(), "CBHeslo");
        typeText(child<QLineEdit>(window.get(), "Heslo"), QStringLiteral("heslo"));
        click(window.get(), "BtLogin");
        EXPECT_TRUE(window->loggedIn());
        auto* menu = child<TButtonGroup>(window.get(), "menu");
        // The menu is one widget that lays out its own items, so the click is aimed at the
        // rectangle of item 1. The visibility check below proves that this item leads to the
        // orders.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(1).center());
        EXPECT_TRUE(window->ordersPage()->isVisible());
        return window;
    }

    static QTableWidget* grid(TFBanking& window) { return window.ordersPage()->grid(); }
    // A missing item reads as empty text, so a comparison with an empty string covers both a blank
    // cell and one that was never filled.
    static QString cell(QTableWidget* g, int row, int column)
    {
        QTableWidgetItem* item = g->item(row, column);
        return item ? item->text() : QString();
    }
    // Row 0 of the grid holds the captions, so grid row 2 is order 1 of the list. The click goes
    // to the viewport, because visualRect() answers in viewport coordinates and the view takes its
    // mouse events there.
    static void clickRow(TFBanking& window, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTableWidget* g = grid(window);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, modifiers, g->visualRect(g->model()->index(row, 1)).center());
    }
    static QString marked(TFBanking& window) { return child<QLabel>(window.ordersPage(), "Label15")->text(); }
    // Signing and cancelling are allowed under the same condition, so every question about one
    // button also checks that the other agrees.
    static bool mayBeSigned(TFBanking& window)
    {
        const bool sign = window.ordersPage()->signButton()->isEnabled();
        EXPECT_EQ(window.ordersPage()->cancelButton()->isEnabled(), sign);
        return sign;
    }
    static QString status(TFBanking& window) { return child<QLabel>(&window, "Status")->text(); }

    TProgSetup setup;
    // The dialogs shown pile up over one test, which is why the expected sizes below grow from
    // step to step and the newest dialog is read by index or with back().
    mesgo::ScriptedDialogs dialogs;
};

} // namespace

TEST_P(OrdersPage, TheRefreshListsTheAccountsOrdersAndOneRowIsMarked)
{
    auto window = openOrders();
    EXPECT_EQ(marked(*window), QStringLiteral("-"));
    EXPECT_FALSE(mayBeSigned(*window));
    // Opening the page does not load anything; the list is fetched when the user asks for it.
    EXPECT_TRUE(requestsTo(kOrders).isEmpty());
    click(window->ordersPage(), "BtObnov");

    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));
    // With the filters untouched, type and status go out empty while the account's currency is
    // filled in. For "dir" the presence of the key is checked, not its value.
    const QList<TRecordedRequest> sent = requestsTo(kOrders);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].queryValue(QStringLiteral("tbp_s_type")), QString());
    EXPECT_EQ(sent[0].queryValue(QStringLiteral("tbp_s_status")), QString());
    EXPECT_EQ(sent[0].queryValue(QStringLiteral("currency")), QStringLiteral("EUR"));
    EXPECT_EQ(sent[0].queryValue(QStringLiteral("tbp_s_how_much")), QStringLiteral("showall"));
    EXPECT_TRUE(sent[0].hasQueryKey(QStringLiteral("dir")));

    QTableWidget* g = grid(*window);
    // Four rows are the caption row and three orders.
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(cell(g, 0, 1), QStringLiteral("Dát. operácie#Dát. transakcie#ID transakcie/ID dávky"));
    EXPECT_EQ(cell(g, 1, 0), QStringLiteral("1."));
    EXPECT_EQ(cell(g, 1, 1), day(-2) + QStringLiteral(" #") + day(0) + QStringLiteral(" #5001 / -"));
    EXPECT_EQ(cell(g, 1, 3), QStringLiteral("Príkaz na úhradu #Čakajúci na podpis #Budúci bez opakovania"));
    EXPECT_EQ(cell(g, 2, 2), decimal("45.00") + QStringLiteral(" EUR"));
    EXPECT_EQ(cell(g, 2, 4), QStringLiteral("19-2000145399/0200 #Teplárne Žilina a.s. #15 / Nie"));
    // An empty specific symbol keeps its label, so the space after "SS:" and the two separating
    // spaces stand together before "KS:".
    EXPECT_EQ(cell(g, 3, 5), QStringLiteral("Vodné november#VS: 301  SS:   KS: 0308"));

    // A carried-out order may be neither signed nor cancelled.
    clickRow(*window, 3);
    // The mark shows the order's own id, taken from "4990 / -" without the batch part.
    EXPECT_EQ(marked(*window), QStringLiteral("4990"));
    EXPECT_FALSE(mayBeSigned(*window));
    clickRow(*window, 1);
    EXPECT_EQ(marked(*window), QStringLiteral("5001"));
    EXPECT_TRUE(mayBeSigned(*window));
    // One row at a time: the marked one is the one shown.
    clickRow(*window, 2, Qt::ShiftModifier);
    EXPECT_EQ(g->selectionModel()->selectedRows().size(), 1);
    // markedOrder() counts orders from zero without the caption row, so grid row 2 gives 1. The
    // label must name that same order, because its id decides what is signed.
    EXPECT_EQ(window->ordersPage()->markedOrder(), 1);
    EXPECT_EQ(marked(*window), QStringLiteral("5002"));
    // The header row is no order.
    clickRow(*window, 0);
    EXPECT_EQ(marked(*window), QStringLiteral("-"));
    EXPECT_FALSE(mayBeSigned(*window));

    // The last state in the list: the orders waiting to be signed.
    auto* states = child<QComboBox>(window->ordersPage(), "CBStav");
    // The End key goes to the focused widget, hence the focus first. The text is checked before
    // the refresh so that a changed order of states fails here and not as a puzzling status code.
    states->setFocus();
    QTest::keyClick(states, Qt::Key_End);
    EXPECT_EQ(states->currentText(), QStringLiteral("Čakajúci na podpis"));
    click(window->ordersPage(), "BtObnov");
    EXPECT_EQ(requestsTo(kOrders).last().queryValue(QStringLiteral("tbp_s_status")), QStringLiteral("115"));
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(g, 1, 1).right(8), QStringLiteral("5001 / -"));
    // Order 5001 is still listed after the filtered refresh, yet the mark is gone: a reload does
    // not carry it over, even to the same order.
    EXPECT_EQ(marked(*window), QStringLiteral("-"));
    EXPECT_FALSE(mayBeSigned(*window));
}

TEST_P(OrdersPage, OneOrderIsSignedAndAnotherCancelledEachByItsOwnId)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    // Earlier steps may already have selected an account, so later checks count from this number
    // and not from zero.
    const int selections = requestsTo(kSelect).size();
    clickRow(*window, 1);
    click(window->ordersPage(), "SpeedButton2");

    TFrPodpis* signing = window->signingPage();
    ASSERT_TRUE(signing->isVisible()) << status(*window).toStdString();
    EXPECT_FALSE(window->ordersPage()->isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    // Signing selects the account once more before the preparation, which adds exactly one request
    // here; the cancellation further down adds none.
    EXPECT_EQ(requestsTo(kSelect).size(), selections + 1);
    EXPECT_EQ(child<QLabel>(signing, "Label4")->text(), QStringLiteral("Potvrdenie - Podpísanie platby"));
    ASSERT_EQ(requestsTo(kSigns).size(), 1);
    EXPECT_EQ(requestsTo(kSigns)[0].queryValue(QStringLiteral("trans_id")), QStringLiteral("5001"));
    ASSERT_EQ(requestsTo(kPrepare).size(), 1);
    const TRecordedRequest prepare = requestsTo(kPrepare)[0];
    EXPECT_EQ(prepare.queryValue(QStringLiteral("trans_id")), QStringLiteral("5001"));
    EXPECT_EQ(prepare.queryValue(QStringLiteral("item")), QStringLiteral("1"));
    EXPECT_EQ(prepare.queryValue(QStringLiteral("typ_operacie")), QStringLiteral("1"));
    EXPECT_EQ(prepare.queryValue(QStringLiteral("typ_prikazu")), QStringLiteral("101"));
    // The preparation already names a certification method: 7 is the SMS code, the choice in force
    // before the user touches the method box.
    EXPECT_EQ(prepare.queryValue(QStringLiteral("pa")), QStringLiteral("7"));

    // Captions stand in column 0 and values in column 1, one payment item per row. Row 0 is the
    // order's number in the list and row 3 its id.
    QTableWidget* payment = signing->paymentGrid();
    EXPECT_EQ(cell(payment, 0, 1), QStringLiteral("1."));
    EXPECT_EQ(cell(payment, 3, 0), QStringLiteral("ID transakcie/ID dávky"));
    EXPECT_EQ(cell(payment, 3, 1), QStringLiteral("5001 / -"));
    EXPECT_EQ(cell(payment, 4, 1), decimal("120.00") + QStringLiteral(" EUR"));
    EXPECT_EQ(cell(payment, 9, 1), QStringLiteral("Upratovanie Čistota s.r.o. "));
    ASSERT_EQ(signing->signatureGrid()->rowCount(), 1);
    EXPECT_EQ(cell(signing->signatureGrid(), 0, 0), day(1) + QStringLiteral("#Mária Kováčová"));
    EXPECT_EQ(child<QLabel>(signing, "IDOperacie")->text(), QStringLiteral("OP5001"));
    EXPECT_EQ(child<QLabel>(signing, "LCertPr")->text(), QStringLiteral("EOK-004217 pre ID klienta 12345678"));
    EXPECT_EQ(child<QLabel>(signing, "Label21")->text(), QStringLiteral("Vložte SMS kód"));
    // The extra account fields belong to the calculator's code and stay hidden while SMS is
    // chosen; they appear further down when the method changes.
    EXPECT_FALSE(child<QWidget>(signing, "ZUCTU")->isVisible());
    auto* code = child<QLineEdit>(signing, "CERTIF");
    // The code is typed in small letters and turned into capitals by the field, so "ab12cd"
    // reaches the bank as "AB12CD".
    typeText(code, QStringLiteral("ab12cd"));
    EXPECT_EQ(code->text(), QStringLiteral("AB12CD"));
    click(signing, "BtCertif");

    EXPECT_EQ(bank.signedOrders(), QStringList({QStringLiteral("5001")}));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[Platba ID: 5001] Príkaz bol podpísaný."));
    const TRecordedRequest certify = requestsTo(kCertify).last();
    EXPECT_EQ(certify.queryValue(QStringLiteral("sign_1")), QStringLiteral("AB12CD"));
    EXPECT_EQ(certify.queryValue(QStringLiteral("eok_1")), QStringLiteral("12345678"));
    EXPECT_EQ(certify.queryValue(QStringLiteral("typ_operacie")), QStringLiteral("1"));
    EXPECT_TRUE(window->ordersPage()->isVisible());
    // The signing page still exists after it is hidden, so its button must be switched off, or the
    // finished operation could be sent again.
    EXPECT_FALSE(child<QWidget>(signing, "BtCertif")->isEnabled());
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));
    // Certified once: nothing is left to send.
    window->FrPodpis1BtCertifClick();
    EXPECT_EQ(requestsTo(kCertify).size(), 1);

    // The standing order: cancelled after the question, certified with
    // the calculator's code; no account selection before a cancellation.
    clickRow(*window, 2);
    EXPECT_EQ(marked(*window), QStringLiteral("5002"));
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    dialogs.answer(mesgo::kYes);
    click(window->ordersPage(), "SpeedButton1");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("DATABANKING"));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Naozaj zrušiť označený príkaz na úhradu?"));
    EXPECT_EQ(requestsTo(kSelect).size(), selections + 1);
    ASSERT_TRUE(signing->isVisible());
    EXPECT_EQ(child<QLabel>(signing, "Label4")->text(), QStringLiteral("Potvrdenie - Storno platby"));
    EXPECT_EQ(requestsTo(kPrepare).last().queryValue(QStringLiteral("trans_id")), QStringLiteral("5002"));
    EXPECT_EQ(requestsTo(kPrepare).last().queryValue(QStringLiteral("typ_operacie")), QStringLiteral("2"));
    // The order type comes from the marked order: 110 here against 101 for the order signed
    // before. A value left over from the first signing would show up in these three checks.
    EXPECT_EQ(requestsTo(kPrepare).last().queryValue(QStringLiteral("typ_prikazu")), QStringLiteral("110"));
    // No signatures yet: one empty row, not the last order's.
    ASSERT_EQ(signing->signatureGrid()->rowCount(), 1);
    EXPECT_EQ(cell(signing->signatureGrid(), 0, 0), QString());
    auto* method = child<QComboBox>(signing, "CertifBox");
    method->setFocus();
    QTest::keyClick(method, Qt::Key_Down);
    EXPECT_EQ(method->currentIndex(), 1);
    EXPECT_TRUE(child<QWidget>(signing, "ZUCTU")->isVisible());
    // The account number appears without the prefix and the bank code, 2000145399 where the list
    // shows 19-2000145399/0200.
    EXPECT_EQ(child<QLineEdit>(signing, "NAUCET")->text(), QStringLiteral("2000145399"));
    EXPECT_EQ(child<QLineEdit>(signing, "KODOPER")->text(), QStringLiteral("25002"));
    EXPECT_EQ(child<QLabel>(signing, "Label21")->text(), QStringLiteral("Vložte certifikačný kód z kalkulátoru EOK"));
    typeText(code, QStringLiteral("AB12CD"));
    click(signing, "BtCertif");

    EXPECT_EQ(bank.cancelledOrders(), QStringList({QStringLiteral("5002")}));
    EXPECT_EQ(bank.signedOrders(), QStringList({QStringLiteral("5001")}));
    // The certification follows the method chosen by now, 1 for the calculator.
    EXPECT_EQ(requestsTo(kCertify).last().queryValue(QStringLiteral("pa")), QStringLiteral("1"));
    EXPECT_EQ(requestsTo(kCertify).last().queryValue(QStringLiteral("trans_id")), QStringLiteral("5002"));
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].text, QStringLiteral("[Platba ID: 5002] Príkaz bol zrušený."));
    // The fields are emptied after certification so that the next order does not open with this
    // one's account or code.
    EXPECT_EQ(child<QLineEdit>(signing, "NAUCET")->text(), QString());
    EXPECT_EQ(code->text(), QString());
}

// The reply to a signing is lost: the notice sends the person to the
// orders page, which shows the bank's state by then, read before the notice
// speaks of it.
TEST_P(OrdersPage, ALostSigningReplyReadsTheOrdersBeforeTheNoticeSpeaksOfThem)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    clickRow(*window, 1);
    const QString waitsToBeSigned = QStringLiteral("Čakajúci na podpis");
    ASSERT_TRUE(cell(grid(*window), 1, 3).contains(waitsToBeSigned));
    click(window->ordersPage(), "SpeedButton2");
    TFrPodpis* signing = window->signingPage();
    ASSERT_TRUE(signing->isVisible());
    typeText(child<QLineEdit>(signing, "CERTIF"), QStringLiteral("AB12CD"));
    // Armed after the preparation, so the certification is the exchange that loses its reply. The
    // bank still carries out the signing, which the check on its signed orders confirms below.
    bank.loseNextReplyTo(kCertify);
    const qsizetype listed = requestsTo(kOrders).size();
    QString rowAtNotice;
    qsizetype listedAtNotice = 0;
    // The grid is read while the notice is open. Looking at it after the click would show just the
    // final state and could not tell a list loaded before the notice from one loaded after it.
    dialogs.answerBy([&](const mesgo::ShownDialog& d) {
        if (d.text.contains(QStringLiteral("príkaz však mohol byť podpísaný"))) {
            rowAtNotice = cell(grid(*window), 1, 3);
            listedAtNotice = requestsTo(kOrders).size();
        }
        return mesgo::kOk;
    });
    click(signing, "BtCertif");
    EXPECT_EQ(bank.signedOrders(), QStringList{QStringLiteral("5001")});
    // The list is read exactly once between the click on the certification button and the notice.
    EXPECT_EQ(listedAtNotice, listed + 1);
    // Signed at the bank: the row no longer waits to be signed.
    EXPECT_FALSE(rowAtNotice.isEmpty());
    // The row must also be non-empty, as checked above, since an empty text would satisfy this
    // line without a list having been loaded.
    EXPECT_FALSE(rowAtNotice.contains(waitsToBeSigned)) << rowAtNotice.toStdString();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„Príkazy EB“, ktorá sa práve načítala z banky")))
        << dialogs.shown().back().text.toStdString();
    EXPECT_TRUE(window->ordersPage()->isVisible());
}

TEST_P(OrdersPage, NoToTheCancelQuestionAndAWrongCodeChangeNothingAtTheBank)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    clickRow(*window, 2);
    dialogs.answer(mesgo::kNo);
    click(window->ordersPage(), "SpeedButton1");
    // The question comes before any exchange with the bank, so "no" leaves neither a signature
    // request nor a preparation behind.
    EXPECT_TRUE(requestsTo(kSigns).isEmpty());
    EXPECT_TRUE(requestsTo(kPrepare).isEmpty());
    EXPECT_TRUE(window->ordersPage()->isVisible());

    // No new row is clicked: refusing the cancellation leaves the order marked, and it can be
    // signed straight away.
    click(window->ordersPage(), "SpeedButton2");
    ASSERT_TRUE(window->signingPage()->isVisible());
    // No code typed: nothing is sent and the page stays.
    click(window->signingPage(), "BtCertif");
    EXPECT_TRUE(requestsTo(kCertify).isEmpty());
    EXPECT_TRUE(window->signingPage()->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Certifikačný kód nie je zadaný.")));
    // A missing code is caught in the window, while a wrong one is sent and refused by the bank.
    // The refusal also closes the signing page and returns to the orders, but without the status
    // of a finished step.
    typeText(child<QLineEdit>(window->signingPage(), "CERTIF"), QStringLiteral("999"));
    click(window->signingPage(), "BtCertif");
    EXPECT_TRUE(bank.signedOrders().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[2].text, QStringLiteral("[ID: 205] Nesprávny certifikačný kód"));
    EXPECT_TRUE(window->ordersPage()->isVisible());
    EXPECT_NE(status(*window), QStringLiteral("Hotovo ..."));
}

TEST_P(OrdersPage, AnotherAccountOrAFailedLoadLeavesNoOrderToSign)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    clickRow(*window, 1);
    ASSERT_TRUE(mayBeSigned(*window));

    auto* accounts = child<QListWidget>(window.get(), "CBAccount");
    // Changing the account must drop the old orders at once, before any refresh; otherwise an
    // order of the first account could be signed under the second.
    QTest::mouseClick(accounts->viewport(), Qt::LeftButton, {}, accounts->visualItemRect(accounts->item(1)).center());
    QTableWidget* g = grid(*window);
    // An empty grid still has two rows, the captions and one blank row, the same count as a list
    // with one order. The cell and orderList() are what tell the two apart.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(g, 1, 1), QString());
    EXPECT_TRUE(window->ordersPage()->orderList().isEmpty());
    EXPECT_EQ(marked(*window), QStringLiteral("-"));
    EXPECT_FALSE(mayBeSigned(*window));
    click(window->ordersPage(), "BtObnov");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(g, 1, 1).right(8), QStringLiteral("5101 / -"));
    clickRow(*window, 1);
    ASSERT_TRUE(mayBeSigned(*window));

    bank.server().setReply(kOrders, TScriptedReply::text(TBankStandIn::errorReply(
                                        QStringLiteral("process"), QStringLiteral("7"), QStringLiteral("Služba nedostupná"))));
    click(window->ordersPage(), "BtObnov");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(g, 1, 1), QString());
    EXPECT_TRUE(window->ordersPage()->orderList().isEmpty());
    EXPECT_EQ(marked(*window), QStringLiteral("-"));
    EXPECT_FALSE(mayBeSigned(*window));
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Prík. EB)"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[ID: 7] Služba nedostupná"));

    // A broken connection: the step is reported, never the query.
    bank.server().setReply(kOrders, TScriptedReply::dropped());
    click(window->ordersPage(), "BtObnov");
    EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Prík. EB)"));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Komunikačná chyba. Vznikla chyba: ")));
    // The filter parameters begin with "tbp_", so this prefix in the message would mean that the
    // query had been shown to the user.
    EXPECT_FALSE(dialogs.shown()[1].text.contains(QStringLiteral("tbp_"))) << dialogs.shown()[1].text.toStdString();

    // An empty list is an empty grid, not an order.
    bank.server().setReply(kOrders, TScriptedReply::text(TBankStandIn::orderListReply({})));
    click(window->ordersPage(), "BtObnov");
    // A reply with no orders is a success and ends with the normal status, unlike the two failures
    // above. Clicking the blank row must still mark nothing.
    EXPECT_EQ(status(*window), QStringLiteral("Hotovo ..."));
    ASSERT_EQ(g->rowCount(), 2);
    clickRow(*window, 1);
    EXPECT_EQ(marked(*window), QStringLiteral("-"));
    EXPECT_FALSE(mayBeSigned(*window));
}

TEST_P(OrdersPage, TheRefreshOfAListCutShortKeepsItsWholeOrders)
{
    // Cutting at the last closing tag leaves the third order without its end. Of three orders two
    // are whole, which gives three grid rows with the captions.
    QByteArray reply = TBankStandIn::orderListReply(TBankStandIn::sampleAccounts()[0].orders);
    // The last order breaks off.
    reply.truncate(reply.lastIndexOf("</order>"));
    bank.server().setReply(kOrders, TScriptedReply::text(reply));
    auto window = openOrders();
    // The second pass shows that orders are replaced and not added to those of the first, and that
    // the warning comes again with each refresh.
    for (int refresh = 1; refresh <= 2; ++refresh) {
        SCOPED_TRACE(refresh);
        click(window->ordersPage(), "BtObnov");
        QTableWidget* g = grid(*window);
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(window->ordersPage()->orderList().size(), 2);
        EXPECT_EQ(cell(g, 2, 2), decimal("45.00") + QStringLiteral(" EUR"));
        // The status reports an error although rows are shown, so the user is not led to take the
        // list for a complete one.
        EXPECT_EQ(status(*window), QStringLiteral("Chyba! (Prík. EB)"));
        ASSERT_EQ(dialogs.shown().size(), std::size_t(refresh));
        EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Zoznam príkazov od banky nie je úplný."));
        // A whole order of the list may still be signed.
        clickRow(*window, 1);
        EXPECT_TRUE(mayBeSigned(*window));
    }
}

TEST_P(OrdersPage, ASecondClickDuringARequestSignsNothingTwice)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    clickRow(*window, 1);
    bool pageEnabled = true;
    // The timer fires while the click below is still waiting for the bank, when its event loop
    // runs. The handlers are called directly because a disabled button would swallow a second
    // click, and the busy guard behind it has to hold by itself.
    QTimer::singleShot(0, window.get(), [&] {
        pageEnabled = window->ordersPage()->signButton()->isEnabled() && window->ordersPage()->isEnabled();
        window->FrPrikazEB1SpeedButton2Click();
        window->FrPrikazEB1SpeedButton1Click();
    });
    click(window->ordersPage(), "SpeedButton2");
    // The flag starts as true, so this also fails if the timer never ran during the request.
    EXPECT_FALSE(pageEnabled);
    EXPECT_EQ(requestsTo(kPrepare).size(), 1);
    ASSERT_TRUE(window->signingPage()->isVisible());

    typeText(child<QLineEdit>(window->signingPage(), "CERTIF"), QStringLiteral("AB12CD"));
    QTimer::singleShot(0, window.get(), [&] { window->FrPodpis1BtCertifClick(); });
    click(window->signingPage(), "BtCertif");
    EXPECT_EQ(requestsTo(kCertify).size(), 1);
    EXPECT_EQ(bank.signedOrders(), QStringList({QStringLiteral("5001")}));
    // The guard must be released once the replies are in, or the window would refuse all further
    // work.
    EXPECT_FALSE(window->isBusy());
}

TEST_P(OrdersPage, EscOnTheSigningPageAsksThenCertifiesNothingAndClosesTheWindow)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    clickRow(*window, 1);
    click(window->ordersPage(), "SpeedButton2");
    auto* code = child<QLineEdit>(window->signingPage(), "CERTIF");
    typeText(code, QStringLiteral("AB12CD"));
    // The signing waits for its code: the first Esc asks, and "no" keeps
    // the window with the code typed.
    dialogs.answer(mesgo::kNo);
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(bank.loggedIn());
    EXPECT_EQ(code->text(), QStringLiteral("AB12CD"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, mesgo::kWarningQuestion);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("čaká na certifikačný kód")));
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(requestsTo(kCertify).isEmpty());
    EXPECT_TRUE(bank.signedOrders().isEmpty());
    // Closing the window also ends the bank session, and the typed code is dropped without being
    // sent.
    EXPECT_FALSE(bank.loggedIn());
}

TEST_P(OrdersPage, AForeignPreparationShowsTheForeignDataAndADomesticOneItsOwnAgain)
{
    auto window = openOrders();
    click(window->ordersPage(), "BtObnov");
    // The scripted preparation answers as a foreign payment, whatever order is marked. The reply
    // decides which captions and values the page shows, not the row clicked in the list.
    bank.server().setReply(kPrepare, TScriptedReply::text(QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result><reply-fpayment><eok-info><id>OPF1</id>"
        "<serial-number>EOK-1</serial-number><login-name>12345678</login-name></eok-info><fpayment-info>"
        "<matur_date>5.1.2027</matur_date><amount>99.50</amount><currency>USD</currency>"
        "<acctidben>DE89370400440532013000</acctidben><beneficiary-name>Müller GmbH</beneficiary-name>"
        "<beneficiary-street>Hauptstr. 1</beneficiary-street><beneficiary-town>Berlin</beneficiary-town>"
        "<beneficiary-country>DE</beneficiary-country><feestype>SHA</feestype></fpayment-info>"
        "</reply-fpayment></result>")));
    clickRow(*window, 2);
    click(window->ordersPage(), "SpeedButton2");
    TFrPodpis* signing = window->signingPage();
    ASSERT_TRUE(signing->isVisible());
    QTableWidget* payment = signing->paymentGrid();
    // The number is missing from the bank's reply; it comes from the marked row and is put into
    // the first value, which the reader of the reply leaves empty.
    EXPECT_EQ(cell(payment, 0, 1), QStringLiteral("2."));
    EXPECT_EQ(cell(payment, 1, 0), QStringLiteral("Dát. splatnosti"));
    EXPECT_EQ(cell(payment, 2, 1), decimal("99.50") + QStringLiteral(" USD"));
    EXPECT_EQ(cell(payment, 6, 1), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(cell(payment, 7, 1), QStringLiteral("Hauptstr. 1, Berlin, DE"));
    EXPECT_EQ(cell(payment, 11, 1), QStringLiteral("SHA"));
    EXPECT_EQ(child<QLabel>(signing, "IDOperacie")->text(), QStringLiteral("OPF1"));

    bank.server().clearReplies();
    auto* menu = child<TButtonGroup>(window.get(), "menu");
    // The menu leads away from a signing that was never certified. The list loaded earlier is
    // still there, so another row can be marked without a refresh.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(1).center());
    ASSERT_TRUE(window->ordersPage()->isVisible());
    clickRow(*window, 1);
    click(window->ordersPage(), "SpeedButton2");
    ASSERT_TRUE(signing->isVisible());
    // The same grid served the foreign payment, so its captions have to be written anew each time
    // along with the values.
    EXPECT_EQ(cell(payment, 1, 0), QStringLiteral("Dát. operácie"));
    EXPECT_EQ(cell(payment, 2, 1), day(0) + QLatin1Char(' '));
    EXPECT_EQ(cell(payment, 12, 0), QStringLiteral("VS, ŠS, KS"));
    EXPECT_EQ(child<QLabel>(signing, "IDOperacie")->text(), QStringLiteral("OP5001"));
}

// Every test of the fixture runs once for each of the two locales, so texts with dates and decimal
// separators must come out right in both.
INSTANTIATE_TEST_SUITE_P(Locales, OrdersPage, ::testing::Values("sk", "C"));

} // namespace vortel
