/*
 * Runs the journal window: it loads the journal when first shown, lists the entries in a grid with
 * the balances above it, and writes changes back when the window closes. Menus, buttons, the grid
 * and the line menu lead to handlers that change the shared context (definition, entry list,
 * opening balances) and then call FillPrehlad, which recalculates the balances and gives header
 * and model fresh data. Grid rows and entry indexes are different numbers, so handlers translate
 * through getZaznamIndex before touching the list. Unsaved work is found by comparing the
 * serialised journal with the bytes kept at the last load or save. A journal that could not be
 * read turns the window read-only, which blocks both editing and saving.
 */
#include "kasor/ui/fdennik.h"

#include "kasor/ui/faddel.h"
#include "kasor/ui/formdennikSetup.h"
#include "kasor/ui/fpociatok.h"
#include "kasor/journalbalances.h"
#include "kasor/journalcontext.h"
#include "kasor/journalfile.h"
#include "kasor/journalformat.h"
#include "kasor/ui/journalgriddelegate.h"
#include "kasor/ui/journalgridheader.h"
#include "kasor/ui/journalgridmodel.h"
#include "kasor/journaloverview.h"
#include "kasor/journalposting.h"
#include "kasor/ui/printdial.h"
#include "kasor/vouchersheet.h"
#include "kasor/ui/vydajprijemprint.h"

#include "common/platform/fonts.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/leastsize.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kOwner = QStringLiteral("FDennik");
// The format ends with a space. The two balance labels trim it before the currency is appended;
// the turnover labels keep it.
const QString kAmount = QStringLiteral("0.00 ");
constexpr int kPopisWidth = 170;
constexpr int kColumnWidth = 105;
// The line menu's buttons fit in a row of the grid (18 px) with its frame.
constexpr int kMenuHeight = 16;

// Returns a reference, so whatever a handler changes through it is changed in the shared context
// that the entry, balance and print code is given, not in a copy.
kasor::TJournalContext& journal()
{
    return kasor::context();
}

// The minimum width keeps short amounts such as "0,00" from making the column narrower than the
// longer ones; right alignment lines up the decimals.
QLabel* amountLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("0,00"), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(58);
    return label;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// "Príjem" and "Výdaj" of a cash desk or an account side by side in one row.
void addTurnoverRow(QGridLayout* grid, int row, QLabel* income, QLabel* expense, QWidget* parent)
{
    grid->addWidget(caption(QStringLiteral("Príjem"), parent), row, 0);
    grid->addWidget(income, row, 1);
    grid->addWidget(caption(QStringLiteral("Výdaj"), parent), row, 2);
    grid->addWidget(expense, row, 3);
}

} // namespace

// Builds the widgets only; the journal file is read later, at the first show. The order of the
// build steps counts: the menu bar must exist before it is looked up by name, and the grid before
// the line menu, which is created as its child. Commands that change the journal are collected in
// changingActions_ and changingButtons_ along the way for setReadOnly.
TFDennik::TFDennik(QWidget* owner) : QDialog(owner)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(QStringLiteral("FDennik"));
    // A new journal window starts with an empty voucher sheet.
    kasor::clearDokladStrana();
    setWindowTitle(QStringLiteral("Peňažný denník"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenu();
    layout->setMenuBar(findChild<QMenuBar*>(QStringLiteral("MainMenu")));
    layout->addWidget(buildTopPanel());

    TabPrehlad = new QTableView(this);
    TabPrehlad->setObjectName(QStringLiteral("TabPrehlad"));
    model_ = new JournalGridModel(this);
    header_ = new JournalGridHeader(TabPrehlad);
    TabPrehlad->setHorizontalHeader(header_);
    TabPrehlad->setModel(model_);
    TabPrehlad->setItemDelegate(new JournalGridDelegate(TabPrehlad));
    TabPrehlad->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabPrehlad->setSelectionMode(QAbstractItemView::SingleSelection);
    TabPrehlad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabPrehlad->setShowGrid(false);
    TabPrehlad->setWordWrap(false);
    TabPrehlad->verticalHeader()->setDefaultSectionSize(18);
    TabPrehlad->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TabPrehlad->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    TabPrehlad->verticalHeader()->setSectionsClickable(true);
    TabPrehlad->verticalHeader()->setHighlightSections(false);
    TabPrehlad->verticalHeader()->setFont(fonts::font(QStringLiteral("Arial CE"), 12, true));
    TabPrehlad->setFont(fonts::font(QStringLiteral("Arial CE"), 12));
    connect(header_, &JournalGridHeader::headingClicked, model_, &JournalGridModel::toggleColumnHighlight);
    connect(TabPrehlad->verticalHeader(), &QHeaderView::sectionClicked, model_,
            &JournalGridModel::toggleRowHighlight);
    // Connected after setModel, because setting a model gives the view a new selection model;
    // another setModel later would silently lose this connection. A change of row moves the line
    // menu and decides anew whether the entry has a voucher.
    connect(TabPrehlad->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        placeLineMenu();
        updateVoucherButton();
    });
    connect(TabPrehlad, &QTableView::doubleClicked, this, [this] {
        if (!readOnly_)
            btLineMenuItems0Click();
    });
    auto* delRow = new QAction(TabPrehlad);
    delRow->setObjectName(QStringLiteral("delRow"));
    delRow->setShortcut(QKeySequence(Qt::Key_Delete));
    // With the widget context, Delete acts only while the grid itself has the focus, so the key
    // does not remove an entry while another control is in use.
    delRow->setShortcutContext(Qt::WidgetShortcut);
    connect(delRow, &QAction::triggered, this, &TFDennik::btLineMenuItems1Click);
    TabPrehlad->addAction(delRow);
    // Registered like the menu commands, so a read-only journal disables the key as well.
    changingActions_.append(delRow);
    if (auto* corner = TabPrehlad->findChild<QAbstractButton*>())
        corner->installEventFilter(this);
    layout->addWidget(TabPrehlad, 1);
    buildLineMenu();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 6, 8, 6);
    buttons->addStretch(1);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    // Without this, Enter pressed in the dialog could trigger the button and close the window.
    ButtonStorno->setAutoDefault(false);
    // Closing a visible QDialog goes through reject() to done(), so the button passes the same
    // saving step as Esc.
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(ButtonStorno);
    layout->addLayout(buttons);

    dStatusBar = new QStatusBar(this);
    dStatusBar->setObjectName(QStringLiteral("dStatusBar"));
    dStatusBar->setSizeGripEnabled(false);
    dSaveStatus = new QProgressBar(dStatusBar);
    dSaveStatus->setObjectName(QStringLiteral("dSaveStatus"));
    dSaveStatus->setMaximumWidth(200);
    dSaveStatus->hide();
    dStatusBar->addPermanentWidget(dSaveStatus);
    layout->addWidget(dStatusBar);

    keepLeastSize(this, QSize(1024, 517));
    setWindowState(Qt::WindowMaximized);

    kasor::TJournalContext& c = journal();
    c.OknoStatusBar = dStatusBar;
    c.OknoProgressBar = dSaveStatus;
    // A new window always starts from a fresh definition with the defaults.
    if (!c.DefDennik)
        c.DefDennik = std::make_unique<TDefHlavickaDennik>();
    if (!c.DennikList)
        c.DennikList = std::make_unique<TDennikList>();
    SetDefaultStlpce();
}

