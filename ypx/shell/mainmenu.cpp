/*
 * Builds the main window's menu bar and four popup menus from constant tables, one line per entry.
 * A table is flat, and the depth of its lines alone says which entry belongs to which sub-menu;
 * fill turns that into nested QMenu objects by calling itself. Every entry gets the object name
 * written in its line, and other code finds it by that name, as AddFListM does with the recent
 * file slots. The tables also set how each entry starts out, enabled or disabled, visible or
 * hidden. The builders connect no action to a handler.
 */
#include "ypx/shell/mainmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// One line of a menu table. depth 0 items belong to the menu being built;
// a sub-menu is an item whose following lines have a greater depth.
struct Item {
    // The first line of a table has depth 0. A sub-menu's lines follow it directly, one deeper,
    // and end at the first line that is not deeper than the sub-menu itself.
    int depth;
    const char* name;   // objectName; "-" a separator without a name of its own
    // Read as UTF-8, while names and shortcuts are read as Latin-1, so letters with diacritics
    // belong only here.
    const char* caption;
    // Empty for none, but not null: fill reads its first character without a check.
    const char* shortcut;
    bool enabled;
    // Left out in most lines, which are then visible; a hidden line still exists and can be found
    // by its name.
    bool visible = true;
};

// Short names that keep the enabled column of the tables narrow.
constexpr bool on = true;
constexpr bool off = false;

// Builds the lines from `pos` at `depth` into the menu; returns the first
// line not consumed.
std::size_t fill(QMenu* menu, const Item* items, std::size_t count, std::size_t pos, int depth)
{
    while (pos < count && items[pos].depth >= depth) {
        const Item& it = items[pos];
        // Nothing in a line marks it as a sub-menu; the line after it decides. Taking away the
        // last deeper line below an entry turns it into a plain action.
        const bool hasChildren = pos + 1 < count && items[pos + 1].depth > it.depth;
        // A line whose caption is "-" is a separator too, whatever its name: as an
        // item it would be drawn as a line, yet the mouse would highlight it and
        // the keyboard stop on it.
        if (QLatin1String(it.name) == QLatin1String("-") || QLatin1String(it.caption) == QLatin1String("-")) {
            QAction* sep = menu->addSeparator();
            // A line such as N1 in kEvidencia has a name and only the caption "-", so its
            // separator keeps that name and can be looked up; one named "-" stays nameless.
            if (QLatin1String(it.name) != QLatin1String("-"))
                sep->setObjectName(QString::fromLatin1(it.name));
            sep->setVisible(it.visible);
            ++pos;
            continue;
        }
        if (hasChildren) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(it.caption));
            sub->setObjectName(QString::fromLatin1(it.name));
            // The menu and the action that opens it are two objects. Both get the name, so a
            // search for a QMenu and one for a QAction each find the entry.
            sub->menuAction()->setObjectName(QString::fromLatin1(it.name));
            sub->setEnabled(it.enabled);
            sub->menuAction()->setEnabled(it.enabled);
            // Visibility is set on the action alone: setVisible on the menu itself would open it
            // as a window.
            sub->menuAction()->setVisible(it.visible);
            // The inner call consumes the whole sub-menu, so pos jumps past all its lines; adding
            // one here would add them a second time to this menu.
            pos = fill(sub, items, count, pos + 1, it.depth + 1);
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(it.caption));
        action->setObjectName(QString::fromLatin1(it.name));
        if (it.shortcut[0])
            action->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
        action->setEnabled(it.enabled);
        action->setVisible(it.visible);
        ++pos;
    }
    return pos;
}

// The length comes from the array's type, so a table can grow or shrink without a count to keep in
// step. It has to be passed as an array, not as a pointer.
template <std::size_t N>
void fillMenu(QMenu* menu, const Item (&items)[N])
{
    fill(menu, items, N, 0, 0);
}

// The owner becomes the menu's parent and deletes it, so callers must not. Building the same popup
// twice for one owner would leave two sets of entries with the same names, and findChild returns
// just one of them.
template <std::size_t N>
QMenu* popupMenu(QWidget* owner, const char* name, const Item (&items)[N])
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    fillMenu(menu, items);
    return menu;
}

