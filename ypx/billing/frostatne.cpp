/*
 * Runs a page of two views, each a list of billing items beside a grid of the owners' values.
 * Choosing an item loads its column from the session, and a taken edit stores the whole column
 * under the current item. The menu commands that change the first view's column share one path:
 * copy it, change the copy, store it, then show the item again from the session. The second view
 * adds, deletes and renames extra items, changing its list only when the session accepts. Until
 * setSession is called, nothing is loaded or stored.
 */
#include "ypx/billing/frostatne.h"

#include "common/ui/buttongroup.h"
#include "common/ui/menuimages.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/popupmenustyle.h"
#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/app/mainformlink.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/impcsv.h"
#include "ypx/billing/ownergrid.h"

#include <QGridLayout>
#include <memory>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace spotreba;

namespace {

// The index is shared with links_ and the menu captions: 0 is TÚV, 1 is SV, 2 is UK. Reordering
// one of them means reordering all.
const spotreba::Marker kMarkers[3] = {kTepla, kStudena, kTeplo};
const QString kOwner = QStringLiteral("FormSprievodca");

QLabel* boldLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QListWidget* itemList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    QFont f = list->font();
    f.setBold(true);
    list->setFont(f);
    list->setMinimumHeight(120);
    return list;
}

// Adds only names not yet listed, compared exactly, so the order and the current item survive a
// repeated showData. A name given twice is added once, since the second search finds the first.
// Nothing is removed here; clear does that.
void appendMissing(QListWidget* list, const QStringList& names)
{
    for (const QString& name : names)
        if (list->findItems(name, Qt::MatchExactly).isEmpty())
            list->addItem(name);
}

// The header strip, the grid on the left and the side column on the right.
QWidget* view(const QString& name, const QString& valueLabel, const QString& valueName, TOwnerGrid*& grid,
              QWidget* side, QWidget* parent, TOwnerGrid* made)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* layout = new QGridLayout(page);
    auto* header = new QHBoxLayout;
    header->addWidget(boldLabel(QStringLiteral("Byt"), QString(), page));
    header->addWidget(boldLabel(QStringLiteral("Meno"), QString(), page), 1);
    header->addWidget(boldLabel(valueLabel, valueName, page));
    layout->addLayout(header, 0, 0);
    // Sets the caller's member through the reference. The grid comes without a parent, and
    // setParent below hands its ownership to the page.
    grid = made;
    grid->setParent(page);
    grid->setMinimumWidth(300);
    layout->addWidget(grid, 1, 0);
    layout->addWidget(side, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    return page;
}

} // namespace

