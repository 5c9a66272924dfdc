/*
 * Loads the maker's service settings from one ini file and builds the service's addresses from
 * them. load() picks the file and loadFrom() reads it; callers ask hasService() before using
 * url(), which does not check the address itself.
 */
#include "common/makerservice/makerservice.h"

#include "common/platform/apppaths.h"

#include <QFileInfo>
#include <QSettings>

bool TMakerService::hasService() const
{
    const QUrl base(address, QUrl::StrictMode);
    return base.isValid() && base.scheme() == QLatin1String("https") && !base.host().isEmpty()
           && !base.hasQuery() && !base.hasFragment();
}

QString TMakerService::domain() const
{
    return QUrl(address).host();
}

QUrl TMakerService::url(const QString& pathAndQuery) const
{
    QString base = address;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + pathAndQuery, QUrl::StrictMode);
}

namespace makerservice {

namespace {
const QString kGroup = QStringLiteral("MakerService/");
}

QString settingsFileName()
{
    return QStringLiteral("makerservice.ini");
}

// A missing file or key leaves its fields empty.
TMakerService loadFrom(const QString& iniFile)
{
    TMakerService s;
    if (!QFileInfo(iniFile).isFile())
        return s;
    QSettings ini(iniFile, QSettings::IniFormat);
    auto text = [&ini](const char* key) { return ini.value(kGroup + QLatin1String(key)).toString().trimmed(); };
    s.address = text("address");
    s.reportEmail = text("reportEmail");
    s.reportAnswer = text("reportAnswer");
    s.versionToken = text("versionToken");
    s.versionAnswer = text("versionAnswer");
    s.downloadToken = text("downloadToken");
    return s;
}

TMakerService load()
{
    // The files are not merged: a per-user file holding only the address leaves the other values
    // empty.
    const QString own = apppaths::userFile(settingsFileName());
    if (QFileInfo(own).isFile())
        return loadFrom(own);
    return loadFrom(apppaths::programFile(settingsFileName()));
}

} // namespace makerservice