// Import1 and Export1 start disabled while their lines are on: enabling the one parent entry opens
// up the whole sub-menu. The five slots from Zoznamjeprzdny1 to N51 start as AddFListM leaves them
// for an empty list, the first visible and disabled, the rest hidden. Their names have to stay
// equal to those in kFileSlots, as AddFListM passes over a slot it cannot find without a word.
const Item kSubor[] = {
    {0, "Nov1", "Nový", "", on},
    {0, "Otvori1", "Otvoriť", "Ctrl+O", on},
    {0, "Uloi1", "Uložiť", "Ctrl+S", off},
    {0, "Uloiako1", "Uložiť ako ...", "F12", off},
    {0, "-", "", "", on},
    {0, "Import1", "Import", "", off},
    {1, "Importdajovvytovania1", "Import údajov vyúčtovania", "", on},
    {1, "Importpredpisuzloh1", "Import predpisu záloh", "", on},
    {1, "Importspotreby1", "Import spotreby", "", on},
    {2, "Studenvoda2", "Studená voda", "", on},
    {2, "eplvoda2", "Teplá voda", "", on},
    {1, "-", "", "", on},
    {1, "Importvpisuplatiebzbanky1", "Import výpisu platieb z banky", "", on},
    {2, "VBasOFFLINE1", "VÚB a.s. [OFFLINE]", "", on},
    {2, "atrabankaasOFFLINE1", "Tatrabanka a.s. [OFFLINE]", "", on},
    {2, "DEXIAbankaasOFFLINE1", "Prima banka a.s. [OFFLINE]", "", on},
    {2, "IstrobankaasOFFLINE1", "ČSOB a.s. [OFFLINE]", "", on},
    {2, "UniCreditBankSlovakiaOFFLINE1", "UniCredit Bank Slovakia [OFFLINE]", "", on},
    {2, "-", "", "", on},
    {2, "SlspasONLINE1", "Slsp a.s. [ONLINE]", "", on},
    {0, "Export1", "Export", "", off},
    {1, "Exportcelejdatabzynovobdobie1", "Export celej databázy (nové obdobie)", "", on},
    {0, "-", "", "", on},
    {0, "Vzhadstrnky1", "Vzhľad stránky ...", "", off},
    {0, "la1", "Tlač", "Ctrl+P", off},
    {0, "-", "", "", on},
    {0, "Zoznamjeprzdny1", "Zoznam je prázdny", "", off},
    {0, "N21", "2.", "", off, false},
    {0, "N31", "3.", "", off, false},
    {0, "N41", "4.", "", off, false},
    {0, "N51", "5.", "", off, false},
    {0, "-", "", "", on},
    {0, "Koniec1", "Koniec", "", on},
};

const Item kUpravy[] = {
    {0, "Koprova1", "Kopírovať ", "Ctrl+C", off},
    {0, "Vloi1", "Vložiť", "Ctrl+V", off},
    {0, "Vloiinak1", "Vložiť inak ...", "", off},
    {0, "Prazdne1", "Prazdne", "", off, false},
    {0, "Hada1", "Hľadať", "Ctrl+F", off},
    {0, "-", "", "", on},
    {0, "Zoradizoznam1", "Zoradiť zoznam", "", off},
    {1, "Zoradivzostupne1", "Zoradiť vzostupne", "", on},
    {1, "Zoradizostupne1", "Zoradiť zostupne", "", on},
};

// Editovaudaje1 is itself a line of Kartavlastnka1, so its three lines have depth 2. Some lines
// start disabled inside an enabled sub-menu and have to be enabled one by one.
const Item kEvidencia[] = {
    {0, "Kartavlastnka1", "Karta vlastníka", "", on},
    {1, "Novkartavlastnka1", "Nová karta", "Ctrl+N", on},
    {1, "Zmazakartuvlastnka1", "Zmazať kartu", "", off},
    {1, "Editovaudaje1", "Editovať údaje", "", off},
    {2, "Osobndaje1", "Osobné údaje", "F5", on},
    {2, "SpoluvlastnkSpolubvajci1", "Spoluvlastník/Spolubývajúci", "F6", on},
    {2, "Miestnosti1", "Miestnosti", "", on},
    {1, "N1", "-", "", on},
    {1, "PrihlsenieOdhlsenievlastnka1", "Prihlásenie/Odhlásenie vlastníka", "", off},
    {0, "Kartadomu1", "Karta domu", "", off},
};

