/*
 * Runs the billing wizard window, a stack of ten pages moved through by "Ďalej" and "Späť". iKrok_
 * holds the step, and the tag of the OK button decides what its click does: 0 goes one step on, 2
 * computes, 3 shows the result. start() builds a new session, hands it to the pages and leaves the
 * prescription test to a timer; leaving step 1 prepares the billings, and the last step passes the
 * pages' entries to the session's run. The test and the computation process events while they
 * work, so running_ keeps the buttons and closing from acting meanwhile.
 */
#include "ypx/billing/formsprievodca.h"

#include "common/io/safesave.h"
#include "common/model/model.h"
#include "common/model/vspdomu.h"
#include "common/model/najomnik.h"
#include "common/text/cp1250.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/filedialogs.h"
#include "common/ui/dbgloger.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "mesgo/typedwork.h"
#include "printout/printframe.h"
#include "printout/richedit.h"
#include "ypx/app/mainformlink.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/frminulvyuct.h"
#include "ypx/billing/frsppenale.h"
#include "ypx/billing/frtestpr.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/prescriptiontest.h"
#include "ypx/billing/previousyear.h"
#include "mesgo/questioncancel.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/frvypocet.h"
#include "ypx/billing/frvyuctpoznamka.h"
#include "ypx/billing/frvyuctstart.h"
#include "ypx/billing/frsprievodcaend.h"
#include "ypx/billing/wizardmode.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");

// The pages by the number setFrame takes.
enum Page {
    // Counted from 1 and in the same order as the page array of the constructor, since setFrame
    // uses the number less 1 as the stack index. These are not step numbers: steps 1 and 2 share
    // kStart, and kCompute, kTest and kEnd belong to no step.
    kStart = 1,
    kPersonMonths,
    kConsumption,
    kHouseTotals,
    kCompute,
    kTest,
    kPrevious,
    kFees,
    kNote,
    kEnd,
};

void setBold(QLabel* label, bool bold)
{
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

} // namespace