TFDennik::~TFDennik() = default;

// Creates the menus through one helper that names, connects and registers each command. Internal
// documents can be entered only from here, as the top panel has buttons for cash and bank alone.
void TFDennik::buildMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu"));
    bar->setNativeMenuBar(false);
    // `changes` says whether the command may alter or write the journal. It is true unless told
    // otherwise, so a new command is disabled in a read-only journal by default; only printing and
    // "Koniec" pass false.
    const auto item = [this](QMenu* menu, const QString& name, const QString& text, auto slot,
                             bool changes = true) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        if (changes)
            changingActions_.append(a);
        return a;
    };
    QMenu* subor = bar->addMenu(QStringLiteral("Súbor"));
    subor->setObjectName(QStringLiteral("Subor1"));
    item(subor, QStringLiteral("Zatvori1"), QStringLiteral("Uložiť"), [this] { save(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The print dialog gets a bare pointer to this window. It lives on the stack and runs modally,
    // so it is gone before the window can be.
    QAction* tlac = item(subor, QStringLiteral("la1"), QStringLiteral("Tlač"), [this] {
        TuctPrintSetup dialog(parentWidget());
        dialog.dennikForm = this;
        dialog.exec();
    }, false);
    tlac->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    item(subor, QStringLiteral("Koniec1"), QStringLiteral("Koniec"), [this] { close(); }, false);

    QMenu* upravy = bar->addMenu(QStringLiteral("Úpravy"));
    upravy->setObjectName(QStringLiteral("pravy1"));
    QMenu* zoradit = upravy->addMenu(QStringLiteral("Zoradiť"));
    zoradit->setObjectName(QStringLiteral("Zoradi1"));
    item(zoradit, QStringLiteral("Zoradivzostupne1"), QStringLiteral("Dátum - vzostupne"),
         [this] { ZoradZaznamy(true); });
    item(zoradit, QStringLiteral("Zoradizostupne1"), QStringLiteral("Dátum - zostupne"),
         [this] { ZoradZaznamy(false); });

    // Odd numbers are incomes and the following even ones expenses: 1 and 2 cash, 3 and 4 bank, 5
    // and 6 internal. The lambdas copy `druh`, so each menu keeps its own value although the loop
    // goes on counting; in the third pass it is 5, and "Výdavok" calls newEntry(6).
    int druh = 1;
    for (const auto& [menuName, title, income, expense] :
         {std::tuple{QStringLiteral("Pokladnica1"), QStringLiteral("Pokladnica"), QStringLiteral("Prjem1"),
                     QStringLiteral("Vdavok1")},
          {QStringLiteral("et1"), QStringLiteral("Účet"), QStringLiteral("Prjem2"), QStringLiteral("Vdavok2")},
          {QStringLiteral("Interndoklad1"), QStringLiteral("Interný doklad"), QStringLiteral("Prjem3"),
           QStringLiteral("Vdavok3")}}) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(menuName);
        item(m, income, QStringLiteral("Príjem"), [this, druh] { newEntry(druh); });
        item(m, expense, QStringLiteral("Výdavok"), [this, druh] { newEntry(druh + 1); });
        druh += 2;
    }

    QMenu* nastavenie = bar->addMenu(QStringLiteral("Nastavenie"));
    nastavenie->setObjectName(QStringLiteral("Nastavenie1"));
    item(nastavenie, QStringLiteral("Stpcepeanhodennka2"), QStringLiteral("Stĺpce peňažného denníka"),
         [this] { openColumnSettings(); });
    item(nastavenie, QStringLiteral("Poiatonzostatky2"), QStringLiteral("Počiatočné zostatky"),
         [this] { openOpeningBalances(); });
}

// Makes the pair of buttons whose index is added to the income's number: with incomeDruh 3, button
// 0 gives newEntry(3) and button 1 gives newEntry(4), the bank expense. The order of the two texts
// must therefore stay income first.
TButtonGroup* TFDennik::entryButtons(const QString& name, int incomeDruh, QWidget* parent)
{
    auto* buttons = new TButtonGroup(parent);
    buttons->setObjectName(name);
    buttons->setItems({QStringLiteral("Príjem"), QStringLiteral("Výdavok")});
    buttons->setHorizontal(66);
    connect(buttons, &TButtonGroup::buttonClicked, this, [this, incomeDruh](int i) { newEntry(incomeDruh + i); });
    return buttons;
}

QWidget* TFDennik::buildTopPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);

    auto* pokladnica = new QGroupBox(QStringLiteral("Pokladnica"), panel);
    auto* pl = new QGridLayout(pokladnica);
    BtSet2 = entryButtons(QStringLiteral("BtSet2"), 1, pokladnica);
    pl->addWidget(BtSet2, 0, 0, 1, 4);
    LPokladna = amountLabel(QStringLiteral("LPokladna"), pokladnica);
    poklP = amountLabel(QStringLiteral("poklP"), pokladnica);
    poklV = amountLabel(QStringLiteral("poklV"), pokladnica);
    pl->addWidget(caption(QStringLiteral("Zostatok"), pokladnica), 1, 0);
    pl->addWidget(LPokladna, 1, 1, 1, 3);
    addTurnoverRow(pl, 2, poklP, poklV, pokladnica);
    row->addWidget(pokladnica);

    auto* ucet = new QGroupBox(QStringLiteral("Účet"), panel);
    auto* ul = new QVBoxLayout(ucet);
    BtSet1 = entryButtons(QStringLiteral("BtSet1"), 3, ucet);
    ul->addWidget(BtSet1);
    ul->addStretch(1);
    row->addWidget(ucet);

    auto* banka = new QGroupBox(QStringLiteral("Účet v banke"), panel);
    auto* bl = new QGridLayout(banka);
    cbUcet = new QComboBox(banka);
    cbUcet->setObjectName(QStringLiteral("cbUcet"));
    cbUcet->setMinimumContentsLength(26);
    cbUcet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // `activated` comes only from a choice by the user. FillPrehlad empties and refills this box
    // itself, so a signal that also fires on program changes would call it again from within.
    connect(cbUcet, &QComboBox::activated, this, [this] { FillPrehlad(); });
    LUcet = amountLabel(QStringLiteral("LUcet"), banka);
    ucetP = amountLabel(QStringLiteral("ucetP"), banka);
    ucetV = amountLabel(QStringLiteral("ucetV"), banka);
    // The account's balance under its name, so the account list has the room.
    bl->addWidget(caption(QStringLiteral("Zostatok pre"), banka), 0, 0);
    bl->addWidget(cbUcet, 0, 1, 1, 5);
    addTurnoverRow(bl, 1, ucetP, ucetV, banka);
    bl->addWidget(caption(QStringLiteral("Zostatok"), banka), 1, 4);
    bl->addWidget(LUcet, 1, 5);
    row->addWidget(banka, 1);

    auto* filtre = new QVBoxLayout;
    cbAllUcet = new QCheckBox(QStringLiteral("Obraty pre všetky účty"), panel);
    cbAllUcet->setObjectName(QStringLiteral("cbAllUcet"));
    // The starting state already has the two account boxes opposite to each other, which
    // onFilterClicked relies on.
    cbAllUcet->setChecked(true);
    cbActiveUcet = new QCheckBox(QStringLiteral("Obraty pre aktívny účet"), panel);
    cbActiveUcet->setObjectName(QStringLiteral("cbActiveUcet"));
    cbActivePokl = new QCheckBox(QStringLiteral("Zobraziť pokladnicu"), panel);
    cbActivePokl->setObjectName(QStringLiteral("cbActivePokl"));
    cbActivePokl->setChecked(true);
    for (QCheckBox* box : {cbAllUcet, cbActiveUcet, cbActivePokl}) {
        // `clicked` is not emitted by setChecked, so onFilterClicked can switch the partner box
        // without being called a second time.
        connect(box, &QCheckBox::clicked, this, [this, box] { onFilterClicked(box); });
        filtre->addWidget(box);
    }
    filtre->addStretch(1);
    row->addLayout(filtre);
    return panel;
}