// Both references are kept, so the main window's link and the person-months page have to outlive
// this page. The order inside matters: view sets the grid members before they are connected, and
// the link actions exist before styleOptions and SetFrameOstatne use them.
TFrOstatne::TFrOstatne(TMainFormLink& main, TFrLastConst& personMonths, QWidget* parent)
    : QWidget(parent), main_(main), personMonths_(personMonths)
{
    setObjectName(QStringLiteral("FrOstatne1"));
    auto* layout = new QVBoxLayout(this);
    buttons_ = new TButtonGroup(this);
    buttons_->setObjectName(QStringLiteral("ButtonGroup1"));
    buttons_->setItems({QStringLiteral("Spotreba ÚK, TÚV, SV"), QStringLiteral("Nové položky vyúčtovania")});
    buttons_->setButtonHeight(24);
    buttons_->setHorizontal(150);
    connect(buttons_, &TButtonGroup::buttonClicked, this, [this](int index) { SetFrameOstatne(index + 1); });
    layout->addWidget(buttons_);
    views_ = new QStackedWidget(this);
    layout->addWidget(views_, 1);

    // View A.
    auto* sideA = new QWidget(this);
    auto* sideALayout = new QVBoxLayout(sideA);
    polozka_ = itemList(QStringLiteral("Polozka"), sideA);
    sideALayout->addWidget(polozka_);
    warnings_[0] = makeWarningPanel(sideA);
    sideALayout->addWidget(warnings_[0]);
    sideALayout->addStretch();
    auto* btMoznosti = new QPushButton(QStringLiteral("Možnosti"), sideA);
    btMoznosti->setObjectName(QStringLiteral("BtMoznosti"));
    sideALayout->addWidget(btMoznosti);
    views_->addWidget(view(QStringLiteral("FrOstatneA1"), QStringLiteral("Spotreba"), QStringLiteral("LSpotreba"),
                           tabNaj_, sideA, views_,
                           new TOwnerGrid(main.model(), TOwnerGridDelegate::Consumption, QStringLiteral("TabNaj"))));
    connect(polozka_, &QListWidget::currentRowChanged, this, [this]() { showItem(); });
    mesgo::whenLeft(this, tabNaj_, &TOwnerGrid::valueEdited, [this]() { storeItem(); });
    // reads nothing typed: opens the menu, whose commands settle
    connect(btMoznosti, &QPushButton::clicked, this, [this]() { openOptions(); });

    moznosti_ = new QMenu(this);
    moznosti_->setObjectName(QStringLiteral("MoznostiPU"));
    const char* const linkCaptions[3] = {"Prepojiť s tabuľkou spotreby vody - TÚV",
                                         "Prepojiť s tabuľkou spotreby vody - SV",
                                         "Prepojiť s tabuľkou spotreby tepla - UK"};
    const char* const linkNames[3] = {"Prepojistabukouspotrebyvody1", "PrepojiSVstabukouspotrebyvody1",
                                      "PrepojiSVstabukouspotrebyvody2"};
    for (int k = 0; k < 3; ++k) {
        links_[k] = moznosti_->addAction(QString::fromUtf8(linkCaptions[k]));
        links_[k]->setObjectName(QString::fromLatin1(linkNames[k]));
        links_[k]->setCheckable(true);
        // The menu turns a checkable command's mark before it runs it; the
        // command acts on the mark the administrator chose it by.
        // reads nothing typed: puts the mark back before the command below
        connect(links_[k], &QAction::triggered, links_[k], [link = links_[k]](bool checked) {
            // checked is the mark after the click, so its opposite is the mark before. Choosing an
            // unmarked link arrives as true and is put back to false; toggleLink then reads false
            // and sets the link. setChecked emits no triggered signal, so this does not loop.
            link->setChecked(!checked);
        });
        // Has to be connected after the handler above, as Qt runs slots in the order of
        // connection; reversed, toggleLink would read the turned mark and do the opposite.
        mesgo::command(this, links_[k], &QAction::triggered, [this, k]() { toggleLink(k); });
    }
    QMenu* import = moznosti_->addMenu(QStringLiteral("Import externých údajov zo súboru"));
    QAction* csv = import->addAction(QStringLiteral("Vložiť náklady zo súboru *.csv"));
    csv->setObjectName(QStringLiteral("Vloidajenkladovzavykurovanie1"));
    mesgo::command(this, csv, &QAction::triggered, [this]() { importCosts(); });
    moznosti_->addSeparator();
    QAction* osm = moznosti_->addAction(QStringLiteral("Vložiť osobomesiace"));
    osm->setObjectName(QStringLiteral("VloiosobomesiacepreTV1"));
    mesgo::command(this, osm, &QAction::triggered, [this]() { insertPersonMonths(); });
    styleOptions(import);

    // View B.
    auto* sideB = new QWidget(this);
    auto* sideBLayout = new QVBoxLayout(sideB);
    newPolozka_ = itemList(QStringLiteral("NewPolozka"), sideB);
    sideBLayout->addWidget(newPolozka_);
    warnings_[1] = makeWarningPanel(sideB);
    sideBLayout->addWidget(warnings_[1]);
    sideBLayout->addStretch();
    auto* btAdd = new QPushButton(QStringLiteral("Pridať položku"), sideB);
    btAdd->setObjectName(QStringLiteral("BtAdd"));
    btAdd->setToolTip(QStringLiteral("Pridá ďalšiu položku do vyúčtovania"));
    btDel_ = new QPushButton(QStringLiteral("Vymazať položku"), sideB);
    btDel_->setObjectName(QStringLiteral("BtDel"));
    btChange_ = new QPushButton(QStringLiteral("Opraviť položku"), sideB);
    btChange_->setObjectName(QStringLiteral("BtChange"));
    for (QPushButton* b : {btAdd, btDel_, btChange_})
        sideBLayout->addWidget(b);
    views_->addWidget(view(QStringLiteral("FrOstatneB1"), QStringLiteral("Hodnota"), QStringLiteral("Label3"),
                           tabNew_, sideB, views_,
                           new TOwnerGrid(main.model(), TOwnerGridDelegate::Amount, QStringLiteral("TabNew"))));
    connect(newPolozka_, &QListWidget::currentRowChanged, this, [this]() { showExtra(); });
    mesgo::whenLeft(this, tabNew_, &TOwnerGrid::valueEdited, [this]() { storeExtra(); });
    // The item list is shown anew after each: a value still typed in its
    // cell is taken first.
    mesgo::command(this, btAdd, [this]() { addExtra(); });
    mesgo::command(this, btDel_, [this]() { deleteExtra(); });
    mesgo::command(this, btChange_, [this]() { renameExtra(); });
    SetFrameOstatne(1);
}

