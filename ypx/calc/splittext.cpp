/*
 * Cuts a text in two at one character, which neither part keeps.
 */
#include "ypx/calc/splittext.h"

#include "common/text/rettext.h"

TRetText SplitText(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + 1)};
}
