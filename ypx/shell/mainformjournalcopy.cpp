// "Uložiť ako" under a new name: the association's journal goes along with
// its data file. The old file's journal is copied beside the new one through
// the safe save and stays itself as it was; a journal the new name already
// has is replaced only on the person's word. The person is told what became
// of the journal.
#include "ypx/shell/mainform.h"

#include "kasor/conversionrecord.h"
#include "kasor/journalpath.h"
#include "kasor/postingrecord.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The name the journal is set aside under: its own with a suffix under
// which neither it nor any of its records (`records`, named after the
// journal) would meet a name that is taken.
QString asideName(const QString& journal, const std::vector<QString>& records)
{
    const auto taken = [](const QString& name) { return QFileInfo::exists(name) || QFileInfo(name).isSymLink(); };
    const auto free = [&](const QString& aside) {
        if (taken(aside))
            return false;
        for (const QString& record : records)
            if (taken(aside + record.mid(journal.size())))
                return false;
        return true;
    };
    QString name = journal + QStringLiteral(".iny");
    for (int n = 2; !free(name); ++n)
        name = journal + QStringLiteral(".iny%1").arg(n);
    return name;
}

// Renames each file in turn; at the first that fails, those already renamed
// are put back under their names. What failed and, when putting back failed
// too, what could not be put back; both empty when every one was renamed.
struct RenameFailure {
    QString failed;
    QStringList notPutBack;
};
RenameFailure renameAll(const std::vector<std::pair<QString, QString>>& renames)
{
    RenameFailure failure;
    for (std::size_t i = 0; i < renames.size(); ++i) {
        QFile file(renames[i].first);
        if (file.rename(renames[i].second))
            continue;
        failure.failed = QStringLiteral("„%1“ sa nepodarilo premenovať na „%2“ (%3)")
                             .arg(shown(renames[i].first), shown(renames[i].second), fileerror::reason(file));
        for (std::size_t k = i; k-- > 0;)
            if (!QFile::rename(renames[k].second, renames[k].first))
                failure.notPutBack << QStringLiteral("„%1“ ostal pod názvom „%2“")
                                          .arg(shown(renames[k].first), shown(renames[k].second));
        break;
    }
    return failure;
}

} // namespace