TFormSprievodca::TFormSprievodca(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Sprievodca tvorbou vyúčtovania"));
    setMinimumSize(592, 473);
    auto* layout = new QGridLayout(this);
    lKrok_ = new QLabel(this);
    lKrok_->setObjectName(QStringLiteral("LKrok"));
    lKrok_->setTextFormat(Qt::PlainText);
    lKrok_->hide();
    layout->addWidget(lKrok_, 0, 0, 1, 2);
    auto* side = new QVBoxLayout;
    auto* label24 = new QLabel(QStringLiteral("Obdobie"), this);
    label24->setObjectName(QStringLiteral("Label24"));
    setBold(label24, true);
    side->addWidget(label24);
    lObdobie_ = new QLabel(this);
    lObdobie_->setObjectName(QStringLiteral("LObdobie"));
    side->addWidget(lObdobie_);
    side->addStretch();
    layout->addLayout(side, 1, 0);

    pages_ = new QStackedWidget(this);
    start_ = new TFrVyuctStart(pages_);
    // The types to offer until a preparation brings its own; ClearTabForm puts them back at each
    // start.
    typy_ = TFrVyuctStart::formTypes();
    lastConst_ = new TFrLastConst(main.model(), pages_);
    // Takes the person-months page by reference, so that page has to be made first.
    ostatne_ = new TFrOstatne(main, *lastConst_, pages_);
    vypocet_ = new TFrVypocet(pages_);
    poznamka_ = new TFrVyuctPoznamka(pages_);
    houseTotals_ = new TFrSpotrebaCelkom(main, pages_);
    test_ = new TFrTestPr(pages_);
    minul_ = new TFrMinulVyuct(main.model(), pages_);
    penale_ = new TFrSpPenale(main.model(), pages_);
    // The order must match the Page enum; a page out of place would be shown under another page's
    // number.
    QWidget* pages[10] = {start_, lastConst_, ostatne_, houseTotals_, vypocet_,
                          test_,  minul_,     penale_,  poznamka_,    new TFrSprievodcaEnd(pages_)};
    for (QWidget* page : pages)
        pages_->addWidget(page);
    pages_->setMinimumSize(485, 395);
    layout->addWidget(pages_, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    btSaveLog_ = new QPushButton(QStringLiteral("Uložiť chybové hlásenia"), this);
    btSaveLog_->setObjectName(QStringLiteral("BtSaveLog"));
    btPrint_ = new QPushButton(QStringLiteral("Tlačiť chybové hlásenia"), this);
    btPrint_->setObjectName(QStringLiteral("BtPrint"));
    buttonStorno_ = new QPushButton(QStringLiteral("Zatvoriť"), this);
    buttonStorno_->setObjectName(QStringLiteral("ButtonStorno"));
    buttonSpat_ = new QPushButton(QStringLiteral("Späť"), this);
    buttonSpat_->setObjectName(QStringLiteral("ButtonSpat"));
    buttonOK_ = new QPushButton(QStringLiteral("Ďalej"), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttonOK_->setDefault(true);
    buttons->addWidget(btSaveLog_);
    buttons->addWidget(btPrint_);
    buttons->addStretch();
    buttons->addWidget(buttonStorno_);
    buttons->addWidget(buttonSpat_);
    buttons->addWidget(buttonOK_);
    layout->addLayout(buttons, 2, 0, 1, 2);
    btSaveLog_->hide();
    btPrint_->hide();
    setOk(QStringLiteral("Ďalej"), 0);

    mesgo::command(this, buttonOK_, [this] { ButtonOKClick(); });
    // reads nothing typed: a step back, each page's figures stored as taken
    connect(buttonSpat_, &QPushButton::clicked, this, &TFormSprievodca::ButtonSpatClick);
    connect(buttonStorno_, &QPushButton::clicked, this, &TFormSprievodca::ButtonStornoClick); // reads nothing typed: closes
    mesgo::readsNothingTyped(buttonStorno_);
    connect(btSaveLog_, &QPushButton::clicked, this, &TFormSprievodca::BtSaveLogClick); // reads nothing typed: the log
    connect(btPrint_, &QPushButton::clicked, this, &TFormSprievodca::BtPrintClick); // reads nothing typed: the log
    connect(start_, &TFrVyuctStart::periodChanged, this, [this]() { lObdobie_->setText(start_->periodText()); });
    new DbgLoger(this, kOwner);
    main.splashStepProgress();
}

TFormSprievodca::~TFormSprievodca() = default;

// The button itself carries the state, so there is no second variable to keep in step with it.
int TFormSprievodca::okTag() const
{
    return buttonOK_->property("tag").toInt();
}

// Caption and tag change together, so that what the button says is what ButtonOKClick does.
void TFormSprievodca::setOk(const QString& caption, int tag)
{
    buttonOK_->setText(caption);
    buttonOK_->setProperty("tag", tag);
}

void TFormSprievodca::start(const TSprievodcaRezim& rezim)
{
    dbgLog trace(kOwner, QStringLiteral("FormShow"), "()");
    // A run left without its own closing (the window only hidden) is ended
    // as "Zatvoriť" ends it: what its test changed outside its copy put
    // back, and the new run starts on step 1 with "Ďalej", not with the
    // "Dokončiť" of the step the last run was left on.
    if (session_)
        session_->undoOutsideChanges();
    ClearForm();
    // Kept as a copy, because showResult needs the mode after the caller's object may be gone.
    rezim_ = std::make_unique<TSprievodcaRezim>(rezim);
    setWindowTitle(rezim.editacia() ? QStringLiteral("Editácia údajov do vyúčtovania")
                                    : QStringLiteral("Sprievodca tvorbou vyúčtovania"));
    // The assignment destroys the previous session while the pages still point to it, so no page
    // may be used before the setSession calls below have replaced the pointer.
    session_ = std::make_unique<TBillingSession>(main_.model(), rezim);
    stepsEntered_ = false;
    // The house's floor areas as the flats in use give them today: an owner
    // added, handed over or moved out since they were last counted, or a
    // new day, changes them.
    YpxModel& model = main_.model();
    std::tie(model.ypx.plochaCP, model.ypx.plochaUP) = CountPlochaDomu(&model.NajomniciList, model.ypx.rok);
    // Only remembered here; TestPrTimer reports it once the window is on screen.
    periodRepaired_ = session_->repairPeriod();
    lastConst_->setSession(session_.get());
    ostatne_->setSession(session_.get());
    houseTotals_->setSession(session_.get());
    minul_->setSession(session_.get());
    // ClearForm has left the step at 0, in which neither "Ďalej" nor "Späť" does anything.
    iKrok_ = 1;
    buttonSpat_->setEnabled(false);
    buttonStorno_->setEnabled(true);
    buttonOK_->setEnabled(true);
    btSaveLog_->hide();
    btPrint_->hide();
    ostatne_->SetFrameOstatne(1);
    // Reads the period from session_, so it has to come after the session is made and its period
    // repaired.
    ClearTabForm();
    houseTotals_->showCurrency();
    start_->showStep(1);
    start_->hideInfo();
    lKrok_->hide();
    setFrame(kStart);
    ShowFormData(0);
    // The test runs once the window has been painted.
    testPending_ = rezim.novy() || rezim.editacia();
    if (testPending_)
        QTimer::singleShot(100, this, [this]() { runTestIfPending(); });
}

void TFormSprievodca::runTestIfPending()
{
    // A timer that fires after a click on "Ďalej" has already run the test, or after the wizard
    // was closed, finds the flag cleared and does nothing.
    if (testPending_)
        TestPrTimer();
}

void TFormSprievodca::TestPrTimer()
{
    // Cleared before anything else, so that the message box and the event processing below cannot
    // let the timer or a click start the test a second time.
    testPending_ = false;
    if (!session_)
        return;
    if (periodRepaired_) {
        periodRepaired_ = false;
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Dátum obdobia vyúčtovania udáva nereálne údaje a pravdepodobne je poškodený. Obdobie "
                                 "bolo upravené na 1.1. až 31.12.\r\n\r\nTento problém môže vzniknúť ak používate "
                                 "zálohu vytvorenú po páde programu. Skontrolujte správnosť všetkých údajov."),
                  mesgo::kNotice);
    }
    dbgLog trace(kOwner, QStringLiteral("TestPredpisu"), "()");
    // From here until the test returns, "Ďalej", "Späť", "Zatvoriť" and Esc return without effect.
    running_ = true;
    setFrame(kTest);
    QProgressBar* bar = test_->progress();
    test_->log()->clear();
    bar->setRange(0, prescriptiontest::rozsah(*session_));
    bar->setValue(0);
    bar->show();
    test_->title()->setText(QStringLiteral("Kontrola predpisov ..."));
    test_->priebeh()->setText(QStringLiteral("Prebieha výpočet ..."));
    prescriptiontest::TTestPrVolby volby;
    volby.riadok = [this](const QString& line) { test_->log()->append(line); };
    volby.nadpis = [this](const QString& heading) { test_->title()->setText(heading); };
    volby.krok = [bar]() {
        // Capped at the maximum, so more steps than rozsah announced leave the bar full. User
        // input is held back while events are processed, so the window repaints without acting on
        // clicks.
        bar->setValue(std::min(bar->value() + 1, bar->maximum()));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    volby.zmazat = [](const QString& owner, double validFrom) {
        const int answer = MyMessageCancel(
            QStringLiteral("Otázka?"),
            QStringLiteral("Predpis vlastníka ") + owner + QStringLiteral(" s platnosťou od ") + tdate::format(validFrom)
                + QStringLiteral(" je po dátume odhlásenia. Vymazať ho?"),
            mesgo::kQuestion, mesgo::DefaultAnswer::No);
        // Any answer other than yes or no, such as closing the question, counts as cancelling.
        return answer == mesgo::kYes  ? prescriptiontest::Zmazanie::Ano
               : answer == mesgo::kNo ? prescriptiontest::Zmazanie::Nie
                                      : prescriptiontest::Zmazanie::Zrusit;
    };
    const prescriptiontest::TTestPrVysledok result = prescriptiontest::TestPredpisu(*session_, volby);
    running_ = false;
    bar->setValue(0);
    bar->hide();
    // Only a run that passed with nothing to report goes back to the first page. Otherwise the
    // test page stays up with its log, and "Ďalej" is enabled again only when the test passed and
    // merely has information to show.
    if (result.pass && !result.info) {
        setFrame(kStart);
        buttonOK_->setEnabled(true);
    } else {
        buttonOK_->setEnabled(false);
        btSaveLog_->show();
        btPrint_->show();
        // 2 makes the save and print buttons take the test's log; runBilling sets 1 for the
        // computation's log.
        logTag_ = 2;
        test_->title()->setText(QStringLiteral("Chyby, Informácie ..."));
        test_->priebeh()->setText(QStringLiteral("Koniec"));
        if (result.pass) {
            test_->log()->append(QStringLiteral("-- POKRAČUJTE TLAČIDLOM ĎALEJ ..."));
            buttonOK_->setEnabled(true);
        }
    }
    ShowFormData(0);
}

// Empties what the last run left on the pages. It needs a live session_, from which it takes the
// period.
void TFormSprievodca::ClearTabForm()
{
    ostatne_->clear();
    lastConst_->clear();
    houseTotals_->clear();
    minul_->clear();
    penale_->clear();
    // An edit offers the types last offered, the first one chosen; a new
    // billing's preparation puts its own in their place.
    start_->setTypes(typy_);
    start_->setDataYear(main_.model().ypx.rok);
    start_->setPeriod(session_->datumOd, session_->datumDo);
    poznamka_->setLines({});
}

void TFormSprievodca::ShowFormData(int iShow)
{
    dbgLog trace(kOwner, QStringLiteral("ShowFormData"), "(iShow:%d)", iShow);
    // With no session or no billings yet, the pages keep what they show.
    if (!session_ || session_->billings().isEmpty())
        return;
    if (session_->billingsForEveryOwner()) {
        // Only 0 also refills the person-months column; any other value leaves that column as it
        // is.
        if (iShow == 0)
            lastConst_->showData();
        // The page has room for one note, so the first billing with priznak 0 supplies it and the
        // rest are not looked at.
        for (Predpis* billing : session_->wizardBillings())
            if (billing && billing->priznak == 0) {
                poznamka_->setLines(billing->poznamky);
                break;
            }
    }
    ostatne_->showData();
    houseTotals_->showData();
}

void TFormSprievodca::setFrame(int page)
{
    dbgLog trace(kOwner, QStringLiteral("setFrame"), "(fr:%d)", page);
    // A number outside 1 to 10 hides the whole stack until a valid page is set.
    if (page < 1 || page > 10) {
        pages_->hide();
        return;
    }
    const bool warn = session_ && session_->doplneneVyuct();
    lastConst_->setWarning(warn);
    ostatne_->setWarning(warn);
    pages_->show();
    pages_->setCurrentIndex(page - 1);
    // Read again from the billings at each showing, whether the page is reached forwards or
    // backwards.
    if (page == kPersonMonths)
        lastConst_->showData();
}

void TFormSprievodca::setStepCaption(int step)
{
    lKrok_->setText(TFrVyuctStart::stepTitle(step));
}

void TFormSprievodca::leaveStep1()
{
    // The period goes on as shown: one that taking the typed days moves
    // into the data year or puts in order is shown first.
    if (!mesgo::settle(this, [this] { return start_->confirmPeriod(); }))
        return;
    // From now on reject() asks before dropping the entries.
    stepsEntered_ = true;
    iKrok_ = 2;
    start_->showStep(2);
    start_->showOpening();
    buttonSpat_->setEnabled(true);
    // The session needs the confirmed period before prepare() is called, which is why both days
    // are handed over first.
    session_->datumOd = start_->od();
    session_->datumDo = start_->do_();
    const TPripravaVysledok prepared = session_->prepare(main_.selectedOwner());
    // An edit, or a preparation with an empty log, leaves the offered types as they were.
    if (session_->rezim().novy() && !prepared.log.isEmpty()) {
        start_->setTypes(prepared.typyVyuctovania);
        // Without an owner selected the preparation offers no type; a later
        // edit keeps offering what it had rather than nothing to choose.
        if (!prepared.typyVyuctovania.isEmpty())
            typy_ = prepared.typyVyuctovania;
    }
    if (prepared.zobrazInfo)
        start_->showInfo(prepared.log);
    if (prepared.teploPrepojene)
        ostatne_->setHeatLinked(true);
    ShowFormData(0);
    // One set of rows feeds both the previous-year page and the fees page; runBilling later reads
    // them back by the owner's row number.
    const std::vector<previousyear::TRiadok> rows = previousyear::ShowLastVyuct(*session_);
    minul_->setRows(rows);
    penale_->setRows(rows);
    start_->endOpening();
}

void TFormSprievodca::ButtonOKClick()
{
    if (running_)
        return;
    if (testPending_) {
        // Clicked before the test's turn came: the test first, and the click
        // goes on only when it found nothing.
        TestPrTimer();
        // A test with something to report leaves its own page in front, so the click ends there
        // and the log can be read first.
        if (pages_->currentIndex() != kStart - 1)
            return;
    }
    // The tag is looked at before the step, because on step 8 and after a computation with a log
    // the click no longer means one step on.
    if (okTag() == 2) {
        runBilling();
        return;
    }
    if (okTag() == 3) {
        showResult();
        return;
    }
    // Each case moves exactly one step and sets the number, the page and the caption together;
    // case 1 leaves this to leaveStep1, which may refuse.
    switch (iKrok_) {
    case 7:
        iKrok_ = 8;
        setFrame(kNote);
        setStepCaption(8);
        // Step 8 is the last, so the next click starts the computation.
        setOk(QStringLiteral("Dokončiť"), 2);
        break;
    case 6:
        iKrok_ = 7;
        setFrame(kFees);
        setStepCaption(7);
        break;
    case 5:
        iKrok_ = 6;
        setFrame(kPrevious);
        setStepCaption(6);
        break;
    case 4:
        iKrok_ = 5;
        setFrame(kHouseTotals);
        setStepCaption(5);
        // Called only on the way forward; coming back from step 6 shows the page without it.
        houseTotals_->enter();
        break;
    case 3:
        iKrok_ = 4;
        setFrame(kConsumption);
        setStepCaption(4);
        break;
    case 2:
        iKrok_ = 3;
        setFrame(kPersonMonths);
        setStepCaption(3);
        setBold(lKrok_, true);
        // The step title is shown from step 3 on; steps 1 and 2 do without it, and ButtonSpatClick
        // hides it again on the way back.
        lKrok_->show();
        start_->hideInfo();
        break;
    case 1:
        leaveStep1();
        break;
    default:
        break;
    }
}

void TFormSprievodca::ButtonSpatClick()
{
    if (running_ || iKrok_ < 2)
        return;
    // Steps 1 and 2 are two states of the same page, so only that page's own step changes and the
    // stack stays put.
    if (iKrok_ == 2) {
        iKrok_ = 1;
        start_->showStep(1);
        buttonSpat_->setEnabled(false);
        return;
    }
    if (iKrok_ == 3) {
        iKrok_ = 2;
        setFrame(kStart);
        lKrok_->hide();
        setBold(lKrok_, false);
        return;
    }
    // Indexed by step, with element 0 unused. From step 8 the number drops to 7 and pageOf[7]
    // gives kFees; the pages for the computation, the test and the end do not occur.
    const int pageOf[9] = {0, kStart, kStart, kPersonMonths, kConsumption, kHouseTotals, kPrevious, kFees, kNote};
    --iKrok_;
    setFrame(pageOf[iKrok_]);
    setStepCaption(iKrok_);
    // Needed when leaving step 8, where the button would otherwise still compute.
    setOk(QStringLiteral("Ďalej"), 0);
}

void TFormSprievodca::runBilling()
{
    TBehVolby volby;
    // The first type offered becomes 0 and any other becomes 1, the kind that needs an owner
    // selected in the main window.
    volby.typ = start_->chosenType() == 0 ? 0 : 1;
    volby.vybratyVlastnik = main_.selectedOwner();
    volby.poznamka = poznamka_->lines();
    houseTotals_->TabSpotrebaExit();
    // One entry per owner in list order, taken as cell text: columns 3 and 4 of the previous-year
    // grid and column 4 of the fees grid. The grids' rows must therefore follow the owners' list.
    for (int r = 0; r < main_.model().NajomniciList.Count(); ++r) {
        TVyuctVstupBytu row;
        row.vysledok = minul_->grid()->cell(r, 3);
        row.vyrovnanie = minul_->grid()->cell(r, 4);
        row.penale = penale_->grid()->cell(r, 4);
        volby.byty.push_back(row);
    }
    // run() is called in this case for its message alone. Neither running_ nor the buttons have
    // been touched yet, so the wizard can go on from where it is.
    if (volby.typ == 1 && (volby.vybratyVlastnik < 0 || volby.vybratyVlastnik >= main_.model().NajomniciList.Count())) {
        // Refused before anything changes: the administrator stays on the note.
        MyMessage(QStringLiteral("Chyba!"), session_->run(volby).sprava, mesgo::kNotice);
        return;
    }
    running_ = true;
    vypocet_->reset();
    // All three are switched off for the computation, and showResult switches them on again.
    for (QPushButton* b : {buttonOK_, buttonSpat_, buttonStorno_})
        b->setEnabled(false);
    setFrame(kCompute);
    lKrok_->setText(QStringLiteral("Výpočet ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callbacks let the bar repaint during the long call, again with user input held back.
    volby.progress = [this](int value, int maximum) {
        vypocet_->setProgress(value, maximum);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    volby.repaint = []() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    const TBehVysledok result = session_->run(volby);
    QApplication::restoreOverrideCursor();
    running_ = false;
    // A log stops the wizard on this page until "Zobraziť" is clicked. "Späť" and "Zatvoriť" stay
    // disabled, since only the OK button is enabled here. With an empty log the result follows at
    // once.
    if (!result.log.isEmpty()) {
        vypocet_->showLog(result.log);
        setOk(QStringLiteral("Zobraziť"), 3);
        buttonOK_->setEnabled(true);
        logTag_ = 1;
        btSaveLog_->show();
        btPrint_->show();
        return;
    }
    showResult();
}

void TFormSprievodca::showResult()
{
    // The same window serves the next run, so the buttons runBilling disabled must be usable
    // again.
    for (QPushButton* b : {buttonOK_, buttonSpat_, buttonStorno_})
        b->setEnabled(true);
    vypocet_->reset();
    setFrame(kEnd);
    ClearForm();
    // Copied by value, so the mode handed to the result window does not depend on rezim_, which
    // the next start() replaces.
    const TSprievodcaRezim rezim = *rezim_;
    // The wizard is closed before the result window opens, and exec() then holds this function
    // until that window is closed.
    QDialog::accept();
    // The computed billing of the flat selected in the main window.
    if (auto* result = qobject_cast<TFormVyuctovanie*>(main_.programWindow(QStringLiteral("FormVyuctovanie")))) {
        result->setRezim(rezim);
        result->exec();
    }
}

void TFormSprievodca::ClearForm()
{
    // Puts the button back to stepping, so a new run does not begin with "Dokončiť" or "Zobraziť".
    if (okTag() == 2 || okTag() == 3)
        setOk(QStringLiteral("Ďalej"), 0);
    // 0 stands for no step; start() sets 1 when a run begins.
    iKrok_ = 0;
    setFrame(kStart);
    ostatne_->SetFrameOstatne(1);
    btSaveLog_->hide();
    btPrint_->hide();
}

// "Zatvoriť": the working copy is dropped, so no billing under preparation
// and no edit reaches the model.
void TFormSprievodca::ButtonStornoClick()
{
    if (running_)
        return;
    dbgLog trace(kOwner, QStringLiteral("ButtonStornoClick"), "()");
    // A timer still waiting would otherwise start the test after the wizard has closed.
    testPending_ = false;
    periodRepaired_ = false;
    // Has to come before the session is dropped, because the session itself does the undoing.
    if (session_)
        session_->undoOutsideChanges();
    // The pages hold plain pointers to the session, so they are cleared before reset() destroys
    // it.
    lastConst_->setSession(nullptr);
    ostatne_->setSession(nullptr);
    houseTotals_->setSession(nullptr);
    minul_->setSession(nullptr);
    session_.reset();
    ClearForm();
    // The base class is named on purpose: this window's own reject() ends by calling this
    // function, and the two would call each other without end.
    QDialog::reject();
}

// Esc and the close box close the wizard as "Zatvoriť" does, but once the
// steps after the first hold the administrator's entries they ask first.
void TFormSprievodca::reject()
{
    if (running_)
        return;
    // Nothing is asked once the session is committed, as the entries are then no longer at stake.
    // Any answer but yes keeps the wizard open.
    if (stepsEntered_ && session_ && !session_->committed()
        && MyMessage(QStringLiteral("Otázka?"),
                     QStringLiteral("Zatvoriť sprievodcu vyúčtovaním? Údaje zadané v krokoch 3 až 8 sa do vyúčtovania "
                                    "nezapíšu."),
                     mesgo::kQuestion, mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return;
    // Before the first step is left, a day typed into the period is all
    // there is to lose: asked about as the program asks over typed work in
    // any window (this window's own closing takes the place of that
    // question), Enter keeping the wizard with the day, as the later steps
    // keep theirs.
    if (!stepsEntered_ && mesgo::holdsTypedWorkIn(start_)
        && MyMessage(windowTitle(), mesgo::closeOverTypedWorkQuestion(), mesgo::kWarningQuestion,
                     mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return;
    ButtonStornoClick();
}

void TFormSprievodca::BtSaveLogClick()
{
    filedialogs::Request request;
    request.title = QStringLiteral("Uložiť ako ...");
    request.filter = QStringLiteral("Všetky súbory|*.*|Textový súbor|*.txt");
    // Selects the second entry, the text files.
    request.filterIndex = 2;
    // Never the data file's extension: a log saved without one must not
    // take the place of a data file.
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = true;
    const QString name = filedialogs::saveFileName(this, request);
    if (name.isEmpty())
        return;
    // logTag_ names the run that last produced a log, so the right page is read even when another
    // one is in front.
    const QString text = (logTag_ == 2 ? test_->log() : vypocet_->log())->toPlainText();
    // The plain text has no line end after its last line, so one is added before the conversion to
    // code page 1250.
    const safesave::Result saved = safesave::save(name, cp1250::fromUnicode(text + QLatin1Char('\n')));
    if (!saved.ok)
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Súbor „%1“ sa nepodarilo uložiť (%2).").arg(QDir::toNativeSeparators(name), saved.error),
                  mesgo::kNotice);
}

void TFormSprievodca::BtPrintClick()
{
    // Chooses both the log and the heading, so that the printed title matches the run the messages
    // came from.
    const bool test = logTag_ == 2;
    PrintRichEdit(this, printframe::kPrint, *(test ? test_->log() : vypocet_->log())->document(),
                  test ? QStringLiteral("Chyby - test predpisov") : QStringLiteral("Chyby - výpočet vyúčtovania"));
}
