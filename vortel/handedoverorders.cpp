/*
 * Builds the Slovak texts about orders handed to the bank, and keeps the offline list, the record
 * files and the orders' road in agreement about where those orders are. The text functions work
 * from their arguments and change nothing. After a run that ended early, one group of functions
 * finds what was left untold, takes handed-over entries out of the list and trims a record to what
 * the road says. Another puts a record's orders back and completes a return that was cut off. A
 * return goes on the road before the list is saved; a removal is told to the road after the save.
 */
#include "vortel/handedoverorders.h"

#include "vortel/orderroad.h"

#include "common/text/numfmt.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace vortel {

namespace {

// Slovak has three forms after a number: 1 takes the singular, 2 to 4 the plural, and the rest,
// zero included, the genitive plural. So 1 gives "príkaz", 3 "príkazy", and 0 or 5 "príkazov".
QString orderWord(int count)
{
    if (count == 1)
        return QStringLiteral("príkaz");
    if (count >= 2 && count <= 4)
        return QStringLiteral("príkazy");
    return QStringLiteral("príkazov");
}

// The word for one order, for two to four, and for more.
QString byCount(int count, const char* one, const char* few, const char* many)
{
    // Zero falls through to `many`, as in orderWord. The forms come in as UTF-8 bytes, hence
    // fromUtf8 for the accented letters.
    return QString::fromUtf8(count == 1 ? one : count >= 2 && count <= 4 ? few : many);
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

// Put into longer sentences as an argument: the pages where the user can see whether the bank
// carried the orders out.
const QString kVerify = QStringLiteral("(Príkazy EB, obraty)");

// Of the orders handed over, those that stand in the list still: where
// they are and that no send takes them.
QString stillListedClause(int listed)
{
    // The verb for five and more is "je" again, since a Slovak genitive count takes the singular:
    // "sú 3 príkazy", but "je 5 príkazov". The clause starts in lower case and has no full stop,
    // because callers place it in the middle of a sentence.
    return QStringLiteral("v zozname %1 z nich ešte %2, %3 ako %4 banke: zoznam sa bez %5 nepodarilo uložiť a ďalšie "
                          "odoslanie %6 vynechá")
        .arg(byCount(listed, "je", "sú", "je"), orderCount(listed),
             byCount(listed, "označený", "označené", "označených"), byCount(listed, "odovzdaný", "odovzdané", "odovzdané"),
             byCount(listed, "neho", "nich", "nich"), byCount(listed, "ho", "ich", "ich"));
}

} // namespace

QString orderCount(int count)
{
    return QString::number(count) + QLatin1Char(' ') + orderWord(count);
}

QString handedOverCount(const TOfflineList& sent)
{
    return orderCount(sent.count()) + QStringLiteral(" v sume ") + sent.totalsText();
}

// Takes the amount from the order's own Suma. A caller that knows the cents actually sent uses the
// overload below instead.
QString orderLine(const TPlatbaData& order) { return orderLine(order, amountCents(order.Suma)); }

QString orderLine(const TPlatbaData& order, int64_t cents)
{
    // The prefix and its dash appear only when there is a prefix: "19", "123" and "0200" give
    // "19-123/0200", and without the prefix "123/0200".
    QString account = order.Cislo + QLatin1Char('/') + order.KodBanky;
    if (!order.Predcislo.isEmpty())
        account = order.Predcislo + QLatin1Char('-') + account;
    // The amount comes first and a single space follows it; singleOrderLine cuts the line at that
    // space to put another amount in front.
    QString line = QStringLiteral("%1 %2 na účet %3")
                       .arg(numfmt::formatFloat(QStringLiteral("0.00"), double(cents) / 100.0), order.Mena, account);
    // Only what the order holds: an empty symbol says nothing.
    const std::pair<const char*, QString> parts[] = {
        {"VS %1", order.VS}, {"KS %1", order.KS}, {"ŠS %1", order.SS}, {"poznámka „%1“", order.Poznamka}};
    // Each value is filled into its own small form and then appended, so a "%1" typed into a note
    // is not taken for a place to fill in `line`.
    for (const auto& [form, value] : parts)
        if (!value.isEmpty())
            line += QStringLiteral(", ") + QString::fromUtf8(form).arg(value);
    return line;
}

// Chooses among three texts: the bank did not answer the confirmation or certification, some
// additions may not have arrived, or the batch simply waits to be finished. Each is put together
// from an opening, `where`, the place the orders can be found and `listed`.
QString handedOverNote(const TOfflineList& sent, const QString& recordPath, TBatchOutcome outcome, int stillListed,
                       int mayHave)
{
    const int count = sent.count();
    // Ends in the middle of a sentence, and each return below continues it with "v súbore" or "v
    // hromadnej platbe". While some orders still stand in the list, it must not say that the list
    // no longer has them.
    const QString where = stillListed > 0
                            ? (count == 1 ? QStringLiteral(" Je ") : QStringLiteral(" Všetky sú "))
                            : QStringLiteral(" V zozname už %1, %2; %3 ").arg(areNot(count), notTwice(count), are(count));
    QString listed;
    if (stillListed > 0) {
        listed = QLatin1Char(' ') + stillListedClause(stillListed) + QLatin1Char('.');
        // Index 0 is the joining space, so the letter to capitalise is at index 1: " v zozname"
        // becomes " V zozname".
        listed[1] = listed[1].toUpper();
    }
    // Tested before `mayHave`: once the whole payment may have been carried out, doubt about
    // single additions no longer decides what the user has to check.
    if (outcome == TBatchOutcome::Unknown)
        return QStringLiteral("Odovzdané banke do hromadnej platby: %1 z tohto zoznamu. Banka na jej potvrdenie alebo "
                              "certifikáciu neodpovedala, platbu teda mohla vykonať.")
                   .arg(handedOverCount(sent))
             + where
             + QStringLiteral("v súbore „%1“. Overte %2 na stránke „Príkazy EB“ alebo v obratoch účtu.")
                   .arg(shown(recordPath), them(sent))
             + listed;
    // An open batch still lacks both confirmation and certification. The other outcome that gets
    // this far lacks the certification alone.
    const QString state = outcome == TBatchOutcome::Open ? QStringLiteral("potvrdená a certifikovaná")
                                                         : QStringLiteral("certifikovaná");
    if (mayHave > 0)
        // Whether the bank got them, only its list of the batch shows.
        return QStringLiteral("Odoslané banke do hromadnej platby, ktorá ešte nie je %1: %2 z tohto zoznamu; %3 z nich "
                              "banka dostala alebo mohla dostať, odpoveď na %4 neprišla alebo sa nedala prečítať.")
                   .arg(state, handedOverCount(sent), orderCount(mayHave),
                        mayHave == 1 ? QStringLiteral("jeho pridanie") : QStringLiteral("ich pridanie"))
             + where
             + QStringLiteral("v súbore „%1“. Či sú v hromadnej platbe, ukáže stránka „Hromadná certifikácia“ "
                              "(„Obnov zoznam“).")
                   .arg(shown(recordPath))
             + listed;
    return QStringLiteral("Odovzdané banke do hromadnej platby, ktorá ešte nie je %1: %2 z tohto zoznamu.")
               .arg(state, handedOverCount(sent))
         + where
         + QStringLiteral("v hromadnej platbe (stránka „Hromadná certifikácia“) a v súbore „%1“.").arg(shown(recordPath))
         + listed;
}

QString listMarksNote(int handed, int unsure)
{
    // Stays empty when both counts are zero, so a caller can take an empty result as nothing to
    // say. With both above zero the two sentences are joined by one space.
    QString text;
    if (handed > 0)
        text += QStringLiteral("V zozname %1 %2, %3 banka už dostala do hromadnej platby (%4 sivou): ďalšie odoslanie "
                               "%5 vynechá a zo zoznamu vyradí.")
                    .arg(byCount(handed, "je", "sú", "je"), orderCount(handed), byCount(handed, "ktorý", "ktoré", "ktoré"),
                         byCount(handed, "označený", "označené", "označené"), byCount(handed, "ho", "ich", "ich"));
    if (unsure > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" "))
              + QStringLiteral("V zozname %1 %2 %3 ako príkaz, ktorý banka dostala alebo mohla dostať (%4 sivou); "
                               "program nevie, či nejde o ten istý, a pred %5 odoslaním sa opýta.")
                    .arg(byCount(unsure, "je", "sú", "je"), orderCount(unsure),
                         byCount(unsure, "rovnaký", "rovnaké", "rovnakých"),
                         byCount(unsure, "označený", "označené", "označené"), byCount(unsure, "jeho", "ich", "ich"));
    return text;
}

