/*
 * Runs the settings window: a button group picks one of ten pages in a stack, and one
 * TYpxSetupValues record carries the data between the pages and the model. FormShow fills the
 * record and has each page load it. ButtonOKClick makes the pages take in what was typed, lets
 * them store into a copy, puts the year question and the refusal check, and only then applies the
 * copy and loads again. Button indexes, page numbers and the order of pages() must agree, since
 * one is turned into another by position.
 */
#include "ypx/setup/ypxsetup.h"

#include "ypx/setup/currencyconversion.h"
#include "ypx/setup/frypxsetup1.h"
#include "ypx/setup/frypxsetup10.h"
#include "ypx/setup/frypxsetup11.h"
#include "ypx/setup/frypxsetup2.h"
#include "ypx/setup/frypxsetup3.h"
#include "ypx/setup/frypxsetup4.h"
#include "ypx/setup/frypxsetup5.h"
#include "ypx/setup/frypxsetup6.h"
#include "ypx/setup/frypxsetup7.h"
#include "ypx/setup/frypxsetup9.h"
#include "ypx/setup/setupapply.h"
#include "ypx/app/boundlibs.h"
#include "ypx/app/mainformlink.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/leastsize.h"
#include "common/ui/plainbutton.h"
#include "common/ui/dbgloger.h"
#include "ypx/app/logform.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "mesgo/typedfield.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

const QString kOwner = QStringLiteral("YpxSetup");
// The pause after "Použiť" before the balance thread may ask the bank again.
constexpr int kDataReadyPauseMs = 500;

// The conversion's report in the information window: "Prepočet" over its lines.
class TLogFormReport : public currencyconversion::Log {
public:
    explicit TLogFormReport(TLogForm* form) : form_(form) {}
    void add(const QString& line) override { form_->addLine(line); }
    void replaceLast(const QString& line) override
    {
        // With no line in the window yet the text is added instead, as last() needs a list that is
        // not empty.
        QStringList lines = form_->lines();
        if (lines.isEmpty())
            lines << line;
        else
            lines.last() = line;
        form_->setLines(lines);
    }

private:
    TLogForm* form_;
};

} // namespace

