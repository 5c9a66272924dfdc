// "Uložiť ako" under a new name: the association's journal goes along with
// its data file. The old file's journal is copied beside the new one through
// the safe save and stays itself as it was; a journal the new name already
// has is replaced only on the person's word. The person is told what became
// of the journal.
#include "ypx/shell/mainform.h"

#include "kasor/journalpath.h"

#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void TMainForm::carryJournal(const QString& fromDataFile, const QString& toDataFile)
{
    const std::optional<QString> from = journalpath::forDataFile(fromDataFile);
    const std::optional<QString> to = journalpath::forDataFile(toDataFile);
    // A data file without a journal has none to take along.
    if (!from || !to || !QFileInfo(*from).isFile() || QFileInfo(*from) == QFileInfo(*to))
        return;
    const QString saved = QStringLiteral("Súbor spoločenstva sa uložil ako „%1“. ").arg(shown(toDataFile));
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
