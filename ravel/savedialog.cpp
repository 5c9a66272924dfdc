/*
 * Passes the request on to the save dialog shared through datafiledialogs.
 */
#include "ravel/savedialog.h"

#include "common/ui/datafiledialogs.h"

namespace ravel {

QString askDataFileName(QWidget* parent, const QString& folder)
{
    return datafiledialogs::askSaveName(parent, folder);
}

} // namespace ravel
