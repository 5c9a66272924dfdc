// The prescription editor's grid: committing it into the working
// prescription, its rows, keys, cell selection and the type and unit menus.
#include "ypx/prescriptions/windows/predpiscreate.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/trace/dbglog.h"
#include "common/ui/menuimages.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "ypx/calc/taberror.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/prescriptions/windows/predpistable.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>

using namespace predpisgrid;

namespace {

// Moves text between the grid and the current group of the working prescription, and offers the
// menus that set a row's type and unit. Keys, cell changes and menu commands lead to
// TabPredpisExit, which reads all cells, lets commitRows turn them into items, writes corrected
// texts back and renews the totals. Code that needs current items must call it first, because a
// changed cell alone doesn't change the working prescription. The flags loading_ and committing_
// keep the editor's own cell changes from being handled as the person's.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* value;  // the type text or the unit code written into the row
};

// The order here is the order in the menu. The value is what the type cell receives and what
// unitsOfType compares, so a changed value has to be changed there too.
const MenuEntry kTypes[] = {
    {"UKTeplonakrenie1", "UK - Teplo na kúrenie", "UK"},
    {"TTVTeplonateplvodu1", "TTV - Teplo na teplú vodu", "TTV"},
    {"TUVTeplvoda1", "TUV - Teplá voda", "TUV"},
    {"SVStudenvoda1", "SV - Studená voda", "SV"},
    {"Zlohov1", "Z - Iná zálohová", "Z"},
    {"FOFondoprvdomu1", "FO - Fond opráv domu", "FO"},
    {"YPXinnosspoloenstva1", "YPX - Činnosť spoločenstva", "YPX"},
    {"VYTVah1", "VYT - Výťah", "VYT"},
    {"Zahanieumpy1", "TZ - Ťahanie žumpy", "TZ"},
    {"Ztovaten1", "S - Stála platba", "S"},
};

// The codes don't follow the order of the menu, and similar names differ in code: "m2" is 8,
// "m2-CP" is 7 and "m2-UP" is 3. The name must stay unique, because TabPredpisContextPopup finds
// each action by it to enable or disable it.
const MenuEntry kUnits[] = {
    {"GJ1", "GJ", "1"},
    {"kW1", "kWh", "2"},
    {"MWh1", "MWh", "11"},
    {"m22", "m2", "8"},
    {"m2CP1", "m2-CP", "7"},
    {"m21", "m2-UP", "3"},
    {"m31", "m3", "4"},
    {"byt1", "byt", "5"},
    {"bytvlastnhodnota1", "byt (vlastná hodnota)", "10"},
    {"osm1", "osm", "6"},
    {"Dielik1", "Dielik", "9"},
    {"VP1", "VP", "12"},
    {"m2vPlvykurovanPl1", "m2-vPl (vykurovaná Pl.)", "13"},
    {"m2nPlnevykurovanPl1", "m2-nPl (nevykurovaná Pl.)", "14"},
};

// The units a type of item may be measured in (besides the heated area,
// which every type may take).
QStringList unitsOfType(const QString& type)
{
    // These are codes from kUnits, compared as text. Code 13 isn't listed for any type, since the
    // menu enables it separately.
    if (type == QLatin1String("UK"))
        return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("8"),
                QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("9"),
                QStringLiteral("14")};
    if (type == QLatin1String("TTV") || type == QLatin1String("TZ"))
        return {QStringLiteral("4")};
    if (type == QLatin1String("TUV") || type == QLatin1String("SV"))
        return {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    if (type == QLatin1String("Z"))
        return {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10"),
                QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("14")};
    if (type == QLatin1String("VYT"))
        return {QStringLiteral("5"), QStringLiteral("6")};
    // Types not named above, such as FO, YPX and S, get an empty list, which leaves them only the
    // unit with code 13.
    return {};
}

