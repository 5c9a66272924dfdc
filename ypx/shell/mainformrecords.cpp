// The records the program keeps beside a journal, as the person meets them:
// each one it says it removes is removed, or the person is told once that it
// could not be; and the record by which a data file saved under a new name
// tells at its opening that its journal never came.
#include "ypx/shell/mainform.h"

#include "kasor/carryrecord.h"
#include "kasor/journalpath.h"

#include "common/io/wholefile.h"
#include "common/model/model.h"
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

// Whether both are ordinary files that read whole to the same bytes.
bool sameBytes(const QString& one, const QString& other)
{
    QByteArray bytes[2];
    int i = 0;
    for (const QString& path : {one, other}) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || !readWholeFile(file, bytes[i++]))
            return false;
    }
    return bytes[0] == bytes[1];
}

} // namespace

void TMainForm::removeRecord(const QString& record, const QString& told)
{
    const safesave::Result removed = recordfile::remove(record);
    if (removed) {
        if (!told.isEmpty())
            MyMessage(QStringLiteral("Chyba"), told + QStringLiteral(" Záznam sa odstránil."), mesgo::kNotice);
        return;
    }
    // Remembered for this run: the program keeps no file of its own to
    // remember it by across runs, and a record's name that cannot be written
    // also stops the saves that need the record, which say so themselves.
    if (!recordsLeftBehind_.contains(record))
        recordsLeftBehind_.append(record);
    MyMessage(QStringLiteral("Chyba"),
              (told.isEmpty() ? QString() : told + QStringLiteral("\n\n"))
                  + QStringLiteral("Záznam „%1“ sa nepodarilo odstrániť (%2). Odstráňte ho, prosím, sami; program sa "
                                   "naň do svojho ukončenia už nebude pýtať.")
                        .arg(shown(record), removed.error),
              mesgo::kNotice);
}

bool TMainForm::recordLeftBehind(const QString& record) const
{
    return recordsLeftBehind_.contains(record);
}

bool TMainForm::recordJournalCarry(const QString& fromDataFile, const QString& toDataFile, QString& why)
{
    const std::optional<QString> from = journalpath::forDataFile(fromDataFile);
    const std::optional<QString> to = journalpath::forDataFile(toDataFile);
    const std::optional<QString> record = carryrecord::pathFor(toDataFile);
    // Only a journal that is there is taken along.
    if (!from || !to || !record || !QFileInfo(*from).isFile() || QFileInfo(*from) == QFileInfo(*to))
        return true;
    const safesave::Result written = carryrecord::write(*record, {*from, fromDataFile});
    if (written)
        return true;
    why = QStringLiteral("nepodarilo sa zapísať záznam „%1“ o kopírovaní peňažného denníka k novému súboru (%2), bez "
                         "ktorého by sa pri skončení programu počas ukladania nedalo zistiť, že súboru chýba jeho "
                         "peňažný denník")
              .arg(shown(*record), written.error);
    return false;
}

void TMainForm::dropJournalCarry(const QString& dataFile)
{
    const std::optional<QString> record = carryrecord::pathFor(dataFile);
    if (!record)
        return;
    // The copy was made or the person was told why not; a record that
    // stays would be told at the next opening.
    const safesave::Result removed = recordfile::remove(*record);
    if (!removed)
        dbgLog(QStringLiteral("MainForm"), QStringLiteral("journal carry record"), "(%s: %s)",
               qUtf8Printable(*record), qUtf8Printable(removed.error));
}

void TMainForm::followCarryOnOpening()
{
    const QString file = model_.fileName;
    const std::optional<QString> record = carryrecord::pathFor(file);
    if (!record || recordLeftBehind(*record))
        return;
    const carryrecord::ReadResult read = carryrecord::read(*record);
    if (read.status == carryrecord::ReadResult::Status::Missing)
        return;
    const QString journal = journalpath::forDataFile(file).value_or(QString());
    QString told;
    if (read.status == carryrecord::ReadResult::Status::Damaged) {
        told = QStringLiteral("Záznam „%1“ o kopírovaní peňažného denníka k súboru spoločenstva „%2“ sa nedá prečítať "
                              "(%3). Súbor spoločenstva sa asi ukladal pod novým názvom a program sa skončil skôr, "
                              "než sa k nemu skopíroval jeho peňažný denník: skontrolujte, či je „%4“ jeho peňažný "
                              "denník.")
                   .arg(shown(*record), shown(file), read.error, shown(journal));
    } else if (sameBytes(journal, read.carry.dennik)) {
        // Ended after the copy: the journal beside it is its own.
        removeRecord(*record, QString());
        return;
    } else {
        const QString here = QFileInfo::exists(journal)
                                 ? QStringLiteral("Peňažný denník „%1“, ktorý pri ňom je, nie je jeho: je z iného "
                                                  "súboru alebo staršieho uloženia.")
                                       .arg(shown(journal))
                                 : QStringLiteral("Peňažný denník „%1“ pri ňom chýba.").arg(shown(journal));
        told = QStringLiteral("Súbor spoločenstva „%1“ sa uložil ako kópia súboru „%2“, ale program sa skončil skôr, "
                              "než sa k nemu skopíroval peňažný denník. %3 Jeho peňažný denník je „%4“ pri súbore "
                              "„%2“; skopírujte ho pod názov „%5“.")
                   .arg(shown(file), shown(read.carry.udaje), here, shown(read.carry.dennik), shown(journal));
    }
    removeRecord(*record, told);
}
