// The payments the journal wrote into owners' accounts that the data file
// does not hold yet (kasor/postingrecord.h): the question before the data
// are left unsaved names them, a save of the data file ends their record,
// and the next opening of a data file that lacks them offers to post them
// again.
#include "ypx/shell/mainform.h"

#include "ypx/app/journalpostings.h"

#include "kasor/journalformat.h"
#include "kasor/journalpath.h"
#include "kasor/postingrecord.h"

#include "common/model/model.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QDir>

namespace {

const QString kOwner = QStringLiteral("MainForm");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The postings the record beside the data file's journal keeps; none
// without one. A record that cannot be read keeps none that can be told.
std::vector<TJournalPosting> recordedPostings(const QString& dataFile, QString* unreadable = nullptr)
{
    const std::optional<QString> path = postingrecord::pathFor(dataFile);
    if (!path)
        return {};
    postingrecord::ReadResult read = postingrecord::read(*path);
    if (read.status == postingrecord::ReadResult::Status::Damaged && unreadable)
        *unreadable = read.error;
    return std::move(read.postings);
}

void rewriteRecord(const QString& dataFile, const std::vector<TJournalPosting>& postings)
{
    const std::optional<QString> path = postingrecord::pathFor(dataFile);
    if (!path)
        return;
    // A record that cannot be rewritten keeps what it held: the next opening
    // tells the postings the data file lacks, by the files themselves.
    const safesave::Result written = postingrecord::write(*path, postings);
    if (!written)
        dbgLog(kOwner, QStringLiteral("postings record"), "(%s: %s)", qUtf8Printable(*path),
               qUtf8Printable(written.error));
}

// The entries of the data file's journal as its file holds them; none when
// it cannot be read.
std::optional<journalformat::Journal> journalOf(const QString& dataFile)
{
    return journalformat::readFile(journalpath::forDataFile(dataFile).value_or(QString()));
}

// What the data in memory hold and the data file lacks of the postings
// recorded: each held on the accounts in memory and by the journal's file.
std::vector<TJournalPosting> heldBy(const std::vector<TJournalPosting>& recorded, const YpxModel& model)
{
    if (recorded.empty())
        return {};
    const std::optional<journalformat::Journal> journal = journalOf(model.fileName);
    return journalpostings::heldInMemory(recorded, model, journal ? &journal->entries : nullptr);
}

} // namespace

QString TMainForm::postingsMissedText() const
{
    const std::vector<TJournalPosting> held = heldBy(recordedPostings(model_.fileName), model_);
    if (held.empty())
        return {};
    return journalpostings::missedText(model_.fileName, held, model_);
}

void TMainForm::keepPostingsHeldInMemory()
{
    const std::vector<TJournalPosting> recorded = recordedPostings(model_.fileName);
    if (recorded.empty())
        return;
    // A payment deleted on purpose since the journal wrote it is no longer
    // owed to the data file.
    const std::vector<TJournalPosting> held = heldBy(recorded, model_);
    if (held.size() != recorded.size())
        rewriteRecord(model_.fileName, held);
}

void TMainForm::dropPostingsRecord(const QString& dataFile)
{
    // The data file holds what the data in memory hold.
    rewriteRecord(dataFile, {});
}

void TMainForm::followPostingsOnOpening()
{
    const QString file = model_.fileName;
    QString unreadable;
    const std::vector<TJournalPosting> recorded = recordedPostings(file, &unreadable);
    if (!unreadable.isEmpty()) {
        const QString record = *postingrecord::pathFor(file);
        // Told once: what could not be removed stays as it was.
        if (recordLeftBehind(record))
            return;
        const QString unknown =
            QStringLiteral("Záznam „%1“ o platbách, ktoré peňažný denník zapísal na osobné účty vlastníkov, sa nedá "
                           "prečítať (%2). Nedá sa z neho zistiť, či súboru spoločenstva „%3“ niektorá z nich "
                           "chýba: porovnajte platby vlastníkov s peňažným denníkom.")
                .arg(shown(record), unreadable, shown(file));
        removeRecord(record, unknown);
        return;
    }
    if (recorded.empty())
        return;
    // A journal that cannot be read leaves every posting the data file lacks
    // to be told.
    const std::optional<journalformat::Journal> journal = journalOf(file);
    const std::vector<TJournalPosting> owed =
        journalpostings::owedByDataFile(recorded, model_, journal ? &journal->entries : nullptr);
    if (owed.empty()) {
        // The data file holds them all, or their entries are gone.
        rewriteRecord(file, {});
        return;
    }
    const QString question = journalpostings::againQuestion(journalpath::forDataFile(file).value_or(QString()), file,
                                                            owed, model_);
    if (MyMessage(QStringLiteral("Upozornenie"), question, mesgo::kQuestion, mesgo::DefaultAnswer::No)
        != mesgo::kYes) {
        rewriteRecord(file, {});
        return;
    }
    std::vector<TJournalPosting> again;
    for (TJournalPosting p : owed) {
        if (!postingrecord::postAgain(p, model_.NajomniciList, model_.PlatbyList, model_.plText))
            continue;
        // Counted on the accounts as they are now, which the record's later
        // questions compare with.
        postingrecord::markAccount(p, model_.NajomniciList, model_.PlatbyList);
        again.push_back(p);
    }
    // What the data file still lacks: the postings just made again.
    rewriteRecord(file, again);
    dataChanged();
}
