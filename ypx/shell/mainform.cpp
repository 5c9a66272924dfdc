#include "ypx/shell/mainform.h"

#include "ypx/app/balancewatcher.h"

#include "ypx/app/boundlibs.h"
#include "ypx/shell/commandline.h"
#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/startform.h"
#include "ypx/shell/celldelegates.h"
#include "ypx/shell/mainformcommands.h"
#include "ypx/shell/namedays.h"
#include "ypx/shell/mainmenu.h"
#include "ypx/shell/menustyle.h"
#include "ypx/shell/monthview.h"
#include "ypx/shell/ownercard.h"
#include "ypx/shell/ownersort.h"
#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/sidebar.h"
#include "ypx/shell/startpanel.h"
#include "ypx/update/updatecheck.h"

#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/platform/apppaths.h"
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
#include "common/settings/updatestate.h"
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
#include <QMessageBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ypx/shell/mainformshared.h"

namespace mainform {

const QString kOwner = QStringLiteral("MainForm");

QTableWidgetItem* cell(QTableWidget* grid, int row, int column)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

} // namespace mainform

using namespace mainform;


TMainForm::TMainForm(YpxModel& model, TBoundLibraries& libraries, const TMainFormOptions& options,
                     QWidget* parent)
    : QMainWindow(parent), model_(model), libs_(libraries), options_(options),
      setup_(std::make_unique<TProgSetup>()), named_(std::make_unique<NamedControls>())
{
    setObjectName(kOwner);
    dbgLog(kOwner, QStringLiteral("TMainForm"), "()");
    ownerDraw_ = std::make_unique<TOwnerDraw>();
    buildWindow();
}

TMainForm::~TMainForm()
{
    dbgLog(kOwner, QStringLiteral("FormDestroy"), "()");
    errorguard::setHandler({});
    errorguard::setProgramRescue({});
    // The balance check calls into the banking library: it ends first.
    balanceWatcher_.reset();
    // The update check runs code of the update library: it ends first.
    checkThread_.reset();
    // The libraries go last: nothing may call into them afterwards.
    libs_.Release();
}

QAction* TMainForm::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

QToolButton* TMainForm::toolButton(const QString& name) const
{
    return findChild<QToolButton*>(name);
}

// The program's other windows are children of this one, so a search of the
// object tree by name walks all of them, and the card's refresh asks for
// dozens of names per owner shown: each name is searched once.
struct TMainForm::NamedControls {
    struct Command {
        QPointer<QAction> action;
        QPointer<QMenu> menu;
        QPointer<QToolButton> button;
    };
    QHash<QString, Command> commands;
    QHash<QString, QPointer<QLabel>> labels;
};

QLabel* TMainForm::label(const QString& name) const
{
    QPointer<QLabel>& found = named_->labels[name];
    if (!found)
        found = findChild<QLabel*>(name);
    return found;
}

void TMainForm::setEnabledByName(const QString& name, bool enabled)
{
    auto command = named_->commands.constFind(name);
    if (command == named_->commands.cend())
        command = named_->commands.insert(name, {action(name), findChild<QMenu*>(name), toolButton(name)});
    if (command->action)
        command->action->setEnabled(enabled);
    if (command->menu)
        command->menu->setEnabled(enabled);
    if (command->button)
        command->button->setEnabled(enabled);
}