// Builds the small menu that floats over the current row. Collapsed it shows only the word "MENU";
// expanded it shows the entry's buttons and a cross that collapses it again. Being a child of the
// grid and not of its viewport, it needs its position mapped in placeLineMenu.
void TFDennik::buildLineMenu()
{
    Panel2 = new QFrame(TabPrehlad);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Box);
    Panel2->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    Label5 = new QLabel(QStringLiteral("MENU"), Panel2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(fonts::font(QStringLiteral("Arial CE"), 10, true));
    Label5->setStyleSheet(QStringLiteral("color: #757575"));
    Label5->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so clicks and the hover colour are handled in eventFilter.
    Label5->installEventFilter(this);
    row->addWidget(Label5);
    btLineMenu = new QWidget(Panel2);
    btLineMenu->setObjectName(QStringLiteral("btLineMenu"));
    auto* buttons = new QHBoxLayout(btLineMenu);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    for (const auto& [name, text] : {std::pair{QStringLiteral("btEditovat"), QStringLiteral("Editovať")},
                                     {QStringLiteral("btVymazat"), QStringLiteral("Vymazať")},
                                     {QStringLiteral("btDoklad"), QStringLiteral("Doklad")}}) {
        auto* b = new QPushButton(text, btLineMenu);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setFixedHeight(kMenuHeight);
        buttons->addWidget(b);
        // The voucher button is left out of changingButtons_ because printing alters nothing; it
        // stays usable in a read-only journal.
        if (name == QStringLiteral("btDoklad")) {
            btDoklad = b;
            connect(b, &QPushButton::clicked, this, [this] { BtPrintSel(); });
        } else {
            changingButtons_.append(b);
            connect(b, &QPushButton::clicked, this, name == QStringLiteral("btEditovat")
                                                        ? &TFDennik::btLineMenuItems0Click
                                                        : &TFDennik::btLineMenuItems1Click);
        }
    }
    row->addWidget(btLineMenu);
    mnuBtn = new QPushButton(QStringLiteral("×"), Panel2);
    mnuBtn->setObjectName(QStringLiteral("mnuBtn"));
    mnuBtn->setAutoDefault(false);
    mnuBtn->setFlat(true);
    mnuBtn->setFixedSize(kMenuHeight + 4, kMenuHeight);
    connect(mnuBtn, &QPushButton::clicked, this, [this] { setLineMenuExpanded(!lineMenuExpanded_); });
    row->addWidget(mnuBtn);
    // Has to follow the creation of the parts above: it switches the label, the buttons and the
    // cross, and through updateVoucherButton also uses btDoklad.
    setLineMenuExpanded(false);
    Panel2->hide();
}

