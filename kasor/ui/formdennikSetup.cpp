/*
 * Lets the user choose which columns the journal has, by moving names between the offer built from
 * the prescriptions and the income columns of the definition, and by gathering columns into
 * groups. The handlers change the shared definition in the journal context directly and then
 * redraw both grids or the column grid alone. A backup taken at the first show decides whether
 * anything is left to apply: BtUseClick replaces it with the current definition, while done()
 * copies it back over the definition. Grid rows carry column indexes or group ids in their item
 * data, and these hold only until the next redraw.
 */
#include "kasor/ui/formdennikSetup.h"

#include "kasor/journalcolumns.h"
#include "kasor/journalcontext.h"
#include "kasor/prescriptionoffer.h"

#include "common/model/predpis.h"
#include "common/trace/dbglog.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves both as the dialog's object name and as the source name on its log lines.
const QString kOwner = QStringLiteral("FormDennikSetup");
// What a row of the column grid is.
constexpr int kKindRole = Qt::UserRole + 1;  // "K" group, "S" grouped column, "" column
constexpr int kIndexRole = Qt::UserRole + 2; // the income column's index, or the group's id

// Hands out the one shared context, so a change made through it is in the program's live
// definition at once, before "Použiť" is pressed.
kasor::TJournalContext& journal()
{
    return kasor::context();
}

