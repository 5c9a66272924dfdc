#include "vortel/handedoverorders.h"

#include <QDir>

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

} // namespace

QString handedOverCount(const TOfflineList& sent)
{
    return QStringLiteral("%1 %2 (spolu %3)").arg(sent.count()).arg(orderWord(sent.count()), sent.totalsText());
}

QString handedOverNote(const TOfflineList& sent, const QString& oldFilePath)
{
    return QStringLiteral("Odovzdané banke do hromadnej platby, ktorá ešte nie je potvrdená a certifikovaná: %1 z "
                          "tohto zoznamu. V zozname už nie sú, aby sa neodoslali dvakrát; sú v hromadnej platbe "
                          "(stránka „Hromadná certifikácia“) a v súbore „%2“.")
        .arg(handedOverCount(sent), QDir::toNativeSeparators(oldFilePath));
}

QString unfinishedBatchText(const TOfflineList& sent, bool confirmed)
{
    return (confirmed ? QStringLiteral("Hromadná platba nebola certifikovaná.")
                      : QStringLiteral("Hromadná platba nebola potvrdená."))
         + QStringLiteral(" Banka má z nej %1 zo zoznamu OFFLINE, v zozname už nie sú (súbor „%2“). Skúste to "
                          "znova; po odhlásení ich program ponúkne vrátiť do zoznamu.")
               .arg(handedOverCount(sent), TOffLineFile::oldListFileName());
}

QString returnHandedOverQuestion(const TOfflineList& sent)
{
    return QStringLiteral("Hromadná platba nebola dokončená; po odhlásení ju už nemožno potvrdiť ani certifikovať. "
                          "Banka dostala %1 zo zoznamu OFFLINE. Vrátiť ich do zoznamu? Ak ich banka predsa vykonala "
                          "(Príkazy EB, obraty), odpovedzte Nie.")
        .arg(handedOverCount(sent));
}

QString handedOverLeftText(const TOfflineList& sent, const QString& oldFilePath)
{
    return QStringLiteral("Príkazy odovzdané banke (%1) nie sú v zozname na odoslanie. Do zoznamu ich možno načítať "
                          "tlačidlom „Import“ zo súboru „%2“.")
        .arg(handedOverCount(sent), QDir::toNativeSeparators(oldFilePath));
}

QString listKeptWhileHandedOverText(const TOfflineList& sent)
{
    return QStringLiteral("Zoznam teraz nemožno vymazať: vymazaný zoznam by nahradil súbor „%1“, v ktorom sú príkazy "
                          "odovzdané banke do nedokončenej hromadnej platby (%2). Najprv ju dokončite alebo sa "
                          "odhláste.")
        .arg(TOffLineFile::oldListFileName(), handedOverCount(sent));
}

QString handedOverByEarlierRunText(const TOfflineList& sent, const QString& recordPath)
{
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná platba "
                          "potvrdená a certifikovaná. Banka dostala %1 zo zoznamu OFFLINE, v zozname na odoslanie nie "
                          "sú. Ak ich banka nevykonala (Príkazy EB, obraty), do zoznamu ich možno načítať tlačidlom "
                          "„Import“ zo súboru „%2“.")
        .arg(handedOverCount(sent), QDir::toNativeSeparators(recordPath));
}

QString unreadableHandedOverText(const QString& recordPath, const QString& reason)
{
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná platba "
                          "potvrdená a certifikovaná. Príkazy zo zoznamu OFFLINE, ktoré banka dostala, sú v súbore "
                          "„%1“, ten sa však nedá prečítať: %2")
        .arg(QDir::toNativeSeparators(recordPath), reason);
}

QString handedOverNotRecordedText(const QString& oldFilePath, const QString& problem)
{
    return QStringLiteral("Príkazy odovzdané banke sú len v súbore „%1“, ktorý ďalšie odoslanie zoznamu nahradí; "
                          "do vlastného súboru sa ich nepodarilo uložiť. %2")
        .arg(QDir::toNativeSeparators(oldFilePath), problem);
}

TListResult returnHandedOverOrders(const TOffLineFile& file, const TOfflineList& sent)
{
    const TListLoad waiting = file.load();
    if (!waiting.ok())
        return {false, waiting.message};
    TOfflineList list = waiting.list;
    for (int i = 0; i < sent.count(); ++i)
        list.add(sent.at(i));
    return file.save(list);
}

} // namespace vortel