// The current item counts, whether highlighted or not. Without one the name is empty, which
// openOptions, deleteExtra and renameExtra take as nothing chosen.
QString TFrOstatne::selected(const QListWidget* list) const
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text() : (item ? item->text() : QString());
}

// A view other than 2 falls back to the first; 2 gives index 1 in both the stack and the buttons.
// The water marks belong to the first view's menu, so they are refreshed only there.
void TFrOstatne::SetFrameOstatne(int view)
{
    dbgLog(kOwner, QStringLiteral("SetFrameOstatne"), "(fr:%d)", view);
    views_->setCurrentIndex(view == 2 ? 1 : 0);
    buttons_->setItemIndex(view == 2 ? 1 : 0);
    if (view != 2)
        updateWaterChecks();
}

void TFrOstatne::setWarning(bool visible)
{
    for (QWidget* w : warnings_)
        w->setVisible(visible);
}

void TFrOstatne::setHeatLinked(bool linked)
{
    links_[2]->setChecked(linked);
}

void TFrOstatne::clear()
{
    // The lists go first: losing a current item runs showItem or showExtra, which write to the
    // grids, so the grids are emptied afterwards. The closing showExtra finds an empty list and
    // disables the second view's grid and its delete and rename buttons.
    polozka_->clear();
    newPolozka_->clear();
    tabNaj_->setRowCount(0);
    tabNew_->setRowCount(0);
    showExtra();
}

void TFrOstatne::showData()
{
    if (!session_)
        return;
    QStringList a, b;
    collectItemNames(*session_, a, b);
    appendMissing(polozka_, a);
    appendMissing(newPolozka_, b);
    // Setting the first row runs showItem through currentRowChanged. If a row is already current
    // no signal would come, so the column is loaded directly; an empty list takes that way too.
    // The second list below works alike.
    if (polozka_->count() > 0 && polozka_->currentRow() < 0)
        polozka_->setCurrentRow(0);
    else
        showItem();
    if (newPolozka_->count() > 0 && newPolozka_->currentRow() < 0)
        newPolozka_->setCurrentRow(0);
    else
        showExtra();
    // Comes after showItem, because that marks the links by the column's single marker, while this
    // takes the two water marks from the cells.
    updateWaterChecks();
}

void TFrOstatne::showItem()
{
    if (!session_)
        return;
    const ItemColumn column = spotreba::showItem(*session_, selected(polozka_));
    tabNaj_->setColumn(column.cells, &isLinkCell);
    tag_ = column.typ;
    for (int k = 0; k < 3; ++k)
        links_[k]->setChecked(column.marker == int(kMarkers[k]));
    // The item's type decides which link may be chosen: 4 the TÚV link, 3 the SV link, 5 the UK
    // link. With type 3 only links_[1] is enabled; other types leave all three disabled.
    links_[0]->setEnabled(tag_ == 4);
    links_[1]->setEnabled(tag_ == 3);
    links_[2]->setEnabled(tag_ == 5);
}

