#pragma once
// A password kept only as a salted hash (PBKDF2 with HMAC-SHA-256), as the
// text "pbkdf2-sha256$<rounds>$<salt>$<hash>" (salt and hash in base64), so
// the settings file never holds the password itself.
#include <QString>

namespace secrethash {

// A new hash of the password with a fresh random salt; empty for an empty
// password (no password set).
QString make(const QString& password);
// Whether `stored` has the form of a hash made by make().
bool isHash(const QString& stored);
// Whether the typed password is the one behind `stored`. Compares in time
// that does not depend on where the two differ. An empty stored text
// matches nothing: no password is set; nor does a hash that asks for far
// more rounds than the program writes (a damaged or planted settings file),
// which is refused without computing it.
bool matches(const QString& typed, const QString& stored);
// Two texts compared without stopping at the first difference.
bool sameText(const QString& a, const QString& b);

} // namespace secrethash
