/*
 * Builds and drives the modal window of the water meters: a list of flats, a stack of pages and
 * one footer whose buttons change with the page. SetMode picks the button group, SBtOnClick
 * switches the page, and FormShow fills the lists each time the program shows the window. Edits
 * not yet stored are known by the state of the footer buttons, which the moves between flats,
 * filters and billing groups and the closing consult before asking. While loading_ is set, changes
 * of the lists made by the code itself pass without questions. Closing recomputes the water of the
 * whole model.
 */
#include "ypx/meters/femeracov.h"
#include "ypx/meters/waterprint.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/settings/progsetup.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/dbgloger.h"
#include "common/ui/leastsize.h"
#include "common/ui/menuimages.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/plainbutton.h"
#include "common/ui/popupmenustyle.h"
#include "common/ui/shape.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/frfemerac5.h"
#include "ypx/meters/frfemerac6.h"
#include "ypx/meters/frfemerac7.h"
#include "ypx/meters/flatlist.h"
#include "ypx/meters/frfemeracbyt.h"
#include "ypx/meters/housegriddelegates.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergriddelegates.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/correctionrows.h"
#include "ypx/meters/waterreport.h"
#include "ypx/meters/waterrecompute.h"
#include "ypx/app/mainformlink.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/settling.h"
#include "mesgo/unstorededits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kOwner = QStringLiteral("FEMeracov");
} // namespace

TFEMeracov::TFEMeracov(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow()), main_(main), draw_(std::make_unique<TOwnerDraw>()),
      vodaEdit_(std::make_unique<VodaItems>()), odberSV_(std::make_unique<TStavArray>()),
      odberTV_(std::make_unique<TStavArray>())
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Evidencia meračov vody/Denník meračov"));
    setModal(true);
    // The order is fixed: connectHandlers dereferences the widgets of buildWindow and the actions
    // of buildMenus, so both must have run before it.
    buildWindow();
    buildMenus();
    connectHandlers();
    // Enter in a grid or a field presses no button of the pages (nor closes
    // the window).
    plainButtons(this);
    new DbgLoger(this, kOwner);
    // FormCreate
    dbgLog(kOwner, QStringLiteral("create"), "()");
    FrFEMerac41->TabSh->setCurrentIndex(0);
    ButtonOK->setText(QStringLiteral("Použiť"));
    main_.splashStepProgress();
}

TFEMeracov::~TFEMeracov()
{
    // Empties both lists of vodaEdit_ before its unique_ptr destroys it. reject() does the same,
    // but a window can also be destroyed without having passed through it.
    vodaEdit_->ClearStavy();
    vodaEdit_->ClearVyuct();
}

