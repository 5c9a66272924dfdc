#pragma once
// Where the program's files are. The program folder holds what ships with it
// (read only); what the program writes goes to the per-user data folder,
// since the program folder is not writable here.
#include <QString>

namespace apppaths {

QString programDir();
// Created on first use.
QString userDataDir();
QString programFile(const QString& name);
QString userFile(const QString& name);

} // namespace apppaths
