#pragma once
// The settings file "setypx.sda": binary, little-endian. Versions 1.81, 1.82
// and 1.83 are read; 1.83 is always written. Texts are an int32 count and
// that many code page 1250 bytes (at most 255); the protected-functions
// password is a count and one int32 per character (its code as a signed
// byte). The bank-service login belongs to the association's data file and is
// never written here.
#include "common/io/safesave.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct TProgSetup;

namespace prgsetupfile {

enum class ReadStatus {
    Ok,              // one of the three versions, read whole
    Missing,         // no file: the defaults stay, the four logins are empty
    UnknownVersion,  // nothing read, the four logins are emptied
    Damaged,         // counts or lengths do not fit the file: what was read
                     // before the misfit is kept, the rest keeps its values
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    double version = 0.0;
};

using FileExists = std::function<bool(const QString& path)>;

// Reads the file's bytes into the settings. On damage the fields read before
// it keep what was read and the others keep their values. Recent files are
// kept only when they exist and end exactly in ".ypx".
ReadResult read(const QByteArray& bytes, TProgSetup& setup, const FileExists& exists);
// Version 1.83 of the settings, byte for byte.
QByteArray write(const TProgSetup& setup);

// "setypx.sda" in the per-user data folder.
QString defaultPath();
// Reads the named file (Missing when it cannot be opened).
ReadResult load(const QString& path, TProgSetup& setup);
// Replaces the file through a temporary one, readable by its owner only.
// False (with the reason) when it could not be written; the old file is
// then left whole.
safesave::Result save(const QString& path, const TProgSetup& setup);

// The message for a damaged file.
QString damagedMessage(const QString& path);
// The message for a file that could not be written, with the reason.
QString saveFailedMessage(const QString& path, const QString& reason);

} // namespace prgsetupfile