QString unfinishedBatchText(const TOfflineList& sent, const QString& recordPath, bool confirmed, int stillListed)
{
    // The file's name without its folder is enough here; the other notes show the whole path.
    const QString name = QFileInfo(recordPath).fileName();
    // With entries still listed, the clause about them replaces the statement that the list no
    // longer has the orders, as the two would contradict each other.
    const QString where = stillListed > 0
                            ? QStringLiteral(" Banka má z nej %1 zo zoznamu OFFLINE (súbor „%2“); %3.")
                                  .arg(handedOverCount(sent), name, stillListedClause(stillListed))
                            : QStringLiteral(" Banka má z nej %1 zo zoznamu OFFLINE, v zozname už %2 (súbor „%3“).")
                                  .arg(handedOverCount(sent), areNot(sent.count()), name);
    return (confirmed ? QStringLiteral("Hromadná platba nebola certifikovaná.")
                      : QStringLiteral("Hromadná platba nebola potvrdená."))
         + where
         + QStringLiteral(" Skúste to znova; po odhlásení %1 program ponúkne vrátiť do zoznamu.").arg(them(sent));
}

QString returnHandedOverQuestion(const TOfflineList& sent, bool mayHaveGot)
{
    // %3 stands twice in the text and is filled from one argument, so both pronouns agree with the
    // number of orders. `mayHaveGot` widens "dostala" to "dostala alebo mohla dostať" when an
    // addition was left without a clear answer.
    return QStringLiteral("Hromadná platba nebola dokončená; po odhlásení ju už nemožno potvrdiť ani certifikovať. "
                          "Banka dostala%1 %2 zo zoznamu OFFLINE. Vrátiť %3 do zoznamu? Ak %3 banka predsa vykonala "
                          "%4, odpovedzte Nie.")
        .arg(mayHaveGot ? QStringLiteral(" alebo mohla dostať") : QString(), handedOverCount(sent), them(sent), kVerify);
}

