// The association settings ("Karta domu", "Parametre spoločenstva") and the
// page footer editor ("Vzhľad stránky ...") and the print dialog ("Tlač").
#include "ypx/shell/mainformcommands.h"

#include "ypx/print/printsetup.h"
#include "ypx/setup/pagesetup.h"
#include "ypx/setup/ypxsetup.h"
#include "ypx/shell/mainform.h"

namespace mainform {

void connectSetupCommands(TMainForm& window)
{
    auto settings = [&window]() {
        if (auto* dialog = window.windowOf<TYpxSetup>(QStringLiteral("YpxSetup")))
            dialog->exec();
    };
    onDataCommand(window, QStringLiteral("Kartadomu1"), settings);
    onDataCommand(window, QStringLiteral("Parametrespoloenstva1"), settings);
    onDataCommand(window, QStringLiteral("Vzhadstrnky1"), [&window]() {
        if (auto* dialog = window.windowOf<TPageSetup>(QStringLiteral("PageSetup")))
            dialog->exec();
    });
    auto print = [&window]() {
        if (auto* dialog = window.windowOf<TPrintSetup>(QStringLiteral("PrintSetup")))
            dialog->exec();
    };
    onReadingCommand(window, QStringLiteral("la1"), print);
    onReadingCommand(window, QStringLiteral("ToolButton21"), print);
}

} // namespace mainform
