// The settings of the maker's service (makerservice.ini, in the program's
// folder or the user's): any bytes as the file. A service that is taken
// for one is asked over https on its own host only, whatever its tokens
// add to the address.
#include "fuzz/fuzzsupport.h"

#include "common/makerservice/httpsfetch.h"
#include "common/makerservice/makerservice.h"

#include <QUrl>
#include <cstdlib>

YPX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzzsupport::inputFile(fuzzsupport::bytesOf(data, size));
    if (file.isEmpty())
        std::abort();
    const TMakerService service = makerservice::loadFrom(file);
    if (!service.hasService())
        return 0;
    const QUrl base(service.address, QUrl::StrictMode);
    for (const QString& token : {service.versionToken, service.downloadToken}) {
        const QUrl url = service.url(QStringLiteral("/lib/YpxMenvor/checkVer/checkVer.php?chvStep=v") + token);
        if (httpsfetch::isAllowed(url) && (url.host() != base.host() || url.port() != base.port()))
            std::abort();
    }
    return 0;
}
