// The main window's "Kopírovať ", "Vložiť" and "Vložiť inak ...": the
// selected owner kept in the clipboard, and pasted as a new owner with the
// paste dialog's choice.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/copyform.h"
#include "ypx/shell/mainform.h"

#include "common/model/model.h"
#include "ypx/calc/ownercopy.h"

#include <QAction>

namespace mainform {

void connectOwnerCopyCommands(TMainForm& window)
{
    onReadingCommand(window, QStringLiteral("Koprova1"), [&window]() {
        YpxModel& m = window.model();
        const int index = window.selectedOwner();
        if (index < 0)
            return;
        CopyToMem(index, &m.CopyMemList, &m.NajomniciList, &m.PlatbyList, &m.KurenieList);
        // Pasting is offered only once something was copied.
        for (const char* name : {"Vloi1", "Vloiinak1"})
            if (auto* paste = window.findChild<QAction*>(QString::fromLatin1(name)))
                paste->setEnabled(m.CopyMemList.Count() > 0);
    });
    onDataCommand(window, QStringLiteral("Vloi1"), [&window]() {
        auto* dialog = window.windowOf<TCopyForm>(QStringLiteral("CopyForm"));
        if (!dialog || window.model().CopyMemList.Count() == 0)
            return;
        if (dialog->pastesWithoutAsking())
            dialog->paste();
        else
            dialog->exec();
    });
    onDataCommand(window, QStringLiteral("Vloiinak1"), [&window]() {
        auto* dialog = window.windowOf<TCopyForm>(QStringLiteral("CopyForm"));
        if (dialog && window.model().CopyMemList.Count() > 0)
            dialog->exec();
    });
}

} // namespace mainform
