/*
 * Turns a system error number, or the state of a failed Qt file, into a phrase for the user. For a
 * file, the number is first recovered from its error text, then taken from the caller, and only
 * without either does the kind of failed step decide. One table serves both directions, from
 * number to phrase and from system text to number, so an error absent from it cannot be recognised
 * by its text.
 */
#include "common/io/fileerror.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <iterator>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace fileerror {

namespace {

// One row gives both lookups their entry; the first matching row wins.
struct Known {
    int number;
    // UTF-8 bytes, as reason() decodes them.
    const char* text;
};

// The errors a file operation meets in practice; any other is named by
// its number.
const Known kKnown[] = {
    {ENOSPC, "na disku nie je dosť miesta"},
#ifdef EDQUOT
    {EDQUOT, "na disku sa minulo miesto vyhradené pre používateľa"},
#endif
    {EFBIG, "súbor by bol väčší, než dovoľuje disk alebo systém"},
    {EACCES, "prístup odmietnutý: nemáte právo čítať alebo zapisovať tento súbor alebo jeho priečinok"},
    {EPERM, "operáciu systém nepovolil: nemáte na ňu právo"},
    {EROFS, "disk je len na čítanie"},
    {ENOENT, "súbor alebo priečinok neexistuje"},
    {ENOTDIR, "časť cesty k súboru nie je priečinok"},
    {EISDIR, "pod týmto názvom je priečinok, nie súbor"},
    {EIO, "chyba zariadenia pri čítaní alebo zápise (disk môže byť poškodený alebo odpojený)"},
    {EMFILE, "program má otvorených priveľa súborov"},
    {ENFILE, "v systéme je otvorených priveľa súborov"},
    {ENAMETOOLONG, "názov súboru alebo cesta je pridlhá"},
    {EBUSY, "súbor alebo zariadenie používa iný program"},
    {ETXTBSY, "súbor používa iný program"},
    {EEXIST, "súbor už existuje"},
    {EXDEV, "súbor nemožno presunúť na iný disk"},
    {ELOOP, "cesta obsahuje priveľa odkazov"},
    {ENOMEM, "nedostatok pamäte"},
    {ENXIO, "zariadenie nie je dostupné"},
    {ENODEV, "zariadenie nie je dostupné"},
#ifdef ESTALE
    {ESTALE, "súbor na sieťovom disku už nie je dostupný"},
#endif
#ifdef ENOLCK
    {ENOLCK, "súbor sa nedá uzamknúť"},
#endif
    {EINTR, "operáciu prerušil systém"},
    {EINVAL, "systém odmietol operáciu so súborom ako neplatnú"},
    {EBADF, "súbor nie je otvorený na túto operáciu"},
};

} // namespace

QString reason(int systemError)
{
    for (const Known& known : kKnown)
        if (known.number == systemError)
            return QString::fromUtf8(known.text);
    // Zero has no row in the table, so it arrives here and does not get reported as error number
    // 0.
    if (systemError == 0)
        return QStringLiteral("príčinu systém neuviedol");
    return QStringLiteral("systém ohlásil chybu č. %1").arg(systemError);
}

int systemErrorOf(const QString& systemText)
{
    // This text and strerror's are both trimmed, so white space around them does not prevent a
    // match.
    const QString text = systemText.trimmed();
    if (text.isEmpty())
        return 0;
    // Qt words a few errors itself and takes the others from the C
    // library, both in the desktop's language of this very process: the
    // texts compare as they were made.
    for (const Known& known : kKnown) {
        // Either wording may have reached the file's error text, so each row is tried against
        // both. strerror gives bytes in the local encoding, hence the conversion.
        if (qt_error_string(known.number) == text
            || QString::fromLocal8Bit(std::strerror(known.number)).trimmed() == text)
            return known.number;
    }
    // Also the answer for a real error that the table lacks; reason() for a file then moves on to
    // its next source.
    return 0;
}

QString writeFailed()
{
    return QStringLiteral("údaje sa nepodarilo zapísať do súboru");
}

QString readFailed()
{
    return QStringLiteral("súbor sa nepodarilo prečítať");
}

QString reason(const QFileDevice& file, int systemError)
{
    // The file's own text outranks the caller's number: a text that means ENOSPC gives the
    // full-disk phrase even if systemError holds EIO.
    if (const int number = systemErrorOf(file.errorString()))
        return reason(number);
    // A number without a row still ends the search here, with the phrase that quotes it, so the
    // switch is reached only when no number is known.
    if (systemError != 0)
        return reason(systemError);
    switch (file.error()) {
    case QFileDevice::ReadError:
        return readFailed();
    case QFileDevice::WriteError:
        return writeFailed();
    case QFileDevice::OpenError:
        return QStringLiteral("súbor sa nepodarilo otvoriť");
    case QFileDevice::ResourceError:
        return QStringLiteral("systému sa minulo miesto na disku alebo iné prostriedky");
    case QFileDevice::PermissionsError:
        return QStringLiteral("práva k súboru sa nepodarilo nastaviť");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return QStringLiteral("súbor sa nepodarilo nahradiť");
    case QFileDevice::TimeOutError:
        return QStringLiteral("zariadenie neodpovedalo včas");
    // These kinds tell the user nothing about the cause, so they leave the switch for the phrase
    // of an unknown one.
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
    case QFileDevice::AbortError:
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::NoError:
        break;
    }
    return reason(0);
}

// Regular files and links are not told apart here and get the last, general phrase, so callers
// rule them out first.
QString kindOfMode(unsigned mode)
{
#if defined(Q_OS_UNIX)
    if (S_ISDIR(mode))
        return QStringLiteral("priečinok");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("zariadenie");
    if (S_ISFIFO(mode))
        return QStringLiteral("rúra (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("soket");
#else
    Q_UNUSED(mode);
#endif
    return QStringLiteral("špeciálny súbor");
}

QString notAFile(const QString& path)
{
#if defined(Q_OS_UNIX)
    // stat follows links, so what is described is the thing at the link's end.
    struct stat st {};
    // errno is read before any other call can change it. A link whose target is gone gives ENOENT,
    // and so the phrase that the file does not exist.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return reason(errno);
    return QStringLiteral("pod týmto názvom je %1, nie súbor").arg(kindOfMode(st.st_mode));
#else
    // Here the path is not looked at; the folder phrase is the fixed answer.
    return reason(EISDIR);
#endif
}

} // namespace fileerror
