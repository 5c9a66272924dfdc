#pragma once
#include <QString>

struct TRetText;

// Splits a text at the first occurrence of a one-character separator; without
// the separator the first text is the whole text and the second is empty.
TRetText SplitText(const QString& text, QChar separator);
