// The update service's replies: any bytes as the newest build and as the
// download's place. A download that is accepted is a relative path without
// a step up or an empty or "." part, stays in the service's folder on the
// service's host and names its file and its SHA-256; the file is never
// named like the update's state file or a safe save's temporary file, which
// the download folder would write over or remove.
#include "fuzz/fuzzsupport.h"

#include "common/io/safesave.h"
#include "common/makerservice/makerservice.h"
#include "common/settings/updatestate.h"
#include "zepla/versionreply.h"

#include <QDir>
#include <QUrl>
#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply = fuzzsupport::bytesOf(data, size);
    (void)versionreply::build(reply);
    const versionreply::Installer installer = versionreply::installer(reply);
    if (!installer.ok)
        return 0;
    if (installer.sha256.size() != 32 || installer.fileName.isEmpty()
        || installer.path.section(QLatin1Char('/'), -1) != installer.fileName)
        std::abort();
    // Relative on every platform: no root, no drive or scheme, no backslash.
    if (installer.path.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(installer.path)
        || installer.path.contains(QLatin1Char('\\')) || installer.path.contains(QLatin1Char(':')))
        std::abort();
    for (const QString& part : installer.path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral(".."))
            std::abort();
    if (installer.fileName.compare(updatestate::stateFileName(), Qt::CaseInsensitive) == 0
        || safesave::isTemporaryName(installer.fileName))
        std::abort();
    TMakerService service;
    service.address = QStringLiteral("https://127.0.0.1:4443/sluzba/");
    const QUrl url = service.url(QLatin1Char('/') + installer.path);
    if (!url.isValid() || url.host() != service.domain() || url.port() != 4443
        || url.path() != QStringLiteral("/sluzba/") + installer.path || url.hasQuery() || url.hasFragment())
        std::abort();
    return 0;
}