void TFrOstatne::storeItem()
{
    if (session_)
        spotreba::storeItem(*session_, selected(polozka_), tabNaj_->column());
}

void TFrOstatne::updateWaterChecks()
{
    dbgLog(kOwner, QStringLiteral("FrOstatneAShow"), "()");
    const Column cells = tabNaj_->column();
    links_[0]->setChecked(hasLink(cells, kTepla));
    links_[1]->setChecked(hasLink(cells, kStudena));
}

void TFrOstatne::styleOptions(QMenu* import)
{
    // The menu in the program's own look: the main window's pictures (image
    // 0 marks a linked item), the gradient as the settings say when it is
    // drawn; the file command without pictures, in the default look.
    auto* draw = new TOwnerDraw(this);
    auto* options = new TPopupMenuStyle(
        draw, [](const QMenu*) -> const TImageList* { return &menuimages::programImages(); },
        [this]() { return main_.setup().prechody.prechodMenu; });
    // QWidget::setStyle takes no ownership, so the page becomes the parent of the style; the file
    // style below gets the same.
    options->setParent(this);
    moznosti_->setStyle(options);
    auto* file = new TPopupMenuStyle(draw, [](const QMenu*) -> const TImageList* { return nullptr; }, {});
    file->setParent(this);
    import->setStyle(file);
    // The first link, the import and the file command measure 40 pixels more.
    TPopupMenuStyle::setWidened(links_[0], true);
    TPopupMenuStyle::setWidened(import->menuAction(), true);
    TPopupMenuStyle::setWidened(import, true);
}

void TFrOstatne::openOptions()
{
    if (selected(polozka_).isEmpty()) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Neexistuje žiadna položka na vytvorenie prepojenia alebo import. Zoznam je prázdny, "
                                 "skontrolujte nastavenie predpisu."),
                  mesgo::kNotice);
        return;
    }
    // Found by the object name given in the constructor; renaming one without the other would
    // leave a null pointer here. The menu opens 8 pixels in from the button's left edge, at its
    // lower edge.
    QWidget* button = findChild<QWidget*>(QStringLiteral("BtMoznosti"));
    moznosti_->popup(button->mapToGlobal(QPoint(8, button->height())));
}

void TFrOstatne::toggleLink(int entry)
{
    if (!session_ || entry < 0 || entry > 2)
        return;
    // A checked command removes the link, an unchecked one sets it: the
    // command does what its mark tells the administrator, also where the
    // mark (the last flat's link) and the other flats' cells differ.
    const bool on = !links_[entry]->isChecked();
    // Removing a link does not refresh the wizard's pages from the billings
    // in the edit mode either: that refresh would only put the stored note
    // back over one typed on the note page and not yet stored (it is stored
    // by the run), and the marks are set again here anyway.
    Column cells = tabNaj_->column();
    setLink(cells, kMarkers[entry], on);
    // Removing a heat link also lets fillAreas work on the column for this item and its type. It
    // has to come after setLink and before storeItem, so that its result is what gets stored.
    if (!on && entry == 2)
        fillAreas(*session_, selected(polozka_), tag_, cells);
    spotreba::storeItem(*session_, selected(polozka_), cells);
    // The column shown again as stored: a flat whose billing lacks the item
    // shows "-", not a link that was never stored for it. The other
    // commands keep their marks.
    bool marks[3];
    // showItem sets all three marks from the stored column, so they are saved before it and put
    // back after. The chosen entry then gets its new state.
    for (int k = 0; k < 3; ++k)
        marks[k] = links_[k]->isChecked();
    showItem();
    for (int k = 0; k < 3; ++k)
        links_[k]->setChecked(marks[k]);
    links_[entry]->setChecked(on);
    if (!on)
        updateWaterChecks();
}

void TFrOstatne::insertPersonMonths()
{
    if (!session_)
        return;
    Column cells = tabNaj_->column();
    // The person-months come from the session, not from the other page's grid. Storing before
    // showItem is needed, since showItem loads the column from the session and would otherwise
    // discard the copy.
    copyPersonMonths(spotreba::showPersonMonths(*session_), cells);
    spotreba::storeItem(*session_, selected(polozka_), cells);
    showItem();
}