void TFEMeracov::buildWindow()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* top = new QHBoxLayout(Panel3);
    top->setContentsMargins(0, 0, 0, 0);
    BtSet1 = new TButtonGroup(Panel3);
    BtSet1->setObjectName(QStringLiteral("BtSet1"));
    // The order of the captions is tied to kPages in connectHandlers, which maps the button's
    // index to a page number: 0 to 1, 1 to 2, 2 to 4. A button added or moved here needs the same
    // change there.
    BtSet1->setItems({QStringLiteral("Studená voda"), QStringLiteral("Teplá voda"), QStringLiteral("Merač domu")});
    BtSet1->setHorizontal(90);
    BtSet1->setItemIndex(0);
    BtSet2 = new TButtonGroup(Panel3);
    BtSet2->setObjectName(QStringLiteral("BtSet2"));
    // Tied to the second kPages table in connectHandlers: 5, 6, 7 and 4. The house meter stands
    // last here and in BtSet1, and both buttons open the same page 4.
    BtSet2->setItems({QStringLiteral("Spotreba bytu"), QStringLiteral("Spotreba domu"), QStringLiteral("Cena vody"),
                      QStringLiteral("Merač domu")});
    BtSet2->setHorizontal(90);
    BtSet2->setItemIndex(0);
    // Only one of the two groups shows at a time; SetMode brings up the one that belongs to the
    // mode.
    BtSet2->hide();
    CBShow = new QComboBox(Panel3);
    CBShow->setObjectName(QStringLiteral("CBShow"));
    CBShow->addItems({QStringLiteral("Výmeny meračov (východzí a koncový stav)"),
                      QStringLiteral("Odpis stavu meračov"), QStringLiteral("Výmeny meračov a odpis stavu")});
    // Set before connectHandlers runs, so this choice of the widest filter starts no reload and no
    // question.
    CBShow->setCurrentIndex(2);
    top->addWidget(BtSet1);
    top->addWidget(BtSet2);
    top->addStretch(1);
    top->addWidget(CBShow);
    v->addWidget(Panel3);

    auto* middle = new QHBoxLayout;
    ZozNaj = new QListWidget(this);
    ZozNaj->setObjectName(QStringLiteral("ZozNaj"));
    ZozNaj->setItemDelegate(new TFlatListDelegate(ZozNaj));
    ZozNaj->setMinimumWidth(170);
    ZozNaj->setMaximumWidth(220);
    middle->addWidget(ZozNaj);

    pages = new QStackedWidget(this);
    FrFEMerac11 = new TFrFEMerac1(pages);
    FrFEMerac21 = new TFrFEMerac2(pages);
    FrFEMerac41 = new TFrFEMerac4(pages);
    // The currency is passed as a function, so it is read from the model when the frame asks for
    // it and not fixed while the window is built.
    FrFEMerac51 = new TFrFEMerac5([this]() { return main_.model().ypx.getMenaText(); }, pages);
    FrFEMerac61 = new TFrFEMerac6(pages);
    FrFEMerac71 = new TFrFEMerac7([this]() -> YpxModel& { return main_.model(); }, pages);
    // The casts give the list one element type. The order of adding has no further meaning, as
    // SBtOnClick picks pages by pointer and its page numbers are not indexes of the stack.
    for (QWidget* frame : {static_cast<QWidget*>(FrFEMerac11), static_cast<QWidget*>(FrFEMerac21),
                           static_cast<QWidget*>(FrFEMerac41), static_cast<QWidget*>(FrFEMerac51),
                           static_cast<QWidget*>(FrFEMerac61), static_cast<QWidget*>(FrFEMerac71)})
        pages->addWidget(frame);
    middle->addWidget(pages, 1);
    v->addLayout(middle, 1);

    // Read anew at each call: the year decides which correction columns can be edited, so a copy
    // taken here would go stale when the model's year changes.
    auto dataYear = [this]() { return main_.model().ypx.rok; };
    auto currency = [this]() { return main_.model().ypx.getMenaText(); };
    for (TFrFEMeracByt* frame : {FrFEMerac11, FrFEMerac21}) {
        TMeterGrid* grid = frame->tabDouct;
        grid->setItemDelegate(new TCorrectionGridDelegate(dataYear, currency, grid));
        // Automatic corrections are not edited; before 2007 a correction has a
        // price and no period, from 2007 a period and no price of its own.
        grid->setSelectable([this, grid](int row, int column) {
            if (grid->text(row, 0) == QLatin1String("#"))
                return false;
            // In column numbers: for 2006 columns 3 and 4 open, consumption and unit price; for
            // 2007 columns 1 to 3, both dates and consumption. They match correctionrows::Column,
            // so a column moved there moves here too.
            return main_.model().ypx.rok < correctionrows::kPeriodYear ? column >= 3 : column >= 1 && column <= 3;
        });
    }
    FrFEMerac41->MeracDomKor->setItemDelegate(new THouseCorrectionDelegate(FrFEMerac41->MeracDomKor));
    FrFEMerac41->fsList->setItemDelegate(new TFsListDelegate(FrFEMerac41->fsList));
    FrFEMerac61->TabSpDomu->setItemDelegate(new THouseConsumptionDelegate(currency, FrFEMerac61->TabSpDomu));
    FrFEMerac61->TabSpDomu->setAdaptiveColumn(3, 100, 82);

    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto* footer = new QHBoxLayout(Panel6);
    footer->setContentsMargins(0, 0, 0, 0);
    BtPrint = new QPushButton(QStringLiteral("Tlačiť"), Panel6);
    BtPrint->setObjectName(QStringLiteral("BtPrint"));
    // reads nothing typed: prints what is stored
    connect(BtPrint, &QPushButton::clicked, this, [this] { printSelectedFlatWater(main_, ZozNaj); });
    footer->addWidget(BtPrint);
    workShape = new TShape(Panel6);
    workShape->setObjectName(QStringLiteral("workShape"));
    workShape->setFixedSize(12, 12);
    workShape->setBrushColor(QColor(130, 0, 0));
    workLabel = new QLabel(QStringLiteral("Výpočet ..."), Panel6);
    workLabel->setObjectName(QStringLiteral("workLabel"));
    StavVyp = new QProgressBar(Panel6);
    StavVyp->setObjectName(QStringLiteral("StavVyp"));
    StavVyp->setMaximumWidth(150);
    StavVyp->setTextVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(workShape), static_cast<QWidget*>(workLabel),
                       static_cast<QWidget*>(StavVyp)}) {
        footer->addWidget(w);
        w->hide();
    }
    Shape4 = new TShape(Panel6);
    Shape1 = new TShape(Panel6);
    Shape3 = new TShape(Panel6);
    for (auto [shape, name] : {std::pair{Shape4, "Shape4"}, std::pair{Shape1, "Shape1"}, std::pair{Shape3, "Shape3"}}) {
        shape->setObjectName(QString::fromLatin1(name));
        shape->setFixedSize(6, 6);
        shape->setBrushColor(QColor(130, 0, 0));
        shape->setPenColor(QColor(130, 0, 0));
        footer->addWidget(shape);
        // Shown only while the busy indicator runs.
        shape->hide();
    }
    footer->addStretch(1);
    // One place for four buttons, only one of which shows.
    SBtMoznosti = new QPushButton(QStringLiteral("Možnosti"), Panel6);
    SBtMoznosti->setObjectName(QStringLiteral("SBtMoznosti"));
    SBtMoznosti->hide();
    ButtonOK = new QPushButton(QStringLiteral("Použiť"), Panel6);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // The enabled state doubles as the record that flat edits or prices wait to be stored.
    // hasUnstoredEdits and the guard on changing flats read it, so enabling it without an edit
    // would raise a needless question.
    ButtonOK->setEnabled(false);
    ButtonOK->setAutoDefault(false);
    BtPrepocet = new QPushButton(QStringLiteral("Použiť"), Panel6);
    BtPrepocet->setObjectName(QStringLiteral("BtPrepocet"));
    // Starts hidden, because this button shown and enabled at once means that a correction waits
    // to be recomputed; see correctionToRecompute.
    BtPrepocet->hide();
    BtDomMeracUse = new QPushButton(QStringLiteral("Použiť"), Panel6);
    BtDomMeracUse->setObjectName(QStringLiteral("BtDomMeracUse"));
    BtDomMeracUse->hide();
    // Enabled while house readings typed wait to be stored.
    BtDomMeracUse->setEnabled(false);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), Panel6);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a field
    // would then press one of them.
    for (QPushButton* b : {SBtMoznosti, ButtonOK, BtPrepocet, BtDomMeracUse, ButtonStorno}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        footer->addWidget(b);
    }
    v->addWidget(Panel6);
    keepLeastSize(this, QSize(780, 460));
}

