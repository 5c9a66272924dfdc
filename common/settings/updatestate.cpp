#include "common/settings/updatestate.h"

#include "common/platform/apppaths.h"

#include <QDir>
#include <QSettings>

namespace updatestate {

QString stateFileName()
{
    return QStringLiteral("aktinfo.dta");
}

QString updateFolder()
{
    return QDir(apppaths::userDataDir()).filePath(QStringLiteral("Akt"));
}

TUpdateState read(const QString& stateFile)
{
    TUpdateState s;
    QSettings ini(stateFile, QSettings::IniFormat);
    bool ok = false;
    const int build = ini.value(QStringLiteral("Main/build")).toString().trimmed().toInt(&ok);
    s.build = ok ? build : 0;
    s.status = ini.value(QStringLiteral("Main/status")).toString();
    s.file = ini.value(QStringLiteral("Main/file")).toString();
    return s;
}

bool writeDownloaded(const QString& stateFile, int build, const QString& fileName)
{
    QSettings ini(stateFile, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Main/build"), build);
    ini.setValue(QStringLiteral("Main/status"), QStringLiteral("down"));
    ini.setValue(QStringLiteral("Main/file"), fileName);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace updatestate
