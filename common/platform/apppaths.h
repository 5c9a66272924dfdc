#pragma once
// Where the program's files are. The program folder holds what ships with it
// (read only); what the program writes goes to the per-user data folder,
// since the program folder is not writable here.
#include <QString>

namespace apppaths {

QString programDir();
// Created on first use, open to its owner only (0700): it holds the
// settings, the trace and copies of the association's data.
QString userDataDir();
// Makes the folder (and those above it that are missing) unless it
// exists; the folder itself is made open to its owner only. False when
// there is no such folder afterwards.
bool makePrivateFolder(const QString& path);
QString programFile(const QString& name);
QString userFile(const QString& name);

} // namespace apppaths
