#pragma once
// A field typed through an input mask (the birth number's six digits, a
// postcode, a percentage in its places). A person clicks where the field
// is, not where its first blank is: a click past what was typed puts the
// caret at the first blank, so what is typed next follows what was typed.
// A mask takes only part of its required characters without a word, and
// such a field gives no "editing finished": leaving it so, or pressing
// Enter in it, tells the person, naming the field.
#include <QString>

class QLineEdit;

namespace mesgo {

// `consequence` ends the message: what a part typed does (or does not).
void holdMask(QLineEdit* edit, const QString& fieldName, const QString& consequence);

// The caret position of the field's first blank; its length when no blank
// is left.
int firstBlank(const QLineEdit* edit);

// Some but not all of the characters the mask requires are typed.
bool partlyTyped(const QLineEdit* edit);

// The message that tells it.
QString partlyTypedMessage(const QString& fieldName, const QString& consequence);

} // namespace mesgo
