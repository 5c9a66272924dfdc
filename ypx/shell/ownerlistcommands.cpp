// The main window's commands on the owner list itself: deleting the selected
// owner's card, registering a deregistered owner again and finding an owner.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/findform.h"
#include "ypx/shell/mainform.h"
#include "ypx/shell/ownerdelete.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "mesgo/mesgo.h"

#include <QListWidget>

#include <algorithm>

namespace {

void deleteSelectedOwner(TMainForm& window)
{
    YpxModel& model = window.model();
    const int index = window.selectedOwner();
    OwnerDeletion deleted;
    if (index >= 0) {
        const Najomnik& owner = *model.NajomniciList.Items(index);
        const QString question = QStringLiteral("Naozaj si želáte vymazať vlastníka: \r\n- ") + owner.meno
                                 + QLatin1Char(' ') + owner.priezvisko
                                 + QStringLiteral(" \r\n\r\nÚdaje budú nenávratne stratené!!!");
        if (MyMessage(QStringLiteral("Výstraha !"), question, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
            == mesgo::kYes)
            deleted = deleteOwner(model, index);
    }
    if (!deleted.removed) {
        // The house areas are counted again all the same.
        recountHouseAreas(model);
        return;
    }
    if (deleted.reRegistered >= 0)
        MyMessage(QStringLiteral("Informácia !"),
                  QStringLiteral("Zmazali ste prihláseného vlastníka. Daný byt obsahoval aj neprihlásených vlastníkov, "
                                 "preto vlastník ")
                      + model.NajomniciList.Items(deleted.reRegistered)->priezvisko
                      + QStringLiteral(" bol znovu prihlásený."),
                  mesgo::kNotice);
    if (model.NajomniciList.Count() == 0) {
        window.OpenNew();
        return;
    }
    // The list keeps a valid selection; the card and the working set follow
    // the owner now selected once the command is done.
    window.fillOwnerList();
    window.ownerList()->setCurrentRow(std::min(index, model.NajomniciList.Count() - 1));
}

void reRegisterSelectedOwner(TMainForm& window)
{
    const int index = window.selectedOwner();
    if (index < 0)
        return;
    if (reRegisterOwner(window.model(), index) == ReRegistration::Refused)
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Vlastníka nie je možné znovu prihlásiť. Pravdepodobne už existuje pre tento byt "
                                 "prihlásený iný vlastník."),
                  mesgo::kNotice);
    window.fillOwnerList();
}

} // namespace

namespace mainform {

void connectOwnerListCommands(TMainForm& window)
{
    for (const char* name : {"Zmazakartuvlastnka1", "ToolButton14"})
        onDataCommand(window, QString::fromLatin1(name), [&window]() { deleteSelectedOwner(window); });
    onDataCommand(window, QStringLiteral("Znovuprihls1"), [&window]() { reRegisterSelectedOwner(window); });
    onReadingCommand(window, QStringLiteral("Hada1"), [&window]() {
        if (auto* find = window.windowOf<TFindForm>(QStringLiteral("FindForm")))
            find->exec();
    });
}

} // namespace mainform
