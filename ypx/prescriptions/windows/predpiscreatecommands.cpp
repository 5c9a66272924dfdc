// The prescription editor's commands on stored prescriptions: the closing
// check, deleting an owner's or a day's prescriptions, carrying an item, a
// group name, the note or a billing group into every prescription of the
// day, a new prescription, and the advance calculator.
#include "ypx/prescriptions/windows/predpiscreate.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "ypx/app/logform.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/prescriptions/predpiscommands.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/predpisrules.h"
#include "ypx/prescriptions/predpisstore.h"
#include "ypx/prescriptions/zaloha.h"
#include "ypx/prescriptions/windows/frpredpissprievodca.h"
#include "ypx/prescriptions/windows/newpredpismenu.h"
#include "ypx/prescriptions/windows/predpistable.h"
#include "ypx/prescriptions/windows/zalohapr.h"
#include "ypx/app/mainformlink.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace predpisgrid;

// Carries an edit made in the grid or the note into every stored prescription of one day, deletes
// stored prescriptions, and opens the dialogs for a new one or for the advance calculator. The
// commands that spread an edit first commit the controls into working(), then take the day from
// tabPredpis() and hand both to predpiscommands. The shared state is predpisIndexes_, which ties
// the tabs to positions in PredpisyList, so it has to be rebuilt before the tabs whenever that
// list changes. The flag loading_ is raised around the editor's own changes to its controls.
double TPredpisCreate::rememberedKoeficient = 1.0;