void TFEMeracov::buildMenus()
{
    // Gives a plain item its object name and a data value of 0. Submenus come from addMenu instead
    // and are named separately.
    auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setData(0);
        return a;
    };
    Moznosti = new QMenu(this);
    Moznosti->setObjectName(QStringLiteral("Moznosti"));
    Novmera1 = item(Moznosti, "Novmera1", QStringLiteral("Nový merač"));
    Odpisstavuvody1 = item(Moznosti, "Odpisstavuvody1", QStringLiteral("Odpis stavu vody"));
    Odpisstavuvody1->setShortcut(QKeySequence(Qt::Key_Insert));
    Vmenameraa1 = item(Moznosti, "Vmenameraa1", QStringLiteral("Výmena merača"));
    Przdnyriadok1 = item(Moznosti, "Przdnyriadok1", QStringLiteral("Prázdny riadok"));
    Moznosti->addSeparator();
    Vymazariadok1 = item(Moznosti, "Vymazariadok1", QStringLiteral("Vymazať riadok"));
    Vymazariadok1->setShortcut(QKeySequence(Qt::Key_Delete));
    Vymazariadok1->setProperty(kImageIndexProperty, int(menuimages::kDelete));

    SelectTyp = new QMenu(this);
    SelectTyp->setObjectName(QStringLiteral("SelectTyp"));
    SelectTyp->setProperty("tag", 0);
    VmenameraaVchodzstav1 = item(SelectTyp, "VmenameraaVchodzstav1", QStringLiteral("Výmena merača - Východzí stav"));
    VmenameraaKonenstav1 = item(SelectTyp, "VmenameraaKonenstav1", QStringLiteral("Výmena merača - Konečný stav"));
    Odpisspotrebyvody1 = item(SelectTyp, "Odpisspotrebyvody1", QStringLiteral("Odpis spotreby vody"));
    SelectTyp->addSeparator();
    Nastaviodbernmiesto1 = SelectTyp->addMenu(QStringLiteral("Priradiť merač k odbernému miestu"));
    Nastaviodbernmiesto1->setObjectName(QStringLiteral("Nastaviodbernmiesto1"));
    Nastaviodbernmiesto1->menuAction()->setObjectName(QStringLiteral("Nastaviodbernmiesto1"));
    Nastaviodbernmiesto1->setEnabled(false);

    Moznosti3 = new QMenu(this);
    Moznosti3->setObjectName(QStringLiteral("Moznosti3"));
    Prepotavetko1 = item(Moznosti3, "Prepotavetko1", QStringLiteral("Prepočítať všetko"));
    Podrobnosti1 = item(Moznosti3, "Podrobnosti1", QStringLiteral("Podrobnosti"));
    Moznosti3->addSeparator();
    Odstrnikorekciu1 = Moznosti3->addMenu(QStringLiteral("Odstrániť korekciu"));
    Odstrnikorekciu1->setObjectName(QStringLiteral("Odstrnikorekciu1"));

    // The options menus draw the program's pictures by their items' indexes;
    // the type menu and its take-off points have none.
    auto* style = new TPopupMenuStyle(
        draw_.get(),
        [this](const QMenu* menu) -> const TImageList* {
            return menu == Moznosti || menu == Moznosti3 ? &menuimages::programImages() : nullptr;
        },
        [this]() { return main_.setup().prechody.prechodMenu; });
    // QWidget::setStyle does not take ownership of a style, and several menus share this one, so
    // the dialog is made its parent and deletes it.
    style->setParent(this);
    for (QMenu* menu : {Moznosti, SelectTyp, Nastaviodbernmiesto1, Moznosti3, Odstrnikorekciu1})
        menu->setStyle(style);
    for (QMenu* menu : {Moznosti, SelectTyp, Moznosti3, Odstrnikorekciu1})
        TPopupMenuStyle::setWidened(menu, true);

    // Insert and Delete are also added to the window itself, so that the keys work while the popup
    // menus that show the same shortcuts are closed.
    AddRow = new QAction(this);
    AddRow->setObjectName(QStringLiteral("AddRow"));
    AddRow->setShortcut(QKeySequence(Qt::Key_Insert));
    AddRow->setShortcutContext(Qt::WindowShortcut);
    addAction(AddRow);
    DelRow = new QAction(this);
    DelRow->setObjectName(QStringLiteral("DelRow"));
    DelRow->setShortcut(QKeySequence(Qt::Key_Delete));
    DelRow->setShortcutContext(Qt::WindowShortcut);
    addAction(DelRow);
}

