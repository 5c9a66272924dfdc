// What the person reads of orders handed to the bank and of the bank's own
// refusals, as a reader expects it on either desktop: one count with its
// sum and no bracket inside another, the word for one order and for more,
// the bank's text and the advice as two sentences.
#include "vortel/handedoverorders.h"
#include "vortel/masspayment.h"
#include "vortel/paymentwire.h"

#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/qstringprint.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vortel {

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

const QString kRecordPath = QStringLiteral("/home/spravca/.local/share/Ypx/Odovzdane_banke_2026-12-16_09-50-33.bnk");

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
                             handedOverLeftText(one, kRecordPath),
                             handedOverLeftText(five, kRecordPath),
                             handedOverMayBeDoneText(five, kRecordPath),
                             listKeptWhileHandedOverText(five),
                             importWaitsWhileHandedOverText(five),
                             unfinishedBatchText(one, kRecordPath, false),
                             unfinishedBatchText(five, kRecordPath, true),
                             handedOverNote(five, kRecordPath, TBatchOutcome::Open),
                             handedOverNote(one, kRecordPath, TBatchOutcome::Unknown),
                             handedOverByEarlierRunText(five, {}, kRecordPath),
                             handedOverByEarlierRunText(five, {1, 0, {}}, kRecordPath)};
    for (const QString& text : texts) {
        int depth = 0;
        for (const QChar c : text) {
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            EXPECT_LE(depth, 1) << text.toStdString();
        }
        EXPECT_EQ(depth, 0) << text.toStdString();
    }
    EXPECT_EQ(handedOverLeftText(one, kRecordPath),
              "Odovzdané banke a nevrátené do zoznamu na odoslanie: 1 príkaz v sume " + sum(12.5)
                  + ". Do zoznamu ho možno načítať tlačidlom „Import“ zo súboru „" + kRecordPath + "“.");
    EXPECT_TRUE(unfinishedBatchText(one, kRecordPath, false).contains(
        QStringLiteral("v zozname už nie je (súbor „Odovzdane_banke_2026-12-16_09-50-33.bnk“). Skúste to znova; po "
                       "odhlásení ho program ponúkne vrátiť do zoznamu.")))
        << unfinishedBatchText(one, kRecordPath, false).toStdString();
    // What an earlier run left in the list is said as it is.
    EXPECT_TRUE(handedOverByEarlierRunText(five, {1, 0, {}}, kRecordPath)
                    .contains(QStringLiteral("Banka dostala alebo mohla dostať 5 príkazov v sume ") + sum(180.84)
                              + QStringLiteral(" zo zoznamu OFFLINE. 1 z nich bol ešte v zozname na odoslanie; "
                                               "program ho z neho teraz vyradil, aby sa neodoslal dvakrát.")));
    EXPECT_TRUE(handedOverByEarlierRunText(five, {0, 2, QStringLiteral("Disk je plný."), 0}, kRecordPath)
                    .contains(QStringLiteral("V zozname na odoslanie 2 z nich ešte sú, označené ako odovzdané banke; "
                                             "vyradiť ich sa nepodarilo: Disk je plný. Ďalšie odoslanie ich vynechá.")));
}

// An order the bank took that stands in the list still (its rewrite
// failed) is said to be there, marked, and left out of the next send: no
// text says it is out of the list. After an add whose reply was lost, the
// logout's question says the bank got or may have got the orders.
TEST_P(HandedOverTexts, OrdersStandingInTheListAreSaidToBeThere)
{
    const TOfflineList one = orders({12.5f});
    const TOfflineList five = orders({12.5f, 40.0f, 7.35f, 120.0f, 0.99f});
    const QString standingOne = QStringLiteral("v zozname je z nich ešte 1 príkaz, označený ako odovzdaný banke: zoznam "
                                               "sa bez neho nepodarilo uložiť a ďalšie odoslanie ho vynechá");
    const QString note = handedOverNote(five, kRecordPath, TBatchOutcome::Open, 1);
    EXPECT_FALSE(note.contains(QStringLiteral("už nie"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("Všetky sú v hromadnej platbe"))) << note.toStdString();
    EXPECT_TRUE(note.endsWith(QStringLiteral(" V") + standingOne.mid(1) + QLatin1Char('.'))) << note.toStdString();
    EXPECT_TRUE(handedOverNote(one, kRecordPath, TBatchOutcome::Unknown, 1).contains(QStringLiteral(" Je v súbore „")));
    for (const QString& text : {unfinishedBatchText(five, kRecordPath, false, 1), handedOverLeftText(five, kRecordPath, 1),
                                handedOverMayBeDoneText(five, kRecordPath, 1)}) {
        EXPECT_TRUE(text.contains(standingOne)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("už nie"))) << text.toStdString();
    }
    EXPECT_TRUE(handedOverLeftText(five, kRecordPath, 3).contains(
        QStringLiteral("v zozname sú z nich ešte 3 príkazy, označené ako odovzdané banke: zoznam sa bez nich "
                       "nepodarilo uložiť a ďalšie odoslanie ich vynechá")));
    EXPECT_TRUE(handedOverLeftText(five, kRecordPath, 5).contains(
        QStringLiteral("v zozname je z nich ešte 5 príkazov, označených ako odovzdané banke")));

    EXPECT_TRUE(returnHandedOverQuestion(five, true)
                    .contains("Banka dostala alebo mohla dostať 5 príkazov v sume " + sum(180.84) + " zo zoznamu OFFLINE."));
    EXPECT_FALSE(returnHandedOverQuestion(five, false).contains(QStringLiteral("mohla dostať")));

    EXPECT_EQ(listMarksNote(0, 0), QString());
    EXPECT_EQ(listMarksNote(1, 0), QStringLiteral("V zozname je 1 príkaz, ktorý banka už dostala do hromadnej platby "
                                                  "(označený sivou): ďalšie odoslanie ho vynechá a zo zoznamu vyradí."));
    EXPECT_EQ(listMarksNote(0, 2), QStringLiteral("V zozname sú 2 príkazy rovnaké ako príkaz, ktorý banka dostala alebo "
                                                  "mohla dostať (označené sivou); program nevie, či nejde o ten istý, a "
                                                  "pred ich odoslaním sa opýta."));
    EXPECT_TRUE(handedOverByEarlierRunText(five, {0, 0, {}, 1}, kRecordPath)
                    .contains(QStringLiteral("V zozname je však 1 príkaz rovnaký ako niektorý z nich")));
}

