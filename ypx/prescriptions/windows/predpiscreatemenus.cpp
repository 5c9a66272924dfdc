// The prescription editor's grid menu as it opens, the billing group and the
// link of the selected item, row moves, and the constants picker and table.
#include "ypx/prescriptions/windows/predpiscreate.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "oplex/oplex.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/predpisrules.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/prescriptions/windows/menuconst.h"
#include "ypx/prescriptions/windows/predpistable.h"
#include "ypx/prescriptions/windows/prkonstanty.h"
#include "ypx/app/mainformlink.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace predpisgrid;

namespace {

// Compared with the typ of a prescription item; the menu offers each of these four at most once
// per prescription.
constexpr int kTypSV = 3;
constexpr int kTypTUV = 4;
constexpr int kTypUK = 5;
constexpr int kTypTTV = 8;

} // namespace

// Brings the menu in line with the working prescription and the buttons each time it opens.
// gridCommit_ is false throughout and ends true whatever it was before, so an early return added
// here must set it back.
void TPredpisCreate::VyberPopUpPopup()
{
    gridCommit_ = false;
    struct Once {
        int typ;
        const char* entry;
    };
    const Once once[] = {{kTypUK, "UKTeplonakrenie1"}, {kTypTTV, "TTVTeplonateplvodu1"},
                         {kTypTUV, "TUVTeplvoda1"},     {kTypSV, "SVStudenvoda1"}};
    // All four entries are enabled first, so one whose item has since been deleted becomes
    // available again. The loops below then search every group, not just the selected one: an item
    // with typ 4 anywhere disables TUVTeplvoda1.
    for (const Once& o : once)
        if (QAction* a = Typ->findChild<QAction*>(QString::fromLatin1(o.entry)))
            a->setEnabled(true);
    // Heat, heat for hot water, hot and cold water: one item each.
    for (const Group& group : working().skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            for (const Once& o : once)
                if (item.typ == o.typ)
                    if (QAction* a = Typ->findChild<QAction*>(QString::fromLatin1(o.entry)))
                        a->setEnabled(false);
    markWarningRows();

    if (PrSelect->currentIndex() >= 0) {
        const QString day = PrSelect->tabText(PrSelect->currentIndex());
        Upravipoloku1->setText(QStringLiteral("Aktualizovať riadok v predpisoch ku: ") + day);
        Dopredpisovku1->setText(QStringLiteral("Do všetkých predpisov ku: ") + day);
    }
    // These entries follow their buttons, so a command has the same condition in the menu as on
    // the form.
    Pridariadok1->setEnabled(BtAddRecord->isEnabled());
    Odstrniriadok1->setEnabled(BtDelRecord->isEnabled());
    Pouioznaenpredpis1->setEnabled(ButtonOK->isEnabled());
    Obnovpvodndaje1->setEnabled(PrSelect->count() > 0);
    fillFsMenu(Nastavi1, false);
    fillFsMenu(Nastaviskupinuprevvchod1, true);
    gridCommit_ = true;
}

// Rebuilds the submenu from the model's current list, one entry per id. With an empty list the
// menu is only disabled and its old entries stay in it. The flag entrance decides which of the two
// handlers an entry calls.
void TPredpisCreate::fillFsMenu(QMenu* menu, bool entrance)
{
    const std::vector<int32_t>& groups = model().ypx.fs;
    if (groups.empty()) {
        menu->setEnabled(false);
        return;
    }
    menu->clear();
    for (int32_t id : groups) {
        QAction* action = menu->addAction(id == 1 ? QStringLiteral("Hlavná (1)") : QString::number(id));
        action->setData(id);
        mesgo::command(this, action, &QAction::triggered, [this, id, entrance]() {
            if (entrance)
                NastavFSVchoduClick(id);
            else
                NastavFSPolozkeClick(id);
        });
    }
    menu->setEnabled(true);
}

// Writes only the grid cell; this method does not touch the working item itself.
void TPredpisCreate::NastavFSPolozkeClick(int fs)
{
    const int r = TabPredpis->currentRow();
    if (r >= 0)
        TabPredpis->setCellText(r, kColFS, QString::number(fs));
    ButtonOK->setEnabled(true);
}

void TPredpisCreate::Zruiprepojenienatabukukontnt1Click()
{
    const int g = groupIndex();
    if (g < 0 || g >= int(working().skupiny.size()))
        return;
    TabPredpisExit();
    // The row and the group reference are taken after TabPredpisExit(), so nothing it does to the
    // grid or the items can leave them stale.
    const int r = TabPredpis->currentRow();
    Group& group = working().skupiny[std::size_t(g)];
    if (r < 0 || r >= int(group.polozky.size()))
        return;
    PolozkaPredpisu& item = group.polozky[std::size_t(r)];
    if (const Najomnik* owner = selectedOwner()) {
        // The item keeps prescribing what it did: the count "JM" shows and
        // the price "Cena za JM" shows.
        unlinkItem(item, *owner, platiOd(), predpisPricing(model()));
    } else {
        // The count "JM" shows, read as a count typed there; what is no
        // count keeps the link and is named, never made another count.
        QString refusal;
        const std::optional<int> quantity = unlinkedQuantity(TabPredpis->cellText(r, kColJM), refusal);
        if (!quantity) {
            MyMessage(QStringLiteral("Chyba!"), refusal, mesgo::kNotice);
            TabPredpis->setCurrentCell(r, kColJM);
            TabPredpis->setFocus();
            return;
        }
        // An idKonst of -1 means no constant is linked, and kluc then holds the count itself. In a
        // linked item kluc holds the key that placeConstant() was given.
        item.idKonst = -1;
        item.kluc = *quantity;
    }
    PonukaSkupinChange();
    ButtonOK->setEnabled(true);
}

// Swaps the current item with its neighbour inside the selected group; an item never crosses into
// another group. Both ends are checked: in a group of three, row 2 moved by 1 gives 3 and nothing
// happens. Without a current row, -1 + 1 gives a valid 0, so r needs its own check.
void TPredpisCreate::moveRow(int by)
{
    const int g = groupIndex();
    if (g < 0 || g >= int(working().skupiny.size()))
        return;
    TabPredpisExit();
    const int r = TabPredpis->currentRow();
    auto& items = working().skupiny[std::size_t(g)].polozky;
    const int to = r + by;
    if (r < 0 || r >= int(items.size()) || to < 0 || to >= int(items.size()))
        return;
    std::swap(items[std::size_t(r)], items[std::size_t(to)]);
    PonukaSkupinChange();
    ButtonOK->setEnabled(true);
    // The old value is restored instead of false, so a call made during loading does not end that
    // loading early. The cursor follows the moved item.
    const bool wasLoading = loading_;
    loading_ = true;
    TabPredpis->setCurrentCell(to, std::max(int(kColNazov), TabPredpis->currentColumn()));
    loading_ = wasLoading;
}

void TPredpisCreate::BtUpClick()
{
    moveRow(-1);
}

void TPredpisCreate::BtDownClick()
{
    moveRow(1);
}

void TPredpisCreate::Prepojenieskontantami1Click()
{
    // A new picker for each use; the one before goes with its window.
    delete picker_;
    picker_ = new TMenuConst(main_, *this);
    picker_->show();
}

// Fills the last grid row with the constant, then links the group's last item to it. An empty
// group gets no new row: the row already last in the grid is used.
void TPredpisCreate::placeConstant(const Konstanta& konstanta, int kluc, const QString& key)
{
    const int g = groupIndex();
    if (g < 0 || g >= int(working().skupiny.size()))
        return;
    if (!working().skupiny[std::size_t(g)].polozky.empty())
        BtAddRecordClick();
    const int last = TabPredpis->rowCount() - 1;
    // The star is added to the row's number, so "3" becomes "3 *".
    TabPredpis->setCellText(last, kColCislo, TabPredpis->cellText(last, kColCislo) + QStringLiteral(" *"));
    TabPredpis->setCellText(last, kColNazov, konstanta.nazov);
    TabPredpis->setCellText(last, kColPrepocet, key.isEmpty() ? QStringLiteral("byt") : key);
    const bool wasLoading = loading_;
    loading_ = true;
    TabPredpis->setCurrentCell(last, kColNazov);
    loading_ = wasLoading;
    TabPredpisExit();
    ButtonOK->setEnabled(true);

    // Fetched only now, because adding an item may reallocate the vectors and would invalidate an
    // earlier reference. If the group still has no item, there is nothing to link.
    Group& group = working().skupiny[std::size_t(g)];
    if (group.polozky.empty())
        return;
    PolozkaPredpisu& item = group.polozky.back();
    item.idKonst = konstanta.id;
    item.kluc = kluc;
    // The amount depends on the owner, so with none selected suma stays as it was.
    if (const Najomnik* owner = selectedOwner()) {
        const YpxModel& m = model();
        item.suma = RetSumaPrepojenia(kluc, konstanta.hodnota, *owner, platiOd(), m.ypx,
                                      predpisPricing(m).sumaVPDomu);
    }
    SumaCelk();
    PonukaSkupinChange();
    refreshPageCount();
}

void TPredpisCreate::showConstantsTable()
{
    // The cast gives null if the window is absent or of another class.
    auto* table = qobject_cast<TPrKonstanty*>(main_.programWindow(QStringLiteral("PrKonstanty")));
    if (!table)
        return;
    // The count is compared before and after the dialog: 2 and then 3 reloads the editor, while 2
    // and 2 leaves it untouched.
    const int applied = table->appliedCount();
    execDialog(*table);
    // The table reprices the stored prescriptions: show them as they are now.
    if (table->appliedCount() != applied)
        FormShow();
}
