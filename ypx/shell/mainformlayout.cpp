// How the main window is put together: tool bar, owner list, owner card,
// month view and side bar. What the window does is in mainform.cpp.
#include "ypx/shell/mainform.h"

#include "ypx/app/boundlibs.h"
#include "ypx/shell/commandline.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/startform.h"
#include "ypx/shell/celldelegates.h"
#include "ypx/shell/mainmenu.h"
#include "ypx/shell/menustyle.h"
#include "ypx/shell/monthview.h"
#include "ypx/shell/ownercard.h"
#include "ypx/shell/ownersort.h"
#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/sidebar.h"
#include "ypx/shell/startpanel.h"

#include "common/ui/accountentrydelegate.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/platform/apppaths.h"
#include "common/platform/fonts.h"
#include "common/ui/elidedlabel.h"
#include "common/ui/dbgloger.h"
#include "common/ui/datafiledialogs.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/platform/wincolor.h"
#include "common/settings/progsetup.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"

#include "ypx/shell/prgsetupfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QMessageBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include "ypx/shell/mainformshared.h"

using namespace mainform;

namespace {

// One entry of the tool bar. A null `name` stands for a separator, and then the other members are
// not read. Otherwise `name` becomes the button's object name and is plain Latin-1, while `hint`
// holds Slovak text in UTF-8, so the two are converted differently in buildToolBar.
struct ToolButtonDef {
    const char* name;
    const char* hint;
    QStyle::StandardPixmap icon;
    // The state at start and nothing more: buildToolBar applies it once, and the table is const,
    // so it does not follow later changes. With the entries as they stand, ToolButton16,
    // ToolButton17 and ToolButton13 can be used before a file is open.
    bool enabled;
};

// The tool bar in its order, with the state at start.
const ToolButtonDef kToolButtons[] = {
    {"ToolButton16", "Úvodná obrazovka, založenie nového súboru spoločenstva alebo otvorenie existujúceho (Ctrl + N)",
     QStyle::SP_FileIcon, true},
    {"ToolButton17", "Otvoriť súbor (Ctrl + O)", QStyle::SP_DialogOpenButton, true},
    {"ToolButton18", "Uložiť (Ctrl+S)", QStyle::SP_DialogSaveButton, false},
    {"ToolButton21", "Tlač (Ctrl + P)", QStyle::SP_FileDialogDetailedView, false},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"ToolButton19", "Zoradiť vzostupne", QStyle::SP_ArrowUp, false},
    {"ToolButton20", "Zoradiť zostupne", QStyle::SP_ArrowDown, false},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"ToolButton3", "Editovať osobné údaje", QStyle::SP_FileDialogInfoView, false},
    {"ToolButton4", "Editovať spoluvlastníka a ostatné údaje", QStyle::SP_FileDialogContentsView, false},
    {"ToolButton7", "Editovať informácie o miestnostiach", QStyle::SP_DirHomeIcon, false},
    {"ToolButton13", "Nová karta vlastníka", QStyle::SP_FileDialogNewFolder, true},
    {"ToolButton14", "Vymazať označeného vlastníka", QStyle::SP_TrashIcon, false},
    {"SBAddDelUser", "Prihlásenie/Odhlásenie vlastníka", QStyle::SP_BrowserReload, false},
    {"ToolButton6", "Export údajov pre nové obdobie", QStyle::SP_DriveFDIcon, false},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"ToolButton8", "Zapísať platbu", QStyle::SP_DialogApplyButton, false},
    {"ToolButton9", "Vymazať platbu", QStyle::SP_DialogDiscardButton, false},
    {"ToolButton15", "Podrobné zobrazenie platieb", QStyle::SP_FileDialogListView, false},
    {"ToolButton24", "Poplatky z omeškania", QStyle::SP_MessageBoxWarning, false},
    {"ToolButton1", "Peňažný denník", QStyle::SP_DirIcon, false},
    {"ToolButton10", "Tvorba predpisu záloh", QStyle::SP_FileDialogStart, false},
    {"ToolButton11", "Sprievodca vyúčtovaním celkových nákladov na bývanie", QStyle::SP_ComputerIcon, false},
    {"ToolButton22", "Denník meračov vody", QStyle::SP_DriveCDIcon, false},
    {"ToolButton23", "Vyúčtovanie vody", QStyle::SP_DriveNetIcon, false},
    {"ToolButton25", "Denník meračov tepla", QStyle::SP_DriveHDIcon, false},
};

