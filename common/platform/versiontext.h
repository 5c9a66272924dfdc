#pragma once
// The program's version as the windows show it, taken from the build.
#include <QString>

namespace versiontext {

// "a.b" of a version "a.b.c..."; a version 2 is "2008".
QString shortText(const QString& version);
// The four numbers "a.b.c.d" of a version, missing ones as 0.
QString fullText(const QString& version);

// The same for the running program's own version.
QString shortText();
QString fullText();

} // namespace versiontext