namespace {

const QString kName = QStringLiteral("PredpisCreate");
const QString kWarning = QStringLiteral("Výstraha !");

// A question whose "yes" writes over the prescriptions of every owner:
// Enter answers "Nie".
bool yesToChangeAll(const QString& text)
{
    // The default answer is passed explicitly, so a stray Enter leaves the other owners'
    // prescriptions as they were. Any result other than kYes, closing the message included, counts
    // as a refusal.
    return MyMessage(kWarning, text, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No) == mesgo::kYes;
}

// A question whose "yes" deletes: Enter answers "Nie".
bool yesToDelete(const QString& text)
{
    return MyMessage(QStringLiteral("Vymazanie predpisu"), text, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
           == mesgo::kYes;
}

} // namespace

// Translates the selected tab into its stored prescription through predpisIndexes_, whose slot 0
// holds the count. With {2, 5, 9}, tab 0 leads to position 5 and tab 1 to position 9. Callers take
// null as "nothing stored for this tab". The pointer refers to an entry of PredpisyList, so it
// must not be used after a command has deleted from the list.
Predpis* TPredpisCreate::tabPredpis() const
{
    const int tab = PrSelect->currentIndex();
    // The bound is tested on tab + 1, the slot really read. With {2, 5, 9} a tab numbered 2 would
    // need slot 3 of a three-slot vector, and null is returned instead.
    if (tab < 0 || tab + 1 >= int(predpisIndexes_.size()))
        return nullptr;
    const int index = predpisIndexes_[std::size_t(tab + 1)];
    // The position is tested against the list as well, since the indexes are a separate copy and
    // don't follow a change of the list by themselves.
    return index >= 0 && index < model().PredpisyList.Count() ? model().PredpisyList.Items(index) : nullptr;
}

// Makes the tab bar match predpisIndexes_, which rebuildIndexes must have filled before. Each
// caption is the prescription's date, in the order of the indexes, and the last tab is loaded at
// the end.
void TPredpisCreate::rebuildTabs()
{
    // QTabBar signals a change of the current tab while tabs are removed and added. The flag marks
    // those as the editor's own, so that only the explicit load at the end counts.
    loading_ = true;
    while (PrSelect->count() > 0)
        PrSelect->removeTab(PrSelect->count() - 1);
    // An empty vector means no tabs. Otherwise slot 0 says how many positions follow: for {2, 5,
    // 9} the loop reads slots 1 and 2.
    const int n = predpisIndexes_.empty() ? 0 : predpisIndexes_[0];
    for (int k = 1; k <= n; ++k)
        PrSelect->addTab(tdate::format(model().PredpisyList.Items(predpisIndexes_[std::size_t(k)])->datum));
    loading_ = false;
    // The flag is down again before the load. Without tabs the index passed is -1, which loadTabAt
    // has to accept.
    loadTabAt(PrSelect->count() - 1);
}

// Makes two different checks: two prescriptions of the selected owner in one month refuse the
// closing, while the notice about existing billings only informs and lets the window close.
bool TPredpisCreate::FormCloseQuery()
{
    YpxModel& m = model();
    const int owner = main_.selectedOwner();
    if (owner >= 0 && !m.PredpisyList.isEmpty() && !TestPocetPredpisov(owner))
        return false;
    // The notice concerns billings that already exist, so it is skipped when there are none or
    // when no prescription was changed.
    if (m.VyuctovaniaList.isEmpty() || !zmenenePredpisy_)
        return true;
    // One billing past the limit is enough, and the loop stops there so the notice comes once.
    // With rok 2025, datum has to be greater than 2024.
    for (const auto& billing : m.VyuctovaniaList)
        if (billing->datum > double(m.ypx.rok - 1)) {
            MyMessage(QStringLiteral("Upozornenie!"),
                      QStringLiteral("Vykonané zmeny v predpisoch ovplyvnia vytvorené vyúčtovanie až po výbere "
                                     "možnosti editácie vyúčtovania a následnom dokončení Sprievodcu s "
                                     "prepočítaním."),
                      mesgo::kNotice);
            break;
        }
    // Cleared once the person has been told, or when no billing was concerned, so closing again
    // without further changes doesn't repeat the notice.
    zmenenePredpisy_ = false;
    return true;
}

// Prepares the tab bar's delete menu just before it opens: the entries work on the selected tab,
// and their captions name the owner and the day about to be affected.
void TPredpisCreate::DeletePrPopup()
{
    const Najomnik* owner = selectedOwner();
    if (!owner || model().PredpisyList.isEmpty())
        return;
    const bool tab = PrSelect->currentIndex() >= 0;
    for (QAction* entry : {Vymaza1, Vymazavetkypredpisylenpre1, Vymazakadem1})
        entry->setEnabled(tab);
    // Without a tab there is no date for the captions, and the disabled entries keep the text they
    // had.
    if (!tab)
        return;
    Vymazavetkypredpisylenpre1->setText(QStringLiteral("Vymazať všetky predpisy pre meno: ") + owner->priezvisko);
    Vymazakadem1->setText(QStringLiteral("Vymazať predpis ku ") + PrSelect->tabText(PrSelect->currentIndex())
                          + QStringLiteral(" každému vlastníkovi"));
}

// Deletes the selected tab's day for all owners, then shows what remains of the selected one. The
// final line also runs after a refusal, and leaves "add" enabled only while a tab exists.
void TPredpisCreate::Vymazakadem1Click()
{
    const Najomnik* owner = selectedOwner();
    const Predpis* predpis = tabPredpis();
    if (owner && predpis) {
        // The day is copied out first because deleteDay removes the very prescription that predpis
        // points to. Nothing below may read through that pointer after the deletion.
        const double day = predpis->datum;
        const QString text = QStringLiteral("Želáte si naozaj vymazať VŠETKY predpisy záloh s platnosťou ku: \r\n- ")
                             + tdate::format(day)
                             + QStringLiteral(". \r\n\r\n(Každému vlastníkovi sa zmaže predpis s uvedenou "
                                              "platnosťou!)");
        if (yesToDelete(text)) {
            predpiscommands::deleteDay(model().PredpisyList, day);
            // Deleting moves the later entries of the list, so the old positions could point at
            // another prescription or past the end. They are collected again before rebuildTabs
            // reads dates through them.
            rebuildIndexes(*owner);
            rebuildTabs();
        }
    }
    predpisAdd->setEnabled(PrSelect->count() > 0);
}

void TPredpisCreate::Vymazavetkypredpisylenpre1Click()
{
    const Najomnik* owner = selectedOwner();
    if (owner && !model().PredpisyList.isEmpty()
        && yesToDelete(QStringLiteral("Želáte si naozaj vymazať všetky predpisy pre: \r\n- ") + owner->meno
                       + QLatin1Char(' ') + owner->priezvisko)) {
        // The owner is given by his index in NajomniciList, not by his name, so a namesake isn't
        // mixed in. FormShow then loads the editor anew, as its tabs have lost their
        // prescriptions.
        DelSelectPredpis(main_.selectedOwner(), &model().NajomniciList, &model().PredpisyList);
        FormShow();
    }
    predpisAdd->setEnabled(PrSelect->count() > 0);
}

// Takes the grid's current row as committed and writes it into the prescriptions of the tab's day.
// The row is looked up by the name it has in the stored prescription, while the new values, a new
// name included, come from the working one.
void TPredpisCreate::Upravipoloku1Click()
{
    if (!yesToChangeAll(QStringLiteral("Naozaj ste rozhodnutý označenú položku aktualizovať vo všetkých predpisoch (s "
                                      "označeným dátumom) pre všetkých obyvateľov? \r\n\r\nNeaktualizuje sa:\r\n - "
                                      "SUMA\r\n - Fakturačná skupina")))
        return;
    const int g = groupIndex();
    if (g >= 0) {
        // Commits the cells first, so that text typed but not yet taken over is part of the item
        // read below. The row is read from the grid only after this, since the commit may select
        // another cell.
        TabPredpisExit();
        const int r = TabPredpis->currentRow();
        const Predpis* stored = tabPredpis();
        const TPredpis& work = working();
        if (stored && r >= 0 && g < int(work.skupiny.size()) && r < int(work.skupiny[std::size_t(g)].polozky.size())) {
            // A copy, so the item handed over stays the same whatever happens to the working
            // prescription during the update.
            const PolozkaPredpisu item = work.skupiny[std::size_t(g)].polozky[std::size_t(r)];
            // A row the stored prescription does not have yet is known by
            // its own name.
            QString storedName = item.nazov;
            // A renamed item must be sought by its old name: if the row was stored as "Voda" and
            // now reads "Studená voda", the stored prescriptions still carry "Voda". Group and row
            // are both checked, because the working prescription may have more of either.
            if (g < int(stored->skupiny.size()) && r < int(stored->skupiny[std::size_t(g)].polozky.size()))
                storedName = stored->skupiny[std::size_t(g)].polozky[std::size_t(r)].nazov;
            predpiscommands::updateItem(model().PredpisyList, stored->datum, g, storedName, item);
        }
    }
    ButtonOK->setEnabled(false);
}

// An empty or existing name is refused without a message, and only the reserved one is explained.
// Callers just stop on false and needn't tell the person anything more.
bool TPredpisCreate::groupNameUsable(const QString& name, const QString& refused)
{
    switch (checkNewGroupName(working(), name)) {
    case GroupNameCheck::Empty:
    case GroupNameCheck::Exists:
        return false;
    case GroupNameCheck::Reserved:
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Názov skupiny \"") + reservedGroupName()
                      + QStringLiteral("\" je vyhradený pre mimoriadne položky vyúčtovania. Skupinu nie je možné ")
                      + refused,
                  mesgo::kNotice);
        return false;
    case GroupNameCheck::Ok:
        break;
    }
    return true;
}