// Wires the signals in two ways. Commands that work on the grids go through mesgo::command, so a
// cell still being typed into is settled first; plain connect serves what reads nothing typed,
// such as opening a menu or reacting to a keystroke. A new command that reads a grid belongs to
// the first kind, or it would miss the text of the open cell.
void TFEMeracov::connectHandlers()
{
    connect(BtSet1, &TButtonGroup::buttonClicked, this, [this](int index) {
        // Indexed by the button, so it must have as many entries as BtSet1 has captions, in the
        // same order.
        static const int kPages[] = {1, 2, 4};
        SBtOnClick(kPages[index]);
        if (index == 0)
            FrFEMerac11->tab->setFocus();
    });
    connect(BtSet2, &TButtonGroup::buttonClicked, this, [this](int index) {
        // Same rule for BtSet2. Index 1, the consumption of the house, gives page 6, the page
        // FormShow opens when openOnHouse_ is set.
        static const int kPages[] = {5, 6, 7, 4};
        SBtOnClick(kPages[index]);
        if (index == 0)
            FrFEMerac51->TabVyuctovanie->setFocus();
    });
    // Another flat, another filter of the readings or another billing group
    // of the house meters loads its grids over what was typed: edits not
    // yet stored are asked about first, as closing asks: dropping them
    // without a word would lose typed readings nobody meant to give up.
    const mesgo::UnstoredEdits flatEdits{
        QStringLiteral("Ypx Menvor"),
        QStringLiteral("Zmeny v tabuľkách meračov ešte neboli uložené (Použiť). Uložiť ich pred zobrazením iných "
                       "údajov?"),
        [this] { return ButtonOK->isEnabled(); },
        [this] {
            // A cell refused as the move left it is not in the grid: the
            // rest stored without it once changed the data over it. A cell
            // still open when the question is answered is taken first, as
            // "Použiť" takes it: left unread, the rest was stored without
            // the price typed there.
            // A move to another flat or filter is no command, so no settling runs for it (commandgate.h): taken here.
            for (TFrFEMeracByt* frame : {FrFEMerac11, FrFEMerac21})
                for (TMeterGrid* grid : {frame->tab, frame->tabDouct})
                    if (!mesgo::commitOpenEditor(grid)())
                        return false;
            // A refused cell stops the storing before it starts, so the move is given up and the
            // text stays where it can be corrected.
            if (mesgo::holdsRefusedCell(this))
                return false;
            ButtonOKClick();
            // Whether the storing worked is read from the button: if it is still enabled, edits
            // are still waiting and the move must not go ahead.
            return !ButtonOK->isEnabled();
        }};
    // flatEdits is captured by value, because it is a local that is gone when the signal arrives.
    connect(CBShow, &QComboBox::currentIndexChanged, this, [this, flatEdits](int now) {
        if (loading_)
            return;
        // Setting the index emits the same signal again; with loading_ raised, the handler returns
        // at once instead of asking a second time.
        auto quietly = [this](int index) {
            loading_ = true;
            CBShow->setCurrentIndex(index);
            loading_ = false;
        };
        // The box already shows the new entry when the signal comes, so mayMoveFrom gets two ways
        // to set it: back to the filter on show, or on to the chosen one. With filter 2 on show
        // and 0 picked, these are quietly(2) and quietly(0). The grids are reloaded only if the
        // move is allowed.
        if (mesgo::mayMoveFrom(flatEdits, [&] { quietly(shownFilter_); }, [&] { quietly(now); }))
            CBShowChange();
    });
    // The loading_ test lets FormShow fill the list without a question about edits.
    mesgo::guardRowMoves(ZozNaj, flatEdits, [this] { return loading_; }, [this] { ZozNajClick(); });
    // The grids' cells are read as the commands find them: a cell still
    // being typed into is taken first.
    mesgo::addSettleStep(this, mesgo::commitOpenCell(this));
    mesgo::command(this, ButtonOK, [this]() { ButtonOKClick(); });
    // Its question over work not applied stores what was typed on "Áno": it
    // reads the grids, so the cell still open is taken first, and a refused
    // one stays open with its text while nothing is stored or dropped (let
    // through unsettled, it once stored the rest over a refused reading).
    mesgo::command(this, ButtonStorno, [this]() { ButtonStornoClick(); });
    mesgo::command(this, BtDomMeracUse, [this]() { BtDomMeracUseClick(); });
    // reads nothing typed: opens the menu, whose commands settle
    connect(SBtMoznosti, &QPushButton::clicked, this, [this]() { SBtMoznostiClick(); });
    mesgo::command(this, BtPrepocet, [this]() { BtPrepocetClick(); });
    mesgo::command(this, Prepotavetko1, &QAction::triggered, [this]() { Prepotavetko1Click(); });
    mesgo::command(this, Podrobnosti1, &QAction::triggered, [this]() { Podrobnosti1Click(); });

    for (TFrFEMeracByt* frame : {FrFEMerac11, FrFEMerac21}) {
        const int medium = frame->medium();
        const int context = medium == 1 ? kCtxSV : kCtxTV;
        // Filling the box from code also changes its index, so the handler ignores changes made
        // under loading_.
        connect(frame->om, &QComboBox::currentIndexChanged, this, [this, medium]() {
            if (!loading_)
                takeOffPointChosen(medium);
        });
        // reads nothing typed: opens the menu, whose commands settle
        connect(frame->btMoznosti, &QPushButton::clicked, this, [this, frame, context]() {
            // The same menu opens from the flat pages and from the house page, so the context is
            // set before popup() to say which grid its commands are meant for.
            setCommandContext(context);
            frame->btMoznosti->setFocus();
            Moznosti->popup(frame->btMoznosti->mapToGlobal(QPoint(0, frame->btMoznosti->height())));
        });
        connect(frame->tab, &TMeterGrid::keyTyped, this, [this]() { flatGridTyped(); });
        connect(frame->tabDouct, &TMeterGrid::keyTyped, this, [this]() { flatGridTyped(); });
        connect(frame->tab, &TMeterGrid::rowEntered, this, [this, frame](int row) { forceDataYear(frame->tab, row); });
        connect(frame->tab, &TMeterGrid::contextRequested, this, [this, context](int, const QPoint& at) {
            // The type menu is shared in the same way and has a context of its own, set before it
            // opens.
            setSelectTypContext(context);
            SelectTyp->popup(at);
        });
        connect(frame->tabDouct, &TMeterGrid::rowEntered, this,
                [this, frame](int row) { forceCorrectionDates(frame->tabDouct, row); });
        mesgo::command(this, frame->btOdberAdd, [this, medium]() { btOdberAddClick(medium); });
        mesgo::command(this, frame->btOdberDel, [this]() { btOdberDelClick(); });
        mesgo::command(this, frame->btDouctAdd, [this, medium]() { correctionAddClick(medium); });
        mesgo::command(this, frame->btDouctDel, [this, medium]() { correctionDelClick(medium); });
    }
    connect(FrFEMerac51->TabVyuctovanie, &TMeterGrid::keyTyped, this, [this]() { flatGridTyped(); });
    // Changes on this page enable the same ButtonOK as the readings of a flat, so flatEdits asks
    // about them too when another flat is chosen.
    connect(FrFEMerac71, &TFrFEMerac7::changed, this, [this]() { enableButtonOK(); });
    connect(FrFEMerac71, &TFrFEMerac7::mediumChosen, this, [this]() { ZozNajClick(); });

    TFrFEMerac4* house = FrFEMerac41;
    // Watches BtDomMeracUse and not ButtonOK: changing the billing group asks about house readings
    // only, and pending edits of a flat do not hold it up.
    mesgo::guardRowMoves(house->fsList,
                         {QStringLiteral("Ypx Menvor"),
                          QStringLiteral("Zmeny v tabuľkách meračov domu ešte neboli uložené (Použiť). Uložiť ich "
                                         "pred výberom inej fakturačnej skupiny?"),
                          [this] { return BtDomMeracUse->isEnabled(); },
                          [this] {
                              if (mesgo::holdsRefusedCell(this))
                                  return false;
                              BtDomMeracUseClick();
                              // As with the flats, a button left enabled tells that the readings
                              // were not stored, and the group stays as it was.
                              return !BtDomMeracUse->isEnabled();
                          }},
                         [this] { return loading_; }, [this] { FrFEMerac41fsListClick(); });
    connect(house->MeracDomKor, &TMeterGrid::keyTyped, this, [this]() { houseCorrectionTyped(); });
    mesgo::command(this, house->Button1, [this]() { FrFEMerac41Button1Click(); });
    connect(FrFEMerac61->TabSpDomu, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { spotrebaDomuSelect(row, previousRow); });
    // The lambdas below capture with `grid = grid` and the like, because C++17 does not allow a
    // structured binding to be captured by its plain name.
    for (auto [grid, context, button] : {std::tuple{house->MeracDomSV, int(kCtxDomSV), house->BtMoznosti},
                                         std::tuple{house->MeracDomTV, int(kCtxDomTV), house->BtMoznosti2}}) {
        connect(grid, &TMeterGrid::keyTyped, this, [this]() { houseGridTyped(); });
        connect(grid, &TMeterGrid::rowEntered, this, [this, grid = grid](int row) { forceDataYear(grid, row); });
        connect(grid, &TMeterGrid::contextRequested, this, [this, context = context](int, const QPoint& at) {
            setSelectTypContext(context);
            SelectTyp->popup(at);
        });
        // reads nothing typed: opens the menu, whose commands settle
        connect(button, &QPushButton::clicked, this, [this, context = context, button = button]() {
            setCommandContext(context);
            Moznosti->popup(button->mapToGlobal(QPoint(8, button->height())));
        });
    }
    connect(house->TabSh, &QTabWidget::currentChanged, this,
            [house](int index) { house->InfoPanel->setVisible(index == TFrFEMerac4::kTabKorekcia); });

    // popup() emits aboutToShow before the menu appears, so MoznostiPopup runs on each opening,
    // after the caller has set the context. Setting the context later would prepare the menu for
    // the previous grid.
    connect(Moznosti, &QMenu::aboutToShow, this, [this]() { MoznostiPopup(); });
    connect(SelectTyp, &QMenu::aboutToShow, this, [this]() { SelectTypPopup(); });
    mesgo::command(this, Novmera1, &QAction::triggered, [this]() { Novmera1Click(); });
    mesgo::command(this, Odpisstavuvody1, &QAction::triggered, [this]() { Odpisstavuvody1Click(); });
    mesgo::command(this, Vmenameraa1, &QAction::triggered, [this]() { Vmenameraa1Click(); });
    mesgo::command(this, Przdnyriadok1, &QAction::triggered, [this]() { Przdnyriadok1Click(); });
    mesgo::command(this, Vymazariadok1, &QAction::triggered, [this]() { Vymazariadok1Click(); });
    mesgo::command(this, VmenameraaVchodzstav1, &QAction::triggered, [this]() { VmenameraaVchodzstav1Click(); });
    mesgo::command(this, VmenameraaKonenstav1, &QAction::triggered, [this]() { VmenameraaKonenstav1Click(); });
    mesgo::command(this, Odpisspotrebyvody1, &QAction::triggered, [this]() { Odpisspotrebyvody1Click(); });
    mesgo::command(this, AddRow, &QAction::triggered, [this]() { AddRowExecute(); });
    mesgo::command(this, DelRow, &QAction::triggered, [this]() { DelRowExecute(); });
}

