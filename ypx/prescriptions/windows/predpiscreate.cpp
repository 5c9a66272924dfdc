/*
 * Puts the selected owner's prescriptions on tabs, copies the one on the current tab into the
 * model's working prescription and edits that copy, one group at a time, in a grid. FormShow
 * rebuilds the tabs, PrSelectClick fills the copy, and PonukaSkupinChange shows a group of it.
 * While loading_ is set the code itself is filling controls, and their signals are not taken for
 * typing. The enabled state of ButtonOK doubles as the mark of changes not yet applied, read
 * before a move to another tab or owner and before closing.
 */
#include "ypx/prescriptions/windows/predpiscreate.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/platform/fonts.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/menuimages.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/plainbutton.h"
#include "common/ui/popupmenustyle.h"
#include "folo/tfolo.h"
#include "common/settings/progsetup.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/unstorededits.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "oplex/oplex.h"
#include "printout/predpisprint.h"
#include "printout/printframe.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/predpisrules.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/prescriptions/windows/frpredpissprievodca.h"
#include "ypx/prescriptions/windows/predpistable.h"
#include "ypx/app/mainformlink.h"
#include "ypx/app/printstamp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace predpisgrid;

namespace {

const QString kName = QStringLiteral("PredpisCreate");
const QString kCaption = QStringLiteral("Tvorba predpisu záloh");
const QString kNotePlaceholder = QStringLiteral("Miesto pre vloženie poznámky");
// The length at which noteLines cuts each line of the note: of 300 characters the first 255 are
// kept.
constexpr int kMaxNoteLine = 255;

// The width of a full date is reserved, so the header does not jump when the labels are emptied
// and filled again. Plain text format matters here, since names from the data are shown and must
// not be read as markup.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("00.00.0000")));
    return label;
}

// The name is optional; a null leaves the label without an object name.
QLabel* captionLabel(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// Base is the background of input fields. Setting it without a colour group changes it for the
// enabled and the disabled state alike, so the silver also shows on a disabled widget.
void setSilver(QWidget* widget, bool silver)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, silver ? QColor(192, 192, 192) : QColor(Qt::white));
    widget->setPalette(palette);
}

} // namespace

TPredpisCreate::TPredpisCreate(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow()), main_(main)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Tvorba predpisu nájomného"));
    ownerDraw_ = new TOwnerDraw(this);
    predpisIndexes_.clear();
    rememberedKluc_.clear();
    newPredpisMode_ = -1;
    // The order of these steps counts: styling and connecting both use the menus and controls made
    // before them, and a null pointer would be reached otherwise.
    buildControls();
    buildGridMenu();
    styleMenus();
    connectControls();
    // After the handlers: the logger traces only controls that have one.
    clickLogger_ = new DbgLoger(this, kName);

    // FormCreate.
    dbgLog(kName, QStringLiteral("create"), "()");
    if (QScreen* screen = this->screen())
        resize(std::max(minimumSizeHint().width(), 900), int(screen->availableGeometry().height() * 0.875));
    // The handlers are connected by now. setPlatiOd mutes them, so today's date does not count as
    // a change made by the user.
    setPlatiOd(ypxclock::today());
    showGuide(false);
    main_.splashStepProgress();
}

TPredpisCreate::~TPredpisCreate() = default;