// Renames a group in one of two ways. With a stored prescription behind the tab, the name changes
// in all prescriptions of that day after a question; without one, only the working prescription
// and the combo box change.
void TPredpisCreate::BtEditClick()
{
    const QString oldName = PonukaSkupin->currentText();
    const QString newName = TextInDialog(QStringLiteral("Zmena názvu skupiny položiek predpisu"),
                                         QStringLiteral("Názov skupiny"), oldName);
    if (!groupNameUsable(newName, QStringLiteral("premenovať na tento názov.")))
        return;
    const int g = groupIndex();
    const Predpis* stored = tabPredpis();
    if (!stored) {
        // Nothing stored yet: only the prescription being made is renamed.
        if (g < 0)
            return;
        working().skupiny[std::size_t(g)].nazov = newName;
        // Changing the item and the edit text makes the combo box signal. The flag covers both
        // changes, and PonukaSkupinChange is then called once, when name and list agree.
        loading_ = true;
        PonukaSkupin->setItemText(g, newName);
        PonukaSkupin->setEditText(newName);
        loading_ = false;
        PonukaSkupinChange();
        return;
    }
    const QString text = QStringLiteral("Rozhodli ste sa zmeniť názov skupiny položiek v predpise ku ")
                         + PrSelect->tabText(PrSelect->currentIndex())
                         + QStringLiteral(". Táto zmena sa prejavý vo všetkých predpisoch s označeným dátum.")
                         + QStringLiteral(" Pokračovať?");
    if (!yesToChangeAll(text))
        return;
    // The group is found by oldName, which was read before the dialog opened. Reading the combo
    // box here instead would depend on what its edit field shows by now.
    if (g >= 0)
        predpiscommands::renameGroup(model().PredpisyList, stored->datum, oldName, newName);
    loading_ = true;
    PonukaSkupin->setEditText(newName);
    loading_ = false;
    // The rename went into the stored prescriptions, past the working copy, so the editor is
    // hidden and shown in code to load them again.
    FormHide();
    FormShow();
}

