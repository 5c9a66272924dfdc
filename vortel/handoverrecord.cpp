#include "vortel/handoverrecord.h"

#include "common/io/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vortel {

namespace {

const QString kPrefix = QStringLiteral("Odovzdane_banke_");
const QString kSuffix = QStringLiteral(".bnk");
const QString kMarkSuffix = QStringLiteral(".nepotvrdene");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

THandOverRecord THandOverRecord::begin(const QString& folder, const QDateTime& moment)
{
    const QDir dir(folder);
    const QString stem = kPrefix + moment.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString path = dir.filePath(stem + kSuffix);
    // Two batches begun within one second, or a clock set back, never share
    // a record.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(path + kMarkSuffix); ++n)
        path = dir.filePath(stem + QLatin1Char('_') + QString::number(n) + kSuffix);
    return THandOverRecord(path);
}

QString THandOverRecord::markPath() const { return isNull() ? QString() : path_ + kMarkSuffix; }

bool THandOverRecord::exists() const { return !isNull() && QFileInfo::exists(path_); }

TListResult THandOverRecord::keep(const TOfflineList& sent) const
{
    if (isNull())
        return {true, QString()};
    // The mark before the orders: a run that ends between the two leaves a
    // mark the next opening finds, never orders nobody is told of.
    if (!QFileInfo::exists(markPath())) {
        const QByteArray note = QStringLiteral("Príkazy v súbore „%1“ dostala banka do hromadnej platby, ktorá ešte "
                                               "nebola potvrdená a certifikovaná.\n")
                                    .arg(QFileInfo(path_).fileName())
                                    .toUtf8();
        if (const safesave::Result saved = safesave::save(markPath(), note); !saved)
            return {false, QStringLiteral("Súbor „%1“ sa nepodarilo zapísať (%2).").arg(shown(markPath()), saved.error)};
    }
    return saveListFile(path_, sent);
}

void THandOverRecord::drop() const
{
    if (isNull())
        return;
    // The orders first: a mark without its record is dropped unsaid at the
    // next opening, a record without its mark would stay unsaid for good.
    QFile::remove(path_);
    QFile::remove(markPath());
}

void THandOverRecord::told() const
{
    if (!isNull())
        QFile::remove(markPath());
}

QList<THandOverRecord> THandOverRecord::untold(const QString& folder)
{
    const QDir dir(folder);
    QList<THandOverRecord> records;
    // Only names the program gives: the folder's listing, never a path read
    // from a file.
    const QStringList marks = dir.entryList({kPrefix + QLatin1Char('*') + kSuffix + kMarkSuffix}, QDir::Files,
                                            QDir::Name);
    for (const QString& mark : marks)
        records.append(THandOverRecord(dir.filePath(mark.chopped(kMarkSuffix.size()))));
    return records;
}

THandOverRecord THandOverRecord::newest(const QString& folder)
{
    // Named after the moment each batch began: the last by name is the newest.
    const QDir dir(folder);
    const QStringList records = dir.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    return records.isEmpty() ? THandOverRecord() : THandOverRecord(dir.filePath(records.last()));
}

bool THandOverRecord::isRecordName(const QString& fileName)
{
    return fileName.startsWith(kPrefix) && fileName.endsWith(kSuffix);
}

void THandOverRecord::removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QString mark = QStringLiteral(".ukladanie-");
    QStringList bases;
    for (const QString& name : dir.entryList({kPrefix + QLatin1Char('*') + mark + QLatin1Char('*')}, QDir::Files)) {
        // What the save named after the file it was writing.
        const qsizetype at = name.lastIndexOf(mark);
        if (safesave::isTemporaryName(name) && !bases.contains(name.left(at)))
            bases << name.left(at);
    }
    for (const QString& base : bases)
        safesave::removeLeftovers(dir.filePath(base));
}

} // namespace vortel