QString handedOverMayBeDoneText(const TOfflineList& sent, const QString& recordPath, int stillListed)
{
    // Empty when nothing is left in the list; otherwise it brings its own "; ", so the sentence
    // reads correctly either way.
    const QString listed = stillListed > 0 ? QStringLiteral("; ") + stillListedClause(stillListed) : QString();
    return QStringLiteral("Banka na potvrdenie alebo certifikáciu hromadnej platby neodpovedala, platbu teda mohla "
                          "vykonať. Do zoznamu na odoslanie sa preto nevracia %1 zo zoznamu OFFLINE%2. Overte %3 na "
                          "stránke „Príkazy EB“ alebo v obratoch účtu; ak %3 banka nevykonala, do zoznamu %3 možno "
                          "načítať tlačidlom „Import“ zo súboru „%4“.")
        .arg(handedOverCount(sent), listed, them(sent), shown(recordPath));
}

QString handedOverLeftText(const TOfflineList& sent, const QString& recordPath, int stillListed)
{
    const QString listed = stillListed > 0 ? QStringLiteral("; ") + stillListedClause(stillListed) : QString();
    return QStringLiteral("Odovzdané banke a nevrátené do zoznamu na odoslanie: %1%2. Do zoznamu %3 možno načítať "
                          "tlačidlom „Import“ zo súboru „%4“.")
        .arg(handedOverCount(sent), listed, them(sent), shown(recordPath));
}

QString editedHandedOverQuestion(const TPlatbaData& handed, const TPlatbaData& changed)
{
    // Both orders are written by orderLine with the amount from their Suma, so the user can
    // compare the one the bank has with the changed one.
    return QStringLiteral("Príkaz %1 banka dostala alebo mohla dostať do hromadnej platby; zmeniť ho už nemožno a v "
                          "zozname zostáva, ako ho má banka. Pridať zmenený príkaz %2 do zoznamu na odoslanie ako nový "
                          "príkaz?")
        .arg(orderLine(handed), orderLine(changed));
}

QString typedAddsFinishedText(const QList<TPlatbaData>& typed)
{
    QStringList lines;
    for (const TPlatbaData& order : typed)
        lines << orderLine(order);
    // No number is shown, so one singular and one plural form are enough, without the separate
    // form for five and more.
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil, keď pridával do zoznamu na odoslanie "
                          "%1 %2. Program %3 teraz do zoznamu pridal; ak %3 v ňom nechcete, vymažte %3.")
        .arg(typed.size() == 1 ? QStringLiteral("príkaz") : QStringLiteral("príkazy"), lines.join(QStringLiteral("; ")),
             typed.size() == 1 ? QStringLiteral("ho") : QStringLiteral("ich"));
}

QString returnedRecordText(const QString& was, const QString& now)
{
    // Equal paths mean that the record could not be renamed. finishReturnsLeftHalfWay passes on
    // the path before and the path after its attempt, without judging whether it succeeded.
    if (was == now)
        return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil, keď vracal príkazy do zoznamu na "
                              "odoslanie. Príkazy sú v zozname, súbor „%1“ sa však nepodarilo premenovať; jeho príkazy "
                              "program na odoslanie neponúkne.")
            .arg(QDir::toNativeSeparators(was));
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil, keď vracal príkazy do zoznamu na "
                          "odoslanie. Príkazy sú v zozname; súbor „%1“, z ktorého ich vrátil, sa teraz volá „%2“.")
        .arg(QDir::toNativeSeparators(was), QDir::toNativeSeparators(now));
}

