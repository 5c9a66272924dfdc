/*
 * Asks for a file name, then has the text made and writes it through safesave. The result starts
 * out as Cancelled and changes only once a save has been tried.
 */
#include "common/ui/textfilesave.h"

#include "common/io/safesave.h"
#include "common/ui/filedialogs.h"

namespace textfilesave {

Result saveAs(QWidget* parent, const QString& title, bool confirmOverwrite, const std::function<QByteArray()>& text)
{
    const filedialogs::Request request{.title = title,
                                       .dir = QString(),
                                       .filter = QStringLiteral("Všetky súbory|*.*|Textové súbory|*.txt"),
                                       .filterIndex = 2,
                                       .defaultSuffix = QStringLiteral("txt"),
                                       .confirmOverwrite = confirmOverwrite};
    Result result;
    result.fileName = filedialogs::saveFileName(parent, request);
    // Leaving here keeps the Cancelled outcome, and text() is not called.
    if (result.fileName.isEmpty())
        return result;
    const safesave::Result saved = safesave::save(result.fileName, text());
    // The file name stays in the result after a failure as well, so the caller can name the file.
    result.outcome = saved ? Outcome::Saved : Outcome::Failed;
    result.reason = saved.error;
    return result;
}

} // namespace textfilesave
