#pragma once
// The program's side of the update check: its own build, what the update
// state found at start asks for, and the thread that asks the update
// library for the newest build.
#include "common/settings/updatestate.h"
#include "common/settings/verinfo.h"

#include <QString>
#include <QThread>
#include <functional>

namespace updatecheck {

// The build number of a version "a.b.c.d" (d; 0 when it has no fourth
// number, -1 when it is not a version).
int buildOf(const QString& version);
// The running program's own build.
int ownBuild();
// Only a build above the own one is newer; a failed check (-1) never is.
bool isNewer(int build, int own);
// The check did not reach the maker's service or got no usable answer: it
// says nothing about updates either way.
bool failed(const TVerInfo& info);

// What the state file found at start asks for.
enum class AtStart {
    CheckOnline,     // no state file, or nothing newer waits
    OfferDownloaded, // a downloaded update newer than the program waits
};
AtStart decide(bool stateFileExists, const TUpdateState& state, int own);

// The state text of a check that failed.
QString failedText();

} // namespace updatecheck

// Asks once for the newest build on a thread of its own. It touches no
// window: its steps reach the window thread as queued signals, in order.
// Destroying it asks it to stop and waits: the request in flight is ended
// at once, so closing the program does not wait for the server.
class TCheckAktual : public QThread {
    Q_OBJECT
public:
    TCheckAktual(std::function<TVerInfo()> ask, int ownBuild, QObject* parent = nullptr);
    ~TCheckAktual() override;

    // Asks to stop and waits for the thread.
    void stop();

Q_SIGNALS:
    void checkStarted();                 // show the panels
    void stateText(const QString& text);
    void newerFound(int build);          // "Dostupná nová aktualizácia"
    void nothingNew();                   // "Nenašli sa nové aktualizácie"
    void noService();                    // nothing was asked: nothing to tell
    void checkFailed(const QString& reason); // "Aktualizácie sa nepodarilo overiť."

protected:
    void run() override;

private:
    std::function<TVerInfo()> ask_;
    int ownBuild_;
};