// Visibility is set first, because hidden widgets take no room in the layout and adjustSize must
// measure what is really shown. The placing comes last, since it centres the panel by its new
// height.
void TFDennik::setLineMenuExpanded(bool expanded)
{
    lineMenuExpanded_ = expanded;
    Label5->setVisible(!expanded);
    btLineMenu->setVisible(expanded);
    mnuBtn->setVisible(expanded);
    updateVoucherButton();
    Panel2->adjustSize();
    placeLineMenu();
}

// Shows the voucher button when the current entry has a valid value in one of four money columns,
// cash or internal, income or expense. An entry with bank values only gets no button, and neither
// does a selection without an entry. BtPrintSel tests the same four columns and must be kept in
// step.
void TFDennik::updateVoucherButton()
{
    // "Doklad" belongs to entries that move cash or are internal documents.
    bool voucher = false;
    const int entry = getZaznamIndex();
    if (entry >= 0)
        for (const int32_t id : {dennikid::kPokladnicaPrijem, dennikid::kPokladnicaVydavok, dennikid::kInternyPrijem,
                                 dennikid::kInternyVydavok}) {
            const int at = getPenazneStlpecIndex(id, entry, *journal().DennikList);
            if (at >= 0 && journal().DennikList->Items(entry)->penazne[std::size_t(at)].platna)
                voucher = true;
        }
    btDoklad->setVisible(voucher);
    // The button takes up width only while the menu is expanded; collapsed, the panel's size does
    // not depend on it.
    if (lineMenuExpanded_)
        Panel2->adjustSize();
}

// Moves the line menu to the current row. With no current row the menu is hidden; on a totals row
// it is left as it is, since no entry belongs to that row.
void TFDennik::placeLineMenu()
{
    const QModelIndex current = TabPrehlad->currentIndex();
    if (!current.isValid() || model_->isTotalsRow(current.row())) {
        if (!current.isValid())
            Panel2->hide();
        return;
    }
    // On the row it belongs to, at its left edge, where it covers only its
    // own row's first cell and no neighbour's.
    const QRect row = TabPrehlad->visualRect(model_->index(current.row(), TabPrehlad->columnAt(0)));
    // visualRect answers in viewport coordinates, while the panel is positioned in those of the
    // whole grid, headers included; without the mapping it would sit too high and too far left.
    // Only the row's top and height are used, so sideways scrolling does not matter.
    const QPoint origin = TabPrehlad->viewport()->mapTo(TabPrehlad, QPoint(1, row.top()));
    // Half the difference centres the panel: in an 18 px row a panel 16 px high starts 1 px below
    // the row's top.
    Panel2->move(origin.x(), origin.y() + (row.height() - Panel2->height()) / 2);
    Panel2->show();
    Panel2->raise();
}

