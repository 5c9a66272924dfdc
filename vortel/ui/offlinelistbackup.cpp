#include "vortel/ui/offlinelistbackup.h"

#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "vortel/offlinelistcopy.h"
#include "vortel/offlinelistfile.h"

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

void tell(const TCopyResult& result) { MyMessage(result.caption, result.message.left(255), mesgo::kNotice); }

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
    if (QFileInfo::exists(file.filePath())
        && MyMessage(QStringLiteral("Upozornenie"),
                     QStringLiteral("Databáza príkazov na úhradu nie je pravdepodobne prázdna. Pokiaľ budete "
                                    "pokračovať pôvodné príkazy sa nenávratne stratia. Pokračovať?"),
                     mesgo::kExistsQuestion, mesgo::DefaultAnswer::No) != mesgo::kYes)
        return false;
    const QString source =
        filedialogs::openFileName(parent, listFileRequest(QStringLiteral("Import - vyberte databázu príkazov na úhradu")));
    if (source.isEmpty())
        return false;
    const TCopyResult result = importOfflineList(file, source);
    tell(result);
    return result.ok;
}

} // namespace vortel