void TMainForm::connectCommands()
{
    // The file commands open, leave or write data files (an opening computes
    // the figures of what it opens), the others change what is shown: none
    // changes the open data. Sorting reorders the owners, which is data.
    const auto reading = [this](const char* name, std::function<void()> handler) {
        mainform::onReadingCommand(*this, QString::fromLatin1(name), std::move(handler));
    };
    for (const char* name : {"Nov1", "ToolButton16"})
        reading(name, [this]() { OpenNew(); });
    for (const char* name : {"Otvori1", "ToolButton17", "MenuItem3"})
        reading(name, [this]() { openCommand(); });
    for (const char* name : {"Uloi1", "ToolButton18"})
        reading(name, [this]() { saveCommand(false); });
    reading("Uloiako1", [this]() { saveCommand(true); });
    reading("Koniec1", [this]() { close(); });
    reading("Monosti1", [this]() {
        if (prgSetupDialog_)
            prgSetupDialog_->exec();
    });
    for (const char* name : {"Zoradivzostupne1", "ToolButton19"})
        mainform::onDataCommand(*this, QString::fromLatin1(name), [this]() { ZoradByt(true); });
    for (const char* name : {"Zoradizostupne1", "ToolButton20"})
        mainform::onDataCommand(*this, QString::fromLatin1(name), [this]() { ZoradByt(false); });
    for (const char* name : {"Ronprehadpredpisov1", "SumaPredpisu"})
        reading(name, [this]() { toggleSideBar(); });

    connect(zoznamNaj_, &QListWidget::itemClicked, this, [this]() { ZobrazRec(); });
    connect(zoznamNaj_, &QListWidget::currentRowChanged, this, [this](int) {
        if (!busy_)
            ZobrazRec();
    });
    connect(mesiac_, &QListWidget::currentRowChanged, this, [this](int) {
        if (!busy_)
            MesiacChange();
    });
    // A click on the month already chosen computes the view again as well:
    // a click on another month is already its row change.
    mesiac_->viewport()->installEventFilter(this);
    connect(mesiac_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!busy_ && mesiac_->row(item) == monthRowAtPress_)
            MesiacChange();
    });
    connect(monthFrom_, &QComboBox::activated, this, [this]() { MesiacChange(); });
    connect(monthTo_, &QComboBox::activated, this, [this]() { MesiacChange(); });
    mainform::onReadingLink(*this, findChild<TLinkLabel*>(QStringLiteral("Label34")), [this]() { resetPeriod(); });
    connect(sideBar_, &TFrMainFormSideBar::rangeChanged, this, [this]() { ZobrazRec(); });

    const char* const recentSlots[][5] = {{"Zoznamjeprzdny1", "N21", "N31", "N41", "N51"},
                                          {"MenuItem10", "MenuItem11", "MenuItem12", "MenuItem13", "MenuItem14"}};
    for (const auto& slots : recentSlots)
        for (int k = 0; k < 5; ++k)
            reading(slots[k], [this, k]() { openRecentFile(k + 1); });

    // Each subsystem's commands (mainformcommands.h) are connected here.
    mainform::connectPaymentCommands(*this);
    mainform::connectOwnerCommands(*this);
    mainform::connectPenaltyCommands(*this);
    mainform::connectPrescriptionCommands(*this);
    mainform::connectOwnerListCommands(*this);
    mainform::connectAssociationNameCommand(*this);
    mainform::connectHelpCommands(*this);
    mainform::connectStatementImportCommands(*this);
    mainform::connectSetupCommands(*this);
    mainform::connectMeterCommands(*this);
    mainform::connectYearTransferCommands(*this);
    mainform::connectHeatCommands(*this);
    mainform::connectOwnerCopyCommands(*this);
    mainform::connectCardLinks(*this);
    mainform::connectWaterCommands(*this);
    mainform::connectBillingCommands(*this);
    mainform::connectLibraryCommands(*this);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu1_->popup(mapToGlobal(at)); });
}