// Makes the controls and their layout, but no connections. Many controls start disabled because
// nothing is loaded yet; PonukaSkupinChange opens them once there is a group.
void TPredpisCreate::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    // The owner: name, flat, areas, persons and meters, and the stepping.
    auto* header = new QHBoxLayout;
    SelBack = speedButton(this, "SelBack", QStringLiteral("◀"), QString());
    SelNext = speedButton(this, "SelNext", QStringLiteral("▶"), QString());
    ERiadok1 = valueLabel(this, "ERiadok1");
    ERiadok1->setText(QStringLiteral("Meno Priezviskog"));
    ERiadok1->setFont(fonts::font(QStringLiteral("Arial CE"), 17, true));
    auto* info = new QGridLayout;
    EditNumBytu = valueLabel(this, "EditNumBytu");
    EditPlatnost = valueLabel(this, "EditPlatnost");
    EditCP = valueLabel(this, "EditCP");
    EditUP = valueLabel(this, "EditUP");
    EditOS = valueLabel(this, "EditOS");
    EditNumMeracov = valueLabel(this, "EditNumMeracov");
    info->addWidget(captionLabel(this, QStringLiteral("Číslo bytu:"), "Label24"), 0, 0);
    info->addWidget(EditNumBytu, 0, 1);
    info->addWidget(captionLabel(this, QStringLiteral("Platný od:")), 1, 0);
    info->addWidget(EditPlatnost, 1, 1);
    info->addWidget(captionLabel(this, QStringLiteral("CP :")), 0, 2);
    info->addWidget(EditCP, 0, 3);
    info->addWidget(captionLabel(this, QStringLiteral("UP :")), 1, 2);
    info->addWidget(EditUP, 1, 3);
    info->addWidget(captionLabel(this, QStringLiteral("OS :")), 0, 4);
    info->addWidget(EditOS, 0, 5);
    info->addWidget(captionLabel(this, QStringLiteral("Merače UK :")), 1, 4);
    info->addWidget(EditNumMeracov, 1, 5);
    header->addWidget(SelBack);
    header->addWidget(ERiadok1, 1);
    header->addLayout(info);
    header->addWidget(SelNext);
    layout->addLayout(header);

    PrSelect = new QTabBar(this);
    PrSelect->setObjectName(QStringLiteral("PrSelect"));
    PrSelect->setExpanding(false);
    // With this policy the tab bar sends a signal in place of opening a menu, so DeletePrPopup can
    // prepare the menu before it appears.
    PrSelect->setContextMenuPolicy(Qt::CustomContextMenu);
    DeletePr = new QMenu(this);
    DeletePr->setObjectName(QStringLiteral("DeletePr"));
    Vymaza1 = DeletePr->addAction(QStringLiteral("Vymazať len označený predpis"));
    Vymaza1->setObjectName(QStringLiteral("Vymaza1"));
    Vymazavetkypredpisylenpre1 = DeletePr->addAction(QStringLiteral("Vymazať všetky predpisy pre meno:"));
    Vymazavetkypredpisylenpre1->setObjectName(QStringLiteral("Vymazavetkypredpisylenpre1"));
    DeletePr->addSeparator()->setObjectName(QStringLiteral("N3"));
    Vymazakadem1 = DeletePr->addAction(QStringLiteral("Vymazať predpis od každému nájomníkovi"));
    Vymazakadem1->setObjectName(QStringLiteral("Vymazakadem1"));
    layout->addWidget(PrSelect);

    // The group shown in the grid.
    auto* groups = new QHBoxLayout;
    PonukaSkupin = new QComboBox(this);
    PonukaSkupin->setObjectName(QStringLiteral("PonukaSkupin"));
    PonukaSkupin->setEditable(true);
    // By default an editable combo box adds the typed text as an item on Enter. That would break
    // the rule that item n of the box is group n of the working prescription, on which groupIndex
    // and the deletion of a group depend.
    PonukaSkupin->setInsertPolicy(QComboBox::NoInsert);
    PonukaSkupin->setMinimumContentsLength(28);
    // What is typed here only finds the group the grid shows (an item's
    // name, letters compared without regard to case); a new group's name
    // or a group's new one is asked for by its own command, with this text
    // offered there. Left typed, it drops nothing of the prescription.
    mesgo::declareKind(PonukaSkupin, mesgo::textKind(QStringLiteral("Skupina predpisu")));
    mesgo::holdFileText(PonukaSkupin);
    mesgo::declareChoosesWhatIsShown(PonukaSkupin);
    BtAddSkupina = plainButton(this, QStringLiteral("BtAddSkupina"), QStringLiteral("Pridať"));
    BtDelSkupina = plainButton(this, QStringLiteral("BtDelSkupina"), QStringLiteral("Odstrániť"));
    BtDelSkupina->setEnabled(false);
    BtEdit = plainButton(this, QStringLiteral("BtEdit"), QStringLiteral("Premenovať"));
    groups->addWidget(captionLabel(this, QStringLiteral("Skupina predpisu")));
    groups->addWidget(PonukaSkupin);
    groups->addWidget(BtAddSkupina);
    groups->addWidget(BtDelSkupina);
    groups->addWidget(BtEdit);
    groups->addStretch();
    layout->addLayout(groups);

    // The grid, or the guide in its place.
    TabPredpis = new TPredpisTable([this]() -> const TYpx& { return model().ypx; }, this);
    TabPredpis->setEnabled(false);
    TabPredpis->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The grid is kept at one row or more, for an empty group as well, so there is a place to type
    // the first item.
    TabPredpis->setRows(1);
    TabPredpis->setCellText(0, kColCislo, QStringLiteral("0."));
    mesgo::holdFileText(TabPredpis, {kColNazov, kColPrepocet});
    FrPredpisSprievodca1 = new TFrPredpisSprievodca(this);
    // The guide scrolls when the window is low.
    guideScroll_ = new QScrollArea(this);
    // The scroll area takes over the guide as its child. Being resizable, it gives the guide its
    // full width, and the wrapped texts follow the window.
    guideScroll_->setWidget(FrPredpisSprievodca1);
    guideScroll_->setWidgetResizable(true);
    guideScroll_->setFrameShape(QFrame::NoFrame);
    auto* area = new QWidget(this);
    // Both pages stay alive in the stack and one is visible; showGuide switches between them
    // without touching their content.
    gridArea_ = new QStackedLayout(area);
    gridArea_->addWidget(TabPredpis);
    gridArea_->addWidget(guideScroll_);
    layout->addWidget(area, 1);

    // Row buttons above the note.
    auto* rows = new QHBoxLayout;
    predpisAdd = speedButton(this, "predpisAdd", QStringLiteral("+"), QStringLiteral("Nový predpis"));
    BtAddRecord = plainButton(this, QStringLiteral("BtAddRecord"), QStringLiteral("Pridať riadok"));
    BtDelRecord = plainButton(this, QStringLiteral("BtDelRecord"), QStringLiteral("Odstrániť riadok"));
    BtAddRecord->setEnabled(false);
    BtDelRecord->setEnabled(false);
    BtUp = speedButton(this, "BtUp", QStringLiteral("▲"), QStringLiteral("Presunúť označený riadok nahor"));
    BtDown = speedButton(this, "BtDown", QStringLiteral("▼"), QStringLiteral("Presunúť označený riadok nadol"));
    rows->addWidget(predpisAdd);
    rows->addWidget(BtAddRecord);
    rows->addWidget(BtDelRecord);
    rows->addWidget(BtUp);
    rows->addWidget(BtDown);
    rows->addStretch();
    layout->addLayout(rows);

    Poznamka = new QTextEdit(this);
    Poznamka->setObjectName(QStringLiteral("Poznamka"));
    // The note is kept as plain lines, so formatting from pasted text is dropped on entry and not
    // at storing.
    Poznamka->setAcceptRichText(false);
    Poznamka->setPlaceholderText(kNotePlaceholder);
    Poznamka->setToolTip(QStringLiteral("Miesto pre vloženie poznámky do predpisu. Poznámka sa vytlačí až na konci "
                                        "predpisu."));
    // Room for three lines and 12 pixels for the edges: a line spacing of 16 gives 60.
    Poznamka->setFixedHeight(QFontMetrics(Poznamka->font()).lineSpacing() * 3 + 12);
    Poznamka->setEnabled(false);
    mesgo::holdFileLines(Poznamka);
    Poznamka->setContextMenuPolicy(Qt::CustomContextMenu);
    PataPopup = new QMenu(this);
    PataPopup->setObjectName(QStringLiteral("PataPopup"));
    Nastavitdovsetkchpredpisovku1 = PataPopup->addAction(QStringLiteral("Nastavit do všetkých predpisov ku: "));
    Nastavitdovsetkchpredpisovku1->setObjectName(QStringLiteral("Nastavitdovsetkchpredpisovku1"));
    layout->addWidget(Poznamka);

    // Date, all owners, print, totals and the two buttons.
    auto* bottom = new QHBoxLayout;
    Label2 = captionLabel(this, QStringLiteral("Predpis platný od:"), "Label2");
    Label2->setEnabled(false);
    PlatiOd = new mesgo::TDateField(this);
    PlatiOd->setObjectName(QStringLiteral("PlatiOd"));
    PlatiOd->setKeepsDate(true);
    // Measured on a text one digit longer than a full date. The maximum on the next line lets the
    // field grow by 40 pixels at most.
    PlatiOd->setMinimumWidth(PlatiOd->fontMetrics().horizontalAdvance(QStringLiteral("30.12.20000")) + 16);
    PlatiOd->setMaximumWidth(PlatiOd->minimumWidth() + 40);
    PlatiOd->setEnabled(false);
    CheckBox1 = new QCheckBox(QStringLiteral("Nastaviť predpis všetkým vlastníkom"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setEnabled(false);
    BtPrint = speedButton(this, "BtPrint", QStringLiteral("Tlač"), QStringLiteral("Vytlačiť predpis záloh"));
    BtPrew = speedButton(this, "BtPrew", QStringLiteral("Náhľad"), QStringLiteral("Ukázať pohľad pred tlačou"));
    BtPrint->setEnabled(false);
    BtPrew->setEnabled(false);
    PocetStran = captionLabel(this, QStringLiteral("1"), "PocetStran");
    SumaCelkom = captionLabel(this, QStringLiteral("0 Sk"), "SumaCelkom");
    SumaCelkom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured in a large bold font, so a growing total does not push the two buttons
    // beside it.
    SumaCelkom->setMinimumWidth(QFontMetrics(fonts::font(QStringLiteral("Arial CE"), 16, true))
                                    .horizontalAdvance(QStringLiteral("00 000,00 Sk")));
    ButtonOK = plainButton(this, QStringLiteral("ButtonOK"), QStringLiteral("Použiť"));
    ButtonOK->setEnabled(false);
    ButtonStorno = plainButton(this, QStringLiteral("ButtonStorno"), QStringLiteral("Zatvoriť"));
    bottom->addWidget(Label2);
    bottom->addWidget(PlatiOd);
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    auto* totals = new QHBoxLayout;
    totals->addWidget(BtPrint);
    totals->addWidget(BtPrew);
    totals->addWidget(captionLabel(this, QStringLiteral("Počet stránok")));
    totals->addWidget(PocetStran);
    totals->addStretch();
    totals->addWidget(captionLabel(this, QStringLiteral("Celková suma :"), "Label1"));
    totals->addWidget(SumaCelkom);
    totals->addSpacing(12);
    totals->addWidget(ButtonOK);
    totals->addWidget(ButtonStorno);
    layout->addLayout(bottom);
    layout->addLayout(totals);
}

// Needs the menus to exist, the grid's menu with its submenus included. Pictures are given to
// VyberPopUp alone; the other menus get a null list.
void TPredpisCreate::styleMenus()
{
    // The editor's three popup menus in the program's look, items widened.
    auto* style = new TPopupMenuStyle(
        ownerDraw_,
        [this](const QMenu* menu) -> const TImageList* {
            return menu == VyberPopUp ? &menuimages::editorImages() : nullptr;
        },
        [this]() { return main_.setup().prechody.prechodMenu; });
    // QWidget::setStyle does not take ownership, so the style is made a child of the editor. It is
    // then deleted with the editor and lives as long as the menus that use it.
    style->setParent(this);
    for (QMenu* menu : {VyberPopUp, Vloisumuzlohy1, Typ, MJMernjendotka1, Fakturanskupina1, Nastavi1,
                        Nastaviskupinuprevvchod1, DeletePr, PataPopup}) {
        menu->setStyle(style);
        TPopupMenuStyle::setWidened(menu, true);
    }
}

// Ties the controls to their handlers. Where filling a control by code would send the same signal
// as typing, the connection tests loading_ first, so code that fills these controls has to set
// that flag.
void TPredpisCreate::connectControls()
{
    // Another tab loads its prescription over what was typed: what "Použiť"
    // has not stored is asked about first, as a move to another owner is.
    connect(PrSelect, &QTabBar::currentChanged, this, [this](int now) {
        if (loading_)
            return;
        // The tab is remembered by its date text and not by its index. Storing may put another tab
        // in front of it: what was at index 1 is then at 2, and the search below finds it again.
        const QString day = PrSelect->tabText(now);
        // Moves the tab bar without running this handler a second time, which would ask the
        // question again.
        auto quietly = [this](int index) {
            loading_ = true;
            PrSelect->setCurrentIndex(index);
            loading_ = false;
        };
        // The tab bar has already moved when its signal arrives. If the move is refused, it is set
        // back to shownTab_, the tab whose prescription is still in the working copy.
        const bool go = mesgo::mayMoveFrom(unappliedEdits(), [&] { quietly(shownTab_); },
                                           [&] {
                                               // Storing may have added a tab before it.
                                               for (int i = 0; i < PrSelect->count(); ++i)
                                                   if (PrSelect->tabText(i) == day)
                                                       now = i;
                                               quietly(now);
                                           });
        if (go)
            PrSelectClick();
    });
    connect(PrSelect, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        DeletePrPopup();
        DeletePr->popup(PrSelect->mapToGlobal(at));
    });
    mesgo::command(this, Vymaza1, &QAction::triggered, [this]() { Vymaza1Click(); });
    mesgo::command(this, Vymazavetkypredpisylenpre1, &QAction::triggered,
                   [this]() { Vymazavetkypredpisylenpre1Click(); });
    mesgo::command(this, Vymazakadem1, &QAction::triggered, [this]() { Vymazakadem1Click(); });
    connect(Poznamka, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PataPopupPopup();
        PataPopup->popup(Poznamka->mapToGlobal(at));
    });
    mesgo::command(this, Nastavitdovsetkchpredpisovku1, &QAction::triggered,
                   [this]() { Nastavitdovsetkchpredpisovku1Click(); });
    mesgo::command(this, BtEdit, [this]() { BtEditClick(); });
    mesgo::command(this, BtUp, [this]() { BtUpClick(); });
    mesgo::command(this, BtDown, [this]() { BtDownClick(); });
    mesgo::command(this, predpisAdd, [this]() { predpisAddClick(); });
    mesgo::command(this, BtPrint, [this]() { BtPrintClick(); });
    mesgo::command(this, BtPrew, [this]() { BtPrewClick(); });
    mesgo::command(this, FrPredpisSprievodca1, &TFrPredpisSprievodca::createConstants, [this]() { showConstantsTable(); });
    // The box is editable, so this comes at every typed letter and not just when an item is
    // picked.
    connect(PonukaSkupin, &QComboBox::currentTextChanged, this, [this](const QString&) {
        if (!loading_)
            PonukaSkupinChange();
    });
    mesgo::command(this, BtAddSkupina, [this]() { BtAddSkupinaClick(); });
    mesgo::command(this, BtDelSkupina, [this]() { BtDelSkupinaClick(); });
    mesgo::command(this, FrPredpisSprievodca1, &TFrPredpisSprievodca::createGroup, [this]() { BtAddSkupinaClick(); });

    // A button reached by the keyboard leaves the grid where it is: what it
    // shows is taken over first.
    auto inGrid = [this] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == TabPredpis || TabPredpis->isAncestorOf(focus));
    };
    mesgo::whenLeft(this, TabPredpis, &TPredpisTable::left, [this]() { TabPredpisExit(); }, [this, inGrid] {
        if (inGrid())
            TabPredpisExit();
        return true;
    });
    // A key that ends a cell's edit has taken the cell; what the grid still
    // shows when a command is given (a cell open included) is taken by the
    // step of `left` above, so this one has nothing more to take.
    mesgo::whenLeft(this, TabPredpis, &TPredpisTable::commitKey, [this]() { TabPredpisKeyPress(); },
                    [] { return true; });
    connect(TabPredpis, &TPredpisTable::editStarted, this, [this]() { TabPredpisGetEditText(); });
    // The answer is the reason for a refusal. An empty text lets the edit start; any other comes
    // back through editRefused and is shown.
    TabPredpis->setEditRefusal([this](int row, int column) { return linkedPriceRefusal(row, column); });
    connect(TabPredpis, &TPredpisTable::editRefused, this,
            [](const QString& why) { MyMessage(QStringLiteral("Upozornenie"), why, mesgo::kNotice); });
    // The menu opens only when TabPredpisContextPopup agrees. The point is in the viewport's
    // coordinates, which leave out the table's headers, so it is mapped from there.
    connect(TabPredpis, &TPredpisTable::contextRequested, this, [this](const QPoint& at) {
        if (TabPredpisContextPopup(at))
            VyberPopUp->popup(TabPredpis->viewport()->mapToGlobal(at));
    });
    connect(TabPredpis, &QTableWidget::currentCellChanged, this, [this](int row, int col, int prow, int pcol) {
        if (!loading_)
            TabPredpisSelectCell(row, col, prow, pcol);
    });
    connect(TabPredpis, &QTableWidget::cellClicked, this, [this](int, int) { TabPredpisClick(); });
    mesgo::command(this, BtAddRecord, [this]() { BtAddRecordClick(); });
    mesgo::command(this, BtDelRecord, [this]() { BtDelRecordClick(); });

    connect(Poznamka, &QTextEdit::textChanged, this, [this]() {
        if (!loading_)
            PoznamkaChange();
    });
    // QTextEdit has no signal for losing the focus, so the application's focus changes are
    // watched. The second function covers a command given while the note still has the focus, as
    // from a shortcut: no focus change has come yet, and the last typed lines would be missing.
    mesgo::whenLeft(this, qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
        if (old == Poznamka && now != Poznamka && !loading_)
            PoznamkaExit();
    }, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == Poznamka || Poznamka->isAncestorOf(focus)))
            PoznamkaExit();
        return true;
    });
    // The checks run once a typed date is whole and read: when the field is
    // left or Enter is pressed, never at every key.
    mesgo::whenLeft(this, PlatiOd, &mesgo::TDateField::valueChanged, [this](double) {
        if (!loading_)
            PlatiOdChange();
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this]() { CheckBox1Click(); });
    // reads nothing typed: a move to another owner, its own question asks about what is typed
    connect(SelNext, &QToolButton::clicked, this, [this]() { SelNextClick(); });
    // reads nothing typed: a move to another owner, its own question asks about what is typed
    connect(SelBack, &QToolButton::clicked, this, [this]() { SelBackClick(); });
    mesgo::command(this, ButtonOK, [this]() { ButtonOKClick(); });
    connect(ButtonStorno, &QPushButton::clicked, this, [this]() { ButtonStornoClick(); }); // reads nothing typed: closes
    mesgo::readsNothingTyped(ButtonStorno);
}

