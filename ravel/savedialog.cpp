#include "ravel/savedialog.h"

#include "common/ui/filedialogs.h"

namespace ravel {

QString askDataFileName(QWidget* parent, const QString& folder)
{
    filedialogs::Request request;
    request.title = QStringLiteral("Uložiť ako");
    request.dir = folder;
    request.filter = QStringLiteral("Súbory spoločenstva (*.ypx)|*.ypx|Všetky súbory (*.*)|*.*");
    request.filterIndex = 1;
    request.defaultSuffix = QStringLiteral("ypx");
    request.confirmOverwrite = true;
    return filedialogs::saveFileName(parent, request);
}

} // namespace ravel
