#include "vortel/handedoverorders.h"

#include <QDir>
#include <QFileInfo>

namespace vortel {

namespace {

QString orderWord(int count)
{
    if (count == 1)
        return QStringLiteral("príkaz");
    if (count >= 2 && count <= 4)
        return QStringLiteral("príkazy");
    return QStringLiteral("príkazov");
}

// "ho" for one order, "ich" for more.
QString them(const TOfflineList& sent) { return sent.count() == 1 ? QStringLiteral("ho") : QStringLiteral("ich"); }

// "nie je" for one order, "nie sú" for more.
QString areNot(int count) { return count == 1 ? QStringLiteral("nie je") : QStringLiteral("nie sú"); }
// "je" for one order, "sú" for more.
QString are(int count) { return count == 1 ? QStringLiteral("je") : QStringLiteral("sú"); }
// "aby sa neodoslal dvakrát" for one order, "...neodoslali..." for more.
QString notTwice(int count)
{
    return count == 1 ? QStringLiteral("aby sa neodoslal dvakrát") : QStringLiteral("aby sa neodoslali dvakrát");
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

const QString kVerify = QStringLiteral("(Príkazy EB, obraty)");

} // namespace

QString orderCount(int count)
{
    return QString::number(count) + QLatin1Char(' ') + orderWord(count);
}

QString handedOverCount(const TOfflineList& sent)
{
    return orderCount(sent.count()) + QStringLiteral(" v sume ") + sent.totalsText();
}

QString handedOverNote(const TOfflineList& sent, const QString& recordPath, TBatchOutcome outcome)
{
    const int count = sent.count();
    const QString where = QStringLiteral(" V zozname už %1, %2; %3 ").arg(areNot(count), notTwice(count), are(count));
    if (outcome == TBatchOutcome::Unknown)
        return QStringLiteral("Odovzdané banke do hromadnej platby: %1 z tohto zoznamu. Banka na jej potvrdenie alebo "
                              "certifikáciu neodpovedala, platbu teda mohla vykonať.")
                   .arg(handedOverCount(sent))
             + where
             + QStringLiteral("v súbore „%1“. Overte %2 na stránke „Príkazy EB“ alebo v obratoch účtu.")
                   .arg(shown(recordPath), them(sent));
    return QStringLiteral("Odovzdané banke do hromadnej platby, ktorá ešte nie je %1: %2 z tohto zoznamu.")
               .arg(outcome == TBatchOutcome::Open ? QStringLiteral("potvrdená a certifikovaná")
                                                   : QStringLiteral("certifikovaná"),
                    handedOverCount(sent))
         + where
         + QStringLiteral("v hromadnej platbe (stránka „Hromadná certifikácia“) a v súbore „%1“.").arg(shown(recordPath));
}

QString unfinishedBatchText(const TOfflineList& sent, const QString& recordPath, bool confirmed)
{
    return (confirmed ? QStringLiteral("Hromadná platba nebola certifikovaná.")
                      : QStringLiteral("Hromadná platba nebola potvrdená."))
         + QStringLiteral(" Banka má z nej %1 zo zoznamu OFFLINE, v zozname už %2 (súbor „%3“). Skúste to znova; po "
                          "odhlásení %4 program ponúkne vrátiť do zoznamu.")
               .arg(handedOverCount(sent), areNot(sent.count()), QFileInfo(recordPath).fileName(), them(sent));
}

QString returnHandedOverQuestion(const TOfflineList& sent)
{
    return QStringLiteral("Hromadná platba nebola dokončená; po odhlásení ju už nemožno potvrdiť ani certifikovať. "
                          "Banka dostala %1 zo zoznamu OFFLINE. Vrátiť %2 do zoznamu? Ak %2 banka predsa vykonala "
                          "%3, odpovedzte Nie.")
        .arg(handedOverCount(sent), them(sent), kVerify);
}

QString handedOverMayBeDoneText(const TOfflineList& sent, const QString& recordPath)
{
    return QStringLiteral("Banka na potvrdenie alebo certifikáciu hromadnej platby neodpovedala, platbu teda mohla "
                          "vykonať. Do zoznamu na odoslanie sa preto nevracia %1 zo zoznamu OFFLINE. Overte %2 na "
                          "stránke „Príkazy EB“ alebo v obratoch účtu; ak %2 banka nevykonala, do zoznamu %2 možno "
                          "načítať tlačidlom „Import“ zo súboru „%3“.")
        .arg(handedOverCount(sent), them(sent), shown(recordPath));
}

QString handedOverLeftText(const TOfflineList& sent, const QString& recordPath)
{
    return QStringLiteral("Odovzdané banke a nevrátené do zoznamu na odoslanie: %1. Do zoznamu %2 možno načítať "
                          "tlačidlom „Import“ zo súboru „%3“.")
        .arg(handedOverCount(sent), them(sent), shown(recordPath));
}

QString listKeptWhileHandedOverText(const TOfflineList& sent)
{
    return QStringLiteral("Zoznam teraz nemožno vymazať: vymazaný zoznam by nahradil súbor „%1“, v ktorom sú príkazy "
                          "odovzdané banke do nedokončenej hromadnej platby, %2. Najprv ju dokončite alebo sa "
                          "odhláste.")
        .arg(TOffLineFile::oldListFileName(), handedOverCount(sent));
}

QString importWaitsWhileHandedOverText(const TOfflineList& sent)
{
    return QStringLiteral("Zoznam teraz nemožno načítať: príkazy odovzdané banke do nedokončenej hromadnej platby, %1, "
                          "by sa mohli vrátiť do zoznamu a odoslať znova. Najprv ju dokončite alebo sa odhláste.")
        .arg(handedOverCount(sent));
}

TEarlierHandOver takeEarlierHandOverOutOfList(const TOffLineFile& file, const TOfflineList& kept)
{
    TEarlierHandOver out;
    const TListLoad waiting = file.load();
    if (waiting.state != TListLoad::State::Read)
        return out;
    int listed = 0;
    const TOfflineList rest = waiting.list.without(kept, &listed);
    if (listed == 0)
        return out;
    if (const TListResult saved = file.save(rest); !saved) {
        out.stillListed = listed;
        out.listProblem = saved.message;
        return out;
    }
    out.takenOut = listed;
    return out;
}

QString handedOverByEarlierRunText(const TOfflineList& sent, const TEarlierHandOver& list, const QString& recordPath)
{
    QString text = QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná "
                                  "platba dokončená. Banka dostala alebo mohla dostať %1 zo zoznamu OFFLINE.")
                       .arg(handedOverCount(sent));
    if (list.stillListed > 0)
        text += QStringLiteral(" V zozname na odoslanie %1 z nich ešte %2; vyradiť %3 sa nepodarilo: %4 Pred ďalším "
                               "odoslaním %3 zo zoznamu vymažte.")
                    .arg(list.stillListed)
                    .arg(list.stillListed == 1 ? QStringLiteral("je") : QStringLiteral("sú"),
                         list.stillListed == 1 ? QStringLiteral("ho") : QStringLiteral("ich"), list.listProblem);
    else if (list.takenOut > 0)
        text += QStringLiteral(" %1 z nich %2 ešte v zozname na odoslanie; program %3 z neho teraz vyradil, %4.")
                    .arg(list.takenOut)
                    .arg(list.takenOut == 1 ? QStringLiteral("bol") : QStringLiteral("boli"),
                         list.takenOut == 1 ? QStringLiteral("ho") : QStringLiteral("ich"), notTwice(list.takenOut));
    else
        text += QStringLiteral(" V zozname na odoslanie %1.").arg(areNot(sent.count()));
    return text
         + QStringLiteral(" Ak %1 banka nevykonala %2, do zoznamu %1 možno načítať tlačidlom „Import“ zo súboru „%3“.")
               .arg(them(sent), kVerify, shown(recordPath));
}

QString unreadableHandedOverText(const QString& recordPath, const QString& reason)
{
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná platba "
                          "dokončená. Príkazy zo zoznamu OFFLINE, ktoré banka dostala, sú v súbore „%1“, ten sa však "
                          "nedá prečítať: %2")
        .arg(shown(recordPath), reason);
}

TListResult returnHandedOverOrders(const TOffLineFile& file, const TOfflineList& sent)
{
    return file.addMissing(sent);
}

} // namespace vortel
