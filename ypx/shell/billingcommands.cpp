// The main window's commands of the billing wizard and the house overview.
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/statdomu.h"
#include "ypx/billing/wizardmode.h"

namespace mainform {

void connectBillingCommands(TMainForm& window)
{
    for (const char* name : {"Sprievodcavytovanm1", "ToolButton11"}) {
        mainform::onDataCommand(window, QString::fromLatin1(name), [&window]() {
            YpxModel& model = window.model();
            if (model.PredpisyList.isEmpty()) {
                MyMessage(QStringLiteral("Chyba!"),
                          QStringLiteral("Vyúčtovanie nie je možné vypočítať. Najskôr je potrebné vytvoriť predpis "
                                         "záloh a poplatkov."),
                          mesgo::kNotice);
                return;
            }
            if (!model.VyuctovaniaList.isEmpty()) {
                // Stored billings are shown, edited and added to from the
                // billing options.
                if (auto* options = window.windowOf<QDialog>(QStringLiteral("MoznostVyuct")))
                    options->exec();
                return;
            }
            if (auto* wizard = window.windowOf<TFormSprievodca>(QStringLiteral("FormSprievodca"))) {
                wizard->start({1, tdate::format(ypxclock::today())});
                wizard->exec();
            }
        });
    }
    // The house overview, in the mode of its command.
    for (const auto& [name, mode] : {std::pair{"tatistikadomu1", TStatDomu::Mode::Billing},
                                     std::pair{"Sumrzloh1", TStatDomu::Mode::Period}}) {
        // The overview stores the balances it computes into the billings.
        mainform::onDataCommand(window, QString::fromLatin1(name), [&window, mode = mode]() {
            if (auto* overview = window.windowOf<TStatDomu>(QStringLiteral("StatDomu"))) {
                overview->prepare(mode);
                overview->exec();
            }
        });
    }
}

} // namespace mainform