// The common finish of both label makers below. It hands back the label it was given, so a maker's
// call can stand straight inside addWidget.
QLabel* styleLabel(QLabel* l, const QString& name, int px, bool bold)
{
    // A caption that no code has to find again comes with an empty name and stays unnamed; a label
    // that is filled later needs a name to be found by.
    if (!name.isEmpty())
        l->setObjectName(name);
    // QLabel guesses the format of its text by default, and a name or comment from the data that
    // looks like markup would be rendered as such. Plain text shows it as it was typed.
    l->setTextFormat(Qt::PlainText);
    l->setFont(programFont(px, bold));
    // The panels scale their fonts from this design size.
    l->setProperty("designPx", px);
    return l;
}

// The arguments choose the kind of label. `MenoNaj` has a name and no text, so it becomes a
// TElidedLabel; `Label50` has a name and the text "/", so it is an ordinary QLabel, as is a
// caption with no name. Giving a data label a starting text therefore also takes the shortening
// away from it.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = QString(), int px = 12,
                  bool bold = false)
{
    // A named label without a text of its own shows data: a long name is
    // shortened with its whole text in the tool tip, never widening the window.
    auto* l = name.isEmpty() || !text.isEmpty() ? new QLabel(text, parent) : new TElidedLabel(parent);
    return styleLabel(l, name, px, bold);
}

// A figure (an ID number, an amount, a period) is short by nature and read
// whole or not at all: it is never shortened, and the window keeps the room
// it needs, so a long name beside it gives way instead.
QLabel* makeFigureLabel(QWidget* parent, const QString& name, int px, bool bold = false)
{
    return styleLabel(new QLabel(parent), name, px, bold);
}

// Makes a coloured panel under an object name. The name matters beyond looks: buildCard finds some
// of these panels again by it to watch their events.
QWidget* makePanel(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    setBackgroundColour(w, colour);
    return w;
}

} // namespace

