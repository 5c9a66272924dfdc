#pragma once
// The update state file "aktinfo.dta" (INI, section "Main"): the build of a
// downloaded update, its state ("down": downloaded and not installed yet;
// "finish": installed) and the name of the downloaded file. The update
// library writes it after a verified download; the program reads it at
// start.
#include "common/io/safesave.h"

#include <QString>

struct TUpdateState {
    int build = 0;      // 0 when missing
    QString status;     // empty when missing; compared case-sensitively
    QString file;       // the downloaded file's name in the update folder
};

namespace updatestate {

QString stateFileName();        // "aktinfo.dta"
// The update folder "Akt" in the per-user data folder (not created).
QString updateFolder();

TUpdateState read(const QString& stateFile);
// Records a verified download: "build", "status" = "down" and "file";
// other keys and sections stay. A failure says why (an existing file that
// cannot be read is not written over).
safesave::Result writeDownloaded(const QString& stateFile, int build, const QString& fileName);

} // namespace updatestate