QString returnsFinishedText(int added)
{
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil, keď vracal príkazy do zoznamu na "
                          "odoslanie. %1 program teraz do zoznamu vrátil; banka ich nevykonala.")
        .arg(orderCount(added));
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

// Removes from the saved list the entries whose marks name `record`, and counts the ones that only
// may be its orders. The result holds either `takenOut` or, when the list could not be saved,
// `stillListed` with the reason; handedOverByEarlierRunText turns it into words.
TEarlierHandOver takeEarlierHandOverOutOfList(const TOffLineFile& file, const THandOverRecord& record)
{
    TEarlierHandOver out;
    const TListLoad waiting = file.load();
    // A list that was not read gives an empty result: no counts and no problem text.
    if (waiting.state != TListLoad::State::Read)
        return out;
    TOfflineList list = waiting.list;
    const TListHandOver state = checkHandOver(file, list);
    // An unsure entry is counted but left in the list, as it may be a different order that merely
    // looks the same.
    for (const TUnsureOrder& unsure : state.unsure)
        out.unsure += unsure.recordPath == record.filePath() ? 1 : 0;
    // Removals go to this copy while `list` stays whole, so the indexes from checkHandOver and the
    // marks read below keep pointing at the right entries.
    TOfflineList rest = list;
    int listed = 0;
    QList<THandOverMark> marksOut;
    // Goes from the last index to the first, which relies on `handed` being in ascending order.
    // With {1, 3}, removing 3 first leaves entry 1 in place; removing 1 first would move entry 3
    // to index 2, and the wrong order would go.
    for (qsizetype k = state.handed.size() - 1; k >= 0; --k) {
        const int index = state.handed[k];
        // Compared by the file that the mark's name leads to, not by the name itself, which may
        // differ from the record's present one.
        if (THandOverRecord::find(file.folder(), list.markOf(index)->record).filePath() != record.filePath())
            continue;
        marksOut.append(*list.markOf(index));
        rest.remove(index);
        ++listed;
    }
    if (listed == 0)
        return out;
    // The list is saved before the road hears of it. If saving fails, the entries and their marks
    // are still in the file, and they are reported as still listed.
    if (const TListResult saved = TOrderRoad(file.folder()).saveList(file, rest); !saved) {
        out.stillListed = listed;
        out.listProblem = saved.message;
        return out;
    }
    // Told only now that the saved list no longer holds them; said earlier, a failed save would
    // leave the road claiming that they had gone.
    TOrderRoad(file.folder()).leftTheList(marksOut);
    out.takenOut = listed;
    return out;
}

// Collects the records whose orders the user has not yet been told about, in two passes. Records
// known to a readable road are judged by the state of their orders, the others by the mark on the
// record itself. The two conditions exclude each other, so no record is taken by both passes.
QList<TUntoldHandOver> handOversLeftUntold(const TOffLineFile& file)
{
    QList<TUntoldHandOver> out;
    const TOrderRoad orderRoad(file.folder());
    const TRoadLoad road = orderRoad.load();
    auto known = [&orderRoad](const QString& name) { return orderRoad.recordKnown(name); };
    for (const THandOverRecord& record : THandOverRecord::all(file.folder())) {
        if (!road.ok() || !known(record.name()))
            continue;
        // Keyed by the place in the record, so the orders come out in the record's sequence
        // whatever the sequence on the road.
        QMap<quint32, TPlatbaData> untold;
        for (const orderroadformat::OrderState& order : road.orders)
            if (order.untold() && order.content && THandOverRecord::sameRecord(order.where, record.name()))
                untold.insert(order.place, *order.content);
        if (untold.isEmpty())
            continue;
        TUntoldHandOver one{record, {}, {}};
        for (const TPlatbaData& order : std::as_const(untold))
            one.orders.add(order);
        out.append(one);
    }
    // Not on the road: only its mark says whether anyone was told (a mark
    // whose record is gone included).
    for (const THandOverRecord& record : THandOverRecord::untold(file.folder())) {
        // When the road cannot be read, the first pass takes nothing and every untold record is
        // handled here.
        if (road.ok() && known(record.name()))
            continue;
        // A record that cannot be read is still passed on, with the reason in its last field, so
        // that the user hears of it at all.
        const TListLoad kept = loadListFile(record.filePath());
        out.append({record, kept.list, kept.ok() ? QString() : kept.message});
    }
    return out;
}

