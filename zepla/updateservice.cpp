#include "zepla/updateservice.h"

#include "zepla/versionreply.h"

#include "common/makerservice/httpsfetch.h"
#include "common/io/safesave.h"
#include "common/makerservice/makerservice.h"
#include "common/platform/apppaths.h"
#include "common/settings/updatestate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cmath>

namespace updateservice {

namespace {
const QString kCheckPath = QStringLiteral("/lib/YpxMenvor/checkVer/checkVer.php?");
const QString kDownloadPath = QStringLiteral("/lib/YpxMenvor/checkVer/dwn.php?");
} // namespace

TVerInfo newestBuild(const TMakerService& service, const TNetSetup& net)
{
    TVerInfo info;
    if (!service.hasService()) {
        info.noService = true;
        return info;
    }
    THttpsFetch client(net);
    const TFetchResult check = client.get(service.url(kCheckPath + QStringLiteral("chvStep=v") + service.versionToken));
    if (!check.ok) {
        info.build = -1;
        info.chyba = check.error;
        return info;
    }
    // Another server's answer leaves the build at 0, but the check failed.
    if (QString::fromUtf8(check.body) != service.versionAnswer) {
        info.chyba = QStringLiteral("Server neodpovedal ako služba aktualizácií.");
        return info;
    }
    const TFetchResult reply = client.get(service.url(kCheckPath + QStringLiteral("chvStep=getAktVer")));
    if (!reply.ok) {
        info.build = -1;
        info.chyba = reply.error;
        return info;
    }
    info.build = versionreply::build(reply.body);
    if (info.build < 0) {
        info.build = -1;
        info.chyba = QStringLiteral("Odpoveď servera nemá očakávaný tvar.");
    }
    return info;
}

QString progressText(qint64 done, qint64 total)
{
    if (total <= 0)
        return QStringLiteral("Čakajte prosím");
    const qint64 percent = std::llround(double(done) * 100.0 / double(total));
    return QStringLiteral("Čakajte prosím ... %1%").arg(percent);
}

Download downloadUpdate(const TMakerService& service, const TNetSetup& net, int build, const QString& folder,
                        const std::function<void(qint64, qint64)>& progress)
{
    Download out;
    if (!service.hasService()) {
        out.error = QStringLiteral("Služba aktualizácií nie je nastavená.");
        return out;
    }
    THttpsFetch client(net);
    const TFetchResult where = client.get(service.url(kDownloadPath + QStringLiteral("chvStep=akp")
                                                      + service.downloadToken + QStringLiteral("&bid=%1").arg(build)));
    if (!where.ok) {
        out.error = where.error;
        return out;
    }
    const versionreply::Installer installer = versionreply::installer(where.body);
    if (!installer.ok) {
        out.error = QStringLiteral("Odpoveď servera nemá očakávaný tvar.");
        return out;
    }
    if (!apppaths::makePrivateFolder(folder)) {
        out.error = QStringLiteral("Priečinok aktualizácie sa nepodarilo vytvoriť.");
        return out;
    }
    const QString target = QDir(folder).filePath(installer.fileName);
    // The file appears under its name only once it is whole on the disk and
    // the bytes the disk holds are the announced ones; an older file of that
    // name stays as it was until then.
    TFetchResult got;
    const safesave::Writer receive = [&](QIODevice& device) {
        got = client.download(
            service.url(QStringLiteral("/") + installer.path),
            [&device](const QByteArray& piece) { return device.write(piece) == piece.size(); }, progress);
        return got.ok;
    };
    // The hash is taken of the file as the disk holds it, not of the bytes
    // received: a disk that lost some of them fails here.
    QString refusal;
    const safesave::Check verify = [&installer, &refusal](const QString& written) {
        QFile stored(written);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!stored.open(QIODevice::ReadOnly) || !hash.addData(&stored))
            refusal = QStringLiteral("Prevzatý súbor sa nepodarilo prečítať.");
        else if (hash.result() != installer.sha256)
            refusal = QStringLiteral("Prevzatý súbor nie je totožný s aktualizáciou (kontrolný súčet nesúhlasí).");
        return refusal;
    };
    const safesave::Result saved = safesave::save(target, receive, verify);
    if (!saved) {
        if (!got.ok && !got.sinkRefused)
            out.error = got.error;
        else if (!refusal.isEmpty())
            out.error = refusal;
        else
            out.error = QStringLiteral("Súbor aktualizácie „%1“ sa nepodarilo uložiť (%2).")
                            .arg(QDir::toNativeSeparators(target), saved.error);
        return out;
    }
    if (build > 0) {
        const QString stateFile = QDir(folder).filePath(updatestate::stateFileName());
        if (const safesave::Result recorded = updatestate::writeDownloaded(stateFile, build, installer.fileName);
            !recorded) {
            // The file is whole and verified and stays; without its record
            // the program would not offer it, so the download counts as
            // failed.
            out.error = QStringLiteral("Stav aktualizácie sa nepodarilo zapísať do súboru „%1“ (%2).")
                            .arg(QDir::toNativeSeparators(stateFile), recorded.error);
            out.file = target;
            return out;
        }
    }
    out.ok = true;
    out.file = target;
    return out;
}

} // namespace updateservice
