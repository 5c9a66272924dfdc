/*
 * Copies the offline list to a file the user chooses, and brings orders back from one, either
 * replacing the list or adding to it. Both ways back pass the source through chosenList, which
 * gives a checked list or a ready refusal. A replacing import writes the orders' roads first, then
 * the list file, and drops the old marks last, so a road that cannot be written stops it before
 * the list file is touched. The functions report to the user through the message in TCopyResult.
 */
#include "vortel/offlinelistcopy.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "vortel/handedoverorders.h"
#include "vortel/handoverrecord.h"
#include "vortel/listedits.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroad.h"
#include "vortel/roadtakeover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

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
    // canonicalFilePath is empty for a file that does not exist, so without the two exists tests
    // any two missing files would count as the same one.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// Sets bytes when it returns true and why when it returns false. Callers put why in brackets
// inside their own sentence, so the texts written here are fragments without a capital or a full
// stop.
bool readBytes(const QString& path, QByteArray& bytes, QString& why)
{
    // Only an ordinary file of a list's size: a FIFO or a device chosen by
    // mistake is refused at once instead of being waited on or read on.
    const BoundedRead read = readRegularFile(path, kMaxListFileBytes);
    switch (read.state) {
    case BoundedRead::State::Read:
        bytes = read.bytes;
        return true;
    case BoundedRead::State::Absent:
        why = fileerror::reason(ENOENT);
        return false;
    case BoundedRead::State::NotRegular:
        why = QStringLiteral("nie je to obyčajný súbor");
        return false;
    case BoundedRead::State::TooLarge:
        why = QStringLiteral("súbor je príliš veľký na zoznam platobných príkazov");
        return false;
    case BoundedRead::State::Failed:
        // Leaves the switch for the lines below, which pass on the reader's own reason.
        break;
    }
    why = read.reason;
    return false;
}

} // namespace

TCopyResult exportOfflineList(const TOffLineFile& file, const QString& target)
{
    if (target.isEmpty())
        return failed(QStringLiteral("Nie je zadaný súbor pre zálohu."));
    if (sameFile(target, file.filePath()))
        return failed(QStringLiteral("Zálohu nemožno uložiť do samotného súboru s príkazmi. Zvoľte iný súbor."));
    // With no list file there is nothing to back up: ok is false, but the caption is the one for
    // information, not for an error.
    if (!QFileInfo::exists(file.filePath()))
        return {false, kInformation, QStringLiteral("Súbor s príkazmi nebol nájdený.")};
    // The list is read whole before the target is written, so an unreadable list cannot cost the
    // user an earlier backup. Its content is not parsed here, so a damaged list can be backed up
    // as well.
    QByteArray bytes;
    QString why;
    if (!readBytes(file.filePath(), bytes, why))
        return failed(QStringLiteral("Súbor s príkazmi „%1“ sa nedá prečítať (%2). Záloha nebola vytvorená.")
                          .arg(shown(file.filePath()), why));
    if (QFileInfo(target).isDir())
        return failed(QStringLiteral("„%1“ je adresár. Zvoľte názov súboru pre zálohu.").arg(shown(target)));
    // A missing target folder is refused, not created; importOfflineList does create the list's
    // own folder.
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return failed(QStringLiteral("Adresár „%1“ neexistuje. Záloha nebola vytvorená.")
                          .arg(shown(QFileInfo(target).absolutePath())));
    if (const safesave::Result saved = safesave::save(target, bytes); !saved)
        return failed(QStringLiteral("Zálohu sa nepodarilo uložiť do súboru „%1“ (%2). Predchádzajúci obsah súboru "
                                     "zostal bez zmeny.")
                          .arg(shown(target), saved.error));
    return done(QStringLiteral("Dáta neodoslaných platobných príkazov boli prekopírované."));
}

namespace {

// The orders of a file chosen for import, read and checked; a failure
// with the message for the user otherwise.
std::optional<TOfflineList> chosenList(const TOffLineFile& file, const QString& source, TCopyResult* refusal,
                                       QByteArray* bytes = nullptr)
{
    // Each refusal fills *refusal and returns nullopt, so callers can return it as it stands. The
    // refusal pointer must not be null, as it is written without a test; bytes may be.
    if (source.isEmpty()) {
        *refusal = failed(QStringLiteral("Nie je zadaný súbor na import."));
        return std::nullopt;
    }
    if (sameFile(source, file.filePath())) {
        *refusal = failed(QStringLiteral("Vybraný súbor je samotný zoznam príkazov na odoslanie. Zvoľte zálohu alebo "
                                         "zoznam z iného počítača."));
        return std::nullopt;
    }
    if (!QFileInfo::exists(source)) {
        *refusal = failed(
            QStringLiteral("Súbor „%1“ nebol nájdený. Zoznam príkazov zostal bez zmeny.").arg(shown(source)));
        return std::nullopt;
    }
    QByteArray read;
    QString why;
    // Path and reason go in through one arg call, so a "%2" in a file name stays as it is; with
    // two chained calls the second would fill it.
    if (!readBytes(source, read, why)) {
        *refusal = failed(QStringLiteral("Súbor „%1“ sa nedá prečítať (%2). Zoznam príkazov zostal bez zmeny.")
                              .arg(shown(source), why));
        return std::nullopt;
    }
    // The check runs on the bytes already in memory, and those same bytes go to the caller. What
    // importOfflineList saves is therefore what was checked, even if the source file changes
    // meanwhile.
    TListLoad checked = listFromFileBytes(read, source);
    if (checked.state != TListLoad::State::Read) {
        *refusal = failed(checked.message + QStringLiteral(" Import sa nevykonal, zoznam príkazov zostal bez zmeny."));
        return std::nullopt;
    }
    if (bytes)
        *bytes = read;
    // A member of a local object is not moved by a plain return, so the move is spelled out to
    // spare copying the orders.
    return std::move(checked.list);
}

} // namespace