// Enabling a parent does not reach lines that are off themselves: with Platby1 enabled, Platby2
// opens, but Vymazaplatbu1 and Sumrzloh1 stay disabled. The separator and two lines below
// Peandennk1 are hidden together, so no stray line shows at the end of that sub-menu.
const Item kFinancie[] = {
    {0, "Predpisy1", "Predpisy", "", off},
    {1, "Ronprehadpredpisov1", "Ročný prehľad predpisov", "Ctrl+U", on},
    {1, "Vytvoreniepredpisu1", "Vytvorenie predpisu", "", on},
    {1, "Kontanty1", "Konštanty", "", on},
    {0, "Platby1", "Platby", "", off},
    {1, "Platby2", "Platby", "", on},
    {2, "Zapsaplatbu1", "Zapísať platbu", "Ctrl+Ins", on},
    {2, "Vymazaplatbu1", "Vymazať platbu", "Ctrl+Del", off},
    {2, "Prehadtu1", "Prehľad  účtu", "", on},
    {2, "Poplatkyzomekania1", "Poplatky z omeškania", "", on},
    {1, "Sumrzloh1", "Sumár záloh", "", off},
    {0, "Vytovanie1", "Vyúčtovanie", "", off},
    {1, "Sprievodcavytovanm1", "Sprievodca vyúčtovaním", "", off},
    {1, "tatistikadomu1", "Štatistika domu", "", off},
    {0, "tovnctvo1", "Účtovníctvo", "", off},
    {1, "Peandennk1", "Peňažný denník", "", on},
    {1, "-", "", "", on, false},
    {1, "Pohadvky1", "Pohľadávky", "", off, false},
    {1, "Zvzky1", "Záväzky", "", off, false},
    {0, "-", "", "", on},
    {0, "Databanking1", "Databanking", "", off},
    {1, "Slovensksporitena1", "Slovenská sporiteľna", "", on},
};

const Item kSpotreba[] = {
    {0, "Krenie1", "Kúrenie", "", off},
    {1, "Vytovaniebytu1", "Vyúčtovanie bytu", "", on},
    {1, "Zapsaspotrebu1", "Zapísať spotrebu", "", off, false},
    {0, "Voda1", "Voda", "", off},
    {1, "Hromadnodpisstavu1", "Hromadný odpis stavu", "", on},
    {1, "Dennkmeraov1", "Denník meračov", "", on},
    {1, "Vytovaniespotreby1", "Vyúčtovanie spotreby", "", on},
    {2, "Byty1", "Byty", "", on},
    {2, "Dom1", "Dom", "", on},
    {0, "Celkomzadom1", "Celkom za dom", "", off, false},
};

const Item kNastavenie[] = {
    {0, "Parametrespoloenstva1", "Parametre spoločenstva", "", off},
    {0, "-", "", "", on},
    {0, "Monosti1", "Možnosti", "", on},
};

const Item kNapoveda[] = {
    {0, "NpovedapreYpxMenvora1", "Nápoveda pre Ypx Menvora", "F1", on},
    {0, "-", "", "", on},
    {0, "OPrograme1", "O Programe", "", on},
};

// The bar owns the menu it adds. The name goes on both the menu and its action, as fill does for
// sub-menus.
template <std::size_t N>
void addTopMenu(QMenuBar* bar, const char* name, const char* caption, const Item (&items)[N])
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    fillMenu(menu, items);
}

} // namespace

// The order of the calls is the order of the menus on the bar. Called on a bar that already has
// them, it would add a second set.
void buildMainMenu(QMenuBar* bar)
{
    bar->setObjectName(QStringLiteral("MainMenu1"));
    addTopMenu(bar, "Sbor1", "Súbor", kSubor);
    addTopMenu(bar, "pravy1", "Úpravy", kUpravy);
    addTopMenu(bar, "Evidencia1", "Evidencia", kEvidencia);
    addTopMenu(bar, "Financie1", "Financie", kFinancie);
    addTopMenu(bar, "Spotreba1", "Spotreba", kSpotreba);
    addTopMenu(bar, "Nastavenie1", "Nastavenie", kNastavenie);
    addTopMenu(bar, "Npoveda1", "Nápoveda", kNapoveda);
}