namespace {

// The amount as sent, to the cent.
QString exactAmount(qint64 cents) { return numfmt::formatFloat(QStringLiteral("0.00"), double(cents) / 100.0); }

// Needs at least one order, and each must carry its content, which is read without a test. The
// amounts are those kept as sent, not the ones in Suma.
QString onlineAddedByEarlierRunText(const QList<orderroadformat::OrderState>& orders)
{
    const int n = int(orders.size());
    QStringList lines;
    // The sum per currency in whole cents, in the order the currencies come.
    QList<std::pair<QString, qint64>> sums;
    for (const orderroadformat::OrderState& order : orders) {
        const qint64 cents = centsSent(*order.content);
        lines << orderLine(*order.content, cents);
        const QString& currency = order.content->Mena;
        // A linear search keeps the currencies in the order they first appear. EUR 1000, CZK 500
        // and EUR 250 cents give EUR 1250 and then CZK 500; amounts in different currencies are
        // never added together.
        auto sum = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == currency; });
        if (sum == sums.end())
            sums.append({currency, cents});
        else
            sum->second += cents;
    }
    QStringList totals;
    // An order without a currency has a sum of its own, shown without a trailing space.
    for (const auto& [currency, cents] : sums)
        totals << exactAmount(cents) + (currency.isEmpty() ? QString() : QLatin1Char(' ') + currency);
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná platba "
                          "dokončená. Banka dostala alebo mohla dostať %1 %2 tlačidlom „Pridať ONLINE“: %3. %4 v "
                          "žiadnom zozname ani súbore. Či %5 banka vykonala, overte %6; ak nie, zadajte %5 znova.")
        .arg(orderCount(n) + QStringLiteral(" v sume ") + totals.join(QStringLiteral(", ")),
             byCount(n, "pridaný", "pridané", "pridaných"), lines.join(QStringLiteral("; ")),
             byCount(n, "Nie je", "Nie sú", "Nie je"), n == 1 ? QStringLiteral("ho") : QStringLiteral("ich"), kVerify);
}

QString singleOrdersByEarlierRunText(const QStringList& lines)
{
    // The pronouns here are feminine in the singular, "ju" for "platba", unlike the "ho" used for
    // "príkaz" elsewhere.
    const bool one = lines.size() == 1;
    return QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bolo známe, čo banka s "
                          "platbou urobila. Banka dostala alebo mohla dostať %1. %2 v žiadnom zozname ani súbore. Či "
                          "%3 banka vykonala, overte %4; ak nie, zadajte %3 znova.")
        .arg(lines.join(QStringLiteral("; ")), one ? QStringLiteral("Nie je") : QStringLiteral("Nie sú"),
             one ? QStringLiteral("ju") : QStringLiteral("ich"), kVerify);
}

} // namespace

// Needs an order with content. A domestic order reuses orderLine with its amount replaced; any
// other kind is worded as a foreign payment, where Klient is the beneficiary, Cislo the account
// and KodBanky the BIC, the data foreignOrderOnRoad is declared to keep.
QString singleOrderLine(const orderroadformat::OrderState& order)
{
    const TPlatbaData& o = *order.content;
    if (order.where == singleOrderWhere(TSingleOrderKind::Domestic)) {
        // The order as the list's orders are told, its amount to the cent.
        const QString line = orderLine(o);
        // Cuts the line at its first space, which drops the amount taken from Suma, and puts the
        // amount sent in its place. The rest keeps its leading space, " EUR na účet ...", which is
        // why %1 and %2 stand together without one.
        return QStringLiteral("platbu %1%2 zadanú tlačidlom „Zadať platbu“")
            .arg(exactAmount(centsSent(o)), line.mid(line.indexOf(QLatin1Char(' '))));
    }
    return QStringLiteral("zahraničnú platbu %1 %2 pre „%3“ na účet %4 (BIC %5)")
        .arg(exactAmount(centsSent(o)), o.Mena, o.Klient, o.Cislo, o.KodBanky);
}

// Sorts the orders into those added online to a batch and the single payments, because the advice
// to the user differs. Gives at most two texts, the batch one first, and an empty list when there
// are no orders.
QStringList untoldOrdersTexts(const QList<orderroadformat::OrderState>& orders)
{
    QList<orderroadformat::OrderState> online;
    QStringList single;
    for (const orderroadformat::OrderState& order : orders) {
        if (isSingleOrder(order))
            single << singleOrderLine(order);
        else
            online << order;
    }
    QStringList texts;
    if (!online.isEmpty())
        texts << onlineAddedByEarlierRunText(online);
    if (!single.isEmpty())
        texts << singleOrdersByEarlierRunText(single);
    return texts;
}

QString singleOrdersUnreadableText(const QString& reason)
{
    // The reason, when there is one, goes in front as a sentence of its own, and "preto" in the
    // text refers back to it.
    return (reason.isEmpty() ? QString() : reason + QLatin1Char(' '))
         + QStringLiteral("Či pri predchádzajúcej práci s bankou zostala platba zadaná tlačidlom „Zadať platbu“ alebo "
                          "zahraničná platba, o ktorej nebolo známe, čo s ňou banka urobila, sa preto nedá zistiť. "
                          "Takú platbu overte (Príkazy EB, obraty) skôr, ako ju zadáte znova.");
}

