// The main window's commands of the advance prescriptions.
#include "ypx/shell/mainformcommands.h"

#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/shell/mainform.h"

namespace mainform {

void connectPrescriptionCommands(TMainForm& window)
{
    auto showEditor = [&window]() {
        if (auto* editor = window.windowOf<TPredpisCreate>(QStringLiteral("PredpisCreate")))
            editor->exec();
    };
    onCommand(window, QStringLiteral("Vytvoreniepredpisu1"), showEditor);
    onCommand(window, QStringLiteral("ToolButton10"), showEditor);
}

} // namespace mainform
