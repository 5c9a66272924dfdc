#include "ypx/shell/program.h"

#include "ypx/shell/commandline.h"
#include "ypx/shell/aboutbox.h"
#include "ypx/shell/copyform.h"
#include "ypx/shell/findform.h"
#include "ypx/shell/startform.h"

#include "ypx/shell/datafilehost.h"

#include "ypx/owners/paymentdialog.h"
#include "ypx/owners/adddeluser.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/pridajnajomnika.h"
#include "ypx/owners/paymentimportwindow.h"
#include "ypx/setup/pagesetup.h"
#include "ypx/setup/ypxsetup.h"
#include "ypx/meters/femeracov.h"
#include "ypx/setup/formnewyear.h"
#include "ypx/meters/formspkurenie.h"
#include "ypx/meters/formstav.h"
#include "ypx/meters/fvoda.h"
#include "ypx/meters/vodadetail.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/moznostvyuct.h"
#include "ypx/billing/impcsv.h"
#include "ypx/billing/statdomu.h"
#include "ypx/print/printsetup.h"

#include "common/model/model.h"
#include "ypx/app/logform.h"
#include "ypx/prescriptions/windows/newpredpismenu.h"
#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/prescriptions/windows/prkonstanty.h"

#include <algorithm>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QLocale>
#include <QTimer>

#include <exception>
#include <type_traits>

TProgram::TProgram(const TProgramOptions& options) : options_(options), model_(std::make_unique<YpxModel>()) {}

TProgram::~TProgram()
{
    // The global lists and their records go first; no window's destruction
    // may use them.
    model_.reset();
    while (!windows_.empty())
        windows_.pop_back();
    mainForm_ = nullptr;
    setStartSplash(nullptr);
}

QWidget* TProgram::window(const QString& objectName) const
{
    for (const auto& w : windows_)
        if (w->objectName() == objectName)
            return w.get();
    return nullptr;
}

