// The main window's commands of the owner windows: the owner wizard (which
// starts as the new-file wizard while the owner list is empty).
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
    onCommand(window, QStringLiteral("Novkartavlastnka1"), wizard);
    onCommand(window, QStringLiteral("ToolButton13"), wizard);
    // The start panel's "Spustiť sprievodcu vytvorením nového súboru".
    for (TLinkLabel* link : window.findChildren<TLinkLabel*>(QStringLiteral("Label32")))
        QObject::connect(link, &TLinkLabel::clicked, &window, wizard);
}

} // namespace mainform