YpxModel& TPredpisCreate::model() const
{
    return main_.model();
}

// Gives the prescription being edited, not a stored one. The pointer is followed without a test,
// so the model must hold a working prescription before any method here runs.
TPredpis& TPredpisCreate::working()
{
    return *model().predpisWork;
}

// Null when no owner is selected or the index is beyond the list, so each caller has to test the
// result.
const Najomnik* TPredpisCreate::selectedOwner() const
{
    const int i = main_.selectedOwner();
    if (i < 0 || i >= model().NajomniciList.Count())
        return nullptr;
    return model().NajomniciList.Items(i);
}

// Goes by the text and not by currentIndex, which need not follow what is typed. The whole name
// must match: "byt" finds "Byt", "by" does not. The result is also the index in working().skupiny,
// because both lists are filled and shortened together; -1 means no such group, and of two equal
// names the first is found.
int TPredpisCreate::groupIndex() const
{
    return PonukaSkupin->findText(PonukaSkupin->currentText(), Qt::MatchFixedString);
}

double TPredpisCreate::platiOd() const
{
    // The day taken last: a text typed and not yet read (or refused) does
    // not count.
    return PlatiOd->taken();
}

// Changes the date without starting PlatiOdChange. The earlier state of loading_ is put back and
// not simply cleared, since callers such as clearForm are in the middle of loading and must stay
// muted afterwards.
void TPredpisCreate::setPlatiOd(double datum)
{
    const bool wasLoading = loading_;
    loading_ = true;
    PlatiOd->setValue(tdate::wholeDay(datum));
    loading_ = wasLoading;
}

