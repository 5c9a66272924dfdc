#include "ypx/shell/mainform.h"

#include "ypx/shell/boundlibs.h"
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
#include "penvo/penaltyrecords.h"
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

namespace {

// One name a line: each subsystem that brings its window takes its lines out.
const char* const kPendingCommands[] = {
    "SlspasONLINE1",
    "la1",
    "Sumrzloh1",
    "Sprievodcavytovanm1",
    "tatistikadomu1",
    "Peandennk1",
    "Slovensksporitena1",
    "MenuItem8",
    "ToolButton21",
    "ToolButton1",
    "ToolButton11",
};

} // namespace

bool isPending(const QString& name)
{
    for (const char* p : kPendingCommands)
        if (name == QLatin1String(p))
            return true;
    return false;
}

QStringList pendingCommands()
{
    QStringList names;
    for (const char* p : kPendingCommands)
        names << QString::fromLatin1(p);
    return names;
}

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
    if (enabled && isPending(name))
        enabled = false;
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
    auto onTrigger = [this](const char* name, auto handler) {
        if (QAction* a = action(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, handler);
    };
    auto onClick = [this](const char* name, auto handler) {
        if (QToolButton* b = toolButton(QString::fromLatin1(name)))
            connect(b, &QToolButton::clicked, this, handler);
    };
    onTrigger("Nov1", [this]() { OpenNew(); });
    onClick("ToolButton16", [this]() { OpenNew(); });
    onTrigger("Otvori1", [this]() { openCommand(); });
    onClick("ToolButton17", [this]() { openCommand(); });
    onTrigger("MenuItem3", [this]() { openCommand(); });
    onTrigger("Uloi1", [this]() { saveCommand(false); });
    onClick("ToolButton18", [this]() { saveCommand(false); });
    onTrigger("Uloiako1", [this]() { saveCommand(true); });
    onTrigger("Koniec1", [this]() { close(); });
    onTrigger("Monosti1", [this]() {
        if (prgSetupDialog_)
            prgSetupDialog_->exec();
    });
    onTrigger("Zoradivzostupne1", [this]() { ZoradByt(true); });
    onClick("ToolButton19", [this]() { ZoradByt(true); });
    onTrigger("Zoradizostupne1", [this]() { ZoradByt(false); });
    onClick("ToolButton20", [this]() { ZoradByt(false); });
    onTrigger("Ronprehadpredpisov1", [this]() { toggleSideBar(); });
    onTrigger("SumaPredpisu", [this]() { toggleSideBar(); });

    connect(zoznamNaj_, &QListWidget::itemClicked, this, [this]() { ZobrazRec(); });
    connect(zoznamNaj_, &QListWidget::currentRowChanged, this, [this](int) {
        if (!busy_)
            ZobrazRec();
    });
    connect(mesiac_, &QListWidget::currentRowChanged, this, [this](int) {
        if (!busy_)
            MesiacChange();
    });
    connect(monthFrom_, &QComboBox::activated, this, [this]() { MesiacChange(); });
    connect(monthTo_, &QComboBox::activated, this, [this]() { MesiacChange(); });
    if (auto* reset = findChild<TLinkLabel*>(QStringLiteral("Label34")))
        connect(reset, &TLinkLabel::clicked, this, [this]() { resetPeriod(); });
    connect(sideBar_, &TFrMainFormSideBar::rangeChanged, this, [this]() { ZobrazRec(); });

    const char* const recentSlots[][5] = {{"Zoznamjeprzdny1", "N21", "N31", "N41", "N51"},
                                          {"MenuItem10", "MenuItem11", "MenuItem12", "MenuItem13", "MenuItem14"}};
    for (const auto& slots : recentSlots)
        for (int k = 0; k < 5; ++k)
            onTrigger(slots[k], [this, k]() { openRecentFile(k + 1); });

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
    const QString state = options_.updateStateFile.isEmpty() ? apppaths::userFile(QStringLiteral("Akt/aktinfo.dta"))
                                                             : options_.updateStateFile;
    if (!QFileInfo(state).isFile())
        return;
    QString status;
    {
        QSettings ini(state, QSettings::IniFormat);
        status = ini.value(QStringLiteral("Main/status"), QString()).toString();
    }
    if (status == QLatin1String("finish")) {
        findChild<QWidget*>(QStringLiteral("aktInfoSucess"))->show();
        QFile::remove(state);
    }
}

