#include "zepla/versionreply.h"

#include "common/io/safesave.h"
#include "common/settings/updatestate.h"

#include <QRegularExpression>

namespace versionreply {

namespace {

// The names the download folder holds for files of its own. The state
// file's name is compared without regard to case: on a disk that ignores
// case, "AKTINFO.DTA" is the same file.
bool isReservedName(const QString& fileName)
{
    return fileName.compare(updatestate::stateFileName(), Qt::CaseInsensitive) == 0
           || safesave::isTemporaryName(fileName);
}

} // namespace

int build(const QByteArray& reply)
{
    const int bl = reply.indexOf("&bl=");
    if (bl < 0)
        return 0;
    const int start = bl + 4;
    const int end = reply.indexOf("&e=1");
    if (end < start)
        return -1;
    const QByteArray number = reply.mid(start, end - start);
    // Anchored to the very end: "$" alone also lets a line end through.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,9}")));
    if (!whole.match(QString::fromLatin1(number)).hasMatch())
        return -1;
    return number.toInt();
}

Installer installer(const QByteArray& reply)
{
    Installer out;
    const int pth = reply.indexOf("pth=");
    const int end = reply.indexOf("&e=1");
    if (pth < 0 || end < pth + 4)
        return out;
    const QString path = QString::fromLatin1(reply.mid(pth + 4, end - pth - 4));
    // A plain relative path of safe characters to its very end: never
    // another host, never a step out of the service's folder, never a line
    // end in the name the file is kept under.
    static const QRegularExpression safePath(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_\\-][A-Za-z0-9_.\\-]*(/[A-Za-z0-9_\\-][A-Za-z0-9_.\\-]*)*")));
    if (!safePath.match(path).hasMatch())
        return out;
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.contains(QStringLiteral("..")))
            return out;
    const int sha = reply.indexOf("&sha256=", end);
    if (sha < 0)
        return out;
    const QByteArray hex = reply.mid(sha + 8, 64);
    static const QRegularExpression hex64(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{64}")));
    if (!hex64.match(QString::fromLatin1(hex)).hasMatch())
        return out;
    const QByteArray after = reply.mid(sha + 8 + 64);
    if (!after.isEmpty() && !after.startsWith('&'))
        return out;
    const QString fileName = path.section(QLatin1Char('/'), -1);
    if (isReservedName(fileName))
        return out;
    out.ok = true;
    out.path = path;
    out.fileName = fileName;
    out.sha256 = QByteArray::fromHex(hex);
    return out;
}

} // namespace versionreply