void TProgram::start(const QStringList& arguments)
{
    splash_ = std::make_unique<TStartForm>();
    splash_->setTimerInterval(options_.splashTimerMs);
    setStartSplash(splash_.get());
    splash_->show();
    splash_->SetInfoText(QStringLiteral("Inicializácia programu"));
    // The program's own conventions, whatever the desktop's language: Slovak
    // number and date texts ("2,50", "15.3.2026"). Typed numbers and dates are
    // read by the program's own readers, which take a point as well.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // The program ends through the main window's closing path only: the
    // splash or a start-up message closing before the main window shows
    // must not end it. No display name either: the platform would add it to
    // every window's caption.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    fileToOpen_ = fileNameFromArguments(arguments);
    // The splash stays at least this long before the main window is built;
    // a timer, so that the splash keeps painting meanwhile.
    QTimer::singleShot(options_.splashWaitMs, this, [this]() {
        try {
            createWindows();
        } catch (const std::exception& e) {
            startFailed(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            startFailed(QString());
        }
    });
}

void TProgram::closeOtherWindows()
{
    // The program ends with the main window: a window left open (the
    // information window) must not keep it running.
    for (const auto& w : windows_)
        if (w.get() != mainForm_ && w->isVisible())
            w->close();
    if (splash_ && splash_->isVisible())
        splash_->close();
    QCoreApplication::quit();
}

void TProgram::startFailed(const QString& reason)
{
    // A start that failed half way shows why in a plain error box and ends.
    QMessageBox::critical(nullptr, QStringLiteral("Ypx Menvor"),
                          reason.isEmpty() ? QStringLiteral("Program sa nepodarilo spustiť.") : reason,
                          QMessageBox::Ok);
    QCoreApplication::exit(0);
}

namespace {
// A window of the program is made with the main window's link when it takes
// one; one that needs nothing of the main window (the information window)
// takes none.
template <typename W>
std::unique_ptr<QWidget> make(TMainFormLink& main)
{
    if constexpr (std::is_constructible_v<W, TMainFormLink&, QWidget*>)
        return std::make_unique<W>(main, main.mainWindow());
    else if constexpr (std::is_constructible_v<W, TMainFormLink&>)
        return std::make_unique<W>(main);
    else
        return std::make_unique<W>();
}

// Two pages of the billing wizard stand in the creation order as windows
// of their own as well: made once, with no owner, and never shown (the
// wizard shows its own pages).
template <typename W>
std::unique_ptr<QWidget> makeUnshown(TMainFormLink& main)
{
    std::unique_ptr<QWidget> frame;
    if constexpr (std::is_constructible_v<W, TMainFormLink&, QWidget*>)
        frame = std::make_unique<W>(main, nullptr);
    else
        frame = std::make_unique<W>(main.model(), nullptr);
    frame->setObjectName(QString::fromLatin1(W::staticMetaObject.className()).mid(1));
    return frame;
}
} // namespace

void TProgram::createWindows()
{
    auto main = std::make_unique<TMainForm>(*model_, libraries_, options_.mainForm);
    mainForm_ = main.get();
    if (!readDataFile) {
        // The data-file reader of the program, showing its repairs in the
        // information window.
        readDataFile = [this](YpxModel&, const QString& name, QProgressBar* progress) {
            return openDataFileInto(*mainForm_, name, qobject_cast<QDialog*>(window(QStringLiteral("LogForm"))),
                                    progress);
        };
    }
    {
        YpxModel* model = model_.get();
        auto read = readDataFile;
        mainForm_->readDataFile = [model, read](const QString& name, QProgressBar* progress) {
            return read(*model, name, progress);
        };
    }
    mainForm_->bindHooks = bindHooks;
    mainForm_->windowByName = [this](const QString& name) { return window(name); };
    mainForm_->setFileToOpen(fileToOpen_);
    splash_->setMainWindow(mainForm_);
    connect(mainForm_, &TMainForm::closed, this, &TProgram::closeOtherWindows);
    windows_.push_back(std::move(main));
    creationOrder_ << mainForm_->objectName();
    mainForm_->FormCreate();

    using Factory = std::unique_ptr<QWidget> (*)(TMainFormLink&);
    // The creation order of the windows.
    const Factory factories[] = {
        make<TPridajNajomnika>,
        make<TAboutBox>,
        make<TPlatby>,
        make<TEditOsUdaje>,
        make<TPredpisCreate>,
        make<TFormSpKurenie>,
        make<TFormStav>,
        make<TYpxSetup>,
        make<TFormVyuctovanie>,
        make<TPrKonstanty>,
        make<TAddDelUser>,
        make<TFormSprievodca>,
        makeUnshown<TFrLastConst>,
        makeUnshown<TFrSpotrebaCelkom>,
        make<TFormNewYear>,
        make<TPrintSetup>,
        make<TMoznostVyuct>,
        make<TStatDomu>,
        make<TCopyForm>,
        make<TPageSetup>,
        make<TFVoda>,
        make<TFEMeracov>,
        make<TVodaDetail>,
        make<TFindForm>,
        make<TImportPenvo>,
        make<TImpCSV>,
        make<TLogForm>,
        make<TnewPredpisMenu>,
    };
    // Three windows set the splash's text again as they are made: it stays
    // "Inicializácia programu", and the splash is painted meanwhile.
    const Factory tellingSplash[] = {make<TPredpisCreate>, makeUnshown<TFrLastConst>, make<TFVoda>};
    for (Factory factory : factories) {
        if (std::find(std::begin(tellingSplash), std::end(tellingSplash), factory) != std::end(tellingSplash))
            splash_->SetInfoText(QStringLiteral("Inicializácia programu"));
        windows_.push_back(factory(*mainForm_));
        // A dialog belongs to the main window, so that it opens centred
        // over it and stays in front of it.
        if (auto* dialog = qobject_cast<QDialog*>(windows_.back().get()); dialog && !dialog->parentWidget())
            dialog->setParent(mainForm_, dialog->windowFlags());
        if (windows_.back()->objectName().isEmpty())
            windows_.back()->setObjectName(QString::fromLatin1(windows_.back()->metaObject()->className()).mid(1));
        creationOrder_ << windows_.back()->objectName();
    }
    splash_->SetInfoText(QStringLiteral("Inicializácia skončená"));
    if (options_.showMainWindow)
        mainForm_->show();
    Q_EMIT windowsReady();
}
