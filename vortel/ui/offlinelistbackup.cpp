#include "vortel/ui/offlinelistbackup.h"

#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "vortel/handoverrecord.h"
#include "vortel/offlinelistcopy.h"
#include "vortel/offlinelistfile.h"
#include "vortel/handedoverorders.h"

#include <QDir>
#include <QFileInfo>

namespace vortel {

namespace {

filedialogs::Request listFileRequest(const QString& title)
{
    filedialogs::Request request;
    request.title = title;
    // The folder the user sees first: home (there is no drive of the program
    // here, and the data folder is hidden).
    request.dir = QDir::home().filePath(QStringLiteral("*.bnk"));
    request.filter = QStringLiteral("Databáza platobných príkazov|*.bnk");
    request.defaultSuffix = QStringLiteral("bnk");
    return request;
}

// Shown whole: the file names and counts at its end are what the person
// needs (a notice of 255 characters, as of old, cut them off).
void tell(const TCopyResult& result) { MyMessage(result.caption, result.message, mesgo::kNotice); }

// Orders of a record whose batch the bank carried out, or that went back
// into the list already, go in again only when the person says so.
bool mayAddAgain(const TOffLineFile& file, const QString& fileName)
{
    QString text;
    switch (recordStateOnRoad(file, fileName)) {
    case THandOverRecord::State::Waiting:
        return true;
    case THandOverRecord::State::Done:
        text = QStringLiteral("Príkazy zo súboru „%1“ banka vykonala: hromadnú platbu, do ktorej ich program odovzdal, "
                              "banka potvrdila a certifikovala. Pridať ich do zoznamu na odoslanie aj tak? Banka by "
                              "ich vykonala znova.")
                   .arg(fileName);
        break;
    case THandOverRecord::State::Returned:
        text = QStringLiteral("Príkazy zo súboru „%1“ už boli do zoznamu na odoslanie vrátené. Pridať ich do zoznamu "
                              "ešte raz? Ak sú v ňom ešte, alebo ich banka medzitým dostala, dostala by ich dvakrát.")
                   .arg(fileName);
        break;
    }
    return MyMessage(QStringLiteral("Upozornenie"), text, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
        == mesgo::kYes;
}

} // namespace

void exportOfflineListClick(QWidget* parent, const TOffLineFile& file)
{
    filedialogs::Request request = listFileRequest(QStringLiteral("Export - vyberte zložku pre uloženie zálohy"));
    request.confirmOverwrite = true;
    const QString target = filedialogs::saveFileName(parent, request);
    if (target.isEmpty())
        return;
    tell(exportOfflineList(file, target));
}

bool importOfflineListClick(QWidget* parent, const TOffLineFile& file)
{
    filedialogs::Request request = listFileRequest(QStringLiteral("Import - vyberte databázu príkazov na úhradu"));
    // The messages about orders handed to the bank name the file that keeps
    // them, beside the list: the dialog opens there, on the newest one.
    if (const THandOverRecord kept = THandOverRecord::newest(file.folder()); !kept.isNull())
        request.dir = kept.filePath();
    // The file is chosen before the warning, unlike the dialog's order of
    // old: a file of orders handed to the bank is added to the list, never
    // put in its place, so only a replacing import has anything to warn of.
    const QString source = filedialogs::openFileName(parent, request);
    if (source.isEmpty())
        return false;
    if (THandOverRecord::isRecordName(QFileInfo(source).fileName())) {
        if (!mayAddAgain(file, QFileInfo(source).fileName()))
            return false;
        const TCopyResult result = addOfflineListOrders(file, source);
        tell(result);
        return result.ok;
    }
    if (QFileInfo::exists(file.filePath())
        && MyMessage(QStringLiteral("Upozornenie"),
                     QStringLiteral("Databáza príkazov na úhradu nie je pravdepodobne prázdna. Pokiaľ budete "
                                    "pokračovať pôvodné príkazy sa nenávratne stratia. Pokračovať?"),
                     mesgo::kExistsQuestion, mesgo::DefaultAnswer::No) != mesgo::kYes)
        return false;
    const TCopyResult result = importOfflineList(file, source);
    tell(result);
    return result.ok;
}

} // namespace vortel