// The types whose unit is chosen from the list: "Vymazat MJ" stays off.
bool hasUnitChoice(const QString& type)
{
    // TZ and VYT have units in unitsOfType but aren't named here, so the entry that clears the
    // unit stays enabled for them.
    return type == QLatin1String("UK") || type == QLatin1String("TTV") || type == QLatin1String("TUV")
           || type == QLatin1String("SV") || type == QLatin1String("Z");
}

// The grid's cells as they are shown.
Rows shownRows(const TPredpisTable& table)
{
    // Sized from the table at once, so index r in the result is row r of the grid. The write-back
    // in TabPredpisExit relies on this match.
    Rows rows(std::size_t(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            rows[std::size_t(r)][std::size_t(c)] = table.cellText(r, c);
    return rows;
}

} // namespace

// Builds the menu once; titles and enabled states that depend on the row are set later, when it is
// about to open. Object names matter, since entries are looked up by them.
void TPredpisCreate::buildGridMenu()
{
    VyberPopUp = new QMenu(this);
    VyberPopUp->setObjectName(QStringLiteral("VyberPopUp"));
    // The handler is copied into the connection, because the parameter itself is gone when entry
    // returns. Making the action through the menu also makes it the menu's child, which the later
    // findChild needs.
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        mesgo::command(this, action, &QAction::triggered, [handler]() { handler(); });
        return action;
    };
    auto submenu = [](QMenu* menu, const char* name, const QString& caption) {
        QMenu* sub = menu->addMenu(caption);
        sub->setObjectName(QString::fromLatin1(name));
        sub->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        return sub;
    };
    Prepojenieskontantami1 = entry(VyberPopUp, "Prepojenieskontantami1", QStringLiteral("Prepojenie s konštantami"),
                                   [this]() { Prepojenieskontantami1Click(); });
    Vloisumuzlohy1 = submenu(VyberPopUp, "Vloisumuzlohy1", QStringLiteral("Vypočítať zálohu"));
    Aktulnypredpis1 = entry(Vloisumuzlohy1, "Aktulnypredpis1", QStringLiteral("Aktuálny predpis"),
                            [this]() { Aktulnypredpis1Click(); });
    Dopredpisovku1 = entry(Vloisumuzlohy1, "Dopredpisovku1", QStringLiteral("Do všetkých predpisov ku:"),
                           [this]() { Dopredpisovku1Click(); });
    VyberPopUp->addSeparator();

    Typ = submenu(VyberPopUp, "Typ", QStringLiteral("Typ položky"));
    for (const MenuEntry& e : kTypes) {
        // A string of its own for each pass, captured by value, so that each action keeps its own
        // type after the loop has ended.
        const QString type = QString::fromLatin1(e.value);
        entry(Typ, e.name, QString::fromUtf8(e.caption), [this, type]() { setRowType(type); });
    }
    MJMernjendotka1 = submenu(VyberPopUp, "MJMernjendotka1", QStringLiteral("Merná jednotka (MJ)"));
    for (const MenuEntry& e : kUnits) {
        const QString unit = QString::fromLatin1(e.value);
        entry(MJMernjendotka1, e.name, QString::fromUtf8(e.caption), [this, unit]() { setRowUnit(unit); });
    }
    MJMernjendotka1->addSeparator();
    // An empty unit is written by the same setter, so clearing is handled like any other choice of
    // unit.
    entry(MJMernjendotka1, "VymazatMJ1", QStringLiteral("Vymazat MJ"), [this]() { setRowUnit(QString()); });
    // The pictures of the editor's own list beside the grid menu's entries.
    Prepojenieskontantami1->setProperty(kImageIndexProperty, int(menuimages::kLink));
    Typ->menuAction()->setProperty(kImageIndexProperty, int(menuimages::kList));
    MJMernjendotka1->menuAction()->setProperty(kImageIndexProperty, int(menuimages::kList));

    Fakturanskupina1 = submenu(VyberPopUp, "Fakturanskupina1", QStringLiteral("Fakturačná skupina"));
    Nastavi1 = submenu(Fakturanskupina1, "Nastavi1", QStringLiteral("Nastaviť skupinu aktuálnej položke"));
    Nastaviskupinuprevvchod1 =
        submenu(Fakturanskupina1, "Nastaviskupinuprevvchod1", QStringLiteral("Nastaviť skupinu celému vchodu"));
    // An entry without a handler, which gives the submenu some content; choosing it does nothing.
    Nastavi1->addAction(QStringLiteral("Žiadna skupina"));
    Nastaviskupinuprevvchod1->addAction(QStringLiteral("Žiadna skupina"));
    VyberPopUp->addSeparator();
    Pridariadok1 = entry(VyberPopUp, "Pridariadok1", QStringLiteral("Pridať riadok"), [this]() { BtAddRecordClick(); });
    Odstrniriadok1 =
        entry(VyberPopUp, "Odstrniriadok1", QStringLiteral("Odstrániť riadok"), [this]() { BtDelRecordClick(); });
    VyberPopUp->addSeparator();
    Upravipoloku1 = entry(VyberPopUp, "Upravipoloku1", QStringLiteral("Aktualizovať riadok v predpisoch ku:"),
                          [this]() { Upravipoloku1Click(); });
    Zruiprepojenienatabukukontnt1 =
        entry(VyberPopUp, "Zruiprepojenienatabukukontnt1", QStringLiteral("Zrušiť prepojenie položky "),
              [this]() { Zruiprepojenienatabukukontnt1Click(); });
    Obnovpvodndaje1 =
        entry(VyberPopUp, "Obnovpvodndaje1", QStringLiteral("Obnoviť pôvodné údaje"), [this]() { PrSelectClick(); });
    Pouioznaenpredpis1 = entry(VyberPopUp, "Pouioznaenpredpis1", QStringLiteral("Použiť označený predpis"),
                               [this]() { ButtonOKClick(); });

    // A bad number is shown by selecting its cell.
    for (int column : {int(kColCena), int(kColJM)})
        setTabErrorSelector(column, [this](int col, int row) {
            // The former value is put back rather than false, since an error may be reported while
            // a load is already under way. Lowering the flag here would end the protection of that
            // outer step.
            const bool wasLoading = loading_;
            loading_ = true;
            TabPredpis->setCurrentCell(row, col);
            loading_ = wasLoading;
        });
    // The selectors are kept outside this object and capture it. They are taken back when the
    // editor is destroyed, or the next bad number would call into an editor that no longer exists.
    connect(this, &QObject::destroyed, []() {
        setTabErrorSelector(kColCena, nullptr);
        setTabErrorSelector(kColJM, nullptr);
    });
}