TCopyResult importOfflineList(const TOffLineFile& file, const QString& source)
{
    TCopyResult refusal;
    QByteArray bytes;
    const std::optional<TOfflineList> chosen = chosenList(file, source, &refusal, &bytes);
    if (!chosen)
        return refusal;
    // The road is kept in this folder, so the folder has to be there before anything is appended.
    QDir().mkpath(file.folder());
    // Its orders on their roads first, as orders typed now, with the list's
    // version and its entries: nothing is imported that the road could not
    // keep. One equal to an order the bank may have that stood in the list
    // replaced gets none: it may be that very order, and the send asks.
    const TOrderRoad road(file.folder());
    const TRoadLoad known = road.load();
    if (!known.ok())
        return failed(known.message + QStringLiteral(" Import sa nevykonal, zoznam príkazov zostal bez zmeny."));
    QList<TPlatbaData> mayStand;
    // An order the road has no content for cannot be compared and is left out. Orders are appended
    // one by one, so two equal ones stand in mayStand twice.
    for (const orderroadformat::OrderState& order : known.orders)
        if (order.bankMayHave() && !order.outOfList && order.content)
            mayStand.append(*order.content);
    quint64 next = known.nextOrder();
    // The orders of the list it replaces leave it, removed on their roads.
    if (const TListResult said
        = road.append(wholeListRemoved(file) + listOnRoad(bytes, *chosen, known.frames, next, mayStand));
        !said)
        return failed(said.message + QStringLiteral(" Import sa nevykonal, zoznam príkazov zostal bez zmeny."));
    // The source's own bytes are saved, not a list written out anew, so the file in place equals
    // the chosen one. The marks are dropped only after this succeeds; done earlier, a failed save
    // would leave the old list standing without them.
    if (const safesave::Result saved = safesave::save(file.filePath(), bytes); !saved)
        return failed(QStringLiteral("Príkazy sa nepodarilo zapísať do súboru „%1“ (%2). Zoznam príkazov zostal bez "
                                     "zmeny.")
                          .arg(shown(file.filePath()), saved.error));
    // The list in place is another: no mark of the one it replaced holds.
    file.dropMarks();
    return done(QStringLiteral("Príkazy boli úspešne importované. Odošlete ich tlačidlom Zadať hromadný príkaz."));
}

TCopyResult addOfflineListOrders(const TOffLineFile& file, const QString& source)
{
    TCopyResult refusal;
    // No bytes are asked for: this way merges orders into the list and does not replace its file.
    const std::optional<TOfflineList> chosen = chosenList(file, source, &refusal);
    if (!chosen)
        return refusal;
    const QFileInfo info(source);
    // The record is looked up by the folder and name of the chosen file, so a copy is searched for
    // under the name and place it has now.
    const THandOverRecord record = THandOverRecord::find(info.absolutePath(), info.fileName());
    const TReturnedOrders returned = returnHandedOverOrders(file, record, *chosen);
    if (!returned.result)
        return failed(returned.result.message + QStringLiteral(" Import sa nevykonal."));
    QString text = QStringLiteral("Pridané do zoznamu na odoslanie zo súboru „%1“: %2.")
                       .arg(info.fileName(), orderCount(returned.added));
    if (returned.alreadyListed > 0)
        text += QStringLiteral(" V zozname už boli, označené ako odovzdané banke, a teraz v ňom čakajú ako ostatné: "
                               "%1.")
                    .arg(orderCount(returned.alreadyListed));
    if (returned.unsure > 0)
        text += QStringLiteral(" Nepridané, lebo rovnaký príkaz v zozname už je a môže to byť ten istý: %1.")
                    .arg(orderCount(returned.unsure));
    // The hint about the button appears only when something now waits to be sent. With 0 added, 0
    // already listed and 2 unsure, the user gets the first sentence and the one about the unsure
    // orders, without the hint.
    if (returned.added + returned.alreadyListed > 0)
        text += QStringLiteral(" Odošlite ich tlačidlom Zadať hromadný príkaz.");
    return done(text);
}

} // namespace vortel
