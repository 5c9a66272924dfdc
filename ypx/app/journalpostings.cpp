/*
 * Sorts recorded postings by whether the owners' accounts hold them, and words them in Slovak for
 * the user. heldInMemory and owedByDataFile pick postings from a record by the accounts and, when
 * it could be read, the journal; such a list is what missedText and againQuestion take. Both
 * choose their wording with doneBy and put in the text built by lines(), which takes owner names
 * and the currency from the open model. Nothing here changes the model, the journal or the record.
 */
#include "ypx/app/journalpostings.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <QDir>
#include <QStringList>

namespace journalpostings {

namespace {

// The sum is labelled with the open model's present currency and is not converted here.
QString amount(double suma, const YpxModel& model)
{
    return numfmt::formatFloat(QStringLiteral("#,##0.00"), suma) + QLatin1Char(' ') + model.ypx.getMenaText();
}

// Both numbers must match. The first match gives surname and first name, trimmed so that an empty
// one leaves no stray space.
QString ownerName(const TJournalPosting& p, const YpxModel& model)
{
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        const Najomnik& n = *model.NajomniciList.Items(i);
        if (n.id == p.najID && n.idPor == p.najIDpor)
            return (n.priezvisko + QLatin1Char(' ') + n.meno).trimmed();
    }
    // An owner missing from the list is still named, by numbers padded with zeros: najID 12 and
    // najIDpor 1 give "vlastník 000012-001".
    return QStringLiteral("vlastník %1-%2").arg(p.najID, 6, 10, QLatin1Char('0')).arg(p.najIDpor, 3, 10, QLatin1Char('0'));
}

QString whatBecame(const TJournalPosting& p, const YpxModel& model)
{
    // Both rows mean a correction, po alone a new payment, pred alone a deletion. The last return
    // reads pred without a test, so a posting must carry at least one of the two.
    if (p.pred && p.po)
        return QStringLiteral("platba opravená z %1 na %2").arg(amount(p.pred->suma, model), amount(p.po->suma, model));
    if (p.po)
        return QStringLiteral("platba %1").arg(amount(p.po->suma, model));
    return QStringLiteral("platba %1 vymazaná").arg(amount(p.pred->suma, model));
}

enum class Done { Written, Removed, Changed };

// One wording has to fit the whole list. Both flags start true and a posting of another kind
// clears them: a written payment beside a deleted one, or a single correction, gives Changed. An
// empty list clears neither and gives Written, so the texts make sense only for a list that holds
// something.
Done doneBy(const std::vector<TJournalPosting>& postings)
{
    bool written = true;
    bool removed = true;
    for (const TJournalPosting& p : postings) {
        written = written && p.po && !p.pred;
        removed = removed && p.pred && !p.po;
    }
    return written ? Done::Written : removed ? Done::Removed : Done::Changed;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

std::vector<TJournalPosting> heldInMemory(const std::vector<TJournalPosting>& postings, const YpxModel& model,
                                          const TDennikList* journal)
{
    // The account is tested first, so the journal is searched only for postings that passed;
    // without a journal the account alone decides. The order of the record is kept.
    std::vector<TJournalPosting> held;
    for (const TJournalPosting& p : postings)
        if (postingrecord::isOnAccount(p, model.NajomniciList, model.PlatbyList)
            && (!journal || postingrecord::isInJournal(p, *journal)))
            held.push_back(p);
    return held;
}

std::vector<TJournalPosting> owedByDataFile(const std::vector<TJournalPosting>& postings, const YpxModel& model,
                                            const TDennikList* journal)
{
    // The account test is the reverse of the one in heldInMemory and the journal test is the same.
    // For the same input no posting lands in both lists, and one whose entry a readable journal
    // lacks lands in neither.
    std::vector<TJournalPosting> owed;
    for (const TJournalPosting& p : postings)
        if (!postingrecord::isOnAccount(p, model.NajomniciList, model.PlatbyList)
            && (!journal || postingrecord::isInJournal(p, *journal)))
            owed.push_back(p);
    return owed;
}

QString lines(const std::vector<TJournalPosting>& postings, const YpxModel& model)
{
    QStringList out;
    for (const TJournalPosting& p : postings) {
        // A correction is dated by its new row, so a payment moved to another day is listed under
        // the new day; a deletion has just the old row to go by.
        const TPostedRow& row = p.po ? *p.po : *p.pred;
        // Trimming copes with a missing part: an empty doklad and "Záloha" give "Záloha". With
        // both empty the line starts at the owner's name, without a leading comma.
        const QString entry = QStringList{p.doklad, p.popis}.join(QLatin1Char(' ')).trimmed();
        out << QStringLiteral("- %1%2, %3: %4")
                   .arg(entry.isEmpty() ? QString() : entry + QStringLiteral(", "), ownerName(p, model),
                        tdate::format(row.datum), whatBecame(p, model));
    }
    return out.join(QLatin1Char('\n'));
}

QString missedText(const QString& dataFile, const std::vector<TJournalPosting>& held, const YpxModel& model)
{
    // Each text opens with two line breaks, so it has to follow other words in the same message.
    // The path and the lines go in through one arg call, so a "%2" inside a file name or a
    // description is not taken for a place marker.
    switch (doneBy(held)) {
    case Done::Written:
        return QStringLiteral("\n\nPeňažný denník zapísal na osobné účty vlastníkov tieto platby, ktoré súbor "
                              "spoločenstva „%1“ ešte nemá:\n%2\n\nBez uloženia ich súbor spoločenstva mať nebude "
                              "(v peňažnom denníku ostanú); pri jeho ďalšom otvorení sa ich program ponúkne zapísať "
                              "znova.")
            .arg(shown(dataFile), lines(held, model));
    case Done::Removed:
        return QStringLiteral("\n\nPeňažný denník vymazal z osobných účtov vlastníkov tieto platby, ktoré súbor "
                              "spoločenstva „%1“ ešte má:\n%2\n\nBez uloženia ich súbor spoločenstva bude mať "
                              "naďalej (v peňažnom denníku už nie sú); pri jeho ďalšom otvorení sa ich program "
                              "ponúkne vymazať znova.")
            .arg(shown(dataFile), lines(held, model));
    case Done::Changed:
        break;
    }
    return QStringLiteral("\n\nPeňažný denník zmenil na osobných účtoch vlastníkov tieto platby a súbor "
                          "spoločenstva „%1“ tieto zmeny ešte nemá:\n%2\n\nBez uloženia ich súbor spoločenstva "
                          "mať nebude (v peňažnom denníku ostanú); pri jeho ďalšom otvorení sa ich program ponúkne "
                          "urobiť znova.")
        .arg(shown(dataFile), lines(held, model));
}

QString againQuestion(const QString& journal, const QString& dataFile, const std::vector<TJournalPosting>& owed,
                      const YpxModel& model)
{
    // The answer "Nie" has the same effect for all three kinds, so its sentence is kept once and
    // joined on after the place markers are filled.
    const QString no = QStringLiteral(" Nie: súbor spoločenstva aj peňažný denník ostanú, ako sú, a program sa na "
                                      "tieto platby už nebude pýtať.");
    switch (doneBy(owed)) {
    case Done::Written:
        return QStringLiteral("Peňažný denník „%1“ zapísal na osobné účty vlastníkov tieto platby, ktoré súbor "
                              "spoločenstva „%2“ nemá (po ich zapísaní sa neuložil):\n%3\n\nZapísať ich na osobné "
                              "účty vlastníkov znova?\n\nÁno: platby sa zapíšu na osobné účty; súbor spoločenstva "
                              "ich bude mať po uložení.")
                   .arg(shown(journal), shown(dataFile), lines(owed, model))
               + no;
    case Done::Removed:
        return QStringLiteral("Peňažný denník „%1“ vymazal z osobných účtov vlastníkov tieto platby, ktoré súbor "
                              "spoločenstva „%2“ ešte má (po ich vymazaní sa neuložil):\n%3\n\nVymazať ich z "
                              "osobných účtov vlastníkov znova?\n\nÁno: platby sa z osobných účtov vymažú; súbor "
                              "spoločenstva ich po uložení mať nebude.")
                   .arg(shown(journal), shown(dataFile), lines(owed, model))
               + no;
    case Done::Changed:
        break;
    }
    return QStringLiteral("Peňažný denník „%1“ zmenil na osobných účtoch vlastníkov tieto platby a súbor "
                          "spoločenstva „%2“ tieto zmeny nemá (po nich sa neuložil):\n%3\n\nUrobiť tieto zmeny na "
                          "osobných účtoch vlastníkov znova?\n\nÁno: zmeny sa urobia na osobných účtoch; súbor "
                          "spoločenstva ich bude mať po uložení.")
               .arg(shown(journal), shown(dataFile), lines(owed, model))
           + no;
}

} // namespace journalpostings
