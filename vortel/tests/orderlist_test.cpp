// The orders of the orders page without a window: the filter's query, the
// rows read from the bank's list and the records signing sends back.
#include "vortel/orderlist.h"
#include "testsupport/qstringprint.h"

#include <QLocale>
#include <QUrl>
#include <gtest/gtest.h>

namespace vortel {

namespace {

// The date separator the expected query is built with. It comes from the default locale's short
// date format, so the expected dates follow the machine the test runs on: a format such as
// d.M.yyyy gives ".", and one without a dot gives "/", even if it uses dashes.
QString separator()
{
    return QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                                 : QStringLiteral("/");
}

// An order with every child the row tests look at filled in. Its type 101 and status 115 make it
// signable, and the tests below compare its cells and record with these values.
const char* const kOrder =
    "<order><id>5001</id><sum-id>678</sum-id><item>3</item><type>101</type><status>115</status>"
    "<process-type>105</process-type><maturity-date>2.1.2027</maturity-date><trans-date>15.12.2026</trans-date>"
    "<amount>120.00</amount><currency>EUR</currency><counter-prefix>19</counter-prefix>"
    "<counter-account>2000145399</counter-account><counter-bank>0200</counter-bank>"
    "<counter-name>Teplárne a.s.</counter-name><repeat-day>15</repeat-day><sign>1</sign>"
    "<note>Záloha</note><variable-symb>77</variable-symb><spec-symb>12</spec-symb>"
    "<constant-symb>0308</constant-symb></order>";

} // namespace

// The first comparison takes the encoded query as one string, so the order of the fields, the
// fixed ones and the empty ones are all held in place. The later checks look only at the parts the
// changed filter touches.
TEST(OrderList, TheFilterBecomesTheServicesQueryEachValueOnItsOwn)
{
    // Fields left unset here still go out with empty values: vs as "tbp_f_vs=" and batchId as
    // "sum_sign_id=".
    TOrderFilter f;
    f.from = QDate(2026, 3, 1);
    f.to = QDate(2026, 3, 31);
    // "Všetko" stands for no restriction and is sent as an empty value, not as its text.
    f.typeText = QStringLiteral("Všetko");
    f.stateText = QStringLiteral("Všetko");
    f.currency = QString();
    // Encoded because the query's values are: "/" appears there as %2F, while "." stays as it is.
    const QString sep = QString::fromLatin1(QUrl::toPercentEncoding(separator()));
    // Day and month carry no leading zero: with a dot as separator, 1 March 2026 is sent as
    // 1.3.2026.
    EXPECT_EQ(QString::fromLatin1(TBankClient::encodeQuery(orderListQuery(f))),
              QStringLiteral("?tbp_f_od=1") + sep + "3" + sep + "2026&tbp_f_do=31" + sep + "3" + sep
                  + "2026&tbp_s_how_much=showall&tbp_f_predcislo=&tbp_f_cislo=&tbp_f_banka=&tbp_f_vs=&tbp_f_ks="
                    "&tbp_f_ss=&tbp_f_amount1=&tbp_f_amount2=&tbp_s_amounts=amntnone&tbp_s_type=&dir=&currency="
                    "&tbp_s_status=&view_type=1&sum_sign_id=");

    f.typeText = QStringLiteral("Založenie trvalého príkazu");
    // The state of two codes is sent as the first of them.
    f.stateText = orderStateItems()[8];
    f.currency = QStringLiteral("CZK");
    // Unencoded, this value would end at the "&" and add a field pa=9 of its own to the query.
    f.vs = QStringLiteral("1&pa=9");
    f.batchId = QStringLiteral("7 8");
    const QByteArray query = TBankClient::encodeQuery(orderListQuery(f));
    // The "&" at both ends makes each value match whole: a status of 1021 would not pass for 102.
    EXPECT_TRUE(query.contains("&tbp_s_type=110&dir=&currency=CZK&tbp_s_status=102&")) << query.toStdString();
    EXPECT_TRUE(query.contains("&tbp_f_vs=1%26pa%3D9&")) << query.toStdString();
    // A space must become %20; a "+" in its place fails here.
    EXPECT_TRUE(query.endsWith("&sum_sign_id=7%208")) << query.toStdString();
}

TEST(OrderList, TheListsOfTypesAndStatesFollowTheBanksCodes)
{
    const QStringList types = orderTypeItems();
    // "Všetko" at place 0 is counted too, so 37 types follow it.
    ASSERT_EQ(types.size(), 38);
    EXPECT_EQ(types[0], QStringLiteral("Všetko"));
    EXPECT_EQ(types[1], QStringLiteral("Príkaz na úhradu"));
    EXPECT_EQ(types[37], QStringLiteral("Zrýchlený príkaz na úhradu ZPS"));
    const QStringList states = orderStateItems();
    ASSERT_EQ(states.size(), 16);
    EXPECT_EQ(states[1], QStringLiteral("Formálne skontrolovaný (zadaný)"));
    // Two places share one text. The filter holds only the text, so a choice of place 8 cannot be
    // told from place 2, and the test above gets 102 for it.
    EXPECT_EQ(states[2], states[8]);
    EXPECT_EQ(states[15], QStringLiteral("Čakajúci na podpis"));
}

TEST(OrderList, AnOrderBecomesItsRowAndItsRecord)
{
    const TOrderRow row = orderRow(QString::fromUtf8(kOrder));
    EXPECT_EQ(row.cells[0], QStringLiteral("2.1.2027 #15.12.2026 #5001 / 678"));
    // The reply's decimal point becomes a comma in the row.
    EXPECT_EQ(row.cells[1], QStringLiteral("120,00 EUR"));
    EXPECT_EQ(row.cells[2], QStringLiteral("Príkaz na úhradu #Čakajúci na podpis #Budúci bez opakovania"));
    EXPECT_EQ(row.cells[3], QStringLiteral("19-2000145399/0200 #Teplárne a.s. #15 / Áno"));
    EXPECT_EQ(row.cells[4], QStringLiteral("Záloha#VS: 77  SS: 12  KS: 0308"));
    EXPECT_TRUE(row.signable);
    // The record takes item 3, type 101 and id 5001; the sum-id 678 shown in the first cell is not
    // part of it.
    EXPECT_EQ(row.record, (TPodpisInfo{QStringLiteral("3"), QStringLiteral("101"), QStringLiteral("5001")}));
    EXPECT_EQ(markedOrderId(row.record), QStringLiteral("5001"));
}

TEST(OrderList, MissingAndUnreadableValuesOfAnOrder)
{
    // Each case compares the text of one cell only, the one at index cell, but signable, type and
    // id are checked for all of them.
    struct Case {
        const char* order;
        int cell;
        const char* text;
        bool signable;
        const char* type;
        const char* id;
    } cases[] = {
        // No id, sum-id or repeat-day: a dash; the record keeps an empty id.
        {"<order><type>101</type><status>101</status><sign>1</sign></order>", 0, " # #- / -", true, "101", ""},
        {"<order><type>101</type><status>101</status><sign>1</sign></order>", 3, "-/ # #- / Áno", true, "101", ""},
        // Only the exact "1" is a signed order.
        {"<order><sign>true</sign></order>", 3, "-/ # #- / Nie", false, "-1", ""},
        {"<order><sign></sign><id>9</id></order>", 3, "-/ # #- / Nie", false, "-1", "9"},
        // Codes that are no whole numbers: empty texts, type "-1".
        {"<order><type>1x</type><status>abc</status><process-type></process-type></order>", 2, " # #", false, "-1",
         ""},
        // Any other state may be neither signed nor cancelled.
        {"<order><type>110</type><status>104</status></order>", 2, "Založenie trvalého príkazu #Zrealizovaný #",
         false, "110", ""},
        {"<order><status>115</status><id>12345</id><sum-id></sum-id></order>", 0, " # #12345 / -", true, "-1",
         "12345"},
    };
    for (const Case& c : cases) {
        const TOrderRow row = orderRow(QString::fromUtf8(c.order));
        EXPECT_EQ(row.cells[c.cell], QString::fromUtf8(c.text)) << c.order;
        // In these cases status 101 and 115 are signable; 104, "abc" and a missing status are not.
        EXPECT_EQ(row.signable, c.signable) << c.order;
        EXPECT_EQ(row.record.type, QLatin1String(c.type)) << c.order;
        EXPECT_EQ(row.record.id, QLatin1String(c.id)) << c.order;
        // An empty id in the record is given back as a dash, so a caller cannot take the result
        // for a real id without checking for it.
        EXPECT_EQ(markedOrderId(row.record), row.record.id.isEmpty() ? QStringLiteral("-") : row.record.id);
    }
}

TEST(OrderList, TheBanksListGivesOneRowPerOrderAndNoneForAnEmptyList)
{
    // The attribute id="x" must not be mistaken for the child: the row's id is expected to be 2.
    // The order also has no note or symbols, so values left over from the order before it would
    // show in its last cell.
    const QString second = QStringLiteral("<order id=\"x\"><id>2</id><type>110</type><status>104</status></order>");
    const TOrderListReply three = readOrderList(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><result><orders>")
                                                + QString::fromUtf8(kOrder) + second
                                                + QStringLiteral("<order><id>3</id></order></orders></result>"));
    ASSERT_EQ(three.kind, TOrderListReply::Orders);
    // Asserted, not just expected, because the checks below index the rows.
    ASSERT_EQ(three.rows.size(), 3);
    EXPECT_TRUE(three.whole);
    EXPECT_EQ(three.rows[0].record.id, QStringLiteral("5001"));
    EXPECT_EQ(three.rows[1].record.id, QStringLiteral("2"));
    // A child the order lacks is never taken from a later order.
    EXPECT_EQ(three.rows[1].cells[4], QStringLiteral("#VS:   SS:   KS: "));
    EXPECT_EQ(three.rows[2].record.id, QStringLiteral("3"));

    // An empty list is an answer like any other: its kind stays Orders, and only the rows are
    // empty.
    const TOrderListReply none = readOrderList(QStringLiteral("<result><orders></orders></result>"));
    EXPECT_EQ(none.kind, TOrderListReply::Orders);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(readOrderList(QStringLiteral("<result><orders/></result>")).rows.size(), 0);

    // The text breaks off inside the second order's closing id tag. The first order, complete by
    // then, is kept, and whole turns false to tell that the list may go on.
    const TOrderListReply cut = readOrderList(QStringLiteral("<result><orders><order><id>1</id></order><order><id>2</i"));
    EXPECT_EQ(cut.rows.size(), 1);
    EXPECT_FALSE(cut.whole);

    // The id and text inside the process element are joined into one message, 7 becoming the "[ID:
    // 7]" in front.
    const TOrderListReply refused = readOrderList(
        QStringLiteral("<result><error><process><id>7</id><text>Služba nedostupná</text></process></error></result>"));
    EXPECT_EQ(refused.kind, TOrderListReply::Refused);
    EXPECT_EQ(refused.error, QStringLiteral("[ID: 7] Služba nedostupná"));
    // A page that is neither a list nor an error must not pass for an empty list.
    EXPECT_EQ(readOrderList(QStringLiteral("<html>Údržba</html>")).kind, TOrderListReply::Unrecognised);
}

} // namespace vortel