void TFrOstatne::importCosts()
{
    if (!session_)
        return;
    // The program's own dialog keeps the file chosen last; a page made
    // without the program uses one of its own.
    auto* dialog = qobject_cast<TImpCSV*>(main_.programWindow(QStringLiteral("ImpCSV")));
    std::unique_ptr<TImpCSV> own;
    // qobject_cast gives null for no window as well as for one of another class. own is declared
    // outside this block so that the dialog lives until the method ends.
    if (!dialog) {
        own = std::make_unique<TImpCSV>(main_.model().NajomniciList, this);
        dialog = own.get();
    }
    Column cells = tabNaj_->column();
    // The dialog works on the local column through this pointer. It is taken back after exec,
    // since the program's dialog outlives cells and would keep a dangling pointer. The column is
    // stored however the dialog was closed.
    dialog->setColumn(&cells);
    dialog->exec();
    dialog->setColumn(nullptr);
    spotreba::storeItem(*session_, selected(polozka_), cells);
    showItem();
}

void TFrOstatne::showExtra()
{
    dbgLog(kOwner, QStringLiteral("FrOstatne1NewPolozkaChange"), "()");
    // Set before the session check, so clear also disables the controls when no session is there.
    const bool any = newPolozka_->count() > 0;
    for (QWidget* w : {static_cast<QWidget*>(tabNew_), static_cast<QWidget*>(btDel_),
                       static_cast<QWidget*>(btChange_)})
        w->setEnabled(any);
    if (!session_)
        return;
    Column cells = tabNew_->column();
    if (!any)
        std::fill(cells.begin(), cells.end(), QString());
    else
        spotreba::showExtra(*session_, selected(newPolozka_), cells);
    tabNew_->setColumn(cells);
}

void TFrOstatne::storeExtra()
{
    if (session_)
        spotreba::storeExtra(*session_, selected(newPolozka_), tabNew_->column());
}

void TFrOstatne::addExtra()
{
    if (!session_)
        return;
    const QString name = TextInDialog(QStringLiteral("Nová položka do vyúčtovania"), QStringLiteral("Názov položky"),
                                      QString()).left(255);
    if (name.isEmpty())
        return;
    // The name, cut to 255 characters, joins the list only when the session takes it. Making it
    // current loads its column by signal; the showExtra below also covers a refusal.
    if (spotreba::addExtra(*session_, name)) {
        newPolozka_->addItem(name);
        newPolozka_->setCurrentRow(newPolozka_->count() - 1);
    }
    showExtra();
}

void TFrOstatne::deleteExtra()
{
    const QString name = selected(newPolozka_);
    if (!session_ || name.isEmpty())
        return;
    // takeItem hands the item over, so it is deleted here. The first item then becomes current, or
    // row -1 when the list is empty, and showExtra disables the controls in that case.
    if (spotreba::deleteExtra(*session_, name)) {
        const auto found = newPolozka_->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            delete newPolozka_->takeItem(newPolozka_->row(found.front()));
        newPolozka_->setCurrentRow(newPolozka_->count() > 0 ? 0 : -1);
    }
    showExtra();
}

void TFrOstatne::renameExtra()
{
    const QString old = selected(newPolozka_);
    if (!session_ || old.isEmpty())
        return;
    const QString name = TextInDialog(QStringLiteral("Položka vyúčtovania - mimoriadne náklady"),
                                      QStringLiteral("Oprava názvu položky"), old)
                             .left(255);
    if (name.isEmpty())
        return;
    // The text is changed in place, so the item keeps its position in the list. If it is still
    // current, setCurrentItem sends no signal, and showExtra below reloads the column.
    if (spotreba::renameExtra(*session_, old, name)) {
        const auto found = newPolozka_->findItems(old, Qt::MatchExactly);
        if (!found.isEmpty()) {
            found.front()->setText(name);
            newPolozka_->setCurrentItem(found.front());
        }
    }
    showExtra();
}
