#include "ypx/update/updatecheck.h"

#include "common/platform/versiontext.h"
#include "common/trace/dbglog.h"

#include <QRegularExpression>
#include <QStringList>

namespace updatecheck {

int buildOf(const QString& version)
{
    // The whole text, to its very end: "$" alone would also let a final line
    // end through.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+){0,3}")));
    if (!form.match(version).hasMatch())
        return -1;
    const QStringList parts = version.split(QLatin1Char('.'));
    return parts.size() < 4 ? 0 : parts[3].toInt();
}

int ownBuild()
{
    return buildOf(versiontext::fullText());
}

bool isNewer(int build, int own)
{
    // A server's 0 is an answer that named no build: there is nothing to
    // download, so not even a program that cannot tell its own build (-1)
    // is told that an update is available.
    return build > 0 && own < build;
}

bool failed(const TVerInfo& info)
{
    return info.build < 0 || !info.chyba.isEmpty();
}

QString failedText()
{
    return QStringLiteral("Aktualizácie sa nepodarilo overiť.");
}

AtStart decide(bool stateFileExists, const TUpdateState& state, int own)
{
    if (stateFileExists && state.status == QLatin1String("down") && own < state.build)
        return AtStart::OfferDownloaded;
    return AtStart::CheckOnline;
}

} // namespace updatecheck

TCheckAktual::TCheckAktual(std::function<TVerInfo()> ask, int ownBuild, QObject* parent)
    : QThread(parent), ask_(std::move(ask)), ownBuild_(ownBuild)
{
}

TCheckAktual::~TCheckAktual()
{
    stop();
}

void TCheckAktual::stop()
{
    requestInterruption();
    wait();
}

void TCheckAktual::run()
{
    Q_EMIT checkStarted();
    dbgLog(QStringLiteral("TCheckAktual"), QStringLiteral("Kontrola aktualizacie - start"), "()");
    Q_EMIT stateText(QStringLiteral("Kontrola aktualizácií ..."));
    const TVerInfo info = ask_ ? ask_() : TVerInfo{};
    if (isInterruptionRequested())
        return;
    if (info.noService) {
        Q_EMIT noService();
    } else if (updatecheck::isNewer(info.build, ownBuild_)) {
        Q_EMIT stateText(QStringLiteral("Dostupná nová aktualizácia"));
        Q_EMIT newerFound(info.build);
    } else if (updatecheck::failed(info)) {
        // A check that failed found nothing, and says so rather than that
        // nothing is new.
        Q_EMIT stateText(updatecheck::failedText());
        Q_EMIT checkFailed(info.chyba);
    } else {
        Q_EMIT stateText(QStringLiteral("Nenašli sa nové aktualizácie"));
        Q_EMIT nothingNew();
    }
    dbgLog(QStringLiteral("TCheckAktual"), QStringLiteral("Kontrola aktualizacie - end"), "()");
}
