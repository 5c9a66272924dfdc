#pragma once
// What one text of the program's files holds (the data file, the journal,
// the offline order list): the characters of code page 1250, at most 255 of
// them (one length byte), or fewer where the file's field is shorter. The
// fields a person types such texts into refuse the rest with the words
// below, so that the writers' '?' for a missing character and their cut at
// 255 never change a text the person saw.
#include <QString>

namespace filetext {

constexpr int kMaxLength = 255;

// Why `text` cannot be one text of the file of at most `maxLength`
// characters; empty when it can.
QString refusal(const QString& text, int maxLength = kMaxLength);
// The same for a note each line of which is one text of the file.
QString linesRefusal(const QString& text, int maxLineLength = kMaxLength);

// `text` as one text of the file holds it: cut to `maxLength`, each
// character the code page lacks as '?'. For a text the program puts into a
// field itself (a bank's description of a turnover), so that the field
// shows what the file will keep rather than what it cannot.
QString asStored(const QString& text, int maxLength = kMaxLength);

} // namespace filetext