// Builds the pages once; their contents come with each showing. The pages are children of the
// stack and are deleted with it.
TYpxSetup::TYpxSetup(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Nastavenie spoločenstva"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(pal);
    dbgLog(kOwner, QStringLiteral("create"), "()");

    buttonGroup1_ = new TButtonGroup(this);
    buttonGroup1_->setObjectName(QStringLiteral("ButtonGroup1"));
    // The collection centre's page ("Inkaso") is not offered.
    const QStringList captions{QStringLiteral("Základné nastavenia"), QStringLiteral("Výstupné zostavy"),
                               QStringLiteral("Texty"),               QStringLiteral("Platby"),
                               QStringLiteral("Vyúčtovanie"),         QStringLiteral("Import"),
                               QStringLiteral("Poplatky z omeškania"), QStringLiteral("Fakturačné skupiny"),
                               QStringLiteral("SKK/EUR"),             QStringLiteral("Adresár")};
    buttonGroup1_->setItems(captions);
    buttonGroup1_->setMinimumSize(
        buttonGroup1_->fontMetrics().horizontalAdvance(QStringLiteral("Poplatky z omeškania")) + 40,
        int(captions.size()) * 24);
    // Page numbers by button index. The two run apart after page 7, as number 8 has no button:
    // index 7 opens page 9. SetFrame holds the inverse table, so a new page needs both tables
    // changed, along with the captions and pages().
    static const int kPageOfButton[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    connect(buttonGroup1_, &TButtonGroup::buttonClicked, this, [this](int index) {
        if (index >= 0 && index < int(std::size(kPageOfButton)))
            SetFrame(kPageOfButton[index]);
    });

    frames_ = new QStackedWidget(this);
    frames_->setObjectName(QStringLiteral("Frames"));
    // The first two class numbers are crossed: page 1 is a TFrYPXSetup2 and page 2 a TFrYPXSetup1.
    frame1_ = new TFrYPXSetup2(frames_);
    frame2_ = new TFrYPXSetup1(frames_);
    frame3_ = new TFrYPXSetup3(frames_);
    frame4_ = new TFrYPXSetup4(frames_);
    frame5_ = new TFrYPXSetup5(frames_);
    frame6_ = new TFrYPXSetup6(frames_);
    frame7_ = new TFrYPXSetup7(frames_);
    frame9_ = new TFrYPXSetup9(frames_);
    frame10_ = new TFrYPXSetup10(frames_);
    frame11_ = new TFrYPXSetup011(frames_);
    for (TSetupPage* page : pages()) {
        frames_->addWidget(page);
        // buttonOK_ is read when the signal arrives, and it is created further down, so no page
        // may report a change before that.
        connect(page, &TSetupPage::changed, this, [this]() { buttonOK_->setEnabled(true); });
    }
    // A blank widget that stands in for numbers without a page.
    noFrame_ = new QWidget(frames_);
    frames_->addWidget(noFrame_);

    // The penalty switch on page 1 also concerns page 7, and the address choices on page 1 come
    // from the book edited on page 11, so the pages are linked here.
    connect(frame1_, &TFrYPXSetup2::penaltiesSwitched, frame7_, &TFrYPXSetup7::setPenaltiesOn);
    connect(frame1_, &TFrYPXSetup2::addressBookWanted, this, [this]() { SetFrame(11); });
    connect(frame11_, &TFrYPXSetup011::bookChanged, this,
            [this]() { frame1_->setAddressChoices(frame11_->book()); });

    buttonOK_ = new QPushButton(QStringLiteral("Použiť"), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttonStorno_ = new QPushButton(QStringLiteral("Zatvoriť"), this);
    buttonStorno_->setObjectName(QStringLiteral("ButtonStorno"));
    for (QPushButton* b : {buttonOK_, buttonStorno_}) {
        // In a QDialog, Enter pressed in a field could otherwise click an auto-default button.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    mesgo::command(this, buttonOK_, [this]() { ButtonOKClick(); });
    connect(buttonStorno_, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: cancels
    mesgo::readsNothingTyped(buttonStorno_);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(buttonStorno_);
    bottom->addWidget(buttonOK_);
    auto* layout = new QGridLayout(this);
    layout->addWidget(buttonGroup1_, 0, 0, Qt::AlignTop);
    layout->addWidget(frames_, 0, 1);
    layout->addLayout(bottom, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    keepLeastSize(this, QSize(631, 363));
    // The pages' own buttons ("Pridať masku", "Nová adresa") included.
    plainButtons(this);
    new DbgLoger(this, kOwner);

    SetFrame(1);
    frame5_->SetTab(1);
    main_.splashStepProgress();
}

TYpxSetup::~TYpxSetup() = default;

std::vector<TSetupPage*> TYpxSetup::pages() const
{
    // The order is that of the buttons, so frame9_ stands at index 7. buttonOfPage relies on it,
    // and the loops that check and store the entries follow it too.
    return {frame1_, frame2_, frame3_, frame4_, frame5_, frame6_, frame7_, frame9_, frame10_, frame11_};
}

int TYpxSetup::buttonOfPage(const TSetupPage* page) const
{
    // The buttons stand in the order of pages().
    const std::vector<TSetupPage*> all = pages();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == page)
            return int(i);
    // For a page that is not listed; showPage then leaves the button group as it is.
    return -1;
}

void TYpxSetup::SetFrame(int n)
{
    dbgLog(kOwner, QStringLiteral("SetFrame"), "(frIndex:%d)", n);
    // Button index by page number, the inverse of kPageOfButton: page 9 gives 7. The -1 at places
    // 0 and 8 is not read, since frame is null for both.
    static const int kButtonOfPage[] = {-1, 0, 1, 2, 3, 4, 5, 6, -1, 7, 8, 9};
    QWidget* const byPage[] = {nullptr, frame1_, frame2_, frame3_, frame4_, frame5_, frame6_,
                               frame7_, nullptr, frame9_, frame10_, frame11_};
    QWidget* frame = n >= 1 && n <= 11 ? byPage[n] : nullptr;
    // For 8, or a number outside 1 to 11, the blank widget comes up and the button chosen before
    // stays marked.
    frames_->setCurrentWidget(frame ? frame : noFrame_);
    if (frame)
        buttonGroup1_->setItemIndex(kButtonOfPage[n]);
}

void TYpxSetup::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TYpxSetup::FormShow()
{
    dbgLog(kOwner, QStringLiteral("show"), "()");
    YpxModel& m = main_.model();
    // ButtonOKClick starts from a copy of values_, so a setting that no page stores keeps the
    // value loaded here.
    values_ = loadSetupValues(m, main_.setup(), ypxclock::now().date().year());
    frame7_->setAssociation(m.ypx);
    // The page gets the address of the model's own list, not a copy, so the list must stay in
    // place while the page uses it.
    frame9_->setOwners(&m.NajomniciList);
    for (TSetupPage* page : pages())
        page->load(values_);
    // Comes after the loading, because a page that reports a change while being filled would
    // enable the button again.
    buttonOK_->setEnabled(false);
}

// Unlike SetFrame it starts from the page itself and finds the button by the page's place in
// pages().
void TYpxSetup::showPage(TSetupPage* page)
{
    frames_->setCurrentWidget(page);
    const int button = buttonOfPage(page);
    if (button >= 0)
        buttonGroup1_->setItemIndex(button);
}

// Stops at the first refusal: the pages before it have already taken in their entries, and the
// pages after it are not asked.
bool TYpxSetup::takeTypedWork()
{
    // Every page, the ones not shown too: a page left for another keeps
    // what was typed on it, and "Použiť" must not drop it without a word.
    // Each is shown while it takes it, so that a refused entry's field is
    // focused on its page under the message; the page shown before comes
    // back when all was taken.
    QWidget* const shown = frames_->currentWidget();
    // Kept beside the page, since showPage moves the mark with every page it shows.
    const int button = buttonGroup1_->itemIndex();
    for (TSetupPage* page : pages()) {
        showPage(page);
        if (!page->takeTypedWork())
            return false;
    }
    frames_->setCurrentWidget(shown);
    buttonGroup1_->setItemIndex(button);
    return true;
}

// Goes over each page twice: first the fields are asked whether they hold a value, and only when
// all do are they confirmed. A refusal on page 4 thus comes after pages 1 to 3 were confirmed, but
// before any good field of page 4 was.
bool TYpxSetup::confirmTypedFields()
{
    // The page of a field that would refuse its text is shown first, so the
    // field keeps the focus under its message.
    for (TSetupPage* page : pages()) {
        for (mesgo::TTypedField* field : page->typedFields()) {
            if (field->holdsValue())
                continue;
            showPage(page);
            field->confirm();
            return false;
        }
        for (mesgo::TTypedField* field : page->typedFields())
            field->confirm();
    }
    return true;
}

void TYpxSetup::ButtonOKClick()
{
    if (!takeTypedWork() || !confirmTypedFields())
        return;
    // A copy, so that a "No" or a refusal leaves values_ as loaded while the pages keep what was
    // entered.
    TYpxSetupValues v = values_;
    for (TSetupPage* page : pages())
        page->store(v);
    YpxModel& m = main_.model();
    // An empty question means that the new year needs no asking. Any answer but kYes ends the
    // click with nothing applied.
    const QString yearQuestion = setupvalues::distantYearQuestion(m.ypx.rok, v.rok);
    if (!yearQuestion.isEmpty()
        && MyMessage(QStringLiteral("Výstraha !"), yearQuestion, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return;
    const QString refusal = setupRefusal(m, v);
    if (!refusal.isEmpty()) {
        MyMessage(QStringLiteral("Chyba"), refusal, mesgo::kNotice);
        return;
    }
    // Switched off only after the last early return, since in this method only the timer at the
    // end switches it on again.
    main_.setOnlineDataReady(false);
    auto* logForm = qobject_cast<TLogForm*>(main_.logForm());
    // report and env live only as long as this call, and env.log points at report, so neither may
    // be kept beyond it. Without a log form, report holds null and is not handed on.
    TLogFormReport report(logForm);
    SetupApplyEnv env;
    if (logForm) {
        env.log = &report;
        env.prepareLog = [logForm]() {
            logForm->setHeading(QStringLiteral("Prepočet"));
            logForm->clearLines();
        };
        env.showLog = [logForm]() { logForm->exec(); };
    }
    env.showDataYear = [this](const QString& year) { main_.showDataYear(year); };
    env.keepBankLogin = [this](const QString& meno, const QString& heslo) { main_.keepBankLogin(meno, heslo); };
    env.bankPasswordNotKept = [this](const QString& meno) { return main_.bankPasswordNotKept(meno); };
    // Set only when that library function is bound; otherwise the callback stays empty.
    if (main_.libraries().prepocKonverzMena.bound)
        env.convertJournalOnSave = [this](const TYpx& ypx, const std::vector<TConvertedPayment>& payments) {
            return main_.convertJournalOnSave(ypx, payments);
        };
    applySetupValues(m, main_.setup(), v, env);

    main_.ZoznamNajClick();
    // Reads the applied settings back into the pages and disables buttonOK_ until the next change.
    FormShow();
    // With this as the context object, the call is dropped if the window is destroyed first, so
    // the lambda cannot use a member that is gone.
    QTimer::singleShot(kDataReadyPauseMs, this, [this]() { main_.setOnlineDataReady(true); });
}