// Builds the buttons from kToolButtons in the table's order, then hangs menus on two of them. The
// menus come after the loop because the buttons are looked up by name and must exist by then.
void TMainForm::buildToolBar()
{
    auto* bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    for (const ToolButtonDef& def : kToolButtons) {
        // A separator entry has neither hint nor icon worth reading, so it is dealt with before a
        // button is made; fromLatin1 and fromUtf8 below then get real strings.
        if (!def.name) {
            bar->addSeparator();
            continue;
        }
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(def.name));
        // The hints carry letters such as "Ú" and "č", which take two bytes in UTF-8; read as
        // Latin-1 they would come out as pairs of wrong characters. buildWindow later copies this
        // tool tip into the button's status tip.
        b->setToolTip(QString::fromUtf8(def.hint));
        b->setIcon(style()->standardIcon(def.icon));
        b->setAutoRaise(true);
        b->setEnabled(def.enabled);
        bar->addWidget(b);
    }
    // With MenuButtonPopup the arrow beside the button opens the menu while a click on the button
    // itself is still an ordinary click, so opening a file and the import menu share one button.
    // Without a button of that name the menu is not built.
    if (QToolButton* open = toolButton(QStringLiteral("ToolButton17"))) {
        open->setMenu(buildImportMenu(this));
        open->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The same split for the export. This button starts disabled, so its menu cannot be opened
    // from here until the button is enabled.
    if (QToolButton* exportButton = toolButton(QStringLiteral("ToolButton6"))) {
        exportButton->setMenu(buildExportMenu(this));
        exportButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// Builds the whole window once, and the order counts. The tool bar, menus and panels come first,
// because the walks at the end give status tips and the menu style just to the children that exist
// by then. The owner list comes before buildCard, whose month list copies its font. `options_` and
// `ownerDraw_` must be ready before the call, since their values are read here.
void TMainForm::buildWindow()
{
    setWindowTitle(QStringLiteral("Ypx Menvor"));
    buildMainMenu(menuBar());
    buildToolBar();
    popupMenu1_ = buildPopupMenu1(this);
    popupMenu2_ = buildPopupMenu2(this);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);

    // The layout is made without a parent and gets one from `row->addLayout` further down. The
    // three widgets put into it share the fixed width 229, which keeps the column straight
    // whatever the texts are; a change of width has to be made in all three places.
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(0);
    auto* association = makeLabel(central, QStringLiteral("LMenoYpx"), QString(), 13, true);
    association->setFixedWidth(229);
    association->setContentsMargins(6, 4, 4, 4);
    setBackgroundColour(association, QColor(209, 209, 209));
    leftColumn->addWidget(association);
    zoznamNaj_ = new QListWidget(central);
    zoznamNaj_->setObjectName(QStringLiteral("ZoznamNaj"));
    zoznamNaj_->setFixedWidth(229);
    zoznamNaj_->setFont(programFont(12));
    zoznamNaj_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate asks for the tenure word and its colour by row number, and that number is used
    // directly as an index into `model_.NajomniciList`. The list on screen must therefore stand in
    // the same order as the model, or an owner would get another one's word. The view does not own
    // its delegate, so the list is also passed as its parent.
    zoznamNaj_->setItemDelegate(new TOwnerListDelegate(
        [this](int row) -> std::pair<QString, int> {
            // The list and the model are not changed in one step, so a row may be asked for that
            // the model does not have. Such a row gets an empty word and colour 0 instead of
            // reading outside the list; with 5 owners, rows 0 to 4 pass and row 5 stops here.
            if (row < 0 || row >= model_.NajomniciList.Count())
                return {};
            // The tenure is worked out at each call against today's date, not stored, so a change
            // of the model or of the day shows the next time the row is asked for.
            const Tenure t = tenureOf(*model_.NajomniciList.Items(row), ypxclock::today());
            return {tenureWord(t), tenureWordColour(t)};
        },
        zoznamNaj_));
    setBackgroundColour(zoznamNaj_, wincolor::toQColor(16252413));
    leftColumn->addWidget(zoznamNaj_, 1);
    auto* updated = makePanel(central, QStringLiteral("aktInfoSucess"), QColor(255, 233, 221));
    auto* updatedLayout = new QVBoxLayout(updated);
    updatedLayout->addWidget(makeLabel(updated, QString(), QStringLiteral("Ypx Menvor - Aktualizácia programu"), 11, true));
    auto* updatedText = makeLabel(updated, QString(), QStringLiteral("Nová verzia programu bola úspešne nainštalovaná."), 11);
    updatedText->setWordWrap(true);
    updatedLayout->addWidget(updatedText);
    updated->setFixedWidth(229);
    // A hidden widget takes no room in a layout, so until the notice is shown the owner list
    // reaches down to the end of the column.
    updated->hide();
    leftColumn->addWidget(updated);
    row->addLayout(leftColumn);

    startPanel_ = new TStartPanel(central);
    connect(startPanel_, &TStartPanel::rowClicked, this, &TMainForm::openRecentFile);
    connect(startPanel_, &TStartPanel::openClicked, this, [this]() { openCommand(); });

    cardArea_ = new QWidget(central);
    cardArea_->setObjectName(QStringLiteral("CardArea"));
    // Must come after `zoznamNaj_` is made: buildCard goes on to buildMonthView, which reads that
    // list's font.
    buildCard(cardArea_);
    // The card gives way when the side bar is shown in a narrow window; the
    // window itself keeps the size the user gave it.
    cardArea_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The start panel follows the same rule as the card. With Ignored the layout pays no heed to
    // the width the contents ask for, and the stretch factor below decides instead.
    startPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The start panel and the card lie side by side in the row with the same stretch. They act as
    // two pages because the card is hidden below: the one that is hidden leaves its width to the
    // other.
    row->addWidget(startPanel_, 1);
    row->addWidget(cardArea_, 1);
    cardArea_->hide();

    // The side bar gets a function rather than the currency text itself, so it can ask the model
    // at the time it needs the text and follows a file opened later.
    sideBar_ = new TFrMainFormSideBar([this]() { return model_.ypx.getMenaText(); }, central);
    row->addWidget(sideBar_);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(status);
    // The panels are named StatusPanel0 to StatusPanel3. The one at index 2 has stretch 1 and
    // takes the spare width; the other three keep to the width of their texts.
    for (int i = 0; i < 4; ++i) {
        statusPanels_[i] = new QLabel(status);
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusPanels_[i]->setTextFormat(Qt::PlainText);
        status->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
    }
    saveStatus_ = new QProgressBar(status);
    saveStatus_->setObjectName(QStringLiteral("SaveStatus"));
    saveStatus_->setFixedWidth(150);
    saveStatus_->setTextVisible(false);
    saveStatus_->hide();
    // A permanent widget sits at the right end and is not covered by the bar's temporary messages.
    // Status tips are such messages and do cover the four panels added above, so the progress of a
    // save stays visible while the mouse moves over the window.
    status->addPermanentWidget(saveStatus_);

    // Makes a timer owned by the window with its interval set, but does not start it: setInterval
    // alone sets nothing going.
    auto makeTimer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    // This timer and the next two fire once per start. `timerPozor_` is left repeating, since a
    // blink needs a tick for each change.
    timerOpenFile_ = makeTimer("TimerOpenFile", options_.openFileDelayMs);
    timerOpenFile_->setSingleShot(true);
    timerOnlineUcet_ = makeTimer("TimerOnlineUcet", options_.onlineDelayMs);
    timerOnlineUcet_->setSingleShot(true);
    checkAktual_ = makeTimer("CheckAktual", options_.updateDelayMs);
    checkAktual_->setSingleShot(true);
    timerPozor_ = makeTimer("TimerPozor", options_.blinkIntervalMs);
    // not a derived figure: the main window's own timers (a file opened at start, the online account, a blink)
    connect(timerOpenFile_, &QTimer::timeout, this, &TMainForm::TimerOpenFileTimer);
    connect(timerOnlineUcet_, &QTimer::timeout, this, &TMainForm::TimerOnlineUcetTimer); // not a derived figure: ditto
    connect(timerPozor_, &QTimer::timeout, this, &TMainForm::blinkTick); // not a derived figure: ditto
    // Stands before the walks over the children below, so that widgets added there are reached by
    // them too.
    buildUpdatePanels();
    // The balance thread comes with its own subsystem.
    connectCommands();
    // Every click on a command of this window leaves a trace line.
    new DbgLoger(this, kOwner);

    // The window's long hint stands in the status bar while the mouse is
    // over a part of the window without a hint of its own; a tool button's
    // hint stands there while the mouse is over the button.
    setStatusTip(QStringLiteral("Program pre správu spoločenstva"));
    // Gives a status tip to the widgets that have none, at any depth: a tool button gets its own
    // tool tip, the rest get the window's text. So ToolButton18 shows "Uložiť (Ctrl+S)" and the
    // owner list "Program pre správu spoločenstva". The window's own tip has to be set before, as
    // it is read here. A widget made after this loop is not reached and has to be given its tip
    // where it is made.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->statusTip().isEmpty())
            w->setStatusTip(qobject_cast<QToolButton*>(w) ? w->toolTip() : statusTip());

    // The menu transition setting is read through the function whenever the style asks, so a
    // changed setting needs no new style. The ownerDraw_ pointer, by contrast, is taken now and
    // must stay valid as long as the style is used.
    menuStyle_ = new TMenuStyle(ownerDraw_.get(), [this]() { return setup_->prechody.prechodMenu; });
    // QWidget::setStyle does not take ownership of the style, so the window is made its owner
    // here.
    menuStyle_->setParent(this);
    menuBar()->setStyle(menuStyle_);
    // A style set on the menu bar is not passed on to other widgets, so the menus get it one by
    // one. That covers the menus that are children of the window at this moment, the popup menus
    // included; a menu made later needs the style set on it separately.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setStyle(menuStyle_);
}

// Builds the owner card from top to bottom: header, personal and flat data, edit strips, persons,
// month view, bank balances. The value labels are left empty under their object names to be filled
// later. The three upper rows are split by the same factors, 305 to 258, so that their left and
// right halves line up; a change to one pair must be made to the others.
void TMainForm::buildCard(QWidget* area)
{
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);

    // Header strip: name and ID; flat number.
    auto* header = new QHBoxLayout;
    header->setSpacing(1);
    auto* panel5 = makePanel(area, QStringLiteral("Panel5"), QColor(209, 209, 209));
    panel5->setFixedHeight(34);
    auto* p5 = new QHBoxLayout(panel5);
    p5->setContentsMargins(8, 0, 8, 0);
    // The name can be shortened and the ID number cannot, so in a narrow strip a long name gives
    // way and the number stays whole.
    p5->addWidget(makeLabel(panel5, QStringLiteral("MenoNaj"), QString(), 16, true));
    p5->addStretch();
    p5->addWidget(makeFigureLabel(panel5, QStringLiteral("IDCislo"), 12));
    auto* panel6 = makePanel(area, QStringLiteral("Panel6"), QColor(209, 209, 209));
    panel6->setFixedHeight(34);
    auto* p6 = new QHBoxLayout(panel6);
    p6->setContentsMargins(8, 0, 8, 0);
    p6->addWidget(makeLabel(panel6, QString(), QStringLiteral("Byt č."), 14, true));
    p6->addWidget(makeLabel(panel6, QStringLiteral("LByt"), QString(), 16, true));
    p6->addStretch();
    auto* more = new TGroupButton(QStringLiteral("Zobraziť viac..."), ownerDraw_.get(), panel6);
    more->setObjectName(QStringLiteral("BtGrMore"));
    // Hidden at first, so the button takes no room in the strip until it is shown.
    more->hide();
    connect(more, &TGroupButton::clicked, this, [this]() { toggleSideBar(); });
    p6->addWidget(more);
    p6->addWidget(makeLabel(panel6, QString(), QStringLiteral("Údaje sú platné pre rok"), 11));
    p6->addWidget(makeLabel(panel6, QStringLiteral("LRokPlatn"), QString(), 11, true));
    // These are shares of the width, not pixels. With the spacing of 1, a card 564 wide gives 305
    // to the left panel and 258 to the right; a wider card grows both in the same proportion.
    header->addWidget(panel5, 305);
    header->addWidget(panel6, 258);
    v->addLayout(header);

    // One line of a data panel: the caption in UTF-8, the object name of its value label in
    // Latin-1, and the font sizes of the two, which may differ.
    struct Field {
        const char* caption;
        const char* name;
        int captionPx;
        int valuePx;
    };
    // A value stands in the value column and may run on to the panel's edge;
    // the e-mail and the post office follow their captions directly, since
    // they are the longest texts.
    auto addFields = [](QWidget* panel, QGridLayout* grid, int firstRow, std::initializer_list<Field> fields) {
        // The fields take one grid row each from `firstRow` on. For Panel2 this starts at 1, so
        // `LDatNar` stands in row 1, `LeMail` in 4, `LPosta` in 5, `LTelPraca` in 6 and
        // `LTelMobil` in 7.
        int r = firstRow;
        for (const Field& f : fields) {
            auto* caption = makeLabel(panel, QString(), QString::fromUtf8(f.caption), f.captionPx);
            const QLatin1String name(f.name);
            // The e-mail and the post office are texts; the others are
            // figures (a date, an account, a symbol, phone numbers), read
            // whole or not at all.
            const bool text = name == QLatin1String("LeMail") || name == QLatin1String("LPosta");
            auto* value = text ? makeLabel(panel, QString::fromLatin1(f.name), QString(), f.valuePx, true)
                               : makeFigureLabel(panel, QString::fromLatin1(f.name), f.valuePx, true);
            // The caption and value get a row layout of their own across all three columns. In the
            // grid itself the value would have to start where the value column starts, behind the
            // widest caption, and would lose that much room.
            if (name == QLatin1String("LeMail") || name == QLatin1String("LPosta")) {
                auto* row = new QHBoxLayout;
                row->setSpacing(5);
                row->addWidget(caption);
                row->addWidget(value, 1);
                grid->addLayout(row, r, 0, 1, 3);
            } else {
                grid->addWidget(caption, r, 0);
                // A value spans columns 1 and 2, except for `LTelPraca`: it stays in column 1 so
                // that column 2 of its row is free for the slash and the home number put there
                // below.
                grid->addWidget(value, r, 1, 1, name == QLatin1String("LTelPraca") ? 1 : 2);
            }
            ++r;
        }
    };

    // Personal data and flat data.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(1);
    auto* panel2 = makePanel(area, QStringLiteral("Panel2"), QColor(253, 251, 247));
    auto* g2 = new QGridLayout(panel2);
    g2->setContentsMargins(8, 2, 8, 2);
    g2->setVerticalSpacing(0);
    g2->addWidget(makeLabel(panel2, QStringLiteral("LDateStav"), QString(), 11, true), 0, 0, 1, 3);
    addFields(panel2, g2, 1,
              {{"Dátum narodenia:", "LDatNar", 12, 12}, {"Číslo účtu:", "LUcet", 12, 12},
               {"Variabilný symbol:", "LVS", 11, 12}, {"E-mail:", "LeMail", 11, 11}, {"Pošta:", "LPosta", 11, 11},
               {"Tel. Práca/Domov:", "LTelPraca", 11, 11}, {"Mobil:", "LTelMobil", 11, 11}});
    auto* phones = new QHBoxLayout;
    phones->addWidget(makeLabel(panel2, QStringLiteral("Label50"), QStringLiteral("/"), 11));
    phones->addWidget(makeFigureLabel(panel2, QStringLiteral("LTelDomov"), 11, true));
    phones->addStretch();
    // Row 6 is where addFields has put `LTelPraca`, the sixth field counted from row 1. If a field
    // is added or taken away above it, this number has to move with it, or the home number lands
    // beside another field.
    g2->addLayout(phones, 6, 2);
    auto* panel3 = makePanel(area, QStringLiteral("Panel3"), QColor(253, 251, 247));
    auto* g3 = new QGridLayout(panel3);
    g3->setContentsMargins(8, 2, 8, 2);
    g3->setVerticalSpacing(0);
    g3->addWidget(makeLabel(panel3, QString(), QStringLiteral("Vchod"), 11), 0, 0);
    auto* entrance = new QHBoxLayout;
    entrance->addWidget(makeLabel(panel3, QStringLiteral("LVchod"), QString(), 11, true));
    entrance->addSpacing(12);
    entrance->addWidget(makeLabel(panel3, QString(), QStringLiteral("Podlažie"), 11));
    entrance->addSpacing(10);
    entrance->addWidget(makeLabel(panel3, QStringLiteral("LPoschodie"), QString(), 11, true));
    entrance->addStretch();
    g3->addLayout(entrance, 0, 1, 1, 2);
    // Starts at row 1 because row 0 holds the entrance and the floor. No field here has one of the
    // names addFields treats specially, so the values all span columns 1 and 2.
    addFields(panel3, g3, 1,
              {{"Celková plocha (CP):", "CP", 12, 12}, {"Úžitková plocha (UP):", "UP", 12, 12},
               {"Vykurovaná plocha:", "VPlocha", 11, 11}, {"Nevykurovaná plocha:", "NPlocha", 11, 11},
               {"Výťah:", "LBoolVytah", 11, 11}, {"Byt v osobnom vlastníctve:", "LBoolByt", 11, 11},
               {"Počet radiátorov (meračov):", "PocetMeracov", 11, 11}});
    middle->addWidget(panel2, 305);
    middle->addWidget(panel3, 258);
    v->addLayout(middle);

    // The edit strips with their "Editovať" links, shown while the card has
    // the room for them.
    auto editStrip = [this, area](const char* name, const char* link) {
        // Both names are set so that the strip and its link can be found separately. The stretch
        // in front of the link keeps it at the right end, and the caller places the returned
        // strip.
        auto* strip = makePanel(area, QString::fromLatin1(name), QColor(245, 245, 245));
        strip->setFixedHeight(18);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 7, 0);
        row->addStretch();
        auto* edit = new TLinkLabel(QStringLiteral("Editovať"), strip);
        edit->setObjectName(QString::fromLatin1(link));
        row->addWidget(edit);
        return strip;
    };
    auto* edits = new QHBoxLayout;
    edits->setSpacing(1);
    // The same factors as the panels above, so each strip stands exactly under the panel its link
    // edits.
    edits->addWidget(editStrip("PanelEdit1", "Label29"), 305);
    edits->addWidget(editStrip("PanelEdit2", "Label36"), 258);
    v->addLayout(edits);

    // Persons per month.
    auto* panel4 = makePanel(area, QStringLiteral("Panel4"), QColor(253, 251, 247));
    auto* p4 = new QVBoxLayout(panel4);
    p4->setContentsMargins(0, 0, 0, 0);
    // Column 0 is for the row titles and columns 1 to 12 for the months, so a month's number is
    // its column number.
    tabOsob_ = new QTableWidget(2, 13, panel4);
    tabOsob_->setObjectName(QStringLiteral("TabOsob"));
    tabOsob_->horizontalHeader()->hide();
    tabOsob_->verticalHeader()->hide();
    tabOsob_->setShowGrid(false);
    tabOsob_->setFrameShape(QFrame::NoFrame);
    tabOsob_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabOsob_->setSelectionMode(QAbstractItemView::NoSelection);
    tabOsob_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabOsob_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabOsob_->setItemDelegate(new TPersonsGridDelegate(tabOsob_));
    tabOsob_->setFont(programFont(11));
    tabOsob_->setColumnWidth(0, 140);
    for (int c = 1; c <= 12; ++c)
        tabOsob_->setColumnWidth(c, 32);
    tabOsob_->setRowHeight(0, 17);
    tabOsob_->setRowHeight(1, 17);
    // Two rows of 17 make 34, with one pixel to spare. Both scroll bars are off, so a third row or
    // higher rows would be cut off unless this height grows as well.
    tabOsob_->setFixedHeight(35);
    p4->addWidget(tabOsob_);
    v->addWidget(panel4);
    v->addWidget(editStrip("PanelEdit3", "Label35"));

    auto* box3 = makePanel(area, QStringLiteral("Box3"), QColor(253, 251, 247));
    // Must run before the event filters are installed at the end of this method, because Panel7
    // and Panel8 are made in there.
    buildMonthView(box3);
    v->addWidget(box3);

    // The bank balances below the month view take the rest of the height.
    auto* bank = makePanel(area, QStringLiteral("databankingBox"), QColor(245, 245, 245));
    auto* bankLayout = new QVBoxLayout(bank);
    bankLayout->setContentsMargins(3, 1, 3, 1);
    bankLayout->setSpacing(0);
    auto* bankCaption = makeLabel(bank, QString(), QStringLiteral("DATABANKING"), 9, true);
    bankCaption->setFont(fonts::font(QStringLiteral("Arial"), 9, true));
    setTextColour(bankCaption, wincolor::toQColor(130));
    bankLayout->addWidget(bankCaption, 0, Qt::AlignRight);
    auto* accounts = new QListWidget(bank);
    accounts->setObjectName(QStringLiteral("CBAccount"));
    accounts->setFrameShape(QFrame::NoFrame);
    setBackgroundColour(accounts, QColor(245, 245, 245));
    accounts->setItemDelegate(new TAccountEntryDelegate(accounts));
    // Entries grow to 30 pixels once the box is tall enough for them.
    accounts->setResizeMode(QListView::Adjust);
    // The list takes only the height left over: a list's own minimum would
    // push the month view's lower months under it at the window's design size.
    accounts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    bankLayout->addWidget(accounts, 1);
    v->addWidget(bank, 1);

    // The window watches the events of these six panels. They are found by object name and used at
    // once, so each name must belong to a panel that already exists: a renamed panel has to be
    // renamed here too, and the loop has to stay after buildMonthView. The search from the window
    // works since `area` already lies inside it.
    for (const char* name : {"Panel2", "Panel3", "Panel4", "Box3", "Panel7", "Panel8"})
        findChild<QWidget*>(QString::fromLatin1(name))->installEventFilter(this);
}