// Several lines offer the same as lines of the main menu but under names of their own, such as
// Miestnosti2 beside Miestnosti1. A name used in both would make a search from the window find
// only one of them. The same goes for the other popups.
QMenu* buildPopupMenu1(QWidget* owner)
{
    static const Item items[] = {
        {0, "Zmenanzvu1", "&Zmena názvu spoločenstva", "", on},
        {0, "SumaPredpisu", "Ročný prehľad predpisov", "Ctrl+U", off},
        {0, "Zapsanieplatby1", "Zapísať &platbu", "", off},
        {0, "Editciadajov1", "Editácia údajov", "", off},
        {1, "Ostatndaje2", "Osobné údaje", "F5", on},
        {1, "Spolubvajci2", "Spoluvlastník/Spolubývajúci", "F6", on},
        {1, "Miestnosti2", "Miestnosti", "F7", on},
        {0, "Znovuprihls1", "Znovu prihlásiť", "", on},
    };
    return popupMenu(owner, "PopupMenu1", items);
}

// All three lines start disabled, so the popup offers nothing until they are enabled by name.
QMenu* buildPopupMenu2(QWidget* owner)
{
    static const Item items[] = {
        {0, "Zapsaplatbu2", "Zapísať &platbu", "Ins", off},
        {0, "Opraviplatbu1", "Opraviť platbu", "", off},
        {0, "MenuItem15", "Vymazať platbu", "Del", off},
    };
    return popupMenu(owner, "PopupMenu2", items);
}

// The lines MenuItem10 to MenuItem14 are the second set of recent file slots, filled by AddFListM
// through kOpenSlots. They begin in the same state as those of "Súbor": one visible and disabled,
// four hidden.
QMenu* buildImportMenu(QWidget* owner)
{
    static const Item items[] = {
        {0, "MenuItem3", "Otvorenie súboru spoločenstva", "", on},
        {0, "MenuItem2", "Import ", "", off},
        {1, "MenuItem4", "Import údajov vyúčtovania", "", on},
        {1, "MenuItem5", "Import predpisu záloh", "", on},
        {1, "MenuItem6", "Import spotreby", "", on},
        {2, "Studenvoda1", "Studená voda", "", on},
        {2, "eplvoda1", "Teplá voda", "", on},
        {1, "MenuItem7", "Import výpisu platieb z banky", "", on},
        {2, "OFFLINEBankaVB1", "VÚB a.s. [OFFLINE]", "", on},
        {2, "atrabankaasOFFLINE2", "Tatrabanka a.s. [OFFLINE]", "", on},
        {2, "DEXIAbankaasOFFLINE2", "DEXIA banka a.s. [OFFLINE]", "", on},
        {2, "IstrobankaasOFFLINE2", "Istrobanka a.s. [OFFLINE]", "", on},
        {2, "-", "", "", on},
        {2, "MenuItem8", "Slsp a.s. [ONLINE]", "", on},
        {0, "-", "", "", on},
        {0, "MenuItem10", "Zoznam je prázdny", "", off},
        {0, "MenuItem11", "2.", "", off, false},
        {0, "MenuItem12", "3.", "", off, false},
        {0, "MenuItem13", "4.", "", off, false},
        {0, "MenuItem14", "5.", "", off, false},
    };
    auto* menu = popupMenu(owner, "ImportMenu", items);
    // The default entry is found by its name, so after renaming the line in the table alone the
    // menu would still be built, only without a default.
    if (auto* open = menu->findChild<QAction*>(QStringLiteral("MenuItem3")))
        menu->setDefaultAction(open);
    return menu;
}

// One line only, which is also the default entry; its name here and in the search below have to
// change together.
QMenu* buildExportMenu(QWidget* owner)
{
    static const Item items[] = {
        {0, "Exportdonovhosboru1", "Export celej databázy (nové obdobie)", "", on},
    };
    auto* menu = popupMenu(owner, "ExportMenu", items);
    if (auto* item = menu->findChild<QAction*>(QStringLiteral("Exportdonovhosboru1")))
        menu->setDefaultAction(item);
    return menu;
}
