#pragma once
// The program's side of the maker's version service: the newest build, and
// the download of an update, verified against the SHA-256 the service gives
// before it is kept. A downloaded update is only kept, never started.
#include "common/settings/verinfo.h"

#include <QString>
#include <functional>

struct TMakerService;
struct TNetSetup;

namespace updateservice {

// The service's check, then the newest build: 0 without a service, and 0
// with the reason in `chyba` when the check's answer is not the maker's; -1
// (with the reason in `chyba`) when a request failed or the reply is not of
// the expected form.
TVerInfo newestBuild(const TMakerService& service, const TNetSetup& net);

struct Download {
    bool ok = false;
    QString file;    // the kept update (full path) when ok
    QString error;   // why not, without any address
};

// Asks where the update of `build` is, downloads it into `folder` (created
// when missing) and keeps it only when its SHA-256 matches; a failed or
// unverified download leaves no file. A build above 0 is then recorded in
// the folder's "aktinfo.dta". `progress` gets the bytes so far and the total
// (-1 when unknown).
Download downloadUpdate(const TMakerService& service, const TNetSetup& net, int build, const QString& folder,
                        const std::function<void(qint64, qint64)>& progress = {});

// "Čakajte prosím", or "Čakajte prosím ... N%" when the total is known.
QString progressText(qint64 done, qint64 total);

} // namespace updateservice
