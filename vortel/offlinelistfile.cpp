#include "vortel/offlinelistfile.h"

#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/platform/apppaths.h"
#include "vortel/offlinelistformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace vortel {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

TListResult failure(const QString& message) { return {false, message}; }

TListResult saveFailure(const QString& path, const QString& reason)
{
    return failure(QStringLiteral("Zoznam príkazov sa nepodarilo uložiť do súboru „%1“ (%2). Súbor zostal bez zmeny.")
                       .arg(shown(path), reason));
}

TListResult notFound()
{
    return failure(QStringLiteral("Platobný príkaz sa v zozname nenašiel. Zoznam sa medzitým zmenil: "
                                  "načítajte ho znova."));
}

bool renameOver(const QString& from, const QString& to)
{
    // One rename that replaces the target: the former target stays whole
    // until the new one takes its name.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

TListLoad loadListFile(const QString& path)
{
    TListLoad result;
    const BoundedRead read = readRegularFile(path, kMaxListFileBytes);
    switch (read.state) {
    case BoundedRead::State::Read:
        return listFromFileBytes(read.bytes, path);
    case BoundedRead::State::Absent:
        result.state = TListLoad::State::Absent;
        return result;
    case BoundedRead::State::NotRegular:
        result.state = TListLoad::State::Unreadable;
        result.message = QStringLiteral("„%1“ nie je obyčajný súbor, zoznam platobných príkazov v ňom nie je. Súbor "
                                        "zostáva bez zmeny.")
                             .arg(shown(path));
        return result;
    case BoundedRead::State::TooLarge:
        result.state = TListLoad::State::Unreadable;
        result.message = QStringLiteral("Súbor „%1“ je príliš veľký na zoznam platobných príkazov.").arg(shown(path));
        return result;
    case BoundedRead::State::Failed:
        break;
    }
    result.state = TListLoad::State::Unreadable;
    result.message = QStringLiteral("Súbor s príkazmi „%1“ sa nedá prečítať (%2).").arg(shown(path), read.reason);
    return result;
}

TListLoad listFromFileBytes(const QByteArray& bytes, const QString& path)
{
    TListLoad result;
    offlinelistformat::ReadResult read = offlinelistformat::read(bytes);
    switch (read.state) {
    case offlinelistformat::ReadResult::State::Read:
        result.state = TListLoad::State::Read;
        result.list = std::move(read.list);
        break;
    case offlinelistformat::ReadResult::State::OtherVersion:
        result.state = TListLoad::State::OtherVersion;
        result.message = QStringLiteral("Súbor „%1“ nie je zoznam platobných príkazov, ktorý program pozná (%2). "
                                        "Súbor zostáva bez zmeny.")
                             .arg(shown(path), read.reason);
        break;
    case offlinelistformat::ReadResult::State::Damaged:
        result.state = TListLoad::State::Damaged;
        result.message = QStringLiteral("Súbor s príkazmi „%1“ je poškodený: %2. Súbor zostáva bez zmeny.")
                             .arg(shown(path), read.reason);
        break;
    }
    return result;
}

TListResult saveListFile(const QString& path, const TOfflineList& list)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const safesave::Result saved = safesave::save(path, offlinelistformat::toBytes(list)); !saved)
        return saveFailure(path, saved.error);
    return {true, QString()};
}

TOffLineFile::TOffLineFile() : folder_(apppaths::userDataDir()) {}

TOffLineFile::TOffLineFile(const QString& folder) : folder_(folder) {}

QString TOffLineFile::filePath() const { return QDir(folder_).filePath(listFileName()); }

QString TOffLineFile::oldFilePath() const { return QDir(folder_).filePath(oldListFileName()); }

TListLoad TOffLineFile::load() const { return loadListFile(filePath()); }

TListResult TOffLineFile::save(const TOfflineList& list) const { return saveListFile(filePath(), list); }

TListResult TOffLineFile::add(const TPlatbaData& order) const
{
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    loaded.list.add(order);
    return save(loaded.list);
}

TListResult TOffLineFile::addMissing(const TOfflineList& orders, int* already) const
{
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    const TOfflineList missing = orders.without(loaded.list, already);
    if (missing.isEmpty())
        return {true, {}};
    for (int i = 0; i < missing.count(); ++i)
        loaded.list.add(missing.at(i));
    return save(loaded.list);
}

TListResult TOffLineFile::replace(int index, const TPlatbaData& order) const
{
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    if (!loaded.list.replace(index, order))
        return notFound();
    return save(loaded.list);
}

TListResult TOffLineFile::remove(int index) const
{
    if (index == -1)
        return {false, QString()};
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    if (!loaded.list.remove(index))
        return notFound();
    return save(loaded.list);
}

TListResult TOffLineFile::moveToOld() const
{
    if (!QFileInfo::exists(filePath()))
        return failure(QStringLiteral("Súbor s príkazmi nebol nájdený."));
    // The rename would replace a file its owner made read-only, which every
    // save refuses to do.
    if (QFileInfo::exists(oldFilePath()) && !(QFile::permissions(oldFilePath()) & QFileDevice::WriteOwner))
        return failure(QStringLiteral("Súbor „%1“ nemožno nahradiť (%2). Zoznam zostal bez zmeny.")
                           .arg(shown(oldFilePath()), safesave::readOnlyReason()));
    if (!renameOver(filePath(), oldFilePath()))
        return failure(QStringLiteral("Súbor s príkazmi „%1“ sa nepodarilo presunúť na „%2“. Zoznam zostal bez zmeny.")
                           .arg(shown(filePath()), shown(oldFilePath())));
    return {true, QString()};
}

TListResult TOffLineFile::handOverMarked(const TOfflineList& list) const
{
    if (list.markedCount() == 0)
        return {true, QString()};
    const TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    if (loaded.list.sameOrders(list.unmarked()))
        return {true, QString()}; // handed over already
    if (!loaded.list.sameOrders(list))
        return failure(QStringLiteral("Zoznam príkazov sa počas odosielania zmenil. Odoslané príkazy "
                                      "neboli zo zoznamu odobraté; skontrolujte zoznam pred ďalším odoslaním."));
    if (list.markedCount() == list.count())
        return moveToOld();
    if (TListResult saved = save(list.unmarked()); !saved)
        return saved;
    if (!saveListFile(oldFilePath(), list.marked()))
        return failure(QStringLiteral("Neodoslané príkazy zostali v zozname, odoslané sa však nepodarilo uložiť "
                                      "do súboru „%1“.")
                           .arg(shown(oldFilePath())));
    return {true, QString()};
}

} // namespace vortel