// Call it before the window is shown: FormShow reads mode_ to choose the first page. Any other
// mode number hides both button groups and leaves mode_ and the page as they were.
void TFEMeracov::SetMode(int mode)
{
    BtSet1->hide();
    BtSet2->hide();
    if (mode == kDennik) {
        BtSet1->show();
        mode_ = kDennik;
        SBtOnClick(1);
    } else if (mode == kVyuctovanie) {
        BtSet2->show();
        mode_ = kVyuctovanie;
        SBtOnClick(5);
    }
}

// Prepares a page and its footer, then shows it. Pages 1 and 2 are the flat's two media, so the
// page number serves as the medium too; 4 is the house meters, 5 to 7 belong to billing. A number
// without a case, such as 3, returns before page_ is changed.
void TFEMeracov::SBtOnClick(int page)
{
    dbgLog(kOwner, QStringLiteral("SBtOnClick"), "(btID:%d)", page);
    CBShow->hide();
    // Stays -1 on pages that do not belong to one medium of a flat; the case for pages 1 and 2
    // sets it again.
    aktMedium_ = -1;
    // The house page's own buttons do not stay for another page.
    if (page != 4) {
        BtPrepocet->hide();
        // Hiding leaves the enabled state alone, so typed house readings stay pending while
        // another page shows: case 4 and hasUnstoredEdits still find them.
        BtDomMeracUse->hide();
    }
    switch (page) {
    case 1:
    case 2: {
        TFrFEMeracByt* frame = flatPage(page);
        ButtonOK->setText(QStringLiteral("Použiť"));
        ButtonOK->show();
        SBtMoznosti->hide();
        CBShow->show();
        pages->setCurrentWidget(frame);
        aktMedium_ = page;
        // Page 1 does not get the focus here; the BtSet1 handler sets it after this call, so
        // opening the window on page 1 leaves the focus where it was.
        if (page == 2)
            frame->tab->setFocus();
        break;
    }
    case 4:
        // House readings typed and not yet stored are shown again as typed,
        // still to be stored by "Použiť": filling the grids again from the
        // data once dropped them without a question.
        if (BtDomMeracUse->isEnabled()) {
            ButtonOK->hide();
            // The handler of a keystroke in the house grids, called here to bring the footer back
            // to the state it has after typing.
            houseGridTyped();
        } else {
            onTabDomShow();
        }
        pages->setCurrentWidget(FrFEMerac41);
        break;
    case 5:
        ButtonOK->hide();
        SBtMoznosti->show();
        pages->setCurrentWidget(FrFEMerac51);
        break;
    case 6:
        spotrebaDomuShow();
        pages->setCurrentWidget(FrFEMerac61);
        FrFEMerac61->TabSpDomu->setFocus();
        break;
    case 7: {
        SBtMoznosti->hide();
        ButtonOK->setText(QStringLiteral("Použiť"));
        ButtonOK->show();
        gridrows::showPrices(*FrFEMerac71->TabCena, pricerows::rowsOf(main_.model().CenyList));
        // Notes that the price grid has been filled since the window was shown; FormShow takes the
        // mark back.
        pricesShown_ = true;
        pages->setCurrentWidget(FrFEMerac71);
        FrFEMerac71->TabCena->setFocus();
        break;
    }
    default:
        return;
    }
    page_ = page;
}

