// The main window's commands of the bulk water readings.
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"

#include "ypx/meters/fvoda.h"

namespace mainform {

void connectWaterCommands(TMainForm& window)
{
    onDataCommand(window, QStringLiteral("Hromadnodpisstavu1"), [&window]() {
        if (auto* bulk = window.windowOf<TFVoda>(QStringLiteral("FVoda")))
            bulk->exec();
    });
}

} // namespace mainform