void TMainForm::setAsideForeignJournal(const QString& journal, const QString& saved, const QString& fromDataFile,
                                       const QString& toDataFile)
{
    // Its records go with it, so that none is read against the new file.
    std::vector<QString> records;
    for (const std::optional<QString>& record :
         {postingrecord::pathFor(toDataFile), conversionrecord::pathFor(toDataFile)})
        if (record && (QFileInfo::exists(*record) || QFileInfo(*record).isSymLink()))
            records.push_back(*record);
    const QString aside = asideName(journal, records);
    const QString question =
        saved
        + QStringLiteral("Pri ňom je peňažný denník „%1“, ale súbor „%2“, z ktorého sa údaje uložili, peňažný denník "
                         "nemá: „%1“ je teda peňažný denník iného súboru.\n\nOdložiť ho pod názov „%3“, aby ho súbor "
                         "„%4“ nemal za svoj?\n\nÁno: peňažný denník sa premenuje na „%3“, nič sa nestratí, a súbor "
                         "„%4“ začne bez peňažného denníka. Nie: „%1“ ostane, ako je, a bude peňažným denníkom súboru "
                         "„%4“.")
              .arg(shown(journal), shown(fromDataFile), shown(aside), shown(toDataFile));
    if (MyMessage(QStringLiteral("Upozornenie"), question, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
        != mesgo::kYes)
        return;
    std::vector<std::pair<QString, QString>> renames{{journal, aside}};
    for (const QString& record : records)
        renames.emplace_back(record, aside + record.mid(journal.size()));
    // The journal and its records go aside together or not at all: a record
    // left under the journal's name would be read against the new file.
    const RenameFailure failure = renameAll(renames);
    if (!failure.failed.isEmpty()) {
        const QString kept = failure.notPutBack.isEmpty()
                                 ? QStringLiteral("Peňažný denník aj jeho záznamy ostali, ako boli.")
                                 : QStringLiteral("Vrátiť ich názvy späť sa nepodarilo: %1. Premenujte ich späť "
                                                  "ručne skôr, než súbor „%2“ otvoríte.")
                                       .arg(failure.notPutBack.join(QStringLiteral(", ")), shown(toDataFile));
        MyMessage(QStringLiteral("Chyba"),
                  QStringLiteral("Peňažný denník „%1“ sa nepodarilo odložiť: %2. %3")
                      .arg(shown(journal), failure.failed, kept),
                  mesgo::kNotice);
        return;
    }
    MyMessage(QStringLiteral("Informácia"),
              QStringLiteral("Peňažný denník „%1“ sa premenoval na „%2“.").arg(shown(journal), shown(aside)),
              mesgo::kNotice);
}

void TMainForm::carryJournal(const QString& fromDataFile, const QString& toDataFile)
{
    const std::optional<QString> from = journalpath::forDataFile(fromDataFile);
    const std::optional<QString> to = journalpath::forDataFile(toDataFile);
    if (!from || !to || QFileInfo(*from) == QFileInfo(*to))
        return;
    const QString saved = QStringLiteral("Súbor spoločenstva sa uložil ako „%1“. ").arg(shown(toDataFile));
    // A data file without a journal has none to take along; one from
    // elsewhere under the new name is not taken for its own untold.
    if (!QFileInfo::exists(*from)) {
        if (QFileInfo::exists(*to))
            setAsideForeignJournal(*to, saved, fromDataFile, toDataFile);
        return;
    }
    if (!QFileInfo(*from).isFile())
        return;
    QFile source(*from);
    QByteArray journal;
    if (!source.open(QIODevice::ReadOnly) || !readWholeFile(source, journal)) {
        MyMessage(QStringLiteral("Chyba"),
                  saved
                      + QStringLiteral("Jeho peňažný denník „%1“ sa nepodarilo prečítať (%2), preto sa k nemu "
                                       "neskopíroval; ostal pri súbore „%3“.")
                            .arg(shown(*from), source.errorString(), shown(fromDataFile)),
                  mesgo::kNotice);
        return;
    }
    if (QFileInfo::exists(*to)) {
        QFile present(*to);
        QByteArray there;
        if (present.open(QIODevice::ReadOnly) && readWholeFile(present, there) && there == journal)
            return;
        const QString question =
            saved
            + QStringLiteral("Pri ňom už je peňažný denník „%1“, iný ako peňažný denník „%2“ súboru „%3“, z ktorého "
                             "sa údaje uložili.\n\nNahradiť peňažný denník „%1“ peňažným denníkom „%2“?\n\nÁno: "
                             "„%1“ bude kópiou „%2“, jeho doterajší obsah sa stratí. Nie: „%1“ ostane, ako je, a "
                             "bude peňažným denníkom súboru „%4“.")
                  .arg(shown(*to), shown(*from), shown(fromDataFile), shown(toDataFile));
        if (MyMessage(QStringLiteral("Upozornenie"), question, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
            != mesgo::kYes)
            return;
    }
    const safesave::Result copied = safesave::save(*to, journal, safesave::Access::OwnerOnly);
    if (!copied) {
        MyMessage(QStringLiteral("Chyba"),
                  saved
                      + QStringLiteral("Jeho peňažný denník sa k nemu nepodarilo skopírovať ako „%1“ (%2); peňažný "
                                       "denník „%3“ ostal len pri súbore „%4“.")
                            .arg(shown(*to), copied.error, shown(*from), shown(fromDataFile)),
                  mesgo::kNotice);
        return;
    }
    // A conversion the data just saved carry is owed by the copy too.
    recordCarriedJournalConversion(toDataFile);
    MyMessage(QStringLiteral("Informácia"),
              saved
                  + QStringLiteral("Jeho peňažný denník „%1“ sa k nemu skopíroval ako „%2“. Súbor „%3“ aj jeho "
                                   "peňažný denník ostali, ako boli.")
                        .arg(shown(*from), shown(*to), shown(fromDataFile)),
              mesgo::kNotice);
}