void TFEMeracov::DouctSpShow(int)
{
    ButtonOK->setText(QStringLiteral("Použiť"));
    ButtonOK->show();
    for (QWidget* w : {static_cast<QWidget*>(workLabel), static_cast<QWidget*>(workShape),
                       static_cast<QWidget*>(StavVyp), static_cast<QWidget*>(SBtMoznosti)})
        w->hide();
}

void TFEMeracov::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored. Running FormShow then would load the grids again in the middle of the user's
    // work.
    if (!event->spontaneous())
        FormShow();
}

void TFEMeracov::FormShow()
{
    dbgLog(kOwner, QStringLiteral("FormShow"), "()");
    YpxModel& model = main_.model();
    pricesShown_ = false;
    // Filling the list moves its current row, which would run the guard and load flats along the
    // way. With the flag up this passes silently, and the selected flat is loaded once by the call
    // below.
    loading_ = true;
    fillFlatList(*ZozNaj, model.NajomniciList, main_.selectedOwner());
    loading_ = false;
    if (ZozNaj->count() > 0)
        ZozNajClick();
    QListWidget* fsList = FrFEMerac41->fsList;
    QComboBox* cbfs = FrFEMerac71->CBfs;
    loading_ = true;
    fsList->clear();
    cbfs->clear();
    // One loop fills both lists, so the same index means the same billing group in fsList and in
    // CBfs.
    for (int fs : model.ypx.fs) {
        fsList->addItem(QString::number(fs));
        cbfs->addItem(QString::number(fs));
    }
    if (fsList->count() > 0)
        fsList->setCurrentRow(0);
    loading_ = false;
    // Called by hand, because the row was set under loading_ and the guard therefore loaded
    // nothing. An empty list has no group to load.
    if (fsList->count() > 0)
        FrFEMerac41fsListClick();
    if (cbfs->count() > 0)
        cbfs->setCurrentIndex(0);
    FrFEMerac71->PForm->hide();
    // The page last, so that the footer is the one of the page shown (the
    // house meters set their own).
    if (mode_ == kDennik) {
        SBtOnClick(1);
        BtSet1->setItemIndex(0);
    } else if (openOnHouse_) {
        SBtOnClick(6);
        BtSet2->setItemIndex(1);
    } else {
        SBtOnClick(5);
        BtSet2->setItemIndex(0);
    }
    // Good for one showing: the next one opens on page 5 again unless the flag is set anew.
    openOnHouse_ = false;
}