void TMainForm::FormCreate()
{
    dbgLog(kOwner, QStringLiteral("FormCreate"), "()");
    splashSetInfoText(QStringLiteral("Inicializácia programu"));
    splashStepProgress();
    setEnabledByName(QStringLiteral("Koprova1"), false);
    installErrorHandler();
    // The shared objects; the work objects and the constants table come with
    // the model.
    if (!model_.pata)
        model_.pata = std::make_shared<TFolo>();
    if (!model_.omesk)
        model_.omesk = std::make_shared<TPoplatkyOmesk>();
    if (!model_.omeskList)
        model_.omeskList = std::make_shared<TOmeskList>();
    prgSetupDialog_ = std::make_unique<TFPrgSetup>(*setup_, this);
    prgSetupDialog_->setFilePath(settingsFile());
    connect(prgSetupDialog_.get(), &TFPrgSetup::ownerListRebuild, this, &TMainForm::fillOwnerList);
    connect(prgSetupDialog_.get(), &TFPrgSetup::mainFormRepaint, this, &TMainForm::repaintWindow);
    connect(prgSetupDialog_.get(), &TFPrgSetup::recentFilesChanged, this, &TMainForm::AddFListM);
    splashStepProgress();
    const QString folder = options_.programDir.isEmpty() ? QCoreApplication::applicationDirPath() : options_.programDir;
    TBindHooks hooks;
    hooks.showError = [](const QString& text, const QString& caption) {
        // Over the splash, which is the program's only window so far.
        QMessageBox::critical(startSplash(), caption, text, QMessageBox::Ok);
    };
    hooks.splashInfo = [](int line, const QString& text) {
        if (TStartForm* splash = startSplash())
            splash->setInfoLine(line, text);
    };
    hooks.trace = [](const QString& method) { dbgLog(kOwner, method, "()"); };
    if (bindHooks)
        hooks = bindHooks(hooks);
    libs_.Bind(folder, hooks);
    // The online payment import asks the bank through the banking library:
    // without its account list and turnover download it cannot be offered.
    const bool onlineImport = libs_.AktualStavUctu.bound && libs_.GetObratList.bound;
    for (const char* name : {"SlspasONLINE1", "MenuItem8"})
        setEnabledByName(QString::fromLatin1(name), onlineImport);
    setup_->recentFiles.clear();
    dbgLog(kOwner, QStringLiteral("second phase"), "()");
    QCoreApplication::processEvents();
    {
        const namedays::Names names =
            namedays::readFile(QDir(folder).filePath(QStringLiteral("calend.dat")), tdate::toQDate(ypxclock::today()));
        menyDnes_ = names.today;
        menyZajtra_ = names.tomorrow;
    }
    prgSetupDialog_->OpenPrgSetup();
    // With no folder of their own yet the open and save dialogs start in the
    // home folder, where the user's files are, not in the program's folder:
    // that one holds no data file and is not writable on this platform, so a
    // save begun there would fail.
    if (setup_->openDir.isEmpty())
        setup_->openDir = QDir::homePath() + QLatin1Char('/');
    if (setup_->saveDir.isEmpty())
        setup_->saveDir = QDir::homePath() + QLatin1Char('/');
    resize(800, 572);
    move(0, 0);
    for (int c = 0; c < 13; ++c)
        cell(tabOsob_, 0, c)->setText(c == 0 ? QStringLiteral("Mesiac") : QString::number(c));
    cell(tabOsob_, 1, 0)->setText(QStringLiteral("Počet osôb (OS)"));
    for (int m = 0; m < 12; ++m)
        sideBar_->tabPredpis()->item(m, 0)->setText(tdate::monthName(m + 1));
    ClearMainForm();
    updateMinimumSize();
    splashStepProgress();
    dbgLog(kOwner, QStringLiteral("MF create end"), "()");
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void TMainForm::FormShow()
{
    timerOnlineUcet_->start();
    checkAktual_->start();
    if (!fileToOpen_.isEmpty())
        timerOpenFile_->start();

    // An update installed since the last run says so once.
    const QString state = updateStateFile();
    if (!QFileInfo(state).isFile())
        return;
    if (updatestate::read(state).status == QLatin1String("finish")) {
        findChild<QWidget*>(QStringLiteral("aktInfoSucess"))->show();
        QFile::remove(state);
    }
}


void TMainForm::showStatus(int panel, const QString& text)
{
    if (panel >= 0 && panel < 4)
        statusPanels_[panel]->setText(text);
}

void TMainForm::repaintWindow()
{
    // Every part of the window, so that the panels draw with the new
    // gradient switches.
    update();
    for (QWidget* w : findChildren<QWidget*>())
        w->update();
}


void TMainForm::ClearMainForm()
{
    dbgLog(kOwner, QStringLiteral("MF clear"), "()");
    // The data a conversion was waiting to be saved with are gone; a data
    // file saved with converted amounts takes its journal along now.
    settleJournalBehind();
    journalConversion_.clear();
    convertedSinceSave_ = false;
    busy_ = true;
    for (const char* name : {"LDateStav", "LMenoYpx", "MenoNaj", "LByt", "LVchod", "LPoschodie", "VPlocha",
                             "NPlocha", "PoplOmesk", "CP", "UP", "PocetMeracov", "LRokPlatn", "IDCislo", "Spolu",
                             "LPredpis", "Rozdiel", "RSpolu", "RPredpis", "RRozdiel", "RSpoluV", "RPredpisV",
                             "RRozdielV"})
        if (QLabel* l = label(QString::fromLatin1(name)))
            l->clear();
    for (const char* name : {"LDatNar", "LBoolByt", "LBoolVytah", "LVS"})
        if (QLabel* l = label(QString::fromLatin1(name)))
            l->setText(QStringLiteral("-"));
    // Nothing of a closed file stays on the screen: its contacts, its
    // settlement and the side bar's figures go too.
    for (const char* name : {"LUcet", "LeMail", "LPosta", "LTelDomov", "LTelPraca", "LTelMobil", "UsedPeriod",
                             "Label38", "Label28"})
        if (QLabel* l = label(QString::fromLatin1(name)))
            l->clear();
    sideBar_->clearRows();
    statusPanels_[0]->setText(QStringLiteral("Ypx Menvor"));
    mesiac_->setCurrentRow(-1);
    mesiac_->clearSelection();
    mesiac_->setEnabled(false);
    tabPlatby_->setRowCount(2);
    for (int c = 0; c < 4; ++c)
        cell(tabPlatby_, 1, c)->setText(QString());
    zoznamNaj_->clear();
    for (int c = 1; c <= 12; ++c)
        cell(tabOsob_, 1, c)->setText(QString());
    setWindowTitle(model_.ypx.nazovProgramu.isEmpty() ? QStringLiteral("Ypx Menvor") : model_.ypx.nazovProgramu);
    timerPozor_->stop();
    pozorRozdiel_ = pozorRRozdiel_ = pozorRRozdielV_ = false;
    for (const char* name : {"RRozdiel", "Rozdiel", "RRozdielV"})
        setTextColour(label(QString::fromLatin1(name)), Qt::black);
    // The balance thread leaves the bank alone until a file is shown again.
    setOnlineDataReady(false);
    busy_ = false;
}


void TMainForm::resetPeriod()
{
    monthFrom_->setCurrentIndex(0);
    monthTo_->setCurrentIndex(11);
    MesiacChange();
}

void TMainForm::toggleSideBar()
{
    // Only while the window is too narrow for the side bar.
    auto* more = findChild<TGroupButton*>(QStringLiteral("BtGrMore"));
    if (!more || !more->isVisibleTo(this))
        return;
    if (more->text() == QStringLiteral("Zobraziť viac...")) {
        sideBar_->show();
        more->setText(QStringLiteral("Menej ..."));
    } else {
        sideBar_->hide();
        more->setText(QStringLiteral("Zobraziť viac..."));
    }
}

bool TMainForm::event(QEvent* event)
{
    // Hints go to the status bar's free panel; the panels themselves stay.
    if (event->type() == QEvent::StatusTip) {
        statusPanels_[2]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

int TMainForm::cardWidthNeeded() const
{
    // The month view's design width, or more when the card's texts need it.
    const QWidget* centre = cardArea_->isVisibleTo(this) ? cardArea_ : startPanel_;
    return std::max(562, centre->minimumSizeHint().width());
}

void TMainForm::updateMinimumSize()
{
    // The window is never smaller than the owner list and the card need
    // (the side bar gives way first), nor lower than its design height.
    // The card's panels take their heights from the room they get, so only
    // the design's client height bounds the window's height.
    const int width = zoznamNaj_->width() + 1 + cardWidthNeeded();
    setMinimumSize(width, menuBar()->sizeHint().height() + 522);
}


QDialog* TMainForm::logForm()
{
    return windowOf<QDialog>(QStringLiteral("LogForm"));
}


void TMainForm::showDataYear(const QString& text)
{
    label(QStringLiteral("LRokPlatn"))->setText(text);
}

void TMainForm::ToolButton15Click()
{
    // The overview runs through its command, so that it is offered exactly
    // when the tool button is.
    QToolButton* button = toolButton(QStringLiteral("ToolButton15"));
    if (button && button->isEnabled())
        button->click();
}

void TMainForm::splashStepProgress()
{
    ::splashStepProgress();
}

void TMainForm::showAssociationName(const QString& text)
{
    label(QStringLiteral("LMenoYpx"))->setText(text);
}
