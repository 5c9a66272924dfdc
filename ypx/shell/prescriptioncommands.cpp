// The main window's commands of the advance prescriptions: the editor and
// the table of constants.
#include "ypx/shell/mainformcommands.h"

#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/prescriptions/windows/prkonstanty.h"
#include "ypx/shell/mainform.h"

namespace mainform {

void connectPrescriptionCommands(TMainForm& window)
{
    auto showEditor = [&window]() {
        if (auto* editor = window.windowOf<TPredpisCreate>(QStringLiteral("PredpisCreate")))
            editor->exec();
    };
    onDataCommand(window, QStringLiteral("Vytvoreniepredpisu1"), showEditor);
    onDataCommand(window, QStringLiteral("ToolButton10"), showEditor);
    onDataCommand(window, QStringLiteral("Kontanty1"), [&window]() {
        if (auto* table = window.windowOf<TPrKonstanty>(QStringLiteral("PrKonstanty")))
            table->exec();
    });
}

} // namespace mainform
