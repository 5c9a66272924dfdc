#include "vortel/handoverrecord.h"

#include "common/io/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace vortel {

namespace {

const QString kPrefix = QStringLiteral("Odovzdane_banke_");
const QString kDonePrefix = QStringLiteral("Vykonane_banke_");
const QString kReturnedPrefix = QStringLiteral("Vratene_do_zoznamu_");
const QString kSuffix = QStringLiteral(".bnk");
const QString kMarkSuffix = QStringLiteral(".nepotvrdene");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString prefixOf(THandOverRecord::State state)
{
    switch (state) {
    case THandOverRecord::State::Done: return kDonePrefix;
    case THandOverRecord::State::Returned: return kReturnedPrefix;
    case THandOverRecord::State::Waiting: break;
    }
    return kPrefix;
}

const THandOverRecord::State kStates[] = {THandOverRecord::State::Waiting, THandOverRecord::State::Done,
                                           THandOverRecord::State::Returned};

// The moment and number a record's name holds, whatever its state; empty
// for a name that is no record's.
QString stampOf(const QString& fileName)
{
    if (!fileName.endsWith(kSuffix))
        return {};
    for (THandOverRecord::State state : kStates)
        if (fileName.startsWith(prefixOf(state)) && fileName.size() > prefixOf(state).size() + kSuffix.size())
            return fileName.mid(prefixOf(state).size(), fileName.size() - prefixOf(state).size() - kSuffix.size());
    return {};
}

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

QString THandOverRecord::name() const { return QFileInfo(path_).fileName(); }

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

QString THandOverRecord::nameIn(State state) const
{
    return prefixOf(state) + stampOf(name()) + kSuffix;
}

THandOverRecord THandOverRecord::withState(State state) const
{
    if (isNull() || this->state() == state)
        return *this;
    const QString target = QFileInfo(path_).dir().filePath(nameIn(state));
    // A file of that name is never replaced: the record keeps its name.
    // The system's rename alone: QFile::rename falls back to a copy that a
    // full disk leaves empty under the new name. What the name says is
    // only for the person; the orders' road says where each stands.
    if (QFileInfo::exists(target)
        || ::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0)
        return *this;
    told();
    return THandOverRecord(target);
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

THandOverRecord THandOverRecord::find(const QString& folder, const QString& name)
{
    const QString stamp = stampOf(name);
    if (stamp.isEmpty() || stamp.contains(QLatin1Char('/')))
        return {};
    const QDir dir(folder);
    for (State state : kStates)
        if (const QString path = dir.filePath(prefixOf(state) + stamp + kSuffix); QFileInfo::exists(path))
            return THandOverRecord(path);
    return {};
}

THandOverRecord THandOverRecord::newest(const QString& folder)
{
    // Named after the moment each batch began: the last by name is the newest.
    const QDir dir(folder);
    const QStringList records = dir.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    return records.isEmpty() ? THandOverRecord() : THandOverRecord(dir.filePath(records.last()));
}

QList<THandOverRecord> THandOverRecord::all(const QString& folder)
{
    const QDir dir(folder);
    QStringList patterns;
    for (State state : kStates)
        patterns << prefixOf(state) + QLatin1Char('*') + kSuffix;
    QList<std::pair<QString, THandOverRecord>> found;
    for (const QString& name : dir.entryList(patterns, QDir::Files))
        if (!stampOf(name).isEmpty())
            found.append({stampOf(name), THandOverRecord(dir.filePath(name))});
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<THandOverRecord> records;
    for (const auto& [stamp, record] : found)
        records.append(record);
    return records;
}

QString THandOverRecord::waitingName() const { return kPrefix + stampOf(name()) + kSuffix; }

bool THandOverRecord::sameRecord(const QString& fileName, const QString& other)
{
    const QString stamp = stampOf(fileName);
    return !stamp.isEmpty() && stamp == stampOf(other);
}

QStringList THandOverRecord::namesOf(const QString& fileName)
{
    QStringList names;
    const QString stamp = stampOf(fileName);
    if (!stamp.isEmpty())
        for (State state : kStates)
            names << prefixOf(state) + stamp + kSuffix;
    return names;
}

bool THandOverRecord::isRecordName(const QString& fileName)
{
    return !stampOf(fileName).isEmpty();
}

THandOverRecord::State THandOverRecord::stateOfName(const QString& fileName)
{
    for (State state : kStates)
        if (fileName.startsWith(prefixOf(state)))
            return state;
    return State::Waiting;
}

void THandOverRecord::removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QString mark = QStringLiteral(".ukladanie-");
    QStringList bases;
    QStringList patterns;
    for (State state : kStates)
        patterns << prefixOf(state) + QLatin1Char('*') + mark + QLatin1Char('*');
    for (const QString& name : dir.entryList(patterns, QDir::Files)) {
        // What the save named after the file it was writing.
        const qsizetype at = name.lastIndexOf(mark);
        if (safesave::isTemporaryName(name) && !bases.contains(name.left(at)))
            bases << name.left(at);
    }
    for (const QString& base : bases)
        safesave::removeLeftovers(dir.filePath(base));
}

} // namespace vortel
