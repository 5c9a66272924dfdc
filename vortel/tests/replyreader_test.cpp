// Reading the bank's replies: each field only inside its own element, lists
// that end however the reply is cut, error messages, query encoding.
#include "vortel/replyreader.h"

#include "common/text/cp1250.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace vortel {

// In each row "a" is the parent and "b" the child. The value may come from the text of <b> inside
// <a>, or from an attribute b that stands first in the tag of <a>; every other row must give an
// empty text. The comparison does not tell a null QString from an empty one.
TEST(ReplyReader, ElementTextReadsTheChildOrTheFirstAttributeOfTheParent)
{
    struct Case {
        const char* reply;
        const char* expected;
    };
    const Case cases[] = {
        {"<r><a><b>x</b></a></r>", "x"},
        {"<r><a b=\"y\" c=\"z\">t</a></r>", "y"},
        {"<r><a c=\"z\" b=\"y\">t</a></r>", ""},   // only the first attribute counts
        {"<r><b>x</b></r>", ""},                    // no parent, no value
        {"<r><a></a><b>later</b></r>", ""},         // never from outside the parent
        {"<r><a><b>x</a></r>", ""},                 // the child is not closed
        {"<r><ab><b>x</b></ab></r>", ""},           // "ab" is not "a"
        {"<r><a><b/></a></r>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElementText(QStringLiteral("a"), QStringLiteral("b"), QString::fromUtf8(c.reply)),
                  QString::fromUtf8(c.expected))
            << c.reply;
}

// Only the second account has an IBAN. A search that ran past the end of the first item would find
// SK12 and show it for the wrong account.
TEST(ReplyReader, AFieldMissingFromAnItemIsEmptyNotTakenFromTheNext)
{
    const QString reply = QStringLiteral(
        "<result><reply-account-list>"
        "<account-data><account-id>1</account-id></account-data>"
        "<account-data><account-id>2</account-id><account-iban>SK12</account-iban></account-data>"
        "</reply-account-list></result>");
    // The items are views that own no text, so the reply is kept in a named variable that outlives
    // them.
    const QList<QStringView> items = itemsOf(reply, QStringLiteral("reply-account-list"), QStringLiteral("account-data"));
    // An assertion, not an expectation, because the items are indexed below.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(childText(items[0], QStringLiteral("account-iban")), QString());
    EXPECT_EQ(childText(items[1], QStringLiteral("account-iban")), QStringLiteral("SK12"));
    EXPECT_EQ(childText(items[1], QStringLiteral("account-id")), QStringLiteral("2"));
}

// "turnover" is the beginning of "turnovers", so names must be compared whole. By prefix,
// <turnovers> would pass for the opening of an item, and </turnovers> for the end of one.
TEST(ReplyReader, ItemsEndAtTheListsEndWhenTheListsNameBeginsWithTheItems)
{
    const QString reply = QStringLiteral(
        "<result><turnovers><turnover><amount>1</amount></turnover>"
        "<turnover><amount>2</amount></turnover><turnover><amount>3</amount></turnover></turnovers></result>");
    // Starts as the opposite of the expected answer, so the check below passes only if itemsOf()
    // really sets it.
    bool whole = false;
    const QList<QStringView> items = itemsOf(reply, QStringLiteral("turnovers"), QStringLiteral("turnover"), &whole);
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(whole);
    EXPECT_EQ(childText(items[2], QStringLiteral("amount")), QStringLiteral("3"));
    EXPECT_TRUE(ReplyHasElement(QStringLiteral("turnovers"), reply));
    // The same rule for the search of a single element: an empty list does not count as holding an
    // item.
    EXPECT_FALSE(ReplyHasElement(QStringLiteral("turnover"), QStringLiteral("<turnovers></turnovers>")));
}

// The replies break off inside the second item's amount, before the second item's end tag, and
// inside its opening tag. Each time the first item is kept and the unfinished one is left out.
TEST(ReplyReader, AListCutShortGivesTheWholeItemsAndSaysItIsNotWhole)
{
    // In the second reply the list itself is closed, but its last item is not: </turnovers> must
    // not be taken for </turnover>, and the missing end alone makes the list not whole.
    const QStringList replies = {
        QStringLiteral("<result><turnovers><turnover><amount>1</amount></turnover><turnover><amount>2"),
        QStringLiteral("<result><turnovers><turnover><amount>1</amount></turnover><turnover><amount>2</amount></turnovers>"),
        QStringLiteral("<result><turnovers><turnover><amount>1</amount></turnover><turnover"),
    };
    for (const QString& reply : replies) {
        bool whole = true;
        const QList<QStringView> items = itemsOf(reply, QStringLiteral("turnovers"), QStringLiteral("turnover"), &whole);
        ASSERT_EQ(items.size(), 1) << reply.toStdString();
        EXPECT_FALSE(whole) << reply.toStdString();
    }
    bool whole = false;
    // A closed list without items is whole. The flag is what tells "nothing there" from "cut off
    // before the first item".
    EXPECT_TRUE(itemsOf(QStringLiteral("<result><turnovers></turnovers></result>"), QStringLiteral("turnovers"),
                        QStringLiteral("turnover"), &whole).isEmpty());
    EXPECT_TRUE(whole);
}

// The same a and b pair stands before the list too, so a search from the start of the reply would
// return "outside".
TEST(ReplyReader, NestedElementTextLooksOnlyInsideTheOuterElement)
{
    const QString reply = QStringLiteral("<x><a><b>outside</b></a></x><list><a><b>inside</b></a></list>");
    EXPECT_EQ(NestedElementText(QStringLiteral("list"), QStringLiteral("a"), QStringLiteral("b"), reply),
              QStringLiteral("inside"));
    // Without the outer element the result is empty; the search does not fall back to the whole
    // reply.
    EXPECT_EQ(NestedElementText(QStringLiteral("none"), QStringLiteral("a"), QStringLiteral("b"), reply), QString());
}

// A checker error gets the words about a wrongly entered item before its text, a process error
// only its id. An <error> with neither inside gives the general message, while a reply without
// <error>, or with a self-closed one, gives no text.
TEST(ReplyReader, ErrorTexts)
{
    struct Case {
        const char* reply;
        const char* expected;
    };
    const Case cases[] = {
        {"<error><checker><id>17</id><text>Suma č.</text></checker></error>", "[ID: 17] Chybne zadaná položka: Suma č."},
        {"<error><process><id>17</id><text>Zlé heslo</text></process></error>", "[ID: 17] Zlé heslo"},
        {"<error><other/></error>", "Neznáma chyba"},
        {"<result><ok/></result>", ""},
        {"<error code=\"1\"/>", ""},
        // The id and the text are those of the error, not of earlier elements.
        {"<id>9</id><error><process><id>17</id><text>T</text></process></error>", "[ID: 17] T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplyErrorText(QString::fromUtf8(c.reply)), QString::fromUtf8(c.expected)) << c.reply;
    // A payment's answer is put together the same way, with the number from payment-result in the
    // brackets.
    EXPECT_EQ(PaymentResultText(QStringLiteral("reply-payment-conf"),
                                QStringLiteral("<reply-payment-conf><payment-result>5</payment-result>"
                                               "<text>Prijatá</text></reply-payment-conf>")),
              QStringLiteral("[Platba ID: 5] Prijatá"));
}

// The declaration decides: with UTF-8 declared the bytes are read as UTF-8, with no declaration as
// code page 1250. The letter á is two bytes in the first and one in the second, so a wrong choice
// would garble the text. The declaration itself stays in the decoded reply.
TEST(ReplyReader, RepliesDecodeFromTheirDeclaredEncoding)
{
    const QString text = QStringLiteral("Účet ťava ľad");
    EXPECT_EQ(decodeReply("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>" + text.toUtf8() + "</a>"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>") + text + QStringLiteral("</a>"));
    EXPECT_EQ(decodeReply("<a>" + cp1250::fromUnicode(text) + "</a>"), QStringLiteral("<a>") + text + QStringLiteral("</a>"));
}

// A run opens with "+" and holds UTF-16 units in base64, six bits a letter. "+ANoBDQ-" has six
// letters, 36 bits: the units 00DA and 010D, "Úč", and four zero bits of padding. A closing "-" is
// swallowed, but the full stop after "+AQ0" and the space after "+IKw" also end a run and stay in
// the text. "+-" stands for a plain plus, and the last run is a surrogate pair giving one
// character.
TEST(ReplyReader, AReplyDeclaredInUtf7IsReadThroughItsEscapes)
{
    // The encoding's name counts in either case.
    for (const char* declared : {"UTF-7", "utf-7"}) {
        const QByteArray reply = QByteArray("<?xml version=\"1.0\" encoding=\"") + declared
                               + "\"?><result><error><process><id>17</id>"
                                 "<text>+ANoBDQ-et +AWU-ava +AT4-ad, Prijat+AOE platba +AQ0. 5 +-10 +IKw +2D3eAA-</text>"
                                 "</process></error></result>";
        const QString text = decodeReply(reply);
        EXPECT_EQ(ElementText(QStringLiteral("process"), QStringLiteral("text"), text),
                  QStringLiteral("Účet ťava ľad, Prijatá platba č. 5 +10 € \U0001F600"))
            << declared;
        EXPECT_EQ(ReplyErrorText(text), QStringLiteral("[ID: 17] Účet ťava ľad, Prijatá platba č. 5 +10 € \U0001F600"));
    }
}

// A run that does not decode is kept as written, its plus and minus included, so that nothing
// disappears from a bank's message.
TEST(ReplyReader, AMalformedUtf7ReplyKeepsWhatDoesNotDecodeAndLosesNothingElse)
{
    struct Case {
        const char* written;
        const char* read;
    };
    // The last row holds a good run. It shows that the declaration was recognised, so the other
    // rows keep their text because of their own form.
    const Case cases[] = {
        {"a + b", "a + b"},          // a plus that opens no run
        {"end +", "end +"},          // at the very end
        {"+AO-x", "+AO-x"},          // twelve bits: no whole code unit
        {"+AOF-", "+AOF-"},          // bits left over that are not zero
        {"+2D0-", "+2D0-"},          // a high surrogate alone
        {"+3gA-", "+3gA-"},          // a low surrogate alone
        {"+AOE+AOE-", "+AOE+AOE-"},  // "+" inside a run is a letter: seven are no whole run
        {"+AOEA-", "+AOEA-"},        // a run that ends between code units
        {"ok +AOE-!", "ok á!"},
    };
    for (const Case& c : cases) {
        const QByteArray reply = QByteArray("<?xml encoding=\"UTF-7\"?><a>") + c.written + "</a>";
        // The <r> around the reply gives ElementText() a parent for <a>. It also puts the
        // declaration after the start of the text, where it must still be found.
        EXPECT_EQ(ElementText(QStringLiteral("r"), QStringLiteral("a"), decodeReply("<r>" + reply + "</r>")),
                  QString::fromUtf8(c.read))
            << c.written;
    }
    // UTF-7 writes no byte above 127: one that came all the same is read as
    // the service's own code page, never dropped.
    EXPECT_EQ(decodeReply("<?xml encoding=\"UTF-7\"?><a>\xE1\x9E</a>"),
              QStringLiteral("<?xml encoding=\"UTF-7\"?><a>áž</a>"));
}

// The value is encoded byte by byte from its UTF-8 form: á becomes %C3%A1 and a space %20, not a
// plus. Left as they are, "&pa=9" would begin another parameter and "#" would end the query.
TEST(ReplyReader, QueryValuesCannotAddParameters)
{
    EXPECT_EQ(EncodeForUrl(QStringLiteral("Hlavná ulica")), QByteArray("Hlavn%C3%A1%20ulica"));
    EXPECT_EQ(EncodeForUrl(QStringLiteral("1&pa=9#x?y")), QByteArray("1%26pa%3D9%23x%3Fy"));
}

// Tab (9), line feed (10) and the character 1 go without a space in their place; carriage return,
// 13, is the first one kept.
TEST(ReplyReader, ControlCharactersBelowThirteenAreStripped)
{
    EXPECT_EQ(StripControlChars(QStringLiteral("a\tb\nc\rd\x01")), QStringLiteral("abc\rd"));
}

} // namespace vortel