// Shortens the record file to the orders the bank may have, so that the text and a later import do
// not cover orders that never left. When the road cannot be read, nothing is cut and its message
// is returned.
TListResult recordTrimmedToRoad(const TOffLineFile& file, const THandOverRecord& record)
{
    const TRoadLoad road = TOrderRoad(file.folder()).load();
    if (!road.ok())
        return {false, road.message};
    // The places are given in the order the requests leave, the last one
    // the record's end: an order past the last place the bank may have one
    // at never left, or the bank refused it (a record that could not lose
    // it then).
    int known = -1;
    // `known` becomes the highest place the bank may have an order at. It stays -1 when there is
    // none, and the record is then left as it is.
    for (const orderroadformat::OrderState& order : TOrderRoad(file.folder()).ordersOfRecord(record.name()))
        if (order.bankMayHave() && THandOverRecord::sameRecord(order.where, record.name()))
            known = std::max(known, int(order.place));
    const TListLoad kept = loadListFile(record.filePath());
    // Success without a change: no place is known, the record cannot be read, or it has nothing
    // past the last known place.
    if (known < 0 || !kept.ok() || kept.list.count() <= known + 1)
        return {true, QString()};
    TOfflineList went;
    // Keeps the whole run from the start up to `known`, whatever the state of the orders in
    // between. With five orders and `known` 2, places 0, 1 and 2 stay and the last two are cut.
    for (int place = 0; place <= known; ++place)
        went.add(kept.list.at(place));
    return saveListFile(record.filePath(), went);
}

QString handedOverByEarlierRunText(const TOfflineList& sent, const TEarlierHandOver& list, const QString& recordPath)
{
    QString text = QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná "
                                  "platba dokončená. Banka dostala alebo mohla dostať %1 zo zoznamu OFFLINE.")
                       .arg(handedOverCount(sent));
    // Failure comes first: takeEarlierHandOverOutOfList sets either `stillListed` or `takenOut`,
    // never both. The count is filled in by its own arg call, which takes %1, and the second call
    // then fills the places that remain.
    if (list.stillListed > 0)
        text += QStringLiteral(" V zozname na odoslanie %1 z nich ešte %2, označené ako odovzdané banke; vyradiť %3 sa "
                               "nepodarilo: %4 Ďalšie odoslanie %3 vynechá.")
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
    // Independent of the branches above: look-alike orders may wait in the list whether or not the
    // record's own entries were taken out.
    if (list.unsure > 0)
        text += QStringLiteral(" V zozname %1 však %2 %3 ako niektorý z nich; či ide o ten istý, program nevie, a pred "
                               "odoslaním sa opýta.")
                    .arg(byCount(list.unsure, "je", "sú", "je"), orderCount(list.unsure),
                         byCount(list.unsure, "rovnaký", "rovnaké", "rovnakých"));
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

