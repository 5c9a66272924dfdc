#pragma once
// The program's options as the shell tests start it: no waits, and the
// settings and update-state files of its own, since tests run in parallel
// processes.
#include "ypx/shell/program.h"

#include <QString>
#include <QTemporaryDir>

inline TProgramOptions quickOptions(const QTemporaryDir& dir, const QString& programDir)
{
    TProgramOptions options;
    options.splashWaitMs = 0;
    options.splashTimerMs = 10;
    options.mainForm.openFileDelayMs = 0;
    options.mainForm.onlineDelayMs = 0;
    options.mainForm.updateDelayMs = 0;
    options.mainForm.programDir = programDir;
    options.mainForm.settingsFile = dir.filePath("setypx.sda");
    options.mainForm.updateStateFile = dir.filePath("Akt/aktinfo.dta");
    return options;
}