// Takes the same way as Escape and the close box, which QDialog also leads to reject(), so the
// question about edits stands in one place.
void TFEMeracov::ButtonStornoClick()
{
    reject();
}

// Flat edits, house readings and a waiting correction each have their own button, and one of them
// is enough to make closing ask.
bool TFEMeracov::hasUnstoredEdits() const
{
    return ButtonOK->isEnabled() || BtDomMeracUse->isEnabled() || correctionToRecompute();
}

bool TFEMeracov::correctionToRecompute() const
{
    // A house correction target or a price typed offers "Prepočítať", which
    // stores it: closing once dropped it unasked.
    return !BtPrepocet->isHidden() && BtPrepocet->isEnabled();
}

bool TFEMeracov::mayDropEdits()
{
    // With nothing pending, closing goes on without a question.
    if (!hasUnstoredEdits())
        return true;
    return mesgo::mayDropEdits(QStringLiteral("Ypx Menvor"),
                               QStringLiteral("Zmeny v tabuľkách meračov ešte neboli uložené (Použiť). "
                                              "Uložiť ich pred zatvorením okna?"),
                               [this] {
                                   // Checked before the first of the three stores, so that a
                                   // refused cell prevents all of them and not just its own.
                                   if (mesgo::holdsRefusedCell(this))
                                       return false;
                                   // Stored as "Použiť" stores them.
                                   if (ButtonOK->isEnabled())
                                       ButtonOKClick();
                                   // Separate tests and no else, because a flat, the house and a
                                   // correction can wait at the same time. Each test reads its
                                   // button after the stores before it have run.
                                   if (BtDomMeracUse->isEnabled())
                                       BtDomMeracUseClick();
                                   if (correctionToRecompute())
                                       BtPrepocetClick();
                                   // Asks again after storing: whatever is still pending was
                                   // refused, and the window then stays open.
                                   return !hasUnstoredEdits();
                               });
}