// After a confirmation whose reply was lost, neither the bank's list that
// shows the batch open nor its refusal of a second confirmation is told as
// a failure: the bank may be working on the first, or have done it.
TEST_P(HandedOverTexts, ALostConfirmationIsNeverToldAsFailed)
{
    const QString error = QStringLiteral("Spojenie s bankou sa prerušilo.");
    const QString open = lostConfirmationOpenText(5, error);
    EXPECT_TRUE(open.contains(QStringLiteral("Podľa jej zoznamu je hromadná platba ešte otvorená, príkazov v nej je 5, "
                                             "banka však potvrdenie mohla ešte spracúvať.")))
        << open.toStdString();
    EXPECT_TRUE(open.endsWith(error));
    const QString refused =
        refusedConfirmationAfterLostReplyText(QStringLiteral("[ID: 212] Hromadná platba neobsahuje žiadne príkazy"), true);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("[ID: 212] Hromadná platba neobsahuje žiadne príkazy. Na "
                                                  "predchádzajúce potvrdenie banka neodpovedala")))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("platba teda mohla byť vykonaná")));
    EXPECT_TRUE(refused.contains(QStringLiteral("certifikujte platbu ním")));
    EXPECT_TRUE(refused.endsWith(QStringLiteral("Overte ju na stránke „Príkazy EB“ alebo v obratoch účtu.")));
    for (const QString& text : {open, refused, lostConfirmationText(true, error)}) {
        EXPECT_FALSE(text.contains(QStringLiteral("Skúste to znova"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("nebola potvrdená"))) << text.toStdString();
    }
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
    const QString told = refusedAfterLostReplyText(QStringLiteral("[ID: 213] Nie je čo certifikovať"), TUnanswered::Lost);
    EXPECT_TRUE(told.startsWith(QStringLiteral("[ID: 213] Nie je čo certifikovať. Na predchádzajúcu certifikáciu")))
        << told.toStdString();
    // A long text is kept whole, the advice after it: the message shows both.
    const QString longText = reasonWithAdvice(QString(300, u'x'), advice);
    EXPECT_EQ(longText, QString(300, u'x') + QStringLiteral(". Overte ju."));
}

YPX_IN_BOTH_LOCALES(HandedOverTexts);

// Orders whose add was answered by a lost or unreadable reply are never
// said to be in the batch: only that the bank may have them, and where
// that shows. An order the bank has is asked about as itself and its
// changed copy, each with its sum; a return finished at the opening is told
// with its count.
TEST_P(HandedOverTexts, OrdersTheBankMayHaveAreNeverSaidToBeInTheBatch)
{
    const TOfflineList five = orders({12.5f, 40.0f, 7.35f, 120.0f, 0.99f});
    const QString note = handedOverNote(five, kRecordPath, TBatchOutcome::Open, 0, 1);
    EXPECT_EQ(note, "Odoslané banke do hromadnej platby, ktorá ešte nie je potvrdená a certifikovaná: 5 príkazov v sume "
                        + sum(180.84)
                        + " z tohto zoznamu; 1 príkaz z nich banka dostala alebo mohla dostať, odpoveď na jeho pridanie "
                          "neprišla alebo sa nedala prečítať. V zozname už nie sú, aby sa neodoslali dvakrát; sú v "
                          "súbore „"
                        + kRecordPath + "“. Či sú v hromadnej platbe, ukáže stránka „Hromadná certifikácia“ („Obnov "
                                    "zoznam“).");
    EXPECT_FALSE(note.contains(QStringLiteral("je v hromadnej platbe")));
    TPlatbaData handed = five.at(0);
    TPlatbaData changed = handed;
    changed.Suma = 99.99f;
    const QString asked = editedHandedOverQuestion(handed, changed);
    EXPECT_TRUE(asked.startsWith("Príkaz " + sum(12.5))) << asked.toStdString();
    EXPECT_TRUE(asked.contains("Pridať zmenený príkaz " + sum(99.99))) << asked.toStdString();
    EXPECT_EQ(returnsFinishedText(2), QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil, keď vracal "
                                                     "príkazy do zoznamu na odoslanie. 2 príkazy program teraz do "
                                                     "zoznamu vrátil; banka ich nevykonala."));
    EXPECT_EQ(unreadableAddReplyText(),
              QStringLiteral("Odpoveď banky na pridanie príkazu sa nedá prečítať: príkaz mohla prijať. Znova sa nepridá, "
                             "kým ho nezmeníte alebo nevymažete; overte ho v zozname hromadnej platby („Obnov zoznam“)."));
}

} // namespace vortel
