#include "zepla/updateservice.h"

#include "zepla/versionreply.h"

#include "common/makerservice/httpsfetch.h"
#include "common/makerservice/makerservice.h"
#include "common/settings/updatestate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>
#include <cmath>

namespace updateservice {

namespace {
const QString kCheckPath = QStringLiteral("/lib/YpxMenvor/checkVer/checkVer.php?");
const QString kDownloadPath = QStringLiteral("/lib/YpxMenvor/checkVer/dwn.php?");
} // namespace

TVerInfo newestBuild(const TMakerService& service, const TNetSetup& net)
{
    TVerInfo info;
    if (!service.hasService())
        return info;
    THttpsFetch client(net);
    const TFetchResult check = client.get(service.url(kCheckPath + QStringLiteral("chvStep=v") + service.versionToken));
    if (!check.ok) {
        info.build = -1;
        info.chyba = check.error;
        return info;
    }
    if (QString::fromUtf8(check.body) != service.versionAnswer)
        return info;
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
    if (!QDir().mkpath(folder)) {
        out.error = QStringLiteral("Priečinok aktualizácie sa nepodarilo vytvoriť.");
        return out;
    }
    const QString target = QDir(folder).filePath(installer.fileName);
    // The file appears under its name only once it is whole and verified.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        out.error = QStringLiteral("Súbor aktualizácie sa nepodarilo vytvoriť.");
        return out;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const TFetchResult got = client.download(
        service.url(QStringLiteral("/") + installer.path),
        [&](const QByteArray& piece) {
            hash.addData(piece);
            return file.write(piece) == piece.size();
        },
        progress);
    if (!got.ok) {
        file.cancelWriting();
        out.error = got.error;
        return out;
    }
    if (hash.result() != installer.sha256) {
        file.cancelWriting();
        out.error = QStringLiteral("Prevzatý súbor nie je totožný s aktualizáciou (kontrolný súčet nesúhlasí).");
        return out;
    }
    if (!file.commit()) {
        out.error = QStringLiteral("Súbor aktualizácie sa nepodarilo uložiť.");
        return out;
    }
    if (build > 0
        && !updatestate::writeDownloaded(QDir(folder).filePath(updatestate::stateFileName()), build,
                                         installer.fileName)) {
        // The file is whole and verified and stays; without its record the
        // program would not offer it, so the download counts as failed.
        out.error = QStringLiteral("Stav aktualizácie sa nepodarilo zapísať.");
        out.file = target;
        return out;
    }
    out.ok = true;
    out.file = target;
    return out;
}

} // namespace updateservice
