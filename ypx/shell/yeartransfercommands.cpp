// The main window's commands of the year transfer: the new-year export (menu
// entry, tool button and its drop-down entry) and the imports of billings,
// prescriptions and meter readings from another data file (menu entries and
// the open button's drop-down entries), each showing the year-transfer
// window with its task.
#include "ypx/setup/formnewyear.h"
#include "ypx/setup/yeartransferentries.h"
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"

namespace mainform {

void connectYearTransferCommands(TMainForm& window)
{
    auto show = [&window](int tag) {
        return [&window, tag]() {
            if (auto* w = window.windowOf<TFormNewYear>(QStringLiteral("FormNewYear"))) {
                w->setTag(tag);
                w->exec();
            }
        };
    };
    const struct {
        const char* name;
        int tag;
    } commands[] = {
        {"Exportcelejdatabzynovobdobie1", kTagExport}, {"ToolButton6", kTagExport},
        {"Exportdonovhosboru1", kTagExport},          {"Importdajovvytovania1", kTagVyuctovanie},
        {"MenuItem4", kTagVyuctovanie},               {"Importpredpisuzloh1", kTagPredpis},
        {"MenuItem5", kTagPredpis},                   {"Studenvoda2", kTagStudenaVoda},
        {"Studenvoda1", kTagStudenaVoda},             {"eplvoda2", kTagTeplaVoda},
        {"eplvoda1", kTagTeplaVoda},
    };
    for (const auto& command : commands)
        onDataCommand(window, QString::fromLatin1(command.name), show(command.tag));
}

} // namespace mainform
