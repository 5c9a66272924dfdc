// The main window's commands of the heat billing window.
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"

#include "ypx/meters/formspkurenie.h"

namespace mainform {

void connectHeatCommands(TMainForm& window)
{
    for (const char* name : {"Vytovaniebytu1", "ToolButton25"}) {
        mainform::onDataCommand(window, QString::fromLatin1(name), [&window]() {
            if (auto* heat = window.windowOf<TFormSpKurenie>(QStringLiteral("FormSpKurenie")))
                heat->exec();
        });
    }
}

} // namespace mainform
