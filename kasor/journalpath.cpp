/*
 * Works out the path of a data file's journal and a free name for its rescue copy, without opening
 * or writing a file. Both rescueName forms go through forDataFile, so a data file without a
 * journal has no rescue name either.
 */
#include "kasor/journalpath.h"

#include <QDir>
#include <QFileInfo>

namespace journalpath {

namespace {
constexpr int kNumberedNames = 50;
const QString kRescuePrefix = QStringLiteral("ZACHRANENE_");
} // namespace

std::optional<QString> forDataFile(const QString& dataFile)
{
    if (dataFile.isEmpty())
        return std::nullopt;
    const QFileInfo file(dataFile);
    // The suffix is what follows the last dot. A file named just ".ypx" has an empty base name and
    // is refused, as its journal would be called ".acc".
    if (file.suffix().compare(QLatin1String("ypx"), Qt::CaseInsensitive) != 0 || file.completeBaseName().isEmpty())
        return std::nullopt;
    return QDir(file.absolutePath()).filePath(file.completeBaseName() + QStringLiteral(".acc"));
}

QString noJournalMessage(const QString& dataFile)
{
    return QStringLiteral("Súbor spoločenstva \"%1\" nemá príponu .ypx, preto k nemu nie je možné otvoriť ani "
                          "uložiť peňažný denník.")
        .arg(dataFile);
}

std::optional<RescueName> rescueName(const QString& dataFile, const std::function<bool(const QString&)>& exists)
{
    const std::optional<QString> journal = forDataFile(dataFile);
    if (!journal)
        return std::nullopt;
    const QFileInfo file(*journal);
    const QDir folder(file.absolutePath());
    RescueName name;
    name.path = folder.filePath(kRescuePrefix + file.fileName());
    for (int n = 1; exists(name.path); ++n) {
        name.path = folder.filePath(kRescuePrefix + QString::number(n) + QLatin1Char('_') + file.fileName());
        // The loop has no upper end: 51 is the first number to set the flag, and the search goes
        // on until a name is free.
        name.beyondLimit = n > kNumberedNames;
    }
    return name;
}

std::optional<RescueName> rescueName(const QString& dataFile)
{
    return rescueName(dataFile, [](const QString& path) { return QFileInfo::exists(path); });
}

} // namespace journalpath
