#pragma once
// What one text of the program's files holds (the data file, the journal,
// the offline order list): the characters of code page 1250, at most 255 of
// them (one length byte), or fewer where the file's field is shorter. The
// fields a person types such texts into refuse the rest with the words
// below, so that the writers' '?' for a missing character and their cut at
// 255 never change a text the person saw.
#include <QString>
#include <QStringList>

namespace filetext {

constexpr int kMaxLength = 255;

// Why `text` cannot be one text of the file of at most `maxLength`
// characters; empty when it can. `field` names the field where it was
// typed ("Meno"); empty where it has no name to give.
QString refusal(const QString& text, int maxLength = kMaxLength, const QString& field = {});
// The same for a note each line of which is one text of the file.
QString linesRefusal(const QString& text, int maxLineLength = kMaxLength, const QString& field = {});

// Why the field refused `texts`, each refused in turn before the person
// could be told (keys typed faster than a message is shown): every
// character the code page lacks among them, each once, and the length where
// one was too long; empty when all could be held. `lines`: each line of a
// text is one text of the file.
QString refusalOfAll(const QStringList& texts, int maxLength, const QString& field = {}, bool lines = false);

// `text` as one text of the file holds it: cut to `maxLength`, each
// character the code page lacks as '?'. For a text the program puts into a
// field itself (a bank's description of a turnover), so that the field
// shows what the file will keep rather than what it cannot.
QString asStored(const QString& text, int maxLength = kMaxLength);

} // namespace filetext