// Commits the whole grid into the current group. The order is: read the cells, commit, refresh the
// quantities of changed keys, write back what differs, report errors, renew the totals. Without a
// valid group nothing happens.
void TPredpisCreate::TabPredpisExit()
{
    // Reporting an error selects a cell and may open a message, and both can bring control back
    // here. The second call must end at once, or the same error would be committed and reported
    // again. PataPopupPopup uses gridCommit_ to hold commits off.
    if (!gridCommit_ || committing_)
        return;
    const int g = groupIndex();
    TPredpis& work = working();
    if (g < 0 || g >= int(work.skupiny.size()))
        return;
    dbgLog(QStringLiteral("PredpisCreate"), QStringLiteral("TabPredpisExit"), "()");
    committing_ = true;
    Rows rows = shownRows(*TabPredpis);
    // The rows are handed over to be changed as well as read: afterwards they hold the texts the
    // grid should show. rememberedKluc_ is carried from one commit to the next, which is why
    // gridReads works on copies of both.
    const CommitResult result = commitRows(work.skupiny[std::size_t(g)], rows, rememberedKluc_);
    // A key typed: "JM" shows what the owner has of it.
    if (const Najomnik* owner = selectedOwner(); owner && !result.rekeyed.empty()) {
        // The quantity belongs to the owner and the date, not to the item, so it is computed for
        // the selected owner at platiOd() and put only into the shown text.
        const PredpisPricing pricing = predpisPricing(model());
        const Group& group = work.skupiny[std::size_t(g)];
        for (int r : result.rekeyed)
            if (r < int(group.polozky.size()) && r < int(rows.size()))
                rows[std::size_t(r)][kColJM] = quantityText(group.polozky[std::size_t(r)].kluc, *owner, platiOd(), pricing);
    }
    // Only cells that differ are written, which keeps the grid from signalling for unchanged ones.
    // For those that do change, the flag marks the write as the editor's own.
    const bool wasLoading = loading_;
    loading_ = true;
    for (int r = 0; r < TabPredpis->rowCount(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            if (TabPredpis->cellText(r, c) != rows[std::size_t(r)][std::size_t(c)])
                TabPredpis->setCellText(r, c, rows[std::size_t(r)][std::size_t(c)]);
    loading_ = wasLoading;
    // BtAddRecordClick turns the button off before it commits, and this turns it on again once the
    // new row has become an item.
    if (result.appended)
        BtAddRecord->setEnabled(true);
    // Comes after the write-back, because reporting moves the selection and may wait for an answer
    // while the person looks at the grid.
    reportCellErrors(result.errors);
    // However the price was committed (Enter, Tab, a click on another row
    // or outside the grid), its row's "Spolu" shows what the total counts;
    // a click on "Použiť" that committed it stops, with the totals in sight.
    mesgo::showDerived(TabPredpis, [this] { return shownTotals(); },
                       [this] {
                           rewriteSpolu();
                           SumaCelk();
                       });
    // Lowered only after the reports and totals, so that everything they set off still meets the
    // guard at the top.
    committing_ = false;
}

// Joins the sum and each row's "Spolu" into one text, so the totals can be compared as a whole: a
// grid of two rows gives three lines.
QString TPredpisCreate::shownTotals() const
{
    QStringList shown{SumaCelkom->text()};
    for (int r = 0; r < TabPredpis->rowCount(); ++r)
        shown << TabPredpis->cellText(r, kColSpolu);
    return shown.join(QLatin1Char('\n'));
}

// Reports each error in turn, so the last one reported leaves its cell selected. A bad price or
// quantity goes through tabError and the selectors set in buildGridMenu.
void TPredpisCreate::reportCellErrors(const std::vector<CellError>& errors)
{
    for (const CellError& error : errors) {
        if (error.col != kColPrepocet) {
            tabError(error.col, error.row, error.reason);
            continue;
        }
        // The constants table's grid registers column 2 with tabError; the
        // key's cell is selected here and told in the grid's own words.
        const bool wasLoading = loading_;
        // Raised only around the selection and put back before the message opens, so the flag
        // isn't left up while the message waits.
        loading_ = true;
        TabPredpis->setCurrentCell(error.row, error.col);
        loading_ = wasLoading;
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Vyznačená položka obsahuje chybu. ") + error.reason,
                  mesgo::kNotice);
    }
}

// Runs the commit as a trial and drops its results: neither the working prescription, the grid nor
// rememberedKluc_ changes. With no group selected there is nothing to refuse, and the answer is
// true.
bool TPredpisCreate::gridReads()
{
    const int g = groupIndex();
    const TPredpis& work = working();
    if (g < 0 || g >= int(work.skupiny.size()))
        return true;
    // Read as leaving the grid reads it, into a copy: the item keeps the
    // figure it held, and the cell what was typed, until it is corrected.
    Group copy = work.skupiny[std::size_t(g)];
    Rows rows = shownRows(*TabPredpis);
    std::vector<int> remembered = rememberedKluc_;
    const CommitResult result = commitRows(copy, rows, remembered);
    if (result.errors.empty())
        return true;
    reportCellErrors(result.errors);
    // With errors in rows 1 and 4 the reports end on row 4, so the first one is selected again and
    // the focus returned for the correction to start there.
    TabPredpis->setCurrentCell(result.errors.front().row, result.errors.front().col);
    TabPredpis->setFocus();
    return false;
}

// Computes each "Spolu" from the committed item and the quantity shown beside it, so it must
// follow a commit; before one it would show the former price.
void TPredpisCreate::rewriteSpolu()
{
    const int g = groupIndex();
    const TPredpis& work = working();
    if (g < 0 || g >= int(work.skupiny.size()))
        return;
    const Group& group = work.skupiny[std::size_t(g)];
    const bool wasLoading = loading_;
    loading_ = true;
    // The grid can have more rows than the group has items. With three rows and two items, rows 0
    // and 1 are rewritten and the last one is left alone.
    for (int r = 0; r < TabPredpis->rowCount() && r < int(group.polozky.size()); ++r)
        TabPredpis->setCellText(r, kColSpolu, spoluText(group.polozky[std::size_t(r)], TabPredpis->cellText(r, kColJM)));
    loading_ = wasLoading;
}

// Adds a row and commits it straight away, so the new item exists in the working prescription
// before anything is typed into it.
void TPredpisCreate::BtAddRecordClick()
{
    int last = TabPredpis->rowCount() - 1;
    // A last row without a name is used again instead of adding another, so repeated clicks don't
    // pile up unnamed rows. An empty grid gets its first row here.
    if (last < 0 || !TabPredpis->cellText(last, kColNazov).isEmpty()) {
        TabPredpis->setRows(TabPredpis->rowCount() + 1);
        last = TabPredpis->rowCount() - 1;
    }
    // Must come before the commit below, which enables the button again when the row was accepted.
    // The other way round, it would stay off after a successful add.
    BtAddRecord->setEnabled(false);
    // The number passed is the row count after growing: adding to a grid of two rows passes 3.
    const Row row = newItemRow(TabPredpis->rowCount());
    const bool wasLoading = loading_;
    loading_ = true;
    for (int c = 0; c < kColumnCount; ++c)
        TabPredpis->setCellText(last, c, row[std::size_t(c)]);
    loading_ = wasLoading;
    TabPredpisExit();
    const int g = groupIndex();
    if (g >= 0 && g < int(working().skupiny.size()) && !working().skupiny[std::size_t(g)].polozky.empty())
        BtDelRecord->setEnabled(true);
}

// Deletes the item from the working prescription directly, then has PonukaSkupinChange show the
// group again. Stored prescriptions aren't touched until "Použiť".
void TPredpisCreate::BtDelRecordClick()
{
    const int g = groupIndex();
    TPredpis& work = working();
    if (g >= 0 && g < int(work.skupiny.size())) {
        Group& group = work.skupiny[std::size_t(g)];
        if (!group.polozky.empty()) {
            const int r = TabPredpis->currentRow();
            // A row with no item behind it, such as an uncommitted one, has nothing to delete, and
            // "Použiť" keeps its state.
            if (r >= 0 && r < int(group.polozky.size())) {
                work.DelPolozka(g, r);
                // One row is kept even when the last item goes. This only corrects the number of
                // rows; which texts belong in them is settled by the reload at the end.
                if (TabPredpis->rowCount() > 1)
                    TabPredpis->setRows(TabPredpis->rowCount() - 1);
                ButtonOK->setEnabled(true);
            }
        } else {
            MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Nie je vybratá skupina pre ktorú sa má položka vymazať."), mesgo::kNotice);
        }
        if (group.polozky.empty())
            BtDelRecord->setEnabled(false);
    }
    PonukaSkupinChange();
    refreshPageCount();
}

void TPredpisCreate::TabPredpisKeyPress()
{
    // The commit goes first because SumaCelk counts the working prescription, not the cells, and
    // would otherwise show the sum from before the key.
    TabPredpisExit();
    SumaCelk();
}

// Keeps the selection on editable columns and takes the move to another cell as the moment to
// commit the one just left.
void TPredpisCreate::TabPredpisSelectCell(int row, int column, int previousRow, int previousColumn)
{
    if (row >= 0 && !isEditableColumn(column)) {
        // The label columns are set from the menus, never selected.
        const int back = isEditableColumn(previousColumn) && previousRow == row ? previousColumn : int(kColNazov);
        // Moving within one row returns to the column the person came from; coming from another
        // row, or from a column that isn't editable, lands on the name. The flag marks this
        // selection as the editor's own, so it isn't handled as another move.
        const bool wasLoading = loading_;
        loading_ = true;
        TabPredpis->setCurrentCell(row, back);
        loading_ = wasLoading;
    }
    TabPredpisExit();
    SumaCelk();
}

void TPredpisCreate::TabPredpisClick()
{
    SumaCelk();
    const int g = groupIndex();
    if (g >= 0 && g < int(working().skupiny.size())) {
        const int r = TabPredpis->currentRow();
        // Only a row with an item can be deleted: with two items and three rows, selecting row
        // index 2 turns the button off.
        BtDelRecord->setEnabled(r >= 0 && r < int(working().skupiny[std::size_t(g)].polozky.size()));
    }
}

// Runs on typing, before the text is committed. It only allows "Použiť" and renews the page count;
// the item keeps its value until TabPredpisExit.
void TPredpisCreate::TabPredpisGetEditText()
{
    ButtonOK->setEnabled(true);
    refreshPageCount();
}

// Commits, then fits the menu to the current row. The position only decides whether a menu belongs
// there: above the rows or over the number column there is none.
bool TPredpisCreate::TabPredpisContextPopup(const QPoint& pos)
{
    TabPredpisExit();
    if (pos.y() < 0 || TabPredpis->columnAt(pos.x()) == kColCislo)
        return false;
    const int r = TabPredpis->currentRow();
    if (r < 0)
        return false;
    // Rows count from 0 in code and from 1 for the person, so the first row is tagged "[R-1] ".
    // The titles are set whole each time, or the tags would add up.
    const QString rowTag = QStringLiteral("[R-") + QString::number(r + 1) + QStringLiteral("] ");
    Typ->setTitle(rowTag + QStringLiteral("Typ položky"));
    MJMernjendotka1->setTitle(rowTag + QStringLiteral("Merná jednotka (MJ)"));

    const QString type = TabPredpis->cellText(r, kColTyp);
    const QStringList allowed = unitsOfType(type);
    for (const MenuEntry& entry : kUnits) {
        // Looks up the action by the name buildGridMenu gave it. The result is used without a
        // test, so each entry of kUnits must have been added to this menu.
        QAction* action = MJMernjendotka1->findChild<QAction*>(QString::fromLatin1(entry.name));
        const QString code = QString::fromLatin1(entry.value);
        // The heated area fits every type.
        action->setEnabled(code == QLatin1String("13") || allowed.contains(code));
    }
    if (QAction* clear = MJMernjendotka1->findChild<QAction*>(QStringLiteral("VymazatMJ1")))
        clear->setEnabled(!hasUnitChoice(type));
    VyberPopUpPopup();
    return true;
}

void TPredpisCreate::setRowType(const QString& type)
{
    const int r = TabPredpis->currentRow();
    if (r < 0)
        return;
    TabPredpis->setCellText(r, kColTyp, type);
    // A fixed payment gets the unit code -1, which is none of the codes in kUnits. Other types
    // leave the unit cell as it is.
    if (type == QLatin1String("S"))
        TabPredpis->setCellText(r, kColMJ, QStringLiteral("-1"));
    ButtonOK->setEnabled(true);
}

// Writes the code, not the caption, into the row: "kWh" is stored as "2", and an empty string
// clears the cell. Without a current row nothing changes and "Použiť" isn't enabled.
void TPredpisCreate::setRowUnit(const QString& unit)
{
    const int r = TabPredpis->currentRow();
    if (r < 0)
        return;
    TabPredpis->setCellText(r, kColMJ, unit);
    ButtonOK->setEnabled(true);
}