// Builds an empty grid with as many columns as there are headers. Selecting whole rows matters to
// the handlers: selectedRows() reports only rows in which every column is selected.
QTableWidget* grid(const QString& name, const QStringList& headers, QWidget* parent)
{
    auto* g = new QTableWidget(0, int(headers.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(headers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setWordWrap(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The button starts disabled; updateButtons() enables it once the grid it takes from has something
// to move.
QToolButton* mover(const QString& name, const QString& arrow, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(arrow);
    b->setToolTip(hint);
    b->setMinimumSize(44, 28);
    b->setEnabled(false);
    return b;
}

// The flags leave out Qt::ItemIsEditable, so the text of a cell changes only when the code
// rebuilds the grid.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TFormDennikSetup::TFormDennikSetup(QWidget* parent) : QDialog(parent)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Nastavenia"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Nastavenie stĺpcov denníka"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* body = new QGridLayout;
    body->addWidget(new QLabel(QStringLiteral("Stĺpce peňažného denníka (príjmy, výdavky)"), this), 0, 0);
    body->addWidget(new QLabel(QStringLiteral("Položky podľa predpisu"), this), 0, 2);
    TabStlpec = grid(QStringLiteral("TabStlpec"), {QStringLiteral("Kód"), QStringLiteral("Názov stĺpca")}, this);
    TabStlpec->setColumnWidth(0, 30);
    TabStlpec->setMinimumSize(300, 320);
    // With this policy Qt emits customContextMenuRequested, which the connection below uses to
    // open the popup; the default policy would not emit it.
    TabStlpec->setContextMenuPolicy(Qt::CustomContextMenu);
    TabPonuka = grid(QStringLiteral("TabPonuka"), {QStringLiteral("P.č."), QStringLiteral("Názov stĺpca")}, this);
    TabPonuka->setColumnWidth(0, 36);
    TabPonuka->setMinimumSize(260, 320);
    body->addWidget(TabStlpec, 1, 0);
    body->addWidget(TabPonuka, 1, 2);

    auto* movers = new QVBoxLayout;
    movers->addStretch(1);
    SpeedButton1 = mover(QStringLiteral("SpeedButton1"), QStringLiteral("<"),
                         QStringLiteral("Použi označený text ako názov stĺpca peňažného denníka"), this);
    SpeedButton4 = mover(QStringLiteral("SpeedButton4"), QStringLiteral("<<"),
                         QStringLiteral("Použi všetky texty ako názovy stĺpcov peňažného denníka"), this);
    SpeedButton2 = mover(QStringLiteral("SpeedButton2"), QStringLiteral(">"),
                         QStringLiteral("Odstráň označený názov stĺpca peňažného denníka"), this);
    SpeedButton3 = mover(QStringLiteral("SpeedButton3"), QStringLiteral(">>"),
                         QStringLiteral("Odstráň všetky názvy stĺpcov peňažného denníka"), this);
    for (QToolButton* b : {SpeedButton1, SpeedButton4, SpeedButton2, SpeedButton3})
        movers->addWidget(b);
    movers->addStretch(1);
    body->addLayout(movers, 1, 1);
    BtAktual = new QPushButton(QStringLiteral("Aktualizovať"), this);
    BtAktual->setObjectName(QStringLiteral("BtAktual"));
    // Push buttons in a QDialog are auto-default, so Enter could press one. This is turned off on
    // all three push buttons here.
    BtAktual->setAutoDefault(false);
    body->addWidget(BtAktual, 2, 2, Qt::AlignRight);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    ButtonStorno->setAutoDefault(false);
    BtUse = new QPushButton(QStringLiteral("Použiť"), this);
    BtUse->setObjectName(QStringLiteral("BtUse"));
    BtUse->setAutoDefault(false);
    BtUse->setEnabled(false);
    buttons->addWidget(ButtonStorno);
    buttons->addWidget(BtUse);
    layout->addLayout(buttons);

    MoznostiPopUp = new QMenu(this);
    MoznostiPopUp->setObjectName(QStringLiteral("MoznostiPopUp"));
    // The menu is filled each time it opens, because its submenus list groups that may have been
    // added or dissolved since the last time.
    connect(MoznostiPopUp, &QMenu::aboutToShow, this, &TFormDennikSetup::fillPopup);
    // For a scroll area the position arrives in viewport coordinates, so it is mapped through the
    // viewport and not the table; otherwise the popup would be off by the height of the header.
    connect(TabStlpec, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { MoznostiPopUp->popup(TabStlpec->viewport()->mapToGlobal(at)); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormDennikSetup::SpeedButton1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TFormDennikSetup::SpeedButton4Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormDennikSetup::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormDennikSetup::SpeedButton3Click);
    connect(BtAktual, &QPushButton::clicked, this, &TFormDennikSetup::BtAktualClick);
    connect(BtUse, &QPushButton::clicked, this, &TFormDennikSetup::BtUseClick);
    // QDialog::reject() ends in done(), which is where the unapplied changes are dropped.
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
}

TFormDennikSetup::~TFormDennikSetup() = default;

// A show event can come more than once in the life of the dialog. The setup runs only for the
// first, since taking the backup again later would make unapplied edits look applied.
void TFormDennikSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    dbgLog(kOwner, QStringLiteral("FormShow"), "()");
    kasor::TJournalContext& c = journal();
    // The handlers dereference both pointers without a check, so missing ones are replaced here by
    // empty objects. These stay in the context after the dialog closes.
    if (!c.DefDennik)
        c.DefDennik = std::make_unique<TDefHlavickaDennik>();
    if (!c.DennikList)
        c.DennikList = std::make_unique<TDennikList>();
    // Must be copied before anything is edited or drawn: ZobrazStlpce() already reaches
    // updateButtons(), which compares the definition with this backup.
    definiciaZaloha = *c.DefDennik;
    // Taken once, before any column can be removed, and passed to every addColumn() call in this
    // dialog.
    highWater_ = journalcolumns::newColumnId(*c.DefDennik, *c.DennikList, 0);
    ZobrazStlpce();
    BtAktualClick();
    BtUse->setEnabled(false);
}

// Redraws the column grid from the definition: each group as a bold heading followed by its
// columns, then the columns without a group. With group 3 and columns 0, 1, 2, of which 0 and 2
// belong to it, the rows are the heading, 0, 2, 1. Grid rows therefore differ from column indexes,
// and the selection is lost on each redraw.
void TFormDennikSetup::ZobrazStlpce()
{
    const TDefHlavickaDennik& def = *journal().DefDennik;
    TabStlpec->setRowCount(0);
    // Columns are listed only when income and expense have equally many; otherwise the grid stays
    // empty, though the buttons are still updated.
    if (def.prijmyCount() == def.vydavkyCount()) {
        const auto add = [this](const QString& kind, const QString& text, int index) {
            const int row = TabStlpec->rowCount();
            TabStlpec->insertRow(row);
            // The indent is for display only. Nothing reads the name back from the cell; the
            // handlers go by the item data.
            QTableWidgetItem* name = cell(kind == QStringLiteral("S") ? QStringLiteral("    ") + text : text);
            name->setData(kKindRole, kind);
            // Holds a group id on a heading and an income column index on other rows, so the kind
            // must be checked before the number is used as an index.
            name->setData(kIndexRole, index);
            if (kind == QStringLiteral("K")) {
                QFont f = TabStlpec->font();
                f.setBold(true);
                f.setUnderline(true);
                name->setFont(f);
            }
            TabStlpec->setItem(row, 0, cell({}));
            TabStlpec->setItem(row, 1, name);
        };
        for (const TDefSkupina& g : def.skupiny) {
            // Groups with a negative id get no heading here and no entry in the popup menu.
            if (g.id < 0)
                continue;
            add(QStringLiteral("K"), g.nazov, g.id);
            for (int i = 0; i < def.prijmyCount(); ++i)
                if (def.prijmy[std::size_t(i)].skupina == g.id)
                    add(QStringLiteral("S"), def.prijmy[std::size_t(i)].nadpis, i);
        }
        for (int i = 0; i < def.prijmyCount(); ++i)
            if (def.prijmy[std::size_t(i)].skupina == dennikskupina::kZiadna)
                add(QString(), def.prijmy[std::size_t(i)].nadpis, i);
    }
    updateButtons();
}

// Lists the items of all groups in one run, numbered from 1. SpeedButton1Click() counts in the
// same order to find an item from its row, so the two loops must stay alike. With groups of 2 and
// 3 items, row 3 shows "4." and is the second item of the second group.
void TFormDennikSetup::fillOffer()
{
    TabPonuka->setRowCount(0);
    if (!ponuka)
        return;
    int n = 0;
    for (const Group& g : ponuka->skupiny)
        for (const PolozkaPredpisu& p : g.polozky) {
            TabPonuka->insertRow(n);
            TabPonuka->setItem(n, 0, cell(QString::number(n + 1) + QLatin1Char('.')));
            TabPonuka->setItem(n, 1, cell(p.nazov));
            ++n;
        }
    updateButtons();
}

// The movers depend on whether there is anything to move, not on the selection, so their handlers
// must cope with an empty selection. "Použiť" is enabled only while the definition differs from
// the backup.
void TFormDennikSetup::updateButtons()
{
    const bool offer = TabPonuka->rowCount() > 0;
    const bool columns = journal().DefDennik->prijmyCount() > 0;
    SpeedButton1->setEnabled(offer);
    SpeedButton4->setEnabled(offer);
    SpeedButton2->setEnabled(columns);
    SpeedButton3->setEnabled(columns);
    BtUse->setEnabled(!(*journal().DefDennik == definiciaZaloha));
}

// Builds the offer anew for the journal's year, or an empty one when there is no prescription
// list. The old offer is replaced as a whole, including items that returnToOffer() had put into
// it.
void TFormDennikSetup::BtAktualClick()
{
    dbgLog(kOwner, QStringLiteral("BtAktualClick"), "()");
    const kasor::TJournalContext& c = journal();
    const PredpisList* predpisy = c.DennikDataFile.predpisy;
    ponuka = predpisy ? getPredpisPolozky(*predpisy, c.DennikYpx.rok, c.DefDennik.get())
                      : std::make_unique<TPredpis>();
    fillOffer();
}

void TFormDennikSetup::SpeedButton1Click()
{
    dbgLog(kOwner, QStringLiteral("SpeedButton1Click"), "()");
    if (!ponuka)
        return;
    std::vector<int> rows;
    for (const QModelIndex& i : TabPonuka->selectionModel()->selectedRows())
        rows.push_back(i.row());
    // The binary search below needs ascending rows, and selectedRows() promises no order.
    std::sort(rows.begin(), rows.end());
    // Offer positions counted over the groups' items in order.
    std::vector<std::pair<int, int>> picked;
    // Runs on across the groups and so equals the grid row. With groups of 2 and 3 items, selected
    // row 3 is reached at g = 1, p = 1.
    int n = 0;
    for (int g = 0; g < int(ponuka->skupiny.size()); ++g)
        for (int p = 0; p < int(ponuka->skupiny[std::size_t(g)].polozky.size()); ++p, ++n)
            if (std::binary_search(rows.begin(), rows.end(), n))
                picked.emplace_back(g, p);
    kasor::TJournalContext& c = journal();
    // The names are read from the offer, so all columns are added before any item is deleted from
    // it.
    for (const auto& [g, p] : picked)
        journalcolumns::addColumn(*c.DefDennik, *c.DennikList,
                                  ponuka->skupiny[std::size_t(g)].polozky[std::size_t(p)].nazov, highWater_);
    // Deletes from the last item to the first, because each deletion shifts the items behind it.
    // Were (1, 0) deleted before (1, 1), the second position would already point to another item.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it)
        ponuka->DelPolozka(it->first, it->second);
    fillOffer();
    ZobrazStlpce();
}

void TFormDennikSetup::SpeedButton4Click()
{
    dbgLog(kOwner, QStringLiteral("SpeedButton4Click"), "()");
    if (!ponuka)
        return;
    kasor::TJournalContext& c = journal();
    for (const Group& g : ponuka->skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            journalcolumns::addColumn(*c.DefDennik, *c.DennikList, p.nazov, highWater_);
    // Comes after the loop, which still reads the names out of the offer.
    ponuka->Clear();
    fillOffer();
    ZobrazStlpce();
}

// Returns the income column indexes of the selected rows in ascending order. Headings are skipped,
// since their number is a group id; selecting only a heading gives an empty result.
std::vector<int> TFormDennikSetup::selectedColumns() const
{
    std::vector<int> result;
    for (const QModelIndex& i : TabStlpec->selectionModel()->selectedRows()) {
        const QTableWidgetItem* name = TabStlpec->item(i.row(), 1);
        if (name && name->data(kKindRole).toString() != QStringLiteral("K"))
            result.push_back(name->data(kIndexRole).toInt());
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Makes an item from the column's name alone and adds it to group 0. After "<<" has emptied the
// offer there may be no group, so one is created first.
void TFormDennikSetup::returnToOffer(const TDefStlpecDennik& column)
{
    if (!ponuka)
        ponuka = std::make_unique<TPredpis>();
    if (ponuka->skupiny.empty()) {
        Group g;
        g.nazov = QStringLiteral("Nepouzite polozky");
        ponuka->AddGroup(g);
    }
    PolozkaPredpisu item;
    item.nazov = column.nazov;
    ponuka->AddPolozka(0, item);
}

// Removes the selected columns from the highest index down, so that the indexes still waiting stay
// valid: with 1 and 3 selected, 3 goes first and 1 still means the same column. A refused column
// stays in the definition, and the notice appears once for each.
void TFormDennikSetup::SpeedButton2Click()
{
    dbgLog(kOwner, QStringLiteral("SpeedButton2Click"), "()");
    kasor::TJournalContext& c = journal();
    const std::vector<int> selected = selectedColumns();
    std::vector<TDefStlpecDennik> returned;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        // A copy, because the element is gone from the vector after a successful removal and its
        // name is still needed for the offer.
        const TDefStlpecDennik column = c.DefDennik->prijmy[std::size_t(*it)];
        // Inserting at the front undoes the backward walk, so the columns return to the offer in
        // their journal order.
        if (journalcolumns::removeColumn(*c.DefDennik, *c.DennikList, *it))
            returned.insert(returned.begin(), column);
        else
            MyMessage(QStringLiteral("Chyba !!!"),
                      QStringLiteral("V peňažnom denníku je vybratý stĺpec už použitý (obsahuje nenulovú sumu). "
                                     "Stĺpec preto nie je možné vymazať. \n\nStĺpec je možné vymazať len ak "
                                     "obsahuje nulové sumy, alebo ak je peňažný denník prázdny."),
                      mesgo::kNotice);
    }
    for (const TDefStlpecDennik& column : returned)
        returnToOffer(column);
    fillOffer();
    ZobrazStlpce();
}

void TFormDennikSetup::SpeedButton3Click()
{
    dbgLog(kOwner, QStringLiteral("SpeedButton3Click"), "()");
    kasor::TJournalContext& c = journal();
    bool removedAny = false;
    // The index moves on only past a column that stays, since a removal brings the next column to
    // the same index. With A, B, C and only B refused: A goes at 0, B stays at 0, C goes at 1, and
    // the loop ends with one column left.
    for (int i = 0; i < c.DefDennik->prijmyCount();) {
        const TDefStlpecDennik column = c.DefDennik->prijmy[std::size_t(i)];
        if (journalcolumns::removeColumn(*c.DefDennik, *c.DennikList, i)) {
            returnToOffer(column);
            removedAny = true;
        } else {
            ++i;
        }
    }
    if (!removedAny)
        MyMessage(QStringLiteral("Informácia !!!"),
                  QStringLiteral("Niektoré stĺpce v peňažnom denníku sú už použité (obsahujú nenulovú sumu). Stĺpce "
                                 "preto nie je možné vymazať. \n\nStĺpec je možné vymazať len ak obsahuje nulové "
                                 "sumy, alebo ak je peňažný denník prázdny."),
                  mesgo::kNotice);
    fillOffer();
    ZobrazStlpce();
}

void TFormDennikSetup::fillPopup()
{
    MoznostiPopUp->clear();
    const TDefHlavickaDennik& def = *journal().DefDennik;
    QMenu* zlucit = MoznostiPopUp->addMenu(QStringLiteral("Zlúčiť do skupiny"));
    zlucit->setObjectName(QStringLiteral("Zlidoskupiny1"));
    QAction* nova = zlucit->addAction(QStringLiteral("Nová"));
    nova->setObjectName(QStringLiteral("Nov1"));
    connect(nova, &QAction::triggered, this, &TFormDennikSetup::newGroup);
    zlucit->addSeparator();
    QMenu* zrusit = MoznostiPopUp->addMenu(QStringLiteral("Zrušiť skupinu"));
    zrusit->setObjectName(QStringLiteral("Zruiskupinu1"));
    bool any = false;
    for (const TDefSkupina& g : def.skupiny) {
        if (g.id < 0)
            continue;
        any = true;
        // The lambdas keep their own copy of the id. They run after this function has returned,
        // when a reference into the group list could no longer be relied on.
        const int32_t id = g.id;
        zlucit->addAction(g.nazov, this, [this, id] { ZlucDoSkupiny(id); });
        zrusit->addAction(g.nazov, this, [this, id] { ZrusSkupinu(id); });
    }
    // Both submenus show a disabled placeholder when there is no group to pick; "Nová" remains
    // usable above it.
    if (!any)
        for (QMenu* m : {zlucit, zrusit})
            m->addAction(QStringLiteral("Žiadna skupina"))->setEnabled(false);
    QAction* odelit = MoznostiPopUp->addAction(QStringLiteral("Odeliť zo skupiny"));
    odelit->setObjectName(QStringLiteral("Odeli1"));
    connect(odelit, &QAction::triggered, this, &TFormDennikSetup::Odeli1Click);
}

void TFormDennikSetup::newGroup()
{
    dbgLog(kOwner, QStringLiteral("Nov1Click"), "()");
    const QString name =
        TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Zadajte názov skupiny položiek"), QString())
            .left(255);
    // An empty answer adds no group and leaves the definition untouched.
    if (name.isEmpty())
        return;
    journalcolumns::addGroup(*journal().DefDennik, name);
    ZobrazStlpce();
}

// Called from the popup with the id captured when the menu was filled. The selected indexes are
// collected once, before the first column joins, and the redraw then moves the rows under their
// heading.
void TFormDennikSetup::ZlucDoSkupiny(int32_t groupId)
{
    dbgLog(kOwner, QStringLiteral("ZlucDoSkupiny"), "(%d)", groupId);
    for (const int i : selectedColumns())
        journalcolumns::joinGroup(*journal().DefDennik, i, groupId);
    ZobrazStlpce();
}

void TFormDennikSetup::Odeli1Click()
{
    dbgLog(kOwner, QStringLiteral("Odeli1Click"), "()");
    for (const int i : selectedColumns())
        journalcolumns::leaveGroup(*journal().DefDennik, i);
    ZobrazStlpce();
}

// Works by group id, independent of the selected rows.
void TFormDennikSetup::ZrusSkupinu(int32_t groupId)
{
    dbgLog(kOwner, QStringLiteral("ZrusSkupinu"), "(%d)", groupId);
    journalcolumns::deleteGroup(*journal().DefDennik, groupId);
    ZobrazStlpce();
}

void TFormDennikSetup::BtUseClick()
{
    dbgLog(kOwner, QStringLiteral("BtUseClick"), "()");
    kasor::TJournalContext& c = journal();
    // Must run before the backup is replaced: the removed ids come from comparing the backup with
    // the current definition, and afterwards the two are equal. Until this point nothing in this
    // dialog calls purgeValues(), so values are purged only for removals the user has applied.
    journalcolumns::purgeValues(*c.DennikList, journalcolumns::removedIds(definiciaZaloha, *c.DefDennik));
    // From here on, closing restores this applied state, and the next edit is compared with it.
    definiciaZaloha = *c.DefDennik;
    BtUse->setEnabled(false);
}

void TFormDennikSetup::done(int result)
{
    // Every way of closing drops what was not applied.
    dbgLog(kOwner, QStringLiteral("ButtonStornoClick"), "()");
    // The backup is filled only at the first show. Without this check, closing a dialog that was
    // never shown would overwrite the definition with an unfilled backup, or dereference a
    // definition that does not exist yet.
    if (shown_)
        *journal().DefDennik = definiciaZaloha;
    QDialog::done(result);
}
