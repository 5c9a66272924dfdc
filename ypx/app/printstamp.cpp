/*
 * Reads the print dialog's stamp list by object name; a missing dialog or list gives nullopt.
 */
#include "ypx/app/printstamp.h"

#include "ypx/app/mainformlink.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>

namespace printstamp {

std::optional<int> chosenMode(TMainFormLink& main)
{
    QWidget* dialog = main.programWindow(QStringLiteral("PrintSetup"));
    if (!dialog)
        return std::nullopt;
    auto* stamp = dialog->findChild<QComboBox*>(QStringLiteral("prntDateMode"));
    if (!stamp)
        return std::nullopt;
    // A combo box with nothing selected reports -1, which becomes 0.
    return std::max(0, stamp->currentIndex());
}

} // namespace printstamp