// Installed on two objects, the "MENU" label and the grid's corner button. Events of the label are
// told apart first, so a paint event that reaches the second branch belongs to the corner.
bool TFDennik::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label5) {
        if (event->type() == QEvent::MouseButtonRelease) {
            setLineMenuExpanded(!lineMenuExpanded_);
            return true;
        }
        if (event->type() == QEvent::Enter)
            Label5->setStyleSheet(QStringLiteral("color: #820000"));
        else if (event->type() == QEvent::Leave)
            Label5->setStyleSheet(QStringLiteral("color: #757575"));
    } else if (event->type() == QEvent::Paint) {
        // The grid's corner above the row numbers.
        auto* corner = static_cast<QWidget*>(watched);
        QPainter p(corner);
        p.fillRect(corner->rect(), QColor(0xE6, 0xE6, 0xEC));
        p.setFont(fonts::font(QStringLiteral("Arial CE"), 11));
        p.setPen(Qt::black);
        // The caption starts below the first two header bands, level with the third, so it lines
        // up with the lowest line of the column headings beside it.
        const int top = JournalGridHeader::kBand0 + JournalGridHeader::kBand1;
        p.drawText(QRect(0, top, corner->width(), JournalGridHeader::kBand2), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Por. číslo"));
        // The event ends here; passed on, the button would paint its own face over the caption.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Adds the default groups and money columns to the context's definition, creating definition and
// list when they do not exist. Nothing already there is cleared here, so openJournal calls it only
// when the loaded definition has no money column.
void TFDennik::SetDefaultStlpce()
{
    kasor::TJournalContext& c = journal();
    if (!c.DefDennik)
        c.DefDennik = std::make_unique<TDefHlavickaDennik>();
    if (!c.DennikList)
        c.DennikList = std::make_unique<TDennikList>();
    const TDefHlavickaDennik defaults = newDefinitionWithMoneySection();
    for (const TDefSkupina& g : defaults.skupiny)
        c.DefDennik->AddSkupina(g.id, g.nazov);
    for (const TDefStlpecDennik& s : defaults.penazne)
        c.DefDennik->AddPenazny(s.id, s.skupina, s.nazov, s.nadpis);
}

void TFDennik::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once. Loading again would replace the journal in memory and
    // lose changes not yet saved, so only the first show opens it.
    if (!opened_) {
        opened_ = true;
        openJournal();
    }
}

// Loads the file into the context and prepares the window for it. The steps depend on each other:
// the definition is completed first, then the saved state is remembered, and the grid is filled
// last from the finished data.
void TFDennik::openJournal()
{
    dbgLog(kOwner, QStringLiteral("FormShow"), "()");
    kasor::TJournalContext& c = journal();
    const kasor::JournalState state = kasor::LoadDennikFile(c.DennikSubor);
    if (!c.DefDennik)
        c.DefDennik = std::make_unique<TDefHlavickaDennik>();
    if (!c.DennikList)
        c.DennikList = std::make_unique<TDennikList>();
    if (c.DefDennik->penazneCount() < 1)
        SetDefaultStlpce();
    // In both states there is no file content to build on. Saving from here could put an empty
    // journal in the place of the real one, so the window only shows what it has.
    if (state == kasor::JournalState::Unreadable || state == kasor::JournalState::NoPath)
        setReadOnly();
    // Taken after the default columns are added. Remembered earlier, those columns would count as
    // a change by the user and the journal would be written on closing although nobody touched it.
    rememberSaved();
    FillPrehlad();
}

// Switches the window to read-only for the rest of its life; nothing turns it back. Entry,
// correction, deletion and saving also test readOnly_ themselves, but sorting, column settings and
// opening balances rely on their disabled menu commands, so a new changing command must be
// registered in the same lists.
void TFDennik::setReadOnly()
{
    readOnly_ = true;
    for (QAction* a : changingActions_)
        a->setEnabled(false);
    for (QPushButton* b : changingButtons_)
        b->setEnabled(false);
    BtSet1->setEnabled(false);
    BtSet2->setEnabled(false);
    readOnlyNote_ = new QLabel(QStringLiteral("Súbor peňažného denníka sa nepodarilo prečítať: denník je otvorený "
                                              "len na čítanie a neuloží sa."),
                               dStatusBar);
    readOnlyNote_->setObjectName(QStringLiteral("readOnlyNote"));
    readOnlyNote_->setTextFormat(Qt::PlainText);
    dStatusBar->addWidget(readOnlyNote_);
}

// Keeps the journal's serialised form as the reference for isChanged. Definition and list must
// exist, as both are dereferenced without a test.
void TFDennik::rememberSaved()
{
    const kasor::TJournalContext& c = journal();
    savedBytes_ = journalformat::toBytes(*c.DefDennik, *c.DennikList, c.PocZostatky);
}

// There is no flag for handlers to set: the journal is serialised again and compared. A change
// that was undone by hand therefore counts as none, and anything the format does not store goes
// unnoticed.
bool TFDennik::isChanged() const
{
    const kasor::TJournalContext& c = journal();
    if (!c.DefDennik || !c.DennikList)
        return false;
    return journalformat::toBytes(*c.DefDennik, *c.DennikList, c.PocZostatky) != savedBytes_;
}

// True only when the file was really written. After a failure the remembered bytes stay old, so
// the journal still counts as changed and done() can offer another attempt. A read-only journal
// returns false without trying.
bool TFDennik::save()
{
    dbgLog(kOwner, QStringLiteral("Zatvori1Click"), "()");
    if (readOnly_)
        return false;
    if (!kasor::SaveDennikFile(journal().DennikSubor))
        return false;
    rememberSaved();
    return true;
}

void TFDennik::done(int result)
{
    dbgLog(kOwner, QStringLiteral("FormCloseQuery"), "()");
    // Esc, "Zatvoriť", "Koniec" and the close box all end here: the journal
    // is written, and a journal that could not be written is not closed
    // over without the user's word.
    while (opened_ && !readOnly_ && isChanged() && !save()) {
        // The payments it wrote on owners' accounts go with its changes:
        // the data file must never be saved with payments its journal lacks.
        const QString accounts =
            journal().zapisy.empty()
                ? QString()
                : QStringLiteral(" Zmeny platieb na osobných účtoch vlastníkov, ktoré denník odvtedy urobil, sa "
                                 "vrátia späť.");
        // %1 becomes empty when no payments were recorded; otherwise its sentence brings its own
        // leading space, so the text reads on correctly in both cases. "Áno" runs the loop
        // condition again, and with it the next save.
        const int answer = MyMessageCancel(
            QStringLiteral("Výstraha !"),
            QStringLiteral("Peňažný denník sa nepodarilo uložiť. Skúsiť ho uložiť znova?\n\nÁno: uložiť znova. "
                           "Nie: zatvoriť denník bez uloženia, zmeny od posledného uloženia sa stratia.%1 Zrušiť: "
                           "nechať denník otvorený.")
                .arg(accounts),
            mesgo::kWarningQuestion, mesgo::DefaultAnswer::Yes);
        if (answer == mesgo::kNo) {
            // Comes before the window closes, while the context still holds the records of what
            // was written on the accounts.
            kasor::takeBackPostings();
            break;
        }
        // Returning without QDialog::done leaves the dialog open with its changes intact.
        if (answer != mesgo::kYes)
            return;
    }
    QDialog::done(result);
}

// The box just clicked keeps its new state and the partner takes the opposite, so unticking one
// account filter ticks the other. A click on the cash filter also runs the second branch, which
// changes nothing there because the account boxes are already opposite.
void TFDennik::onFilterClicked(QCheckBox* clicked)
{
    // The two account filters always hold opposite states.
    if (clicked == cbAllUcet)
        cbActiveUcet->setChecked(!cbAllUcet->isChecked());
    else
        cbAllUcet->setChecked(!cbActiveUcet->isChecked());
    FillPrehlad();
}

// The one refresh of the window: account list, running balances, amount labels, grid and selection
// are all rebuilt from the context. Call it after any change to the entries, the definition or the
// opening balances.
void TFDennik::FillPrehlad()
{
    kasor::TJournalContext& c = journal();
    if (!c.DefDennik || !c.DennikList)
        return;
    const TPocZostatky& poc = c.PocZostatky;

    // Noted before clear(), which resets the index to -1. The choice is kept by position, not by
    // account: with position 2 chosen and only two accounts left, 2 < 2 fails and the first
    // account becomes active.
    const int noted = cbUcet->currentIndex();
    cbUcet->clear();
    for (const TPocUcet& u : poc.ucty)
        cbUcet->addItem(u.text());
    if (!poc.ucty.empty()) {
        const int selected = noted >= 0 && noted < poc.uctyCount() ? noted : 0;
        cbUcet->setCurrentIndex(selected);
        aktivnyUcet_ = poc.ucty[std::size_t(selected)].id;
    }

    // The stored balances run over all entries, whatever the filters show.
    journaloverview::updateRunningBalances(*c.DennikList, poc);
    journaloverview::Filter filter;
    filter.vsetkyUcty = cbAllUcet->isChecked();
    filter.pokladnica = cbActivePokl->isChecked();
    // Without accounts aktivnyUcet_ may still hold the id of one that was removed, so the filter
    // gets -1 instead.
    filter.aktivnyUcet = poc.ucty.empty() ? -1 : aktivnyUcet_;
    // Must be read while the model still holds the old overview, because the current row is
    // translated through it; after setOverview the row could stand for another entry.
    const int selectedEntry = getZaznamIndex();
    journaloverview::Overview overview = journaloverview::build(*c.DefDennik, *c.DennikList, poc, filter);

    const QString mena = QLatin1Char(' ') + c.DennikYpx.getMenaText();
    LPokladna->setText(numfmt::formatFloat(kAmount, overview.pokladnica).trimmed() + mena);
    LUcet->setText(numfmt::formatFloat(kAmount, overview.ucet).trimmed() + mena);
    poklP->setText(numfmt::formatFloat(kAmount, overview.pokladnicaPrijem));
    poklV->setText(numfmt::formatFloat(kAmount, overview.pokladnicaVydavok));
    ucetP->setText(numfmt::formatFloat(kAmount, overview.ucetPrijem));
    ucetV->setText(numfmt::formatFloat(kAmount, overview.ucetVydavok));

    // Header and model receive bare pointers to objects the context owns. If the definition or the
    // list is replaced, this method has to run again before the grid is used.
    header_->setDefinition(c.DefDennik.get());
    // The overview is moved into the model, so its totals had to be written to the labels above;
    // from here on it is read through model_->overview().
    model_->setOverview(std::move(overview), c.DennikList.get(), &c.PocZostatky);
    sizeColumns();
    // The entry may now be in another row, or in none when a filter hides it; then no row is
    // selected and the menu is put away.
    const int row = model_->rowOfEntry(selectedEntry);
    if (row >= 0)
        TabPrehlad->setCurrentIndex(model_->index(row, 0));
    else
        Panel2->hide();
}

// Gives the description column its wider size and every other column the common one. It reads the
// columns from the model, so it has to follow setOverview.
void TFDennik::sizeColumns()
{
    const auto& columns = model_->overview().columns;
    for (int i = 0; i < int(columns.size()); ++i) {
        const auto& c = columns[std::size_t(i)];
        const bool popis = c.section == journaloverview::Section::Penazne && c.def.id == dennikid::kPopis;
        TabPrehlad->setColumnWidth(i, popis ? kPopisWidth : kColumnWidth);
    }
    const QFontMetrics bold(TabPrehlad->verticalHeader()->font());
    // Measures the highest entry number in the header's bold font, for 120 entries the text
    // "120.", so that the row numbers are not cut off; a short journal still gets 40 px.
    const int widest = bold.horizontalAdvance(QString::number(journal().DennikList->Count()) + QLatin1Char('.'));
    TabPrehlad->verticalHeader()->setFixedWidth(std::max(40, widest + 10));
}

// Translates the current grid row into an index in DennikList, as filters can make the two differ.
// No current row gives -1, so callers test for a negative result before they use it.
int TFDennik::getZaznamIndex() const
{
    const QModelIndex current = TabPrehlad->currentIndex();
    return current.isValid() ? model_->entryIndex(current.row()) : -1;
}

// Sorts the stored list itself, not just the view, so the new order is what gets saved and what
// the entry numbers follow.
void TFDennik::ZoradZaznamy(bool vzostupne)
{
    dbgLog(kOwner, vzostupne ? QStringLiteral("Zoradivzostupne1Click") : QStringLiteral("Zoradizostupne1Click"),
           "()");
    const QModelIndex current = TabPrehlad->currentIndex();
    journaloverview::ZoradZaznamy(*journal().DennikList, vzostupne);
    FillPrehlad();
    // The selection stays on its row.
    if (current.isValid()) {
        // FillPrehlad selects by entry index, which after sorting means a different entry, so the
        // old row is set again here. The last row is left out: with 5 rows, a current row 4
        // becomes 3. Only the row number of the old index is used, as the model has new contents.
        const int row = std::min(current.row(), model_->rowCount() - 2);
        if (row >= 0)
            TabPrehlad->setCurrentIndex(model_->index(row, 0));
    }
}

// The dialog edits the context's balances directly through the pointer. Accounts can be removed
// there while entries still refer to them, so the references are tested and the grid refilled
// however the dialog was closed.
void TFDennik::openOpeningBalances()
{
    dbgLog(kOwner, QStringLiteral("Poiatonzostatky2Click"), "()");
    kasor::TJournalContext& c = journal();
    TFPociatok dialog(this, c.DennikYpx.getMenaText());
    dialog.setZaznamy(c.DennikList.get());
    dialog.setPocZostatky(&c.PocZostatky);
    dialog.exec();
    if (!testUcty(*c.DennikList, c.PocZostatky))
        MyMessage(QStringLiteral("Upozornenie!"),
                  QStringLiteral("Jeden alebo viac záznamov sú priradené ku neexistujúcemu účtu. Tento účet bol "
                                 "pravdepodobne vymazaný.\n\nChybné platby sú v tabuľke podfarbené červenou farbou. "
                                 "Pomocou editácie priraďte platbu novému účtu alebo riadok vymažte."),
                  mesgo::kNotice);
    FillPrehlad();
}

void TFDennik::openColumnSettings()
{
    dbgLog(kOwner, QStringLiteral("Stpcepeanhodennka2Click"), "()");
    TFormDennikSetup dialog(this);
    dialog.exec();
    FillPrehlad();
}

// Opens the entry dialog for one of the kinds 1 to 6 numbered in buildMenu. The dialog stores
// entries itself, possibly several in one run, so its result is ignored and the grid is refilled
// in any case.
void TFDennik::newEntry(int druh)
{
    dbgLog(kOwner, QStringLiteral("newEntry"), "(%d)", druh);
    if (readOnly_)
        return;
    kasor::TJournalContext& c = journal();
    // Pairs of kinds share a book: 3 and 4 give (3 - 1) / 2 = 1 and (4 - 1) / 2 = 1, the bank. A
    // `druh` outside 1 to 6 would index past the captions below.
    const int kniha = (druh - 1) / 2; // 0 cash, 1 bank, 2 internal
    const bool prijem = druh % 2 == 1;
    TFAddDel dialog(parentWidget());
    static const QString captions[] = {QStringLiteral("Korunová pokladnica"), QStringLiteral("Bankový účet"),
                                       QStringLiteral("Interný doklad")};
    static const QString headings[] = {QStringLiteral("Pokladnica "), QStringLiteral("Bankový účet"),
                                       QStringLiteral("Interný doklad ")};
    // More than a title: the dialog recognises its book by this text, so the wording may not be
    // changed here alone.
    dialog.setWindowTitle(captions[kniha]);
    dialog.setNadpis(headings[kniha], prijem ? QStringLiteral("Príjem") : QStringLiteral("Výdavok"));
    if (kniha == 1) {
        if (cbUcet->currentIndex() >= 0 && aktivnyUcet_ >= 0)
            dialog.setUcet(aktivnyUcet_, &c.PocZostatky);
    } else {
        dialog.setPocZostatky(&c.PocZostatky);
    }
    // Cash and bank share tags 1 and 2 and differ only by the caption; internal documents have
    // their own. Kind 4, a bank expense, gets tag 2, and kind 5, an internal income, tag 3.
    dialog.setTag(kniha == 2 ? (prijem ? 3 : 4) : (prijem ? 1 : 2));
    dialog.exec();
    FillPrehlad();
}

// Selects the wanted row or the nearest one that is left, never the last row of the grid. When
// nothing remains above it, the line menu is hidden instead.
void TFDennik::reselect(int row)
{
    const int last = model_->rowCount() - 2;
    if (last < 0) {
        Panel2->hide();
        return;
    }
    row = std::clamp(row, 0, last);
    // The leftmost visible column is chosen so that the grid does not scroll sideways; columnAt
    // gives -1 when there is none, hence the lower bound of 0.
    TabPrehlad->setCurrentIndex(model_->index(row, std::max(0, TabPrehlad->columnAt(0))));
    TabPrehlad->setFocus();
    // Repeated by hand because currentRowChanged is not emitted when FillPrehlad has already
    // selected this very row.
    placeLineMenu();
    updateVoucherButton();
}

// Opens the current entry for correction. Caption, heading and kind are derived from the money
// column the entry uses, because the dialog needs the same caption it would have for a new entry
// of that book.
void TFDennik::btLineMenuItems0Click()
{
    dbgLog(kOwner, QStringLiteral("btLineMenuItems0Click"), "()");
    kasor::TJournalContext& c = journal();
    const QModelIndex current = TabPrehlad->currentIndex();
    const int entry = getZaznamIndex();
    if (readOnly_ || !current.isValid() || entry < 0 || entry >= c.DennikList->Count())
        return;
    TFAddDel dialog(parentWidget());
    struct Kind {
        int32_t id;
        const char16_t* caption;
        const char16_t* nadpis;
        const char16_t* word;
        int druh;
    };
    // One line per money column, with `druh` numbered as in newEntry. The captions repeat the ones
    // there and must stay identical to them.
    static const Kind kinds[] = {{dennikid::kPokladnicaPrijem, u"Korunová pokladnica", u"Pokladnica ", u"Príjem", 1},
                                 {dennikid::kPokladnicaVydavok, u"Korunová pokladnica", u"Pokladnica ", u"Výdavok", 2},
                                 {dennikid::kBankaPrijem, u"Bankový účet", u"Bankový účet", u"Príjem", 3},
                                 {dennikid::kBankaVydavok, u"Bankový účet", u"Bankový účet", u"Výdavok", 4},
                                 {dennikid::kInternyPrijem, u"Interný doklad", u"Interný doklad ", u"Príjem", 5},
                                 {dennikid::kInternyVydavok, u"Interný doklad", u"Interný doklad ", u"Výdavok", 6}};
    const TDennik& e = *c.DennikList->Items(entry);
    // The first valid money column found in the table decides, in the order the entry stores them;
    // the flag is needed to leave the outer loop as well.
    bool matched = false;
    for (const TDennikStlpec& v : e.penazne) {
        if (!v.platna)
            continue;
        for (const Kind& k : kinds)
            if (k.id == v.id) {
                dialog.setWindowTitle(QString::fromUtf16(k.caption));
                dialog.setNadpis(QString::fromUtf16(k.nadpis),
                                 QString::fromUtf16(k.word) + QStringLiteral(" (oprava údajov)"));
                dialog.setOpravaDruh(k.druh);
                matched = true;
                break;
            }
        if (matched)
            break;
    }
    dialog.setPocZostatky(&c.PocZostatky);
    dialog.setOpravaIndex(entry);
    dialog.setTag(-1);
    dialog.exec();
    FillPrehlad();
    // After the correction a filter may hide the entry, for instance when it moved to another
    // account. The selection then stays at the row where it was.
    reselect(model_->rowOfEntry(entry) >= 0 ? model_->rowOfEntry(entry) : current.row());
}

// Deletes the current entry after a question, and on a second question also its payment on the
// owner's account. Both questions default to "No". The payment is looked up and removed while the
// entry still exists, because both steps read it.
void TFDennik::btLineMenuItems1Click()
{
    dbgLog(kOwner, QStringLiteral("btLineMenuItems1Click"), "()");
    kasor::TJournalContext& c = journal();
    const QModelIndex current = TabPrehlad->currentIndex();
    const int entry = getZaznamIndex();
    if (readOnly_ || !current.isValid() || entry < 0 || entry >= c.DennikList->Count())
        return;
    // The row's texts as the grid shows them.
    const auto cell = [&](int32_t id) {
        // Looks the column up by its id, since the definition decides which columns are shown and
        // where. A column that is not shown yields an empty text.
        const auto& columns = model_->overview().columns;
        for (int i = 0; i < int(columns.size()); ++i)
            if (columns[std::size_t(i)].section == journaloverview::Section::Penazne
                && columns[std::size_t(i)].def.id == id)
                return model_->data(model_->index(current.row(), i)).toString();
        return QString();
    };
    using namespace dennikid;
    QString amount;
    // Cash and bank texts are joined because an entry normally fills just one: with 50,00 in cash
    // and nothing in the bank the line reads "Príjem 50,00". Incomes are tried before expenses; an
    // entry without either leaves the line empty.
    if (!cell(kPokladnicaPrijem).isEmpty() || !cell(kBankaPrijem).isEmpty())
        amount = QStringLiteral("Príjem ") + cell(kPokladnicaPrijem) + cell(kBankaPrijem);
    else if (!cell(kPokladnicaVydavok).isEmpty() || !cell(kBankaVydavok).isEmpty())
        amount = QStringLiteral("Výdavok ") + cell(kPokladnicaVydavok) + cell(kBankaVydavok);
    // List indexes start at 0 and the numbers told to the user at 1, hence entry + 1.
    if (MyMessage(QStringLiteral("Výstraha !"),
                  QStringLiteral("Naozaj si želáte vymazať riadok číslo: ") + QString::number(entry + 1)
                      + QStringLiteral("\n\n") + amount + QLatin1Char('\n') + cell(kPopis).left(255),
                  mesgo::kQuestion, mesgo::DefaultAnswer::No)
        != mesgo::kYes)
        return;
    const journalposting::PaymentRow posted = journalposting::findPostedPayment(*c.DennikList->Items(entry),
                                                                              c.DennikDataFile);
    // Stays empty when no payment was found or the user keeps it on the account; then nothing is
    // recorded below either.
    std::optional<TJournalPosting> removed;
    if (posted.found()
        && MyMessage(QStringLiteral("Výstraha !"),
                     QStringLiteral("Platba je uložená aj na osobnom účte vlastníka. Vymazať platbu aj z osobného "
                                    "účtu?"),
                     mesgo::kQuestion, mesgo::DefaultAnswer::No)
               == mesgo::kYes)
        removed = journalposting::removePostedPayment(posted, *c.DennikList->Items(entry), c.DennikDataFile);
    // From here on the indexes of the later entries are lower by one, so `entry` no longer names
    // the deleted one.
    c.DennikList->Delete(entry);
    // Marked after the deletion, so that the record refers to the journal without the entry. Kept
    // in `zapisy`, it lets done() take the removal back if the journal is closed without saving.
    if (removed) {
        postingrecord::markJournal(*removed, *c.DennikList);
        c.zapisy.push_back(*removed);
    }
    FillPrehlad();
    // The next entry moves up into the freed row; after deleting the last one, reselect falls back
    // to the row above.
    reselect(current.row());
}

// Prints the voucher of the current entry. Amount and kind come from its first valid cash or
// internal column, the texts from its identification fields. It only reads the journal, so there
// is no read-only test.
void TFDennik::BtPrintSel()
{
    dbgLog(kOwner, QStringLiteral("BtPrintSel"), "()");
    kasor::TJournalContext& c = journal();
    const int entry = getZaznamIndex();
    if (entry < 0 || entry >= c.DennikList->Count())
        return;
    const TDennik& e = *c.DennikList->Items(entry);
    int32_t typ = 0;
    double suma = 0.0;
    // Bank columns and invalid values are passed over. An entry with a bank value stored first and
    // a cash value second thus gets its voucher from the cash value.
    for (const TDennikStlpec& v : e.penazne) {
        if (!v.platna)
            continue;
        if (v.id == dennikid::kPokladnicaPrijem || v.id == dennikid::kInternyPrijem)
            typ = prijvyd::kPrijem;
        else if (v.id == dennikid::kPokladnicaVydavok || v.id == dennikid::kInternyVydavok)
            typ = prijvyd::kVydaj;
        else
            continue;
        suma = v.suma;
        break;
    }
    // 0 means that no suitable column was found and serves as the marker because neither voucher
    // kind uses it; there is nothing to print.
    if (typ == 0)
        return;
    QString ucel;
    QString cislo;
    double datum = 0.0;
    // Fields the entry lacks keep the empty text or 0.0 set above. The date is read from `suma`,
    // as it is stored as a number and not as text.
    for (const TDennikStlpec& v : e.penazne) {
        if (v.skupina != dennikskupina::kIdentifikacia)
            continue;
        if (v.id == dennikid::kPopis)
            ucel = v.text;
        else if (v.id == dennikid::kDoklad)
            cislo = v.text;
        else if (v.id == dennikid::kDatum)
            datum = v.suma;
    }
    TVydajPrijemPrintForm form(c.DennikYpx, parentWidget());
    form.fType->setText(typ == prijvyd::kPrijem ? QStringLiteral("PRÍJMOVÝ") : QStringLiteral("VÝDAVKOVÝ"));
    form.SetTyp(typ);
    form.ClearDoklad();
    form.SetAdresa(c.DennikYpx);
    // The owner is identified by the four keys stored in the entry and looked up in the owners'
    // list of the data file.
    form.SetPrijateOd(c.DennikDataFile.najomnici, e.kodYpx, e.najID, e.najIDpor, e.cisloBytu);
    form.SetUcel(ucel);
    form.SetSuma(suma, c.DennikYpx);
    // The position in the journal, counted from 1 as in the deletion question, goes along with the
    // document number the user typed. Sorting the journal therefore changes the first but not the
    // second.
    form.SetCislo(entry + 1, cislo);
    form.SetDatum(datum);
    form.exec();
}