// Fills the box in two columns: on the left the period, the penalties, the totals and the
// payments, on the right the list of months. It needs `zoznamNaj_` to exist, because the month
// list takes its font from it.
void TMainForm::buildMonthView(QWidget* box)
{
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);

    auto* tops = new QHBoxLayout;
    auto* panel7 = makePanel(box, QStringLiteral("Panel7"), QColor(245, 245, 245));
    auto* p7 = new QGridLayout(panel7);
    p7->setContentsMargins(5, 2, 5, 2);
    p7->addWidget(makeLabel(panel7, QString(), QStringLiteral("Obdobie výpočtu"), 11, true), 0, 0);
    auto* range = new QHBoxLayout;
    range->addStretch();
    range->addWidget(makeLabel(panel7, QString(), QStringLiteral("od"), 11));
    monthFrom_ = new QComboBox(panel7);
    monthFrom_->setObjectName(QStringLiteral("MonthFrom"));
    fillMonthBox(monthFrom_);
    range->addWidget(monthFrom_);
    range->addWidget(makeLabel(panel7, QString(), QStringLiteral("do"), 11));
    monthTo_ = new QComboBox(panel7);
    monthTo_->setObjectName(QStringLiteral("MonthTo"));
    fillMonthBox(monthTo_);
    range->addWidget(monthTo_);
    p7->addLayout(range, 0, 1);
    // The period used runs on under the month boxes; the reset link keeps to
    // the panel's right end.
    auto* used = new QHBoxLayout;
    // The period used is a figure label, so it is shown whole; the stretch after it takes up the
    // spare width and holds the reset link at the right.
    used->addWidget(makeFigureLabel(panel7, QStringLiteral("UsedPeriod"), 11));
    used->addStretch();
    auto* reset = new TLinkLabel(QStringLiteral("Reset obdobia"), panel7);
    reset->setObjectName(QStringLiteral("Label34"));
    used->addWidget(reset);
    p7->addLayout(used, 1, 0, 1, 2);
    tops->addWidget(panel7, 262);

    auto* panel8 = makePanel(box, QStringLiteral("Panel8"), QColor(245, 245, 245));
    auto* p8 = new QVBoxLayout(panel8);
    p8->setContentsMargins(5, 2, 5, 2);
    p8->addWidget(makeLabel(panel8, QString(), QStringLiteral("Poplatky z omeškania"), 11, true));
    auto* penaltyRow = new QHBoxLayout;
    auto* details = new TLinkLabel(QStringLiteral("Podrobnosti"), panel8);
    details->setObjectName(QStringLiteral("Label39"));
    penaltyRow->addWidget(details);
    penaltyRow->addStretch();
    auto* penalty = makeFigureLabel(panel8, QStringLiteral("PoplOmesk"), 11, true);
    penalty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    penaltyRow->addWidget(penalty);
    p8->addLayout(penaltyRow);
    tops->addWidget(panel8, 181);
    left->addLayout(tops);

    // Totals: month, period, previous year's settlement.
    auto* totals = new QGridLayout;
    totals->setContentsMargins(5, 0, 5, 0);
    totals->setVerticalSpacing(1);
    // The three columns' titles stand right-aligned over their figures: a
    // word's room between them keeps one title from running into the next.
    totals->setHorizontalSpacing(12);
    // The title has a name so that it can be found again, and since it has a text too, makeLabel
    // gives it an ordinary label that is not shortened.
    auto* month = makeLabel(box, QStringLiteral("Label15"), QStringLiteral("Mesačný prehľad"), 11, true);
    totals->addWidget(month, 0, 1, Qt::AlignRight);
    totals->addWidget(makeLabel(box, QString(), QStringLiteral("Ročný prehľad"), 11, true), 0, 2, Qt::AlignRight);
    // The text given here stands until other code puts a different title over the settlement
    // column.
    totals->addWidget(makeLabel(box, QStringLiteral("Label37"), QStringLiteral("Vyúčtovanie neexistuje"), 11, true),
                      0, 3, Qt::AlignRight);
    const char* rows[3] = {"Predpísané platby", "Príjaté platby", "Rozdiel"};
    // The object names of the nine figures, by row and column: the rows follow `rows`, the columns
    // the titles above, namely month, year and settlement. The names follow no single pattern, so
    // a figure has to be looked up here and not derived.
    const char* names[3][3] = {{"LPredpis", "RPredpis", "RPredpisV"},
                               {"Spolu", "RSpolu", "Label38"},
                               {"Rozdiel", "RRozdiel", "RRozdielV"}};
    // Row 0 of the grid holds the titles and column 0 the captions, so the figures are placed one
    // further each way: `Label38`, at r = 1 and c = 2, goes to grid row 2, column 3.
    for (int r = 0; r < 3; ++r) {
        totals->addWidget(makeLabel(box, QString(), QString::fromUtf8(rows[r]), 11), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto* l = makeFigureLabel(box, QString::fromLatin1(names[r][c]), 11, true);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            totals->addWidget(l, r + 1, c + 1);
        }
    }
    // This label and `RSpoluV` share row 4 below the totals. While both are hidden the row takes
    // no height for them, and the payments table below gets the room.
    auto* settled = makeFigureLabel(box, QStringLiteral("Label28"), 11);
    settled->hide();
    totals->addWidget(settled, 4, 3, Qt::AlignRight);
    auto* received = makeFigureLabel(box, QStringLiteral("RSpoluV"), 11);
    received->hide();
    totals->addWidget(received, 4, 2);
    left->addLayout(totals);

    // The table's own headers are hidden and row 0 carries the titles as ordinary cells. A payment
    // therefore starts at row 1, and code that turns a row into a payment has to allow for the
    // title row.
    tabPlatby_ = new QTableWidget(2, 4, box);
    tabPlatby_->setObjectName(QStringLiteral("TabPlatby"));
    tabPlatby_->horizontalHeader()->hide();
    tabPlatby_->verticalHeader()->hide();
    tabPlatby_->setShowGrid(false);
    tabPlatby_->setFrameShape(QFrame::NoFrame);
    tabPlatby_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabPlatby_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabPlatby_->setItemDelegate(new TAmountGridDelegate(TAmountGridDelegate::Payments,
                                                        [this]() { return model_.ypx.getMenaText(); }, tabPlatby_));
    tabPlatby_->setFont(programFont(11));
    tabPlatby_->setColumnWidth(0, 25);
    tabPlatby_->setColumnWidth(1, 86);
    tabPlatby_->setColumnWidth(2, 86);
    // The header keeps governing the column widths though it is hidden: the comment column takes
    // what the first three, 25 + 86 + 86 = 197 pixels, leave over.
    tabPlatby_->horizontalHeader()->setStretchLastSection(true);
    tabPlatby_->setRowHeight(0, 18);
    tabPlatby_->verticalHeader()->setDefaultSectionSize(17);
    const char* headers[4] = {"P.č.", "Dátum", "Suma", "Komentár"};
    for (int c = 0; c < 4; ++c)
        cell(tabPlatby_, 0, c)->setText(QString::fromUtf8(headers[c]));
    tabPlatby_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is opened by hand because the title row must not stay the chosen row when a command
    // is picked from it.
    connect(tabPlatby_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // With the title row current and at least one row below it, the selection moves to row 1.
        // With no current row, which Qt reports as -1, or with a row from 1 up, the selection
        // stays as it is.
        if (tabPlatby_->currentRow() == 0 && tabPlatby_->rowCount() > 1)
            tabPlatby_->selectRow(1);
        // For a scrolling view the position arrives in the coordinates of its viewport, so it is
        // the viewport that maps it to the screen; the table's own mapping would be off by its
        // frame and headers.
        popupMenu2_->popup(tabPlatby_->viewport()->mapToGlobal(at));
    });
    left->addWidget(tabPlatby_, 1);
    h->addLayout(left, 447);

    mesiac_ = new QListWidget(box);
    mesiac_->setObjectName(QStringLiteral("Mesiac"));
    mesiac_->setMinimumWidth(114);
    // The month list shares the owner list's font.
    mesiac_->setFont(zoznamNaj_->font());
    mesiac_->setItemDelegate(new TMonthListDelegate(mesiac_));
    setBackgroundColour(mesiac_, wincolor::toQColor(16252413));
    for (int month = 1; month <= 12; ++month) {
        // An item made with the list as its parent adds itself at the end, so the months land in
        // rows 0 to 11 and a row's month is the row plus 1.
        auto* item = new QListWidgetItem(tdate::monthName(month), mesiac_);
        // Twelve rows of 17 need 204 pixels. With the scroll bar off and automatic scrolling
        // disabled, the list has to get about that height for December to be seen.
        item->setSizeHint(QSize(110, 17));
    }
    mesiac_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The twelve months fill the list: it never scrolls a month into view
    // (a click on the last month, which a height may leave a pixel short,
    // scrolled it a row a moment later and hid January).
    mesiac_->setAutoScroll(false);
    h->addWidget(mesiac_, 114);
}