// Puts the record's orders back into the list, skipping those it already holds. The sequence
// matters: road, record name, list file, and then the road again. If the run ends between two
// steps, finishReturnsLeftHalfWay can complete the return. The counts in `out` are filled before
// anything is written, so they mean something only when `result` is a success.
TReturnedOrders returnHandedOverOrders(const TOffLineFile& file, const THandOverRecord& record,
                                       const TOfflineList& sent)
{
    TReturnedOrders out;
    out.record = record;
    // What the list holds of the record's orders, as the marks and the
    // road say before the return is on the road.
    const TOfflineListView view = offlineListView(file);
    if (!view.loaded.ok()) {
        out.result = {false, view.loaded.message};
        return out;
    }
    TOfflineList list = view.list;
    const TListHandOver& state = view.state;
    // Accepts a mark that names the record directly, or one whose name leads to the same file.
    auto ofRecord = [&file, &record](const QString& name) {
        return THandOverRecord::sameRecord(name, record.name())
            || THandOverRecord::find(file.folder(), name).filePath() == record.filePath();
    };
    // One flag for each place in the record, set when the list already has that order, so that the
    // loop further down does not add it a second time.
    std::vector<bool> inList(std::size_t(sent.count()), false);
    for (int index : state.handed) {
        const THandOverMark mark = *list.markOf(index);
        // A mark may carry a place outside `sent`; such an entry is passed over, as it could not
        // index `inList`.
        if (!ofRecord(mark.record) || !sent.isIndex(mark.order))
            continue;
        // Its mark stays: once the road says it went back, it names the
        // order waiting in the list.
        inList[std::size_t(mark.order)] = true;
        ++out.alreadyListed;
    }
    for (const TUnsureOrder& unsure : state.unsure) {
        // An entry that lost its mark counts as unsure only if no marked entry has already claimed
        // the same place.
        if (!unsure.lostMark || !ofRecord(unsure.lostMark->record) || !sent.isIndex(unsure.lostMark->order)
            || inList[std::size_t(unsure.lostMark->order)])
            continue;
        inList[std::size_t(unsure.lostMark->order)] = true;
        ++out.unsure;
    }
    for (int i = 0; i < sent.count(); ++i) {
        if (inList[std::size_t(i)])
            continue;
        list.add(sent.at(i));
        // The mark it was sent with names its road, back in the list (the
        // first time only: a second import brings copies with no road).
        const THandOverMark mark{record.waitingName(), i};
        bool named = false;
        // Looks for the same mark in the whole list, so that no two entries share one road.
        for (int k = 0; k < list.count() && !named; ++k)
            named = list.markOf(k) == mark;
        if (!named)
            list.mark(list.count() - 1, mark);
        ++out.added;
    }
    // On the orders' road first, with the list file that is to hold them:
    // a run that ends anywhere after leaves them named as going back, and
    // the next opening finishes it (finishReturnsLeftHalfWay), knowing by
    // the file whether it was written. Nothing is changed when it cannot
    // be said.
    const TOrderRoad road(file.folder());
    TRoadLoad known = road.load();
    if (!known.ok()) {
        out.result = {false, known.message};
        return out;
    }
    // The record's orders, those carried out included, and those the
    // list's marks name: the reading holds only what is still on the way.
    const QMap<quint64, orderroadformat::OrderState> ofThisRecord = road.ordersOfRecord(record.name());
    // Replaces any entry with the same key, so that `known` has the state just read for this
    // record.
    for (const orderroadformat::OrderState& order : ofThisRecord)
        known.orders.insert(order.order, order);
    road.withOrdersOfMarks(known, list);
    QList<orderroadformat::Frame> back;
    for (const orderroadformat::OrderState& order : ofThisRecord) {
        // Leaves out orders that now belong to another record and orders the bank cannot have:
        // neither is returning from this batch.
        if (!THandOverRecord::sameRecord(order.where, record.name()) || !order.bankMayHave())
            continue;
        orderroadformat::Frame frame;
        frame.step = orderroadformat::Step::Returned;
        frame.order = order.order;
        back.append(frame);
    }
    // With the list's entries, so that its marks can be rebuilt whatever
    // happens to the marks file.
    if (const TListResult said = road.append(back + TOrderRoad::listLayout(list, known, back)); !said) {
        out.result = said;
        return out;
    }
    // Named first as returned: a run that ends before the list is written
    // leaves a record that is asked about, never one that "Import" offers
    // as new orders while they wait in the list already.
    const THandOverRecord returned = record.state() == THandOverRecord::State::Waiting
                                       ? record.withState(THandOverRecord::State::Returned)
                                       : record;
    out.result = file.save(list);
    // When the list could not be saved, the record gets its former state back, because its orders
    // did not return.
    out.record = out.result ? returned : returned.withState(record.state());
    // The closing step, from Returned to Listed. Without it the orders stay on the road as going
    // back, and finishReturnsLeftHalfWay would pick them up at the next opening.
    if (out.result && !back.isEmpty())
        road.stepEach(
            [&record](const orderroadformat::OrderState& order) {
                return THandOverRecord::sameRecord(order.where, record.name())
                    && order.step == orderroadformat::Step::Returned;
            },
            orderroadformat::Step::Listed);
    return out;
}