void TPredpisCreate::PataPopupPopup()
{
    // With gridCommit_ down, TabPredpisExit returns at once, so preparing this menu can't commit
    // the grid. It has to be raised again on the way out, or no later edit would reach the working
    // prescription.
    gridCommit_ = false;
    if (PrSelect->currentIndex() >= 0)
        Nastavitdovsetkchpredpisovku1->setText(QStringLiteral("Nastavit do všetkých predpisov ku:  ")
                                               + PrSelect->tabText(PrSelect->currentIndex()));
    Nastavitdovsetkchpredpisovku1->setEnabled(PrSelect->count() > 0);
    gridCommit_ = true;
}

void TPredpisCreate::Nastavitdovsetkchpredpisovku1Click()
{
    // The note is taken over before the question, since working().poznamky is what setNote
    // receives. Answering "Nie" therefore stops the spreading but not this step.
    PoznamkaExit();
    if (!yesToChangeAll(QStringLiteral("Naozaj ste rozhodnutý nahradiť pätu vo všetkých predpisoch s označeným "
                                      "dátumom?")))
        return;
    if (const Predpis* stored = tabPredpis())
        predpiscommands::setNote(model().PredpisyList, stored->datum, working().poznamky);
    ButtonOK->setEnabled(false);
}

// Sets the billing group of the current row's item for all owners of the selected owner's
// entrance, in the prescriptions of the tab's day. The number goes through the grid and its commit
// first, and the lines returned by setEntranceFs are shown in the log window.
void TPredpisCreate::NastavFSVchoduClick(int fs)
{
    const Najomnik* owner = selectedOwner();
    if (!owner || model().PredpisyList.isEmpty())
        return;
    auto* log = qobject_cast<TLogForm*>(main_.logForm());
    if (log) {
        log->setHeading(QStringLiteral("Aktualizácia fakturačnej skupiny"));
        // Emptied before the question, so that after "Nie" the test at the end finds no lines and
        // an earlier run's report isn't shown again.
        log->clearLines();
    }
    const int entrance = owner->vchod;
    const QString question = QStringLiteral("Nastaviť fakturačnú skupinu ") + QString::number(fs)
                             + QStringLiteral(" každému vlastníkovi vo vchode číslo ") + QString::number(entrance)
                             + QLatin1Char('?');
    if (yesToChangeAll(question)) {
        const int r = TabPredpis->currentRow();
        // Written as if typed; TabPredpisExit below turns it into item.fs. Without that commit,
        // setEntranceFs would be given the item's former group.
        if (r >= 0)
            TabPredpis->setCellText(r, kColFS, QString::number(fs));
        const int g = groupIndex();
        const Predpis* stored = tabPredpis();
        if (g >= 0) {
            TabPredpisExit();
            const TPredpis& work = working();
            if (stored && r >= 0 && g < int(work.skupiny.size())
                && r < int(work.skupiny[std::size_t(g)].polozky.size())) {
                const PolozkaPredpisu& item = work.skupiny[std::size_t(g)].polozky[std::size_t(r)];
                QString storedName = item.nazov;
                if (g < int(stored->skupiny.size()) && r < int(stored->skupiny[std::size_t(g)].polozky.size()))
                    storedName = stored->skupiny[std::size_t(g)].polozky[std::size_t(r)].nazov;
                const QStringList lines = predpiscommands::setEntranceFs(
                    model().PredpisyList, model().NajomniciList, stored->datum, entrance, storedName, item.fs);
                if (log)
                    log->setLines(lines);
            }
        }
        ButtonOK->setEnabled(false);
    }
    if (log && !log->lines().isEmpty())
        execDialog(*log);
}

// Asks for the date and kind of a new prescription, then stores it by way of the editor's normal
// "Použiť". The choice reaches that code through newPredpisMode_, which is set only for the length
// of this call.
void TPredpisCreate::predpisAddClick()
{
    auto* dialog = qobject_cast<TnewPredpisMenu*>(main_.programWindow(QStringLiteral("newPredpisMenu")));
    dbgLog(kName, QStringLiteral("copyPredpis"), "(i:%d)", main_.selectedOwner());
    if (!dialog)
        return;
    // Stands for "no proposal". It stays when the owner is missing or nothing is stored, and the
    // dialog then starts from the editor's own date.
    double proposal = -1.0;
    const Najomnik* owner = selectedOwner();
    if (owner && !model().PredpisyList.isEmpty()) {
        showGuide(false);
        proposal = predpiscommands::proposeNewDate(*owner, model().PredpisyList);
    }
    dialog->setPlatiOd(proposal > 0 ? proposal : platiOd());
    execDialog(*dialog);
    newPredpisMode_ = dialog->mode();
    if (newPredpisMode_ >= 0) {
        // The day chosen passes the editor's own checks (the moving-in day,
        // the data year) before it is stored with.
        setPlatiOd(dialog->platiOd());
        PlatiOdChange();
        ButtonOKClick();
    }
    // Reset on every path past the dialog, so a later ordinary "Použiť" isn't taken for the making
    // of a new prescription. A cancelled dialog gives a negative mode and stores nothing.
    newPredpisMode_ = -1;
}

