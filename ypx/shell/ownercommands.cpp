// The main window's commands of the owner windows: the owner wizard (which
// starts as the new-file wizard while the owner list is empty), the owner
// editor on its first pages and the change of owner.
#include "ypx/owners/adddeluser.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/pridajnajomnika.h"
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"
#include "ypx/shell/shellwidgets.h"

namespace mainform {

void connectOwnerCommands(TMainForm& window)
{
    auto wizard = [&window]() {
        if (auto* w = window.windowOf<TPridajNajomnika>(QStringLiteral("PridajNajomnika")))
            w->exec();
    };
    onDataCommand(window, QStringLiteral("Novkartavlastnka1"), wizard);
    onDataCommand(window, QStringLiteral("ToolButton13"), wizard);
    // The start panel's "Spustiť sprievodcu vytvorením nového súboru".
    for (TLinkLabel* link : window.findChildren<TLinkLabel*>(QStringLiteral("Label32")))
        onDataLink(window, link, wizard);

    auto editor = [&window](int page) {
        return [&window, page]() {
            auto* w = window.windowOf<TEditOsUdaje>(QStringLiteral("EditOsUdaje"));
            if (w && window.selectedOwner() >= 0)
                w->showOwner(page);
        };
    };
    for (const char* name : {"Osobndaje1", "Ostatndaje2", "ToolButton3"})
        onDataCommand(window, QString::fromLatin1(name), editor(TEditOsUdaje::kZakladneUdaje));
    for (const char* name : {"SpoluvlastnkSpolubvajci1", "Spolubvajci2", "ToolButton4"})
        onDataCommand(window, QString::fromLatin1(name), editor(TEditOsUdaje::kSpoluvlastnik));
    for (const char* name : {"Miestnosti1", "Miestnosti2", "ToolButton7"})
        onDataCommand(window, QString::fromLatin1(name), editor(TEditOsUdaje::kVykurovane));

    auto change = [&window]() {
        if (auto* w = window.windowOf<TAddDelUser>(QStringLiteral("AddDelUser")))
            w->exec();
    };
    onDataCommand(window, QStringLiteral("PrihlsenieOdhlsenievlastnka1"), change);
    onDataCommand(window, QStringLiteral("SBAddDelUser"), change);
}

} // namespace mainform
