#pragma once
// The replies of the maker's version service.
//
// Newest build: "pr=<any>&bl=<build>&e=1". The build is the text between
// the first "&bl=" and the first "&e=1"; no "&bl=" gives 0, a build that is
// not a whole number (or a missing "&e=1") gives -1. Neither counts as newer.
//
// Download: "pth=<path>&e=1&sha256=<64 hex digits>". The path is relative to
// the service's address; the SHA-256 is what the downloaded file must have.
// A reply that lacks any part, or a path that could leave the service's
// folder, is no download at all; so is a file the download folder could not
// keep under its name: the update's state file (written over once the
// download is recorded) or a name the safe save gives its temporary files
// (removed by the next save beside it).
#include <QByteArray>
#include <QString>

namespace versionreply {

int build(const QByteArray& reply);

struct Installer {
    bool ok = false;
    QString path;         // relative, "/"-separated, no ".." parts
    QString fileName;     // its last part, the name the download is kept under
    QByteArray sha256;    // 32 bytes
};
Installer installer(const QByteArray& reply);

} // namespace versionreply
