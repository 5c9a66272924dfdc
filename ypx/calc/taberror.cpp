#include "ypx/calc/taberror.h"

#include "ypx/calc/calctrace.h"
#include "mesgo/mesgo.h"

#include <map>

namespace {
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
    CALC_TRACE("tabError", "(col:%d, row:%d)", col, row);
    const auto found = selectors().find(col);
    if (found != selectors().end() && found->second)
        found->second(col, row);
    MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Vyznačená položka obsahuje chybu. Číslo nesmie obsahovať žiadne písmená."),
                      mesgo::kNotice);
}