void TFEMeracov::reject()
{
    // The close box closes with a cell still open: what was typed there is
    // taken first, so that it is asked about with the rest (a figure typed
    // was once dropped unasked), and a refused cell keeps the window open.
    if (!mesgo::settle(this) || !mayDropEdits())
        return;
    // Reached only once the edits are stored or given up, so the working lists can be emptied; an
    // early return above leaves them for further editing.
    vodaEdit_->ClearStavy();
    vodaEdit_->ClearVyuct();
    // QDialog::reject() calls the virtual done(), which runs FormClose. A call of FormClose here
    // as well would recompute everything twice.
    QDialog::reject();
}

// FormClose comes first, so that the recomputing, its busy sign and the report happen while the
// window is still open. accept() would arrive here too.
void TFEMeracov::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// Recomputes on each closing, whether or not anything was edited. The override cursor is a stack
// in Qt, so each set needs its restore: a return added in between would leave the wait cursor on.
// The report comes after the restore, when the normal cursor is back.
void TFEMeracov::FormClose()
{
    dbgLog(kOwner, QStringLiteral("FormClose"), "()");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showBusy();
    const WaterRecompute result = recomputeAll(main_.model(), false);
    hideBusy();
    // Loads the selected flat once more, now from the recomputed data.
    ZozNajClick();
    QApplication::restoreOverrideCursor();
    reportWater(result, true);
}

// Shows the shapes before the animation starts, as they are hidden at all other times, and makes
// the first step at once. Each call needs a hideBusy() to stop it.
void TFEMeracov::showBusy()
{
    for (TShape* shape : {Shape4, Shape1, Shape3})
        shape->show();
    draw_->StartBusy();
    draw_->StepBusy(Shape4, Shape1, Shape3);
}

// Stops the animation before hiding the shapes, the reverse of showBusy().
void TFEMeracov::hideBusy()
{
    draw_->StopBusy(Shape4, Shape1, Shape3);
    for (TShape* shape : {Shape4, Shape1, Shape3})
        shape->hide();
}

void TFEMeracov::reportWater(const WaterRecompute& result, bool duplicateNotice)
{
    showWaterReport(main_.logForm(), main_.model(), result, duplicateNotice);
}
