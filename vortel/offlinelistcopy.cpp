#include "vortel/offlinelistcopy.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "vortel/offlinelistfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vortel {

namespace {

const QString kInformation = QStringLiteral("Informácia");
const QString kError = QStringLiteral("Chyba!");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

TCopyResult done(const QString& message) { return {true, kInformation, message}; }
TCopyResult failed(const QString& message) { return {false, kError, message}; }

// The same file, also when reached under another name or through a link.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.absoluteFilePath() == second.absoluteFilePath())
        return true;
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

bool readBytes(const QString& path, QByteArray& bytes, QString& why)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || !readWholeFile(in, bytes)) {
        why = fileerror::reason(in);
        return false;
    }
    return true;
}

} // namespace

TCopyResult exportOfflineList(const TOffLineFile& file, const QString& target)
{
    if (target.isEmpty())
        return failed(QStringLiteral("Nie je zadaný súbor pre zálohu."));
    if (sameFile(target, file.filePath()))
        return failed(QStringLiteral("Zálohu nemožno uložiť do samotného súboru s príkazmi. Zvoľte iný súbor."));
    if (!QFileInfo::exists(file.filePath()))
        return {false, kInformation, QStringLiteral("Súbor s príkazmi nebol nájdený.")};
    QByteArray bytes;
    QString why;
    if (!readBytes(file.filePath(), bytes, why))
        return failed(QStringLiteral("Súbor s príkazmi „%1“ sa nedá prečítať (%2). Záloha nebola vytvorená.")
                          .arg(shown(file.filePath()), why));
    if (QFileInfo(target).isDir())
        return failed(QStringLiteral("„%1“ je adresár. Zvoľte názov súboru pre zálohu.").arg(shown(target)));
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return failed(QStringLiteral("Adresár „%1“ neexistuje. Záloha nebola vytvorená.")
                          .arg(shown(QFileInfo(target).absolutePath())));
    if (const safesave::Result saved = safesave::save(target, bytes); !saved)
        return failed(QStringLiteral("Zálohu sa nepodarilo uložiť do súboru „%1“ (%2). Predchádzajúci obsah súboru "
                                     "zostal bez zmeny.")
                          .arg(shown(target), saved.error));
    return done(QStringLiteral("Dáta neodoslaných platobných príkazov boli prekopírované."));
}

TCopyResult importOfflineList(const TOffLineFile& file, const QString& source)
{
    if (source.isEmpty())
        return failed(QStringLiteral("Nie je zadaný súbor na import."));
    if (sameFile(source, file.filePath()))
        return failed(QStringLiteral("Vybraný súbor je samotný zoznam príkazov na odoslanie. Zvoľte zálohu alebo "
                                     "zoznam z iného počítača."));
    if (!QFileInfo::exists(source))
        return failed(QStringLiteral("Súbor „%1“ nebol nájdený. Zoznam príkazov zostal bez zmeny.").arg(shown(source)));
    if (QFileInfo(source).size() > kMaxListFileBytes)
        return failed(QStringLiteral("Súbor „%1“ je príliš veľký na zoznam platobných príkazov. Zoznam príkazov "
                                     "zostal bez zmeny.")
                          .arg(shown(source)));
    QByteArray bytes;
    QString why;
    if (!readBytes(source, bytes, why))
        return failed(QStringLiteral("Súbor „%1“ sa nedá prečítať (%2). Zoznam príkazov zostal bez zmeny.")
                          .arg(shown(source), why));
    const TListLoad checked = listFromFileBytes(bytes, source);
    if (checked.state != TListLoad::State::Read)
        return failed(checked.message + QStringLiteral(" Import sa nevykonal, zoznam príkazov zostal bez zmeny."));
    QDir().mkpath(file.folder());
    if (const safesave::Result saved = safesave::save(file.filePath(), bytes); !saved)
        return failed(QStringLiteral("Príkazy sa nepodarilo zapísať do súboru „%1“ (%2). Zoznam príkazov zostal bez "
                                     "zmeny.")
                          .arg(shown(file.filePath()), saved.error));
    return done(QStringLiteral("Príkazy boli úspešne importované. Odošlete ich tlačidlom Zadať hromadný príkaz."));
}

} // namespace vortel