void TPredpisCreate::setGridEnabled(bool enabled)
{
    TabPredpis->setEnabled(enabled);
    setSilver(TabPredpis, !enabled);
}

void TPredpisCreate::setNoteAndDateEnabled(bool enabled)
{
    Poznamka->setEnabled(enabled);
    setSilver(Poznamka, !enabled);
    PlatiOd->setEnabled(enabled);
    setSilver(PlatiOd, !enabled);
    Label2->setEnabled(enabled);
    CheckBox1->setEnabled(enabled);
}

void TPredpisCreate::showGuide(bool show)
{
    gridArea_->setCurrentWidget(show ? static_cast<QWidget*>(guideScroll_) : TabPredpis);
}

// Element 0 is the count and the positions in PredpisyList follow it, so tab t belongs to element
// t + 1. With {2, 4, 9} the first tab shows list item 4 and the second item 9. The positions go
// stale when the list changes, so this is run again after a deletion.
void TPredpisCreate::rebuildIndexes(const Najomnik& owner)
{
    predpisIndexes_ = ownerPredpisList(owner, &model().PredpisyList);
}

void TPredpisCreate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// The remembered keys are dropped before the base class handles the event; the next showing
// collects them anew.
void TPredpisCreate::hideEvent(QHideEvent* event)
{
    FormHide();
    QDialog::hideEvent(event);
}

void TPredpisCreate::FormHide()
{
    rememberedKluc_.clear();
}

