/*
 * Builds the save request for data files and hands it to the shared file dialogs, with one
 * extension constant serving both the dialog and withDataFileExtension.
 */
#include "common/ui/datafiledialogs.h"

namespace datafiledialogs {

namespace {
const QString kExtension = QStringLiteral("ypx");
}

QString withDataFileExtension(const QString& fileName)
{
    return filedialogs::withDefaultSuffix(fileName, kExtension, true);
}

filedialogs::Request saveRequest(const QString& folder)
{
    filedialogs::Request request;
    request.title = QStringLiteral("Uložiť ako");
    request.dir = folder;
    request.filter = QStringLiteral("Súbory spoločenstva (*.ypx)|*.ypx|Všetky súbory (*.*)|*.*");
    request.filterIndex = 1;
    request.defaultSuffix = kExtension;
    request.suffixRequired = true;
    request.confirmOverwrite = true;
    return request;
}

QString askSaveName(QWidget* parent, const QString& folder)
{
    // The request is built anew for each call, so nothing carries over from an earlier dialog.
    return filedialogs::saveFileName(parent, saveRequest(folder));
}

} // namespace datafiledialogs
