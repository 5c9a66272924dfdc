/*
 * Reports a badly typed number in a grid cell: the selector registered for the column marks the
 * cell, then a message tells the reason.
 */
#include "ypx/calc/taberror.h"

#include "ypx/calc/calctrace.h"
#include "mesgo/mesgo.h"

#include <map>

namespace {
// Being local to the function, the map is created on first use, whichever caller comes first.
std::map<int, TabErrorCellSelector>& selectors()
{
    static std::map<int, TabErrorCellSelector> map;
    return map;
}
} // namespace

void setTabErrorSelector(int col, TabErrorCellSelector selector)
{
    selectors()[col] = std::move(selector);
}

void tabError(int col, int row)
{
    tabError(col, row, QString());
}

void tabError(int col, int row, const QString& reason)
{
    CALC_TRACE("tabError", "(col:%d, row:%d)", col, row);
    const auto found = selectors().find(col);
    // A column without a selector, or with an empty one, still gets the message.
    if (found != selectors().end() && found->second)
        found->second(col, row);
    MyMessage(QStringLiteral("Chyba!"),
              reason.isEmpty()
                  ? QStringLiteral("Vyznačená položka obsahuje chybu. Číslo nesmie obsahovať žiadne písmená.")
                  : QStringLiteral("Vyznačená položka obsahuje chybu. ") + reason,
              mesgo::kNotice);
}
