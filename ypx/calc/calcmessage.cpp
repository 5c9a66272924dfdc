/*
 * Takes a message, shows nothing and answers 0 whatever the kind.
 */
#include "ypx/calc/calcmessage.h"

namespace calcmessage {

int show(const QString& caption, const QString& text, int kind)
{
    (void)caption;
    (void)text;
    (void)kind;
    return 0;
}

} // namespace calcmessage
