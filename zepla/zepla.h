#pragma once
// The update library, bound by name by the program: the newest build, the
// verified download of an update into a folder, and the release notes.
#include "common/settings/verinfo.h"

#include <QString>

class QLabel;
struct TNetSetup;

#define ZEPLA_EXPORT extern "C" __attribute__((visibility("default")))

// Safe on a worker thread: touches no window. A worker asked to stop has its
// request ended at once.
ZEPLA_EXPORT TVerInfo getNewVerInfo(TNetSetup& net);
// Shows the release notes of `newestBuild` for a program of `ownBuild`.
ZEPLA_EXPORT void getAktualInfo(int newestBuild, int ownBuild, TNetSetup& net);
// Downloads the update of `build` into `folder`, showing the progress on
// `progressLabel` (may be null); keeps it only when its SHA-256 matches and
// records it in "aktinfo.dta". True when the update and its record were
// written; otherwise the label is left with the reason. Runs on the window
// thread. The update is never started.
ZEPLA_EXPORT bool aktDownload(void* mainWindow, QLabel* progressLabel, int build, const QString& folder,
                              TNetSetup& net);