// Tells whether a record's orders are waiting, returned or done from the history on the road, and
// falls back on the file's name when the road has nothing about the record.
THandOverRecord::State recordStateOnRoad(const TOffLineFile& file, const QString& fileName)
{
    // Walked step by step, not read from where each order stands now: an
    // order put back into the list from this record and since sent in
    // another batch, or deleted by the person, no longer names it, and the
    // record's name may be one a failed rename left; that its orders went
    // back once is still on the road.
    // Only the orders one of whose steps named the record can say so:
    // they are read, whatever they did since.
    QList<orderroadformat::Frame> frames;
    const QMap<quint64, orderroadformat::OrderState> orders
        = TOrderRoad(file.folder()).ordersOfRecord(fileName, &frames);
    QMap<quint64, QString> where;
    QMap<quint64, orderroadformat::Step> last;
    bool returnedOnce = false;
    for (const orderroadformat::Frame& frame : std::as_const(frames)) {
        // Leaving out OutOfList keeps `last` at the step before it, so Returned, OutOfList, Listed
        // still counts as a finished return.
        if (!orderroadformat::isOrderStep(frame.step) || frame.step == orderroadformat::Step::OutOfList)
            continue;
        // A step without a place of its own leaves the order where the previous steps put it.
        if (!frame.where.isEmpty())
            where[frame.order] = frame.where;
        // In the list again, from this record: its return was finished.
        if (frame.step == orderroadformat::Step::Listed
            && last.value(frame.order) == orderroadformat::Step::Returned
            && THandOverRecord::sameRecord(where.value(frame.order), fileName))
            returnedOnce = true;
        // Updated at the end, since the test above needs the step before this one.
        last[frame.order] = frame.step;
    }
    bool known = returnedOnce;
    bool done = false;
    // Starts true and is cleared by the first order that is neither Returned nor Listed. If no
    // order names the record any more, it stays true, but then `known` can come only from
    // `returnedOnce`.
    bool back = true;
    for (const orderroadformat::OrderState& order : orders) {
        if (!THandOverRecord::sameRecord(order.where, fileName))
            continue;
        known = true;
        done |= order.step == orderroadformat::Step::Done;
        back &= order.step == orderroadformat::Step::Returned || order.step == orderroadformat::Step::Listed;
    }
    if (!known)
        return THandOverRecord::stateOfName(fileName);
    // One order carried out settles it as Done, even when the others went back. Otherwise a
    // return, complete now or finished once, outweighs Waiting, so orders put back are not offered
    // again.
    return done                 ? THandOverRecord::State::Done
           : back || returnedOnce ? THandOverRecord::State::Returned
                                  : THandOverRecord::State::Waiting;
}

// Completes returns that the road shows as begun but not finished. Gives the number of orders
// added to the list, 0 also when there was nothing to add, or -1 with the reason in `problem`,
// which must not be null. `typed` and `renamedRecords` may be null when the caller does not need
// them.
int finishReturnsLeftHalfWay(const TOffLineFile& file, QString* problem, QList<TPlatbaData>* typed,
                             QList<std::pair<QString, QString>>* renamedRecords)
{
    const TOrderRoad road(file.folder());
    const TRoadLoad known = road.load();
    QList<orderroadformat::OrderState> returning;
    for (const orderroadformat::OrderState& order : known.orders)
        if (order.step == orderroadformat::Step::Returned)
            returning.append(order);
    if (returning.isEmpty())
        return 0;
    // The version test decides whether the orders are added at all: if the list file is already
    // the one the return wrote, adding them again would double them.
    int added = 0;
    // The list file is the one the return was writing: it holds them.
    if (!road.listIs(known.listVersion)) {
        const TListLoad loaded = file.load();
        if (!loaded.ok()) {
            *problem = loaded.message;
            return -1;
        }
        TOfflineList list = loaded.list;
        for (const orderroadformat::OrderState& order : returning) {
            // Passes over an order that the road does not show as out of the list, or whose
            // content it does not have.
            if (!order.outOfList || !order.content)
                continue;
            list.add(*order.content);
            // The new entry gets a mark with its record and place, which ties it to the same road
            // as before.
            list.mark(list.count() - 1, {order.where, int(order.place)});
            ++added;
            // An order typed into the list begins its road as a return from
            // the list itself: it is told as the add it was.
            if (typed && order.where == TOrderRoad::inListWhere())
                typed->append(*order.content);
        }
        // If saving fails, the orders remain Returned on the road, so a later call can try again.
        if (const TListResult saved = road.saveList(file, list); !saved) {
            *problem = saved.message;
            return -1;
        }
    }
    // Follows the save, because once an order is Listed the search at the top no longer finds it,
    // and one missing from the list would be lost.
    if (const TListResult listed = road.stepEach(
            [](const orderroadformat::OrderState& order) { return order.step == orderroadformat::Step::Returned; },
            orderroadformat::Step::Listed);
        !listed) {
        *problem = listed.message;
        return -1;
    }
    // The records they came back from, still named as waiting at the bank
    // with their marks (the run ended before their rename): named as put
    // back, so that neither "Import" nor the next opening offers or tells
    // orders that wait in the list again.
    QStringList records;
    // Several orders usually come from one record, so each name is taken once. Orders typed
    // straight into the list have no record file and are left out.
    for (const orderroadformat::OrderState& order : returning)
        if (order.where != TOrderRoad::inListWhere() && !records.contains(order.where))
            records << order.where;
    for (const QString& name : records) {
        const THandOverRecord record = THandOverRecord::find(file.folder(), name);
        if (record.isNull() || record.state() != THandOverRecord::State::Waiting)
            continue;
        const THandOverRecord renamed = record.withState(THandOverRecord::State::Returned);
        // The pair is passed on even when both paths are equal; returnedRecordText reads that as a
        // rename that failed.
        if (renamedRecords)
            renamedRecords->append({record.filePath(), renamed.filePath()});
    }
    return added;
}

} // namespace vortel