// Puts the controls into the state of nothing loaded. The tabs and the working prescription are
// left alone: FormShow and PrSelectClick clear those themselves.
void TPredpisCreate::clearForm()
{
    dbgLog(kName, QStringLiteral("clearForm"), "()");
    const bool wasLoading = loading_;
    loading_ = true;
    // The cells are emptied before the rows are cut to one, so the row that remains is blank too.
    for (int r = 0; r < TabPredpis->rowCount(); ++r)
        for (int c = kColNazov; c < kColumnCount; ++c)
            TabPredpis->setCellText(r, c, QString());
    setWindowTitle(kCaption);
    TabPredpis->setRows(1);
    PonukaSkupin->clear();
    Poznamka->clear();
    setGridEnabled(false);
    setNoteAndDateEnabled(false);

    // An empty list of groups and no owner give the zero total in the same wording and font size
    // as a real one. The leading :: is needed because the member function of the same name hides
    // the free one.
    const SumaCelkResult zero = ::SumaCelk({}, nullptr, platiOd(), predpisPricing(model()));
    SumaCelkom->setText(QString(zero.caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont font = fonts::font(QStringLiteral("Arial CE"), zero.fontSize + 4, true);
    SumaCelkom->setFont(font);

    PocetStran->setText(QStringLiteral("0"));
    BtDelSkupina->setEnabled(false);
    BtDelRecord->setEnabled(false);
    BtAddRecord->setEnabled(false);
    setPlatiOd(ypxclock::today());
    for (QLabel* label : {EditPlatnost, EditNumBytu, EditCP, EditUP, EditOS, EditNumMeracov, ERiadok1})
        label->clear();
    loading_ = wasLoading;
}

// Loads everything anew for the selected owner, at each showing and after a step to another owner.
// It tries to stay on the tab and group shown before, so both are read before clearForm and the
// removal of the tabs wipe them out.
void TPredpisCreate::FormShow()
{
    dbgLog(kName, QStringLiteral("show"), "()");
    const QString shownGroup = PonukaSkupin->currentText();
    YpxModel& m = model();
    // Works on the stored prescriptions, so it has to run before one of them is copied into the
    // working prescription below.
    AktualizujPrepoj(&m.NajomniciList, &m.PredpisyList, m.konstanty.get(), m.ypx);
    TabPredpis->updateRowHeight();
    clearForm();
    gridCommit_ = false;
    working().Clear();

    loading_ = true;
    // Both the index and the date text of the old tab are kept. The text is the better match, and
    // the index serves when no tab has that date any more.
    const int candidate = PrSelect->currentIndex();
    rememberedTab_ = candidate >= 0 ? PrSelect->tabText(candidate) : QString();
    while (PrSelect->count() > 0)
        PrSelect->removeTab(PrSelect->count() - 1);
    loading_ = false;

    const int i = main_.selectedOwner();
    dbgLog(kName, QStringLiteral("show"), "(i:%d)", i);
    const Najomnik* owner = selectedOwner();
    predpisIndexes_.clear();
    // Without an owner, or with no prescription at all, there is nothing to put on tabs, and the
    // guide takes the grid's place. The same happens below when other owners have prescriptions
    // but this one has none.
    if (!owner || m.PredpisyList.isEmpty()) {
        showGuide(true);
    } else {
        showGuide(false);
        const int last = RetLastPredpis(owner->id, owner->idPor, owner->odhlasenyK, &m.PredpisyList);
        rebuildIndexes(*owner);
        if (last == -1) {
            showGuide(true);
        } else {
            loading_ = true;
            // The first element is the count, so the loop runs from 1 to n and tab k - 1 stands
            // for element k.
            const int n = predpisIndexes_.empty() ? 0 : predpisIndexes_[0];
            int select = candidate;
            for (int k = 1; k <= n; ++k) {
                const QString text = tdate::format(m.PredpisyList.Items(predpisIndexes_[std::size_t(k)])->datum);
                PrSelect->addTab(text);
                // The tab with the remembered date wins over the old index. Without such a date
                // the old index is kept if it still exists, and otherwise the newest place is
                // taken: old index 2 with two tabs left gives tab 1.
                if (!rememberedTab_.isEmpty() && text == rememberedTab_)
                    select = k - 1;
            }
            if (select < 0 || select >= n)
                select = n - 1;
            PrSelect->setCurrentIndex(select);
            // Puts the old group's name back into the box, because PrSelectClick reads it from
            // there to stay in that group.
            PonukaSkupin->setEditText(shownGroup);
            loading_ = false;
            PrSelectClick();
            // A reload stays in the group shown before, when this
            // prescription has it.
            if (groupIndex() == -1 && PonukaSkupin->count() > 0) {
                // The old group's name is not in this prescription, so the first group is shown.
                // The signal is muted and the handler called by hand, which runs it once even if
                // index 0 was current already.
                loading_ = true;
                PonukaSkupin->setCurrentIndex(0);
                loading_ = false;
                PonukaSkupinChange();
            }
        }
    }
    // Filling the controls is no change by the user, so the mark of unapplied changes is taken off
    // when the loading is over.
    ButtonOK->setEnabled(false);
    gridCommit_ = true;
    // A new prescription starts from the one shown, so the button needs at least one tab.
    predpisAdd->setEnabled(PrSelect->count() > 0);
}

// The signal is muted and the load called directly, because setCurrentIndex sends nothing when the
// tab is current already, and after a deletion the data must be read again all the same.
void TPredpisCreate::loadTabAt(int index)
{
    loading_ = true;
    PrSelect->setCurrentIndex(index);
    loading_ = false;
    PrSelectClick();
}

// Replaces the working prescription with a copy of the stored one on the current tab. Whatever was
// not applied is lost here, so a caller must have asked about it first, as the tab bar's handler
// does.
void TPredpisCreate::PrSelectClick()
{
    dbgLog(kName, QStringLiteral("PrSelectClick"), "()");
    const QString shownGroup = PonukaSkupin->currentText();
    clearForm();
    loading_ = true;
    PonukaSkupin->clear();
    PonukaSkupin->setEditText(shownGroup);
    working().Clear();
    Poznamka->clear();
    loading_ = false;

    YpxModel& m = model();
    const Najomnik* owner = selectedOwner();
    const int tab = PrSelect->currentIndex();
    if (!owner) {
        setWindowTitle(kCaption + QStringLiteral(" - Chyba!"));
    } else if (m.PredpisyList.isEmpty()) {
        setWindowTitle(kCaption + QStringLiteral(" - ") + owner->meno + QLatin1Char(' ') + owner->priezvisko);
    } else if (predpisIndexes_.empty() || tab < 0 || tab + 1 >= int(predpisIndexes_.size())) {
        showGuide(true);
    } else {
        // Only read from: its groups, items and note lines are passed to the working prescription,
        // so later edits leave the stored one unchanged until they are applied.
        const Predpis& p = *m.PredpisyList.Items(predpisIndexes_[std::size_t(tab + 1)]);
        setWindowTitle(kCaption + QStringLiteral(" - ") + owner->meno + QLatin1Char(' ') + owner->priezvisko);
        loading_ = true;
        // The date goes in first, because the owner's labels and the total below are worked out
        // for the day that platiOd gives.
        setPlatiOd(p.datum);
        TPredpis& work = working();
        for (std::size_t g = 0; g < p.skupiny.size(); ++g) {
            const Group& group = p.skupiny[g];
            if (g == 0 && PonukaSkupin->currentText().isEmpty())
                PonukaSkupin->setEditText(group.nazov);
            // The box and the working prescription get the group in the same pass, so index g
            // means the same group in both.
            PonukaSkupin->addItem(group.nazov);
            work.AddGroup(group);
            for (const PolozkaPredpisu& item : group.polozky)
                work.AddPolozka(int(g), item);
        }
        // The combo box keeps the text shown before (adding items may have
        // replaced it by the first one).
        PonukaSkupin->setEditText(shownGroup.isEmpty() && !p.skupiny.empty() ? p.skupiny[0].nazov : shownGroup);
        for (const QString& line : p.poznamky)
            work.AddPoznamka(line);
        Poznamka->setPlainText(p.poznamky.join(QLatin1Char('\n')));
        loading_ = false;

        ButtonOK->setEnabled(false);
        showOwnerLabels(*owner);
        SumaCelk();
    }
    // Runs in every case. With no group in the box it disables the grid, the note and the print
    // buttons; otherwise it fills the rows.
    PonukaSkupinChange();
    if (PrSelect->currentIndex() >= 0)
        refreshPageCount();
    // Has to follow the filling of the grid, which writes plain numbers into the cells that are
    // marked here.
    markWarningRows();
    // Remembers which tab the working prescription now belongs to. The tab bar returns to it when
    // a later move is refused.
    shownTab_ = PrSelect->currentIndex();
}

// The date field must already hold the prescription's day. The number of persons is worked out for
// that day by basisQuantity and not read from a field of the owner, so the same owner may show
// another number on another tab.
void TPredpisCreate::showOwnerLabels(const Najomnik& owner)
{
    const PredpisPricing pricing = predpisPricing(model());
    EditPlatnost->setText(tdate::format(platiOd()));
    EditNumBytu->setText(QString::number(owner.cisloBytu));
    EditCP->setText(numfmt::formatFloat(QStringLiteral("###.00#;;0"), numfmt::shortestDecimal(owner.plochaCP)));
    EditUP->setText(numfmt::formatFloat(QStringLiteral("###.00#;;0"), numfmt::shortestDecimal(owner.plochaUP)));
    EditOS->setText(numfmt::floatToStr(basisQuantity(kKlucOsoby, owner, platiOd(), pricing)));
    EditNumMeracov->setText(QString::number(owner.vykur.size()));
    const QString name = owner.meno + QLatin1Char(' ') + owner.priezvisko;
    ERiadok1->setText(owner.titul.isEmpty() ? name : owner.titul + QLatin1Char(' ') + name);
}

// Shows the group named in the box. A text that names no group, such as a half-typed name, leaves
// the rows as they are, and just the buttons and fields are set again.
void TPredpisCreate::PonukaSkupinChange()
{
    dbgLog(kName, QStringLiteral("PonukaSkupinChange"), "()");
    gridCommit_ = false;
    const int g = groupIndex();
    TPredpis& work = working();
    const bool known = g >= 0 && g < int(work.skupiny.size());
    if (known)
        BtDelRecord->setEnabled(!work.skupiny[std::size_t(g)].polozky.empty());
    const Najomnik* owner = selectedOwner();
    if (known && owner) {
        const Group& group = work.skupiny[std::size_t(g)];
        const bool wasLoading = loading_;
        loading_ = true;
        // An empty group still gets one blank row, which has no item behind it. Code that goes
        // from a row to its item must therefore test the row against the number of items.
        TabPredpis->setRows(std::max<int>(1, int(group.polozky.size())));
        for (int r = 0; r < TabPredpis->rowCount(); ++r)
            for (int c = kColNazov; c < kColumnCount; ++c)
                TabPredpis->setCellText(r, c, QString());
        // Gets one key for each item in the order of the rows, so entry r belongs to grid row r.
        // It is cleared first, or the keys of the group shown before would stay in front.
        rememberedKluc_.clear();
        const PredpisPricing pricing = predpisPricing(model());
        for (std::size_t r = 0; r < group.polozky.size(); ++r) {
            rememberedKluc_.push_back(group.polozky[r].kluc);
            const Row row = itemRow(group.polozky[r], int(r), *owner, platiOd(), pricing);
            for (int c = 0; c < kColumnCount; ++c)
                TabPredpis->setCellText(int(r), c, row[std::size_t(c)]);
        }
        loading_ = wasLoading;
    }
    // What can be used depends on there being a group at all and not on the text matching one, so
    // the controls do not flicker while a name is typed.
    const bool any = PonukaSkupin->count() > 0;
    BtDelSkupina->setEnabled(any);
    setGridEnabled(any);
    setNoteAndDateEnabled(any);
    BtAddRecord->setEnabled(any);
    // Printing to a PDF file needs no printer, so both stay usable without one.
    BtPrint->setEnabled(any);
    BtPrew->setEnabled(any);
    gridCommit_ = true;
}

// Does nothing without a tab, so the number shown before stays.
void TPredpisCreate::refreshPageCount()
{
    // The pages "Tlač" gives: the stored prescription of the tab's date,
    // counted by the same layout as its print-out (the footers' "##CPG").
    const int tab = PrSelect->currentIndex();
    if (tab < 0)
        return;
    // The tab's text is the date of the stored prescription, while the date field may already hold
    // another day. The field is used just when the text cannot be read as a date.
    const std::optional<double> date = tdate::parse(PrSelect->tabText(tab));
    PocetStran->setText(QString::number(PocetPagePredpis(main_.selectedOwner(), date.value_or(platiOd()), printData())));
}

TPredpisPrintData TPredpisCreate::printData() const
{
    const YpxModel& m = model();
    return TPredpisPrintData{m.ypx, m.NajomniciList, m.PredpisyList, m.konstanty.get(), m.pata.get(),
                             predpisPricing(m).sumaVPDomu};
}

// Prints the prescription stored under the tab's date. The bounds o and o + 1 limit the print-out
// to the selected owner.
void TPredpisCreate::printShown(int mode)
{
    const int tab = PrSelect->currentIndex();
    if (tab < 0)
        return;
    const std::optional<double> date = tdate::parse(PrSelect->tabText(tab));
    const int o = main_.selectedOwner();
    // A chosen date mode is written into the model's footer settings and so stays for later
    // prints. With none chosen, or no footer settings, the print goes on with what is there.
    if (const std::optional<int> stamp = printstamp::chosenMode(main_); stamp && model().pata)
        model().pata->dateMode = *stamp;
    PrintPredpis(main_.mainWindow(), mode, o, o + 1, date.value_or(platiOd()), printData());
}

void TPredpisCreate::BtPrintClick()
{
    dbgLog(kName, QStringLiteral("BtPrintClick"), "()");
    printShown(printframe::kPrint);
}

void TPredpisCreate::BtPrewClick()
{
    dbgLog(kName, QStringLiteral("BtPrewClick"), "()");
    printShown(printframe::kPreview);
}

// The warning is decided for the whole prescription, then shown in the grid by replacing the
// number of each row of type TTV. Rows of other types keep their plain numbers.
void TPredpisCreate::markWarningRows()
{
    if (!ttvWarning(working()))
        return;
    for (int r = 0; r < TabPredpis->rowCount(); ++r)
        if (TabPredpis->cellText(r, kColTyp) == QLatin1String("TTV"))
            TabPredpis->setCellText(r, kColCislo, warningNumberText(r));
}

QString TPredpisCreate::linkedPriceRefusal(int row, int column)
{
    // "Použiť" gives a linked item the constant's price again (every store
    // brings the links up to date): a price typed there would be lost.
    const int g = groupIndex();
    const TPredpis& work = working();
    // Other columns may be edited freely. So may a row without an item, such as the blank row of
    // an empty group.
    if (column != kColCena || g < 0 || g >= int(work.skupiny.size()) || row < 0
        || row >= int(work.skupiny[std::size_t(g)].polozky.size()))
        return {};
    const PolozkaPredpisu& item = work.skupiny[std::size_t(g)].polozky[std::size_t(row)];
    // An idKonst of -1 marks an item without a link, whose price is its own.
    if (item.idKonst == -1)
        return {};
    return QStringLiteral("„%1“ je položka prepojená s tabuľkou konštánt (označená *): jej cenu berie predpis z "
                          "tabuľky konštánt a „Použiť“ by inú cenu nahradilo. Cenu zmeňte v tabuľke konštánt, alebo "
                          "najprv zrušte prepojenie položky.")
        .arg(item.nazov);
}

// Adds up all groups of the working prescription, not just the one in the grid. A cell still being
// edited does not count until it is taken over. The caption is for the label; the return value is
// the number itself.
double TPredpisCreate::SumaCelk()
{
    const SumaCelkResult result = ::SumaCelk(working().skupiny, selectedOwner(), platiOd(), predpisPricing(model()));
    SumaCelkom->setText(QString(result.caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    SumaCelkom->setFont(fonts::font(QStringLiteral("Arial CE"), result.fontSize + 4, true));
    return result.total;
}

// Offers the text from the box as the name and stops before any change when the name is not
// usable.
void TPredpisCreate::BtAddSkupinaClick()
{
    const QString name = TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Názov skupiny"),
                                      PonukaSkupin->currentText());
    if (!groupNameUsable(name, QStringLiteral("pridať s týmto názvom.")))
        return;
    // The group goes to the end of both the box and the working prescription, which keeps their
    // indexes equal. The signal stays muted until both have it; PonukaSkupinChange would otherwise
    // look for a group that is not there yet.
    loading_ = true;
    PonukaSkupin->addItem(name);
    PonukaSkupin->setEditText(name);
    loading_ = false;
    Group group;
    group.nazov = name;
    working().AddGroup(group);
    PonukaSkupinChange();
    ButtonOK->setEnabled(false);
    // The new group has no items, so PonukaSkupinChange has left one blank row and last is 0. The
    // default item is written into it as if typed, and TabPredpisExit then takes it over from the
    // grid.
    const int last = TabPredpis->rowCount() - 1;
    Row first = newItemRow(1);
    first[kColCislo] = QStringLiteral("1");
    first[kColCena] = QStringLiteral("0");
    first[kColSpolu] = QStringLiteral("0");
    for (int c = 0; c < kColumnCount; ++c)
        TabPredpis->setCellText(last, c, first[std::size_t(c)]);
    TabPredpisExit();
    // The command may have come from the guide's own button, in which case the grid is still
    // hidden.
    showGuide(false);
}

// Takes the shown group out of the working prescription. The stored one changes when "Použiť" is
// pressed.
void TPredpisCreate::BtDelSkupinaClick()
{
    // With a single group left, the command turns into deleting the whole prescription, which asks
    // its own question.
    if (PonukaSkupin->count() == 1) {
        Vymaza1Click();
        PocetStran->setText(QStringLiteral("0"));
        return;
    }
    const int g = groupIndex();
    if (g == -1) {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Nie je vybratá žiadna položka na vymazanie."),
                  mesgo::kNotice);
    } else {
        // The same index is removed from both lists, which keeps them in step. With A, B and C and
        // B shown, g is 1; A and C remain in both, and A is shown next.
        working().DelGroup(g);
        loading_ = true;
        PonukaSkupin->removeItem(g);
        PonukaSkupin->setEditText(QString());
        loading_ = false;
        if (PonukaSkupin->count() == 0) {
            BtDelSkupina->setEnabled(false);
            setGridEnabled(false);
            BtDelRecord->setEnabled(false);
            BtAddRecord->setEnabled(false);
        }
        ButtonOK->setEnabled(true);
        if (!working().skupiny.empty()) {
            loading_ = true;
            PonukaSkupin->setEditText(working().skupiny[0].nazov);
            loading_ = false;
        } else {
            clearForm();
        }
    }
    PonukaSkupinChange();
    refreshPageCount();
}

// Deletes the prescription of the current tab from the stored list at once, without waiting for
// "Použiť". The question is preset to No because nothing brings the data back.
void TPredpisCreate::Vymaza1Click()
{
    const int tab = PrSelect->currentIndex();
    const Najomnik* owner = selectedOwner();
    if (predpisIndexes_.empty() || tab < 0 || tab + 1 >= int(predpisIndexes_.size()) || !owner) {
        predpisAdd->setEnabled(PrSelect->count() > 0);
        return;
    }
    YpxModel& m = model();
    // The tab number is turned into a position in the list by way of element tab + 1, since
    // element 0 is the count.
    const int index = predpisIndexes_[std::size_t(tab + 1)];
    const QString datum = tdate::format(m.PredpisyList.Items(index)->datum);
    const int answer = MyMessage(QStringLiteral("Vymazanie predpisu"),
                                 QStringLiteral("Želáte si naozaj vymazať označený predpis záloh s platnosťou od: "
                                                "\r\n- ")
                                     + datum
                                     + QStringLiteral(". \r\n\r\nÚdaje v tomto predpise sa nenávratne stratia."),
                                 mesgo::kWarningQuestion, mesgo::DefaultAnswer::No);
    if (answer == mesgo::kYes) {
        m.PredpisyList.Delete(index);
        // Deleting moves the later prescriptions one place down: after item 4 is gone, item 9 is
        // item 8. The positions are therefore read again before a tab is loaded by them.
        rebuildIndexes(*owner);
        // Removing the current tab makes the tab bar pick another and report it. Muted, this does
        // not ask about unapplied changes to the prescription just deleted.
        loading_ = true;
        PrSelect->removeTab(tab);
        loading_ = false;
        loadTabAt(PrSelect->count() - 1);
    }
    predpisAdd->setEnabled(PrSelect->count() > 0);
}

// Runs when a typed date has been read. Both limits can be broken at once, and then both messages
// appear in turn. The corrected day goes back through setPlatiOd, which does not start this method
// again. Without an owner no limit is tested.
void TPredpisCreate::PlatiOdChange()
{
    dbgLog(kName, QStringLiteral("PlatiOdChange"), "()");
    const Najomnik* owner = selectedOwner();
    if (owner) {
        const PlatiOdCheck check = checkPlatiOd(platiOd(), owner->prihlasenyOd, model().ypx.rok, ypxclock::today());
        if (check.beforeMoveIn)
            MyMessage(QStringLiteral("Upozornenie"),
                      QStringLiteral("Zadávaný dátum nesme byť starší ako je dátum prihlásenia !!!"), mesgo::kNotice);
        if (check.afterDataYear)
            MyMessage(QStringLiteral("Upozornenie"),
                      QStringLiteral("Predpis je možné definovať len pre nastavené účtovné obdobie !!!"),
                      mesgo::kNotice);
        if (check.beforeMoveIn || check.afterDataYear)
            setPlatiOd(check.datum);
    }
    // Read from the field again, so a corrected day is shown and not the one typed.
    EditPlatnost->setText(tdate::format(platiOd()));
    ButtonOK->setEnabled(true);
}

// Replaces the note of the working prescription as a whole. Clearing first is needed, because
// AddPoznamka appends and each visit to the field would repeat the lines.
void TPredpisCreate::PoznamkaExit()
{
    dbgLog(kName, QStringLiteral("poznamkaExit"), "()");
    TPredpis& work = working();
    work.ClearPoznamky();
    for (const QString& line : noteLines())
        work.AddPoznamka(line);
}

// Splits the note at line ends and cuts overlong lines. An empty field gives no lines at all,
// where split would give one empty line.
QStringList TPredpisCreate::noteLines() const
{
    QStringList lines;
    const QString text = Poznamka->toPlainText();
    if (text.isEmpty())
        return lines;
    lines = text.split(QLatin1Char('\n'));
    // A last Enter is no line of its own: "a", "b" and a closing line end give two lines. One
    // empty line is dropped at most, so blank lines before it are kept.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = line.left(kMaxNoteLine);
    return lines;
}

// Marks the change at once but leaves the working prescription alone; PoznamkaExit takes the text
// over when the field is left or a command is given.
void TPredpisCreate::PoznamkaChange()
{
    dbgLog(kName, QStringLiteral("poznamkaChange"), "()");
    if (selectedOwner() && !model().PredpisyList.isEmpty())
        refreshPageCount();
    ButtonOK->setEnabled(true);
}

// The tick alone is something to apply, even when the prescription itself was not touched.
void TPredpisCreate::CheckBox1Click()
{
    ButtonOK->setEnabled(true);
}

// True means that the caller may go on, and that includes an index outside the list, where there
// is nothing to check. False comes after the message has been shown.
bool TPredpisCreate::TestPocetPredpisov(int ownerIndex)
{
    dbgLog(kName, QStringLiteral("TestPocetPredpisov"), "(index:%d)", ownerIndex);
    YpxModel& m = model();
    if (ownerIndex < 0 || ownerIndex >= m.NajomniciList.Count())
        return true;
    if (jedenPredpisMesacne(*m.NajomniciList.Items(ownerIndex), m.PredpisyList))
        return true;
    MyMessage(QStringLiteral("Chyba!"),
              QStringLiteral("Niektorý z mesiacov obsahuje viac ako jeden predpis. Upravte definované predpisy tak, "
                             "aby každý mesiac mal vždy len jeden predpis."),
              mesgo::kNotice);
    return false;
}

namespace {

// The owner after (or before) the selected one, wrapping round; the first
// (or last) when none is selected.
int steppedOwner(int selected, int count, bool next)
{
    // With five owners, the next after 4 is 0 and the one before 0 is 4; with none selected the
    // result is 0 or 4. The count must be above zero, which stepOwner tests first.
    if (selected < 0)
        return next ? 0 : count - 1;
    if (next)
        return selected + 1 < count ? selected + 1 : 0;
    return selected > 0 ? selected - 1 : count - 1;
}

} // namespace

// Bundles what a question about unsaved work needs: the texts, a test and a way to store. The test
// looks at ButtonOK at the moment it is called, not when the bundle is made. Storing counts as
// done when ButtonOKClick has left the button disabled; if it is still enabled, the changes are
// still waiting.
mesgo::UnstoredEdits TPredpisCreate::unappliedEdits()
{
    return {kCaption,
            QStringLiteral("Zmeny predpisu ešte neboli uložené (Použiť). Uložiť ich pred zobrazením iného predpisu?"),
            [this] { return ButtonOK->isEnabled(); },
            [this] {
                ButtonOKClick();
                return !ButtonOK->isEnabled();
            }};
}

// The two empty functions fit here because the owner list has not moved yet when the question is
// asked, so there is nothing to set back or to find again.
void TPredpisCreate::stepOwner(bool next)
{
    // Another owner's prescriptions load over what was typed: asked about
    // first, since dropping it without a word would lose typed work.
    if (!mesgo::mayMoveFrom(unappliedEdits(), [] {}, [] {}))
        return;
    gridCommit_ = false;
    QListWidget* list = main_.ownerList();
    const int count = list ? list->count() : 0;
    if (count > 0) {
        const int selected = main_.selectedOwner();
        // An owner with two prescriptions in one month is not left until this is put right. With
        // no owner selected there is nothing to test.
        if (selected < 0 || TestPocetPredpisov(selected)) {
            list->clearSelection();
            // The list moves first and ZoznamNajClick lets the main window follow it. FormShow
            // asks the main window for the selected owner, so it has to come after both.
            list->setCurrentRow(steppedOwner(selected, count, next));
            main_.ZoznamNajClick();
            // Does what closing and opening the window would do, without hiding it: the old keys
            // are dropped and the new owner is loaded.
            FormHide();
            FormShow();
        }
    }
    gridCommit_ = true;
}

void TPredpisCreate::SelNextClick() { stepOwner(true); }

void TPredpisCreate::SelBackClick() { stepOwner(false); }

// The order counts: the monthly amounts are brought up to date, then the penalties that build on
// them, and the main window's view of the owner is refreshed last, when both are ready.
void TPredpisCreate::sweepMonthlyAmounts()
{
    YpxModel& m = model();
    SumaCelk2Vsetci(m);
    // The prescribed amounts are what the advances penalties count.
    recomputeAllOwnersPenalties(m);
    main_.ZoznamNajClick();
}

bool TPredpisCreate::mayClose()
{
    // Closing drops the working prescription; typed work not yet applied is
    // asked about first, as the other windows ask, where it once went
    // without a word.
    const mesgo::UnstoredEdits edits = unappliedEdits();
    // With nothing waiting, the window may close without a question. Otherwise the answer and the
    // outcome of storing decide. The caption and the storing are those of unappliedEdits; just the
    // wording differs, as it speaks of closing.
    return !edits.present()
        || mesgo::mayDropEdits(edits.caption,
                               QStringLiteral("Zmeny predpisu ešte neboli uložené (Použiť). Uložiť ich pred "
                                              "zatvorením okna?"),
                               edits.store);
}

// The common way out for the button and for reject. The question about unapplied changes comes
// first, so a refusal leaves the amounts, the penalties and the window as they were.
void TPredpisCreate::ButtonStornoClick()
{
    if (!mayClose())
        return;
    sweepMonthlyAmounts();
    // The base class is called by name. This class's own reject leads back to this method and
    // would never end.
    if (FormCloseQuery())
        QDialog::reject();
    else
        FormShow();  // the sweep may have been the only change: show what is stored
}

// Escape and the window's close button arrive here, so they ask the same questions and recompute
// the same amounts as "Zatvoriť".
void TPredpisCreate::reject()
{
    ButtonStornoClick();
}
