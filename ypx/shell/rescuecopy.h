#pragma once
// Where the rescue copy of the open data goes after an unhandled error:
// next to the data file as "ZACHRANENE_" and its name, or
// "ZACHRANENE_<n>_" and its name for the first number n whose file does not
// exist yet, so that no earlier copy (and never the data file) is written
// over.
#include <QString>
#include <functional>

namespace rescuecopy {

// With no data file open the copy goes to `fallbackFolder` as
// "ZACHRANENE_.ypx".
QString fileName(const QString& dataFile, const QString& fallbackFolder,
                 const std::function<bool(const QString&)>& exists);
QString fileName(const QString& dataFile, const QString& fallbackFolder);

} // namespace rescuecopy
