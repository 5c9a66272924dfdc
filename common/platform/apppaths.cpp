#include "common/platform/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace apppaths {

QString programDir()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

QString userDataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::home().filePath(QStringLiteral(".ypx-menvor"));
    QDir().mkpath(dir);
    return dir;
}

QString programFile(const QString& name) { return QDir(programDir()).filePath(name); }

QString userFile(const QString& name) { return QDir(userDataDir()).filePath(name); }

} // namespace apppaths
