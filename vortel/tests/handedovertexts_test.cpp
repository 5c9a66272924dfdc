// What the person reads of orders handed to the bank and of the bank's own
// refusals, as a reader expects it on either desktop: one count with its
// sum and no bracket inside another, the word for one order and for more,
// the bank's text and the advice as two sentences.
#include "vortel/handedoverorders.h"
#include "vortel/paymentwire.h"

#include "testsupport/widgets/desktoplocale.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vortel;

namespace {

class HandedOverTexts : public fixtures::DesktopLocaleTest {
protected:
    static TOfflineList orders(std::initializer_list<float> amounts)
    {
        TOfflineList list;
        for (float amount : amounts) {
            TPlatbaData o;
            o.Suma = amount;
            o.Mena = QStringLiteral("EUR");
            list.add(o);
        }
        return list;
    }
    static QString sum(double value) { return QLocale().toString(value, 'f', 2) + QStringLiteral(" EUR"); }
};

const QString kRecord = QStringLiteral("/home/spravca/.local/share/Ypx/Odovzdane_banke_2026-12-16_09-50-33.bnk");

} // namespace

TEST_P(HandedOverTexts, OneOrderAndFiveReadAsSentences)
{
    const TOfflineList one = orders({12.5f});
    const TOfflineList five = orders({12.5f, 40.0f, 7.35f, 120.0f, 0.99f});
    EXPECT_EQ(handedOverCount(one), "1 príkaz v sume " + sum(12.5));
    EXPECT_EQ(handedOverCount(orders({1.0f, 2.0f})), "2 príkazy v sume " + sum(3.0));
    EXPECT_EQ(handedOverCount(five), "5 príkazov v sume " + sum(180.84));

    // One order is "ho", more are "ich"; no bracket stands inside another.
    const QString question = returnHandedOverQuestion(one);
    EXPECT_TRUE(question.contains("Banka dostala 1 príkaz v sume " + sum(12.5) + " zo zoznamu OFFLINE. Vrátiť ho do "
                                  "zoznamu? Ak ho banka predsa vykonala (Príkazy EB, obraty), odpovedzte Nie."))
        << question.toStdString();
    EXPECT_TRUE(returnHandedOverQuestion(five).contains(QStringLiteral("Vrátiť ich do zoznamu? Ak ich banka")));
    const QString texts[] = {question,
                             returnHandedOverQuestion(five),
                             handedOverLeftText(one, kRecord),
                             handedOverLeftText(five, kRecord),
                             handedOverMayBeDoneText(five, kRecord),
                             listKeptWhileHandedOverText(five),
                             importWaitsWhileHandedOverText(five),
                             unfinishedBatchText(one, kRecord, false),
                             unfinishedBatchText(five, kRecord, true),
                             handedOverNote(five, kRecord, TBatchOutcome::Open),
                             handedOverNote(one, kRecord, TBatchOutcome::Unknown),
                             handedOverByEarlierRunText(five, {}, kRecord),
                             handedOverByEarlierRunText(five, {1, 0, {}}, kRecord)};
    for (const QString& text : texts) {
        int depth = 0;
        for (const QChar c : text) {
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            EXPECT_LE(depth, 1) << text.toStdString();
        }
        EXPECT_EQ(depth, 0) << text.toStdString();
    }
    EXPECT_EQ(handedOverLeftText(one, kRecord),
              "Odovzdané banke a nevrátené do zoznamu na odoslanie: 1 príkaz v sume " + sum(12.5)
                  + ". Do zoznamu ho možno načítať tlačidlom „Import“ zo súboru „" + kRecord + "“.");
    EXPECT_TRUE(unfinishedBatchText(one, kRecord, false).contains(
        QStringLiteral("v zozname už nie je (súbor „Odovzdane_banke_2026-12-16_09-50-33.bnk“). Skúste to znova; po "
                       "odhlásení ho program ponúkne vrátiť do zoznamu.")))
        << unfinishedBatchText(one, kRecord, false).toStdString();
    for (const QString& notice : {unfinishedBatchText(five, kRecord, true), returnHandedOverQuestion(five)})
        EXPECT_LE(notice.size(), 255) << notice.toStdString();
    // What an earlier run left in the list is said as it is.
    EXPECT_TRUE(handedOverByEarlierRunText(five, {1, 0, {}}, kRecord)
                    .contains(QStringLiteral("Banka dostala alebo mohla dostať 5 príkazov v sume ") + sum(180.84)
                              + QStringLiteral(" zo zoznamu OFFLINE. 1 z nich bol ešte v zozname na odoslanie; "
                                               "program ho z neho teraz vyradil, aby sa neodoslal dvakrát.")));
    EXPECT_TRUE(handedOverByEarlierRunText(five, {0, 2, QStringLiteral("Disk je plný.")}, kRecord)
                    .contains(QStringLiteral("V zozname na odoslanie 2 z nich ešte sú; vyradiť ich sa nepodarilo: Disk "
                                             "je plný. Pred ďalším odoslaním ich zo zoznamu vymažte.")));
}

// The bank's text and the program's advice are two sentences; a text that
// ends one already gets no second full stop.
TEST_P(HandedOverTexts, TheBanksTextAndTheAdviceAreTwoSentences)
{
    const QString advice = QStringLiteral(" Overte ju.");
    EXPECT_EQ(reasonWithAdvice(QStringLiteral("[ID: 31] Neznáma transakcia"), advice),
              QStringLiteral("[ID: 31] Neznáma transakcia. Overte ju."));
    EXPECT_EQ(reasonWithAdvice(QStringLiteral("[ID: 31] Neznáma transakcia."), advice),
              QStringLiteral("[ID: 31] Neznáma transakcia. Overte ju."));
    EXPECT_EQ(reasonWithAdvice(QStringLiteral("Chyba! "), advice), QStringLiteral("Chyba! Overte ju."));
    const QString told = refusedAfterLostReplyText(QStringLiteral("[ID: 213] Nie je čo certifikovať"));
    EXPECT_TRUE(told.startsWith(QStringLiteral("[ID: 213] Nie je čo certifikovať. Na predchádzajúcu certifikáciu")))
        << told.toStdString();
    // A long text gives way to the advice within one message.
    const QString longText = reasonWithAdvice(QString(300, u'x'), advice);
    EXPECT_EQ(longText.size(), 255);
    EXPECT_TRUE(longText.endsWith(QStringLiteral("x\u2026 Overte ju.")));
}

YPX_IN_BOTH_LOCALES(HandedOverTexts);
