// "Použiť": the working prescription stored for the selected owner or for
// every owner.
#include "ypx/prescriptions/windows/predpiscreate.h"

#include "common/time/tdatetime.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/predpisstore.h"
#include "ypx/prescriptions/windows/predpistable.h"
#include "ypx/app/mainformlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include <numeric>

void TPredpisCreate::ButtonOKClick()
{
    // The totals a committed price changes are seen before they are stored;
    // a day typed and not yet read is read (and checked) first, and a text
    // that is no date stops the store with its message.
    if (!mesgo::settle(this, [this] { return PlatiOd->confirm(); }))
        return;
    if (!gridReads())
        return;

    gridCommit_ = false;
    const PredpisCheck check = checkPredpis(working());
    zmenenePredpisy_ = true;
    if (!check.ok()) {
        if (check.zWithoutUnit)
            MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Niektorá položka typu \" Z \" nemá zadanú mernú jednotku \" MJ \". Aby bolo "
                                     "možné predpis Použiť, je potrebné nastaviť aj hodnotu \" MJ \"."),
                      mesgo::kNotice);
        if (check.duplicateNames)
            MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Predpis obsahuje dve alebo viac položiek s rovnakým názvom. Položky jedného "
                                     "predpisu nesmú mať rovnaké názvy."),
                      mesgo::kNotice);
        gridCommit_ = true;
        return;
    }
    const int selected = main_.selectedOwner();
    if (selected < 0) {
        gridCommit_ = true;
        return;
    }

    YpxModel& m = model();
    std::vector<int> owners;
    if (CheckBox1->isChecked()) {
        // The day the prescriptions are stored for, not the tab shown: a new
        // prescription from 1.7. typed over the tab of 1.1. changes those of 1.7.
        const int tab = PrSelect->currentIndex();
        const QString day = platiOd() > 0.0 ? tdate::format(platiOd())
                                            : (tab >= 0 ? PrSelect->tabText(tab) : QString());
        const QString question = QStringLiteral("Želáte si nastaviť tento predpis pre všetkých vlastníkov? \r\n\r\n"
                                                "Údaje v predpisoch ku ")
                                 + QStringLiteral("označenému dátumu ") + day + QStringLiteral(" budú zmenené!");
        // "Nie" stores nothing and leaves the typed prescription in the editor.
        if (MyMessage(QStringLiteral("Výstraha !"), question, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
            != mesgo::kYes) {
            gridCommit_ = true;
            return;
        }
        owners.resize(std::size_t(m.NajomniciList.Count()));
        std::iota(owners.begin(), owners.end(), 0);
    } else {
        owners.push_back(selected);
    }

    const QString caption = main_.mainWindow() ? main_.mainWindow()->windowTitle() : QString();
    const StoreResult result = storePredpis(m, working(), platiOd(), owners, newPredpisMode_, [&caption](int) {
        return MyMessage(caption,
                         QStringLiteral("Zadaný mesiac už obsahuje PREDPIS. Súhlasíte, aby bol pôvodný predpis "
                                        "nahradený."),
                         mesgo::kQuestion, mesgo::DefaultAnswer::No)
               == mesgo::kYes;
    });
    // Every replacement refused: nothing was stored, and the typed
    // prescription stays in the editor.
    if (result.stored.empty()) {
        gridCommit_ = true;
        return;
    }
    // The new monthly amounts change what the advances penalties count.
    // Stored for every owner, the case list is made anew in one pass: taking
    // each owner's cases out of the whole list cost the square of the owners.
    if (result.stored.size() > 1)
        recomputeAllOwnersPenalties(m);
    else
        for (int owner : result.stored)
            recomputeOwnerPenalties(m, owner);

    main_.MesiacChange();
    ButtonOK->setEnabled(false);
    FormShow();
    CheckBox1->setChecked(false);
    main_.ZoznamNajClick();
    gridCommit_ = true;
}