void TMainForm::TimerOpenFileTimer()
{
    timerOpenFile_->stop();
    if (fileToOpen_.isEmpty())
        return;
    fileToOpen_ = dataFileOfJournal(fileToOpen_);
    if (QFileInfo(fileToOpen_).isFile())
        openDataFile(fileToOpen_);
}

bool TMainForm::openDataFile(const QString& fileName)
{
    // The reader shows the file it opened through the window's hooks.
    if (!readDataFile || reading_)
        return false;
    reading_ = true;
    const bool ok = readDataFile(fileName, saveStatus_);
    reading_ = false;
    return ok;
}

void TMainForm::showLoadedModel()
{
    ClearMainForm();
    showOpenedFile(model_.fileName);
    ZobrazRec();
    setOnlineDataReady(true);
}

void TMainForm::showOpenedFile(const QString& fileName)
{
    label(QStringLiteral("LMenoYpx"))->setText(model_.ypx.nazov);
    SetMainCaption(fileName);
    // A file just read is shown sorted ascending, its first owner selected.
    ZoradByt(true);
}

void TMainForm::leavePaymentsHeader()
{
    if (tabPlatby_->currentRow() == 0 && tabPlatby_->rowCount() > 1)
        tabPlatby_->selectRow(1);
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


void TMainForm::openCommand()
{
    // The reader asks about saving the open data and shows the open dialog.
    openDataFile(QString());
}

bool TMainForm::saveBeforeLeaving(const QString& question, const QString& goOnQuestion)
{
    if (!setup_->autoCloseSave || model_.NajomniciList.Count() == 0)
        return true;
    if (setup_->saveAsk && MyMessage(QStringLiteral("Ypx Menvor"), question, mesgo::kQuestion) != mesgo::kYes)
        return true;
    const QString fileName = model_.fileName;
    const QString saveDir = setup_->saveDir;
    const SaveResult saved = saveData(false);
    if (saved == SaveResult::Saved)
        return true;
    // A name dialog cancelled by the user cancels the command that asked
    // for the save; it is no failed save.
    if (saved == SaveResult::Cancelled)
        return false;
    if (goOnQuestion.isEmpty()) {
        MyMessage(QStringLiteral("Chyba"), saveFailedText(), mesgo::kNotice);
        return true;
    }
    if (MyMessage(QStringLiteral("Ypx Menvor"), saveFailedText() + QLatin1Char(' ') + goOnQuestion,
                  mesgo::kQuestion) == mesgo::kYes)
        return true;
    // The data stay open as they were, under the file they came from.
    model_.fileName = fileName;
    setup_->saveDir = saveDir;
    SetMainCaption(fileName);
    return false;
}

void TMainForm::ClearMainForm()
{
    dbgLog(kOwner, QStringLiteral("MF clear"), "()");
    // The data a conversion was waiting to be saved with are gone.
    journalConversion_.reset();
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

void TMainForm::SetMainCaption(const QString& fileName)
{
    dbgLog(kOwner, QStringLiteral("MF caption"), "(%s)", qUtf8Printable(fileName));
    if (fileName.isEmpty()) {
        statusPanels_[0]->clear();
        setWindowTitle(QString());
        return;
    }
    // The file part, also of a name written with backslashes.
    const QString part = fileName.mid(std::max(fileName.lastIndexOf(QLatin1Char('\\')),
                                               fileName.lastIndexOf(QLatin1Char('/'))) + 1);
    statusPanels_[0]->setText(model_.ypx.nazov + QStringLiteral(" - ") + part);
    setWindowTitle(model_.ypx.nazovProgramu + QStringLiteral(" - ") + part);
}

void TMainForm::ZoradByt(bool ascending)
{
    dbgLog(kOwner, QStringLiteral("ZoradByt"), "(b:%d)", ascending ? 1 : 0);
    const int s = zoznamNaj_->currentRow();
    ZoradNajomnikov(model_, ascending);
    busy_ = true;
    zoznamNaj_->setCurrentRow(-1);
    fillOwnerList();
    const int selection = selectionAfterSort(s, zoznamNaj_->count(), ascending, zoradVzostupne_);
    zoradVzostupne_ = ascending;
    if (selection >= 0)
        zoznamNaj_->setCurrentRow(selection);
    busy_ = false;
    // The card and the working set follow the owner now at the selection, so
    // that no command acts on one owner's rows in another owner's account.
    if (selection >= 0)
        ZobrazRec();
}

void TMainForm::fillOwnerList()
{
    const bool wasBusy = busy_;
    busy_ = true;
    const int selection = zoznamNaj_->currentRow();
    zoznamNaj_->setUpdatesEnabled(false);
    zoznamNaj_->clear();
    for (int i = 0; i < model_.NajomniciList.Count(); ++i) {
        auto* item = new QListWidgetItem(FormatMeno(setup_->textZoznamu, i, &model_.NajomniciList), zoznamNaj_);
        item->setSizeHint(QSize(200, 35));
    }
    if (selection >= 0 && selection < zoznamNaj_->count())
        zoznamNaj_->setCurrentRow(selection);
    zoznamNaj_->setUpdatesEnabled(true);
    busy_ = wasBusy;
}

void TMainForm::ZobrazRec()
{
    dbgLog(QStringLiteral("m.c"), QStringLiteral("ZobrazRec"), "()");
    YpxModel& m = model_;
    const int i = zoznamNaj_->currentRow();
    if (m.NajomniciList.Count() > 0 && i >= 0 && i < m.NajomniciList.Count()) {
        Najomnik& o = *m.NajomniciList.Items(i);
        const double today = ypxclock::today();
        label(QStringLiteral("MenoNaj"))->setText(o.meno + QLatin1Char(' ') + o.priezvisko);
        label(QStringLiteral("IDCislo"))->setText(ownerIdText(m.ypx.kod, o));
        const Tenure tenure = tenureOf(o, today);
        QLabel* stav = label(QStringLiteral("LDateStav"));
        stav->setText(tenureLine(o, tenure));
        setTextColour(stav, wincolor::toQColor(quint32(tenureLineColour(tenure))));
        setEnabledByName(QStringLiteral("SBAddDelUser"), tenure == Tenure::Living);
        setEnabledByName(QStringLiteral("PrihlsenieOdhlsenievlastnka1"), tenure == Tenure::Living);
        setEnabledByName(QStringLiteral("Znovuprihls1"), tenure != Tenure::Living);

        label(QStringLiteral("LDatNar"))->setText(tdate::wholeDay(o.datumNar) == -1 ? QStringLiteral("-")
                                                                                    : tdate::format(o.datumNar));
        label(QStringLiteral("LBoolByt"))->setText(yesNo(o.vlastnictvo));
        label(QStringLiteral("LBoolVytah"))->setText(yesNo(o.vytah));
        label(QStringLiteral("LUcet"))->setText(o.banka.cisloUctu.isEmpty()
                                                    ? QString()
                                                    : o.banka.cisloUctu + QLatin1Char('/') + o.banka.kodBanky);
        label(QStringLiteral("LVS"))->setText(o.vs);
        label(QStringLiteral("LByt"))->setText(QString::number(o.cisloBytu));
        label(QStringLiteral("LVchod"))->setText(QString::number(o.vchod));
        label(QStringLiteral("LPoschodie"))->setText(QString::number(o.podlazie));
        label(QStringLiteral("LTelDomov"))->setText(o.telDomov);
        label(QStringLiteral("LTelPraca"))->setText(o.telPraca);
        label(QStringLiteral("LTelMobil"))->setText(o.telMobil);
        label(QStringLiteral("LPosta"))->setText(o.posta);
        label(QStringLiteral("LeMail"))->setText(o.email == QLatin1String("@") ? QString() : o.email);
        label(QStringLiteral("Label50"))->setVisible(!o.telDomov.isEmpty());
        for (int c = 1; c <= 12; ++c)
            cell(tabOsob_, 1, c)->setText(QString::number(o.osoby[std::size_t(c - 1)]));
        label(QStringLiteral("CP"))->setText(numfmt::formatFloat(QStringLiteral("###.00;;0"), o.plochaCP));
        label(QStringLiteral("UP"))->setText(numfmt::formatFloat(QStringLiteral("###.00;;0"), o.plochaUP));
        label(QStringLiteral("PocetMeracov"))->setText(QString::number(o.pocetVykur));
        label(QStringLiteral("VPlocha"))->setText(numfmt::formatFloat(QStringLiteral("##0.00;;0"), o.SumaVykurPlochy()));
        label(QStringLiteral("NPlocha"))->setText(numfmt::formatFloat(QStringLiteral("##0.00;;0"), o.SumaNevykurPlochy()));

        enableCommandsForOwner();

        // The print system is asked once a session: its answer can take long
        // (a network's printers), and the card is shown on every click.
        if (!printersCounted_) {
            pocetTlaciarni_ = int(QPrinterInfo::availablePrinterNames().size());
            printersCounted_ = true;
        }
        setEnabledByName(QStringLiteral("ToolButton21"), pocetTlaciarni_ > 0);
        setEnabledByName(QStringLiteral("la1"), pocetTlaciarni_ > 0);

        const double penalty = SumaOmesk(i, &m.NajomniciList, m.omeskList.get());
        label(QStringLiteral("PoplOmesk"))->setText(dualAmountText(penalty, m.ypx));

        TNajomnik& w = m.najomnik;
        w.ClearPlatby();
        w.Clear13Platby();
        w.index = i;
        if (o.pozicia != i && m.PlatbyList.Count() == m.NajomniciList.Count())
            o.pozicia = i;
        if (o.pozicia != -1 && i < m.PlatbyList.Count()) {
            const Platba& account = *m.PlatbyList.Items(i);
            for (const PlatbaLine& row : account.platby)
                w.AddPlatba(row);
            w.ZoradPlatby(1);
            for (const PlatbaLine& row : account.platby13)
                w.Add13Platba(row);
            w.Zorad13Platby(1);
        }
        if (mesiac_->currentRow() < 0) {
            busy_ = true;
            mesiac_->setCurrentRow(tdate::monthOf(ypxclock::today()) - 1);
            busy_ = false;
        }
        MesiacChange();
    }
    // The data year, also for an association that has no owner yet.
    if (!m.fileName.isEmpty() || m.NajomniciList.Count() > 0) {
        QLabel* rok = label(QStringLiteral("LRokPlatn"));
        if (rok->text().isEmpty())
            rok->setText(QString::number(m.ypx.rok));
    }
    if (zoznamNaj_->count() > 0 && startPanel_->isVisibleTo(this)) {
        startPanel_->hide();
        cardArea_->show();
    }

    // Side bar.
    const MonthRange range = normalizedRange(sideBar_->monthFrom()->currentIndex(), sideBar_->monthTo()->currentIndex());
    sideBar_->monthFrom()->setCurrentIndex(range.from);
    sideBar_->monthTo()->setCurrentIndex(range.to);
    const int p = m.najomnik.index;
    if (p >= 0 && p < m.NajomniciList.Count() && p < m.PlatbyList.Count()) {
        const MonthRange used = usedMonths(*m.NajomniciList.Items(p), m.ypx.rok, range);
        sideBar_->showRows(sideBarRows(*m.PlatbyList.Items(p), used, m.ypx));
    }
    updateMinimumSize();
    FormResize();
}

void TMainForm::enableCommandsForOwner()
{
    setEnabledByName(QStringLiteral("ToolButton8"), true);
    setEnabledByName(QStringLiteral("ToolButton9"), false);
    const bool save = libs_.UlozitAko.bound;
    for (const char* name : {"Uloi1", "Uloiako1", "ToolButton18", "ToolButton6"})
        setEnabledByName(QString::fromLatin1(name), save);
    for (const char* name : {"tovnctvo1", "ToolButton1"})
        setEnabledByName(QString::fromLatin1(name), libs_.ShowDennik.bound);
    setEnabledByName(QStringLiteral("Databanking1"), libs_.FormBanking.bound);
    for (const char* name :
         {"Import1", "Export1", "Vzhadstrnky1", "Hada1", "Zoradizoznam1", "Zmazakartuvlastnka1", "Editovaudaje1",
          "Kartadomu1", "Predpisy1", "Platby1", "Vytovanie1", "Krenie1", "Voda1", "Celkomzadom1",
          "Parametrespoloenstva1", "SumaPredpisu", "Zapsanieplatby1", "Editciadajov1", "Zapsaplatbu2", "MenuItem2",
          "ToolButton14", "ToolButton3", "ToolButton7", "ToolButton4", "ToolButton19", "ToolButton20",
          "ToolButton22", "ToolButton23", "ToolButton24", "ToolButton25", "ToolButton10", "ToolButton11",
          "ToolButton15", "Ronprehadpredpisov1"})
        setEnabledByName(QString::fromLatin1(name), true);
    // The copy command has no other place that enables it.
    setEnabledByName(QStringLiteral("Koprova1"), true);
    label(QStringLiteral("Label15"))->setEnabled(true);
    mesiac_->setEnabled(true);
    QLabel* details = label(QStringLiteral("Label39"));
    details->setEnabled(true);
    details->setProperty("tag", 0);
    setTextColour(details, wincolor::toQColor(7697781));
}

void TMainForm::MesiacChange()
{
    dbgLog(kOwner, QStringLiteral("MesiacChange"), "()");
    YpxModel& m = model_;
    const int i = zoznamNaj_->currentRow();
    MonthViewInput in;
    const int w = m.najomnik.index;
    const bool hasOwner = w >= 0 && w < m.NajomniciList.Count();
    in.working = &m.najomnik;
    in.owner = hasOwner ? m.NajomniciList.Items(w) : nullptr;
    in.account = hasOwner && w < m.PlatbyList.Count() ? m.PlatbyList.Items(w) : nullptr;
    in.ownerSelected = i >= 0 && i < m.NajomniciList.Count();
    int billing = -1;
    if (in.ownerSelected) {
        billing = RetVyuctIndex(i, -double(m.ypx.rok - 1), &m.NajomniciList, &m.VyuctovaniaList);
        if (billing >= 0)
            in.billingBalance = m.VyuctovaniaList.Items(billing)->zostatok;
    }
    dbgLog(kOwner, QStringLiteral("MeCh"), "(i:%d, ind:%d)", i, billing);
    in.ypx = &m.ypx;
    in.plText = &m.plText;
    in.monthSelection = mesiac_->currentRow();
    dbgLog(kOwner, QStringLiteral("MeCh"), "(mes:%d)", in.monthSelection);
    in.fromSelection = monthFrom_->currentIndex();
    in.toSelection = monthTo_->currentIndex();
    dbgLog(kOwner, QStringLiteral("MeCh"), "(i:%d)", w);
    const MonthView v = computeMonthView(in);

    for (const char* name : {"Opraviplatbu1", "MenuItem15", "ToolButton9", "Vymazaplatbu1"})
        setEnabledByName(QString::fromLatin1(name), v.anyPayment);
    tabPlatby_->setRowCount(std::max<int>(2, int(v.rows.size()) + 1));
    for (int c = 0; c < 4; ++c)
        cell(tabPlatby_, 1, c)->setText(QString());
    for (std::size_t r = 0; r < v.rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            cell(tabPlatby_, int(r) + 1, c)->setText(v.rows[r].value(c));

    if (v.settlementTitle)
        label(QStringLiteral("Label37"))->setText(*v.settlementTitle);
    if (v.settlementStateVisible)
        label(QStringLiteral("Label28"))->setVisible(*v.settlementStateVisible);
    label(QStringLiteral("Label15"))->setText(v.monthTitle);
    label(QStringLiteral("Spolu"))->setText(v.spolu);
    label(QStringLiteral("LPredpis"))->setText(v.lPredpis);
    label(QStringLiteral("Rozdiel"))->setText(v.rozdiel);
    label(QStringLiteral("RSpolu"))->setText(v.rSpolu);
    label(QStringLiteral("RPredpis"))->setText(v.rPredpis);
    label(QStringLiteral("RRozdiel"))->setText(v.rRozdiel);
    label(QStringLiteral("RSpoluV"))->setText(v.rSpoluV);
    label(QStringLiteral("RPredpisV"))->setText(v.rPredpisV);
    label(QStringLiteral("RRozdielV"))->setText(v.rRozdielV);
    if (!v.monthChosen)
        return;

    monthFrom_->setCurrentIndex(v.range.from);
    monthTo_->setCurrentIndex(v.range.to);
    label(QStringLiteral("Label38"))->setText(v.settlementResult);
    label(QStringLiteral("Label28"))->setText(v.settlementState);
    label(QStringLiteral("RRozdielV"))->setVisible(v.rRozdielVVisible);
    label(QStringLiteral("UsedPeriod"))->setText(v.usedPeriod);

    const QColor warning = wincolor::toQColor(472297);
    auto warn = [&](const char* name, bool negative, bool& flag) {
        flag = negative;
        setTextColour(label(QString::fromLatin1(name)), negative ? warning : QColor(Qt::black));
    };
    warn("Rozdiel", v.rozdielNegative, pozorRozdiel_);
    warn("RRozdiel", v.rRozdielNegative, pozorRRozdiel_);
    warn("RRozdielV", v.rRozdielVNegative, pozorRRozdielV_);
    if (pozorRozdiel_ || pozorRRozdiel_ || pozorRRozdielV_)
        timerPozor_->start();
}

void TMainForm::blinkTick()
{
    if (!pozorRozdiel_ && !pozorRRozdiel_ && !pozorRRozdielV_) {
        timerPozor_->stop();
        return;
    }
    ++blinkCounter_;
    const QColor colour = blinkCounter_ % 2 ? QColor(Qt::black) : QColor(233, 52, 7);
    if (pozorRozdiel_)
        setTextColour(label(QStringLiteral("Rozdiel")), colour);
    if (pozorRRozdiel_)
        setTextColour(label(QStringLiteral("RRozdiel")), colour);
    if (pozorRRozdielV_)
        setTextColour(label(QStringLiteral("RRozdielV")), colour);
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

QString TMainForm::saveFailedText()
{
    return QStringLiteral("Údaje sa nepodarilo uložiť.");
}

QString TMainForm::SaveAsF1(const QString& fileName, int mode)
{
    dbgLog(QStringLiteral("m.c"), QStringLiteral("SaveAsF1"), "(%s)", qUtf8Printable(fileName));
    TDataFile bundle = model_.bundle();
    bundle.nazovYpx = model_.ypx.nazov;
    bundle.rezim = mode;
    bundle.priecinok = setup_->saveDir;
    bundle.login = setup_->dbMeno;
    bundle.heslo = setup_->dbHeslo;
    QString result;
    if (libs_.UlozitAko.bound)
        result = libs_.UlozitAko.fn(fileName, bundle, model_.ypx, statusBar(), saveStatus_);
    setup_->saveDir = result.isEmpty() ? QString() : QFileInfo(result).absolutePath() + QLatin1Char('/');
    SetMainCaption(result);
    model_.fileName = result;
    if (!result.isEmpty())
        convertJournal(result);
    return result;
}

void TMainForm::convertJournalOnSave(const TYpx& ypx)
{
    journalConversion_ = std::make_unique<TYpx>(ypx);
}

void TMainForm::convertJournal(const QString& savedFile)
{
    if (!journalConversion_)
        return;
    const TYpx ypx = *journalConversion_;
    journalConversion_.reset();
    if (!libs_.prepocKonverzMena.bound)
        return;
    int result = -1;
    libs_.prepocKonverzMena.fn(result, savedFile, ypx);
    if (result != 0)
        MyMessage(QStringLiteral("Chyba"),
                  QStringLiteral("Súbor spoločenstva je uložený s prepočítanými sumami, ale prepočet peňažného "
                                 "denníka sa nepodaril (chyba %1). Sumy v peňažnom denníku ostali v pôvodnej mene.")
                      .arg(result),
                  mesgo::kNotice);
}

QString TMainForm::settingsFile() const
{
    return options_.settingsFile.isEmpty() ? prgsetupfile::defaultPath() : options_.settingsFile;
}

QString TMainForm::askSaveName()
{
    return datafiledialogs::askSaveName(this, setup_->saveDir);
}

TMainForm::SaveResult TMainForm::saveData(bool askName)
{
    // The name is asked for here rather than by the writer, which answers
    // a cancelled dialog and a failed write alike with an empty name.
    QString name = askName ? QString() : model_.fileName;
    if (name.isEmpty())
        name = askSaveName();
    if (name.isEmpty())
        return SaveResult::Cancelled;
    try {
        return SaveAsF1(name, 1).isEmpty() ? SaveResult::Failed : SaveResult::Saved;
    } catch (...) {
        // The write failed; the old file is whole and the caller says so.
        // As after any save that wrote nothing, no file is current.
        model_.fileName.clear();
        setup_->saveDir.clear();
        SetMainCaption(QString());
        return SaveResult::Failed;
    }
}

void TMainForm::saveCommand(bool askName)
{
    if (saveData(askName) == SaveResult::Failed)
        MyMessage(QStringLiteral("Chyba"), saveFailedText(), mesgo::kNotice);
}

void TMainForm::OpenNew()
{
    dbgLog(kOwner, QStringLiteral("OpenNew"), "()");
    if (!saveBeforeLeaving(QStringLiteral("Uložiť údaje pred zatvorením súboru?"),
                           QStringLiteral("Zatvoriť súbor aj napriek tomu?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emptyModel();
    ClearMainForm();
    QApplication::restoreOverrideCursor();
    disableFileCommands();
    model_.fileName.clear();
    if (zoznamNaj_->count() == 0) {
        cardArea_->hide();
        startPanel_->show();
    }
    updateMinimumSize();
}

void TMainForm::emptyModel()
{
    YpxModel& m = model_;
    m.NajomniciList.Clear();
    m.PlatbyList.Clear();
    m.PredpisyList.Clear();
    m.VyuctovaniaList.Clear();
    m.SpDomuList.Clear();
    m.KurenieList.Clear();
    if (m.omeskList)
        m.omeskList->ClearAll();
    if (m.omesk) {
        m.omesk->ClearDefNastavenie();
        m.omesk->ClearNajNastav();
    }
    m.omesk = std::make_shared<TPoplatkyOmesk>();
    m.najomnik.ClearAll();
    m.najomnik.index = -1;
    if (m.konstanty)
        m.konstanty->Clear();
    if (m.pata) {
        m.pata->ClearLeftP();
        m.pata->ClearLeftV();
        m.pata->ClearStredP();
        m.pata->ClearStredV();
        m.pata->ClearRightP();
        m.pata->ClearRightV();
    }
    m.VodaList.Clear();
    m.CenyList.Clear();
    m.ypx = TYpx();
    m.fileName.clear();
}

void TMainForm::disableFileCommands()
{
    for (const char* name :
         {"ToolButton8", "ToolButton9", "Uloi1", "Uloiako1", "Import1", "Export1", "Vzhadstrnky1", "la1", "Koprova1",
          "Hada1", "Zoradizoznam1", "Zmazakartuvlastnka1", "Editovaudaje1", "Kartadomu1", "Predpisy1", "Platby1",
          "Vytovanie1", "tovnctvo1", "Databanking1", "Krenie1", "Voda1", "Celkomzadom1", "Parametrespoloenstva1",
          "ToolButton18", "ToolButton14", "ToolButton3", "ToolButton7", "ToolButton4", "SBAddDelUser",
          "ToolButton19", "ToolButton20", "ToolButton21", "ToolButton22", "ToolButton23", "ToolButton24",
          "ToolButton1", "ToolButton25", "ToolButton6", "ToolButton10", "ToolButton11", "ToolButton15",
          "SumaPredpisu", "Zapsanieplatby1", "Editciadajov1", "Zapsaplatbu2", "MenuItem2", "Ronprehadpredpisov1"})
        setEnabledByName(QString::fromLatin1(name), false);
    label(QStringLiteral("Label15"))->setEnabled(false);
    mesiac_->setEnabled(false);
    mesiac_->setCurrentRow(-1);
    QLabel* details = label(QStringLiteral("Label39"));
    details->setProperty("tag", 1);
    setTextColour(details, QColor(223, 223, 223));
}

bool TMainForm::FormCloseQuery()
{
    if (prgSetupDialog_)
        prgSetupDialog_->SavePrgSetup();
    else
        prgsetupfile::save(settingsFile(), *setup_);
    if (installerStarted_)
        return true;
    if (setup_->progEnd
        && MyMessage(QStringLiteral("Ypx Menvor"), QStringLiteral("Želáte si naozaj ukončiť program Ypx Menvor?"),
                            mesgo::kQuestion) != mesgo::kYes)
        return false;
    return saveBeforeLeaving(QStringLiteral("Uložiť údaje pred ukončením programu?"),
                             QStringLiteral("Zatvoriť program aj napriek tomu?"));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

int TMainForm::selectedOwner()
{
    const int row = zoznamNaj_->currentRow();
    return row >= 0 && row < model_.NajomniciList.Count() ? row : -1;
}

QDialog* TMainForm::logForm()
{
    return windowOf<QDialog>(QStringLiteral("LogForm"));
}

void TMainForm::ZoznamNajClick()
{
    ZobrazRec();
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
