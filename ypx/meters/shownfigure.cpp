/*
 * Parses the text under the field's own limits and shows it raw when no value results.
 */
#include "ypx/meters/shownfigure.h"

#include "common/text/numberinput.h"
#include "mesgo/numberfield.h"

void showFigure(mesgo::TNumberField& field, const QString& text)
{
    if (const auto value = numinput::readWritten(text, field.limits()).value)
        field.setValue(*value);
    else
        field.setText(text);
}
