// The main window's import of bank payments: each bank's entry of the
// "Import výpisu platieb z banky" menus opens the payment import for that
// bank type, a statement file's bank or the online bank.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"

#include "ypx/owners/paymentimportwindow.h"

namespace mainform {

void connectStatementImportCommands(TMainForm& window)
{
    struct Entry {
        const char* name;
        int bankType;
    };
    // Súbor > Import and the open button's drop-down menu.
    static const Entry entries[] = {
        {"VBasOFFLINE1", 1},         {"atrabankaasOFFLINE1", 3}, {"DEXIAbankaasOFFLINE1", 4},
        {"IstrobankaasOFFLINE1", 5}, {"UniCreditBankSlovakiaOFFLINE1", 6},
        {"OFFLINEBankaVB1", 1},      {"atrabankaasOFFLINE2", 3}, {"DEXIAbankaasOFFLINE2", 4},
        {"IstrobankaasOFFLINE2", 5},
        {"SlspasONLINE1", 2},        {"MenuItem8", 2},
    };
    for (const Entry& entry : entries) {
        const int bankType = entry.bankType;
        onDataCommand(window, QString::fromLatin1(entry.name), [&window, bankType]() {
            if (TImportPenvo* import = window.windowOf<TImportPenvo>(QStringLiteral("ImportPenvo")))
                import->ShowBanka(bankType);
        });
    }
}

} // namespace mainform
