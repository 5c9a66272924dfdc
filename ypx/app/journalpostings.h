#pragma once
// The payments the journal wrote into owners' accounts that the data file
// does not hold (kasor/postingrecord.h), as the program tells them: which
// of those in the record the open data hold and a data file left unsaved
// would miss, which a data file just opened lacks while its journal holds
// their entries, and the lines that name them.
#include "kasor/postingrecord.h"

#include <QString>
#include <vector>

class YpxModel;

namespace journalpostings {

// Those the owners' accounts in memory hold and the journal holds the
// entries of (`journal` null when it could not be read): what the data file
// would miss if it were left unsaved now. A payment deleted on purpose
// since, and a posting undone by a later one (the record settles those), is
// not among them.
std::vector<TJournalPosting> heldInMemory(const std::vector<TJournalPosting>& postings, const YpxModel& model,
                                          const TDennikList* journal);

// Those a data file just read lacks while its journal still holds their
// entries (`journal` null when the journal could not be read: then all the
// data file lacks).
std::vector<TJournalPosting> owedByDataFile(const std::vector<TJournalPosting>& postings, const YpxModel& model,
                                            const TDennikList* journal);

// One line per posting: the entry's voucher number and description, the
// owner, the day and what became of the payment ("P-2 Záloha, Kováčová
// Zuzana, 16.12.2026: platba 64,06 €").
QString lines(const std::vector<TJournalPosting>& postings, const YpxModel& model);

// The words around those lines fit what the postings did: payments
// written, payments deleted, or changes of both kinds (a correction among
// them).
// Said before the data are left unsaved: what the data file `dataFile`
// would miss (the postings held in memory).
QString missedText(const QString& dataFile, const std::vector<TJournalPosting>& held, const YpxModel& model);
// Asked when a data file just opened lacks them: whether the postings are
// made on the owners' accounts again.
QString againQuestion(const QString& journal, const QString& dataFile, const std::vector<TJournalPosting>& owed,
                      const YpxModel& model);

} // namespace journalpostings
