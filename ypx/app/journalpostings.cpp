#include "ypx/app/journalpostings.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <QStringList>

namespace journalpostings {

namespace {

QString amount(double suma, const YpxModel& model)
{
    return numfmt::formatFloat(QStringLiteral("#,##0.00"), suma) + QLatin1Char(' ') + model.ypx.getMenaText();
}

QString ownerName(const TJournalPosting& p, const YpxModel& model)
{
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        const Najomnik& n = *model.NajomniciList.Items(i);
        if (n.id == p.najID && n.idPor == p.najIDpor)
            return (n.priezvisko + QLatin1Char(' ') + n.meno).trimmed();
    }
    return QStringLiteral("vlastník %1-%2").arg(p.najID, 6, 10, QLatin1Char('0')).arg(p.najIDpor, 3, 10, QLatin1Char('0'));
}

QString whatBecame(const TJournalPosting& p, const YpxModel& model)
{
    if (p.pred && p.po)
        return QStringLiteral("platba opravená z %1 na %2").arg(amount(p.pred->suma, model), amount(p.po->suma, model));
    if (p.po)
        return QStringLiteral("platba %1").arg(amount(p.po->suma, model));
    return QStringLiteral("platba %1 vymazaná").arg(amount(p.pred->suma, model));
}

} // namespace

std::vector<TJournalPosting> heldInMemory(const std::vector<TJournalPosting>& postings, const YpxModel& model,
                                          const TDennikList* journal)
{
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
        const TPostedRow& row = p.po ? *p.po : *p.pred;
        const QString entry = QStringList{p.doklad, p.popis}.join(QLatin1Char(' ')).trimmed();
        out << QStringLiteral("- %1%2, %3: %4")
                   .arg(entry.isEmpty() ? QString() : entry + QStringLiteral(", "), ownerName(p, model),
                        tdate::format(row.datum), whatBecame(p, model));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace journalpostings