// Opens the calculator for the current row. Mode 1 fills in the row's quantity and the amounts
// computed for it, while mode 2 passes a target made of prescription, group, row and date. The
// callbacks in link capture the editor, which is sound because the calculator is local and ends
// with this call.
void TPredpisCreate::openCalculator(int mode)
{
    TZalohaEditor link;
    link.currentRow = [this]() { return TabPredpis->currentRow(); };
    link.rowLinked = [this](int row) {
        const int g = groupIndex();
        // An item is linked to a constant when idKonst differs from -1. A row without an item,
        // such as a blank one at the end, counts as not linked.
        const TPredpis& work = working();
        return g >= 0 && g < int(work.skupiny.size()) && row < int(work.skupiny[std::size_t(g)].polozky.size())
               && work.skupiny[std::size_t(g)].polozky[std::size_t(row)].idKonst != -1;
    };
    link.writeRow = [this](int row, const QString& price, const QString& total) {
        TabPredpis->setCellText(row, kColCena, price);
        TabPredpis->setCellText(row, kColSpolu, total);
        ButtonOK->setEnabled(true);
    };
    link.reload = [this]() { FormShow(); };
    TZalohaPr calculator(main_, link, this);
    calculator.setMode(mode);

    const int g = groupIndex();
    const int r = TabPredpis->currentRow();
    const int tab = PrSelect->currentIndex();
    // No dialog opens unless a group, a row and a stored prescription are all selected, as the
    // code below reads through each of them.
    if (g < 0 || r < 0 || tab < 0 || tab + 1 >= int(predpisIndexes_.size()))
        return;
    const int p = predpisIndexes_[std::size_t(tab + 1)];
    const YpxModel& m = model();
    const Predpis& stored = *m.PredpisyList.Items(p);
    // Stays empty when the row isn't stored yet. Otherwise it is the stored name, which may differ
    // from the one just typed in the grid.
    QString title;
    if (g < int(stored.skupiny.size()) && r < int(stored.skupiny[std::size_t(g)].polozky.size()))
        title = stored.skupiny[std::size_t(g)].polozky[std::size_t(r)].nazov;
    calculator.setTitle(title);
    calculator.setPlatiOd(platiOd());

    const int owner = main_.selectedOwner();
    const int month = tdate::monthOf(platiOd());
    if (mode == 1) {
        calculator.edit("EMJ")->setText(TabPredpis->cellText(r, kColJM));
        if (owner >= 0) {
            // The month bounds passed are 1 and month - 1. For a date in May they are 1 and 4, for
            // one in January 1 and 0.
            calculator.edit("EZaplatene")
                ->setText(zalohaAmountText(RetZalohuPr(owner, p, 1, month - 1, g, r, &m.NajomniciList,
                                                       &m.PredpisyList, m.ypx),
                                           m.ypx));
            calculator.edit("EKoef")->setText(koeficientText(rememberedKoeficient));
            calculator.edit("EVyuct")
                ->setText(zalohaAmountText(RetVNakladyPol(owner, p, g, r, &m.NajomniciList, &m.PredpisyList,
                                                          &m.VyuctovaniaList, m.ypx),
                                           m.ypx));
        }
    } else if (owner >= 0) {
        // The target is described by value, with the date cut to a whole day, so the calculator
        // doesn't depend on the editor's controls for it.
        ZalohaCiel ciel;
        ciel.predpis = p;
        ciel.group = g;
        ciel.row = r;
        ciel.mesiac = month;
        ciel.den = tdate::wholeDay(platiOd());
        ciel.nazov = title;
        calculator.setCiel(ciel);
        calculator.edit("EKoef")->setText(koeficientText(rememberedKoeficient));
        calculator.setBillingFound(maVyuctovanieMinulehoRoka(owner, m));
    }
    execDialog(calculator);
    // The coefficient is offered again next time; one that does not read is
    // forgotten, and the next offer is 1 (nothing is stored from it).
    rememberedKoeficient = calculator.coefficient().value_or(1.0);
}

void TPredpisCreate::Aktulnypredpis1Click()
{
    openCalculator(1);
}

void TPredpisCreate::Dopredpisovku1Click()
{
    openCalculator(2);
}
