/*
 * Runs a bank import beside the entry dialog: the user picks a bank file or an online account and
 * period, the turnovers read go into the shared list obraty_, and ZobrazObrat shows the current
 * one and emits what it puts into the entry. The two import buttons lead through stepAsked to a
 * bank choice, and importFile or btNextClick then fills the list and calls showTurnovers. The
 * panel knows nothing of the dialog's class: it emits signals and calls three functions handed to
 * it, and attachStatementImport at the end ties both to TFAddDel. Which widgets are hidden is part
 * of the state, since turnoversShown is read from it. Several signals have to be emitted before or
 * after the widgets change, because the dialog measures its size in the handlers.
 */
#include "kasor/ui/statementimportpanel.h"

#include "kasor/ui/faddel.h"
#include "kasor/journalcontext.h"

#include "common/model/timpplatba.h"
#include "common/platform/wincolor.h"
#include "common/settings/progsetup.h"
#include "common/statement/readstatementfile.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/accountentrydelegate.h"
#include "common/ui/elidedlabel.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kasor {

namespace {

// The low byte is red, as in a Windows colour value: 0x000082 is the dark red that the style sheet
// of LMimoRoka writes as #820000.
constexpr quint32 kLinkColour = 0x000000;
constexpr quint32 kCloseColour = 0x757575;
constexpr quint32 kHoverColour = 0x000082;
constexpr int kAccountRowHeight = 30;

// Plain text is set because labels made here also show text taken from bank data; with Qt's
// automatic format, a text that looks like HTML would be rendered as markup. The name becomes the
// object name, by which the widget can be found.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The one settings record the banking library is handed when the program
// passed none: it then finds no login and says so itself.
TProgSetup& progSetup()
{
    // Static, so that the reference handed out stays valid after the return. Anything a callee
    // writes into it stays there for the next call, as it is one record for the whole run.
    static TProgSetup none;
    TJournalContext& c = context();
    return c.DennikProgSetup ? *c.DennikProgSetup : none;
}

} // namespace

// Reports its click through a std::function instead of a signal, so the class needs no Q_OBJECT
// and can stay inside this source file. The colour given to the constructor is the resting one, to
// which it returns when the mouse or the focus leaves.
class TImportLink : public QLabel {
public:
    TImportLink(QWidget* parent, const QString& name, const QString& caption, quint32 colour)
        : QLabel(caption, parent), colour_(colour)
    {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        paint(colour_);
    }
    // Set by the panel after construction; while it is empty a click does nothing.
    std::function<void()> onClick;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        paint(kHoverColour);
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        paint(colour_);
        QLabel::leaveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base class handles the event first, since the callback may hide this label. Only a
        // left button released inside the label counts, so a press can be taken back by dragging
        // the mouse off before letting go.
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            click();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        // reads nothing typed: a bank or "Zatvoriť" chosen, as its click does
        case Qt::Key_Return:
        case Qt::Key_Enter: // reads nothing typed: as Return
        case Qt::Key_Space:
            click();
            // Returning without the base handler keeps the key accepted. QLabel would ignore it
            // and pass it to the parent widgets, where Return could press a dialog's default
            // button.
            return;
        default:
            QLabel::keyPressEvent(event);
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        paint(kHoverColour);
        QLabel::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override // not a derived figure: a label's colour
    {
        paint(colour_);
        QLabel::focusOutEvent(event);
    }

private:
    void click()
    {
        // Calling an empty std::function would throw, so the callback is tested first.
        if (isEnabled() && onClick)
            onClick();
    }
    void paint(quint32 colour)
    {
        // A changed copy of the palette is set back, so that the other colour roles keep their
        // values.
        QPalette p = palette();
        p.setColor(QPalette::WindowText, wincolor::toQColor(colour));
        setPalette(p);
    }
    quint32 colour_;
};

// The layout has to exist before buildStrip, which adds its rows to it; the frames made by the
// other two builders are added here below those rows. setDirection comes last because it needs the
// check boxes from buildBankChoice.
TStatementImportPanel::TStatementImportPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panelUcetData"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    buildStrip();
    buildBankChoice();
    workLabel = plainLabel(this, QStringLiteral("workLabel"));
    workLabel->setWordWrap(true);
    ExportStav = new QProgressBar(this);
    ExportStav->setObjectName(QStringLiteral("ExportStav"));
    ExportStav->setTextVisible(false);
    ExportStav->setMaximumHeight(12);
    buildTurnoverPanel();
    layout->addWidget(bankaSelect);
    layout->addWidget(workLabel);
    layout->addWidget(ExportStav);
    layout->addWidget(UcetObratDataPanel);
    layout->addStretch(1);

    // The panel starts as its two import buttons. The explicit hide of UcetObratDataPanel also
    // matters to turnoversShown, which would otherwise report an import before there was one.
    bankaSelect->hide();
    workLabel->hide();
    ExportStav->hide();
    UcetObratDataPanel->hide();
    Label32->hide();
    LBanka->hide();
    setDirection(true, false);
}

// The controls are children of this widget or of its frames, so Qt deletes them and nothing is
// freed by hand.
TStatementImportPanel::~TStatementImportPanel() = default;

void TStatementImportPanel::buildStrip()
{
    // The two import buttons one above the other: the dialog stays narrow
    // until an import shows its turnovers.
    auto* strip = new QVBoxLayout;
    BtAddFromFile = new QToolButton(this);
    BtAddFromFile->setObjectName(QStringLiteral("BtAddFromFile"));
    BtAddFromFile->setText(QStringLiteral("Výpis zo súboru"));
    BtAddFromFile->setToolTip(QStringLiteral("Obraty z výpisu z banky"));
    BtAddFromWeb = new QToolButton(this);
    BtAddFromWeb->setObjectName(QStringLiteral("BtAddFromWeb"));
    BtAddFromWeb->setText(QStringLiteral("Databanking Slsp a.s."));
    LBanka = plainLabel(this, QStringLiteral("LBanka"));
    QFont bold = LBanka->font();
    bold.setBold(true);
    LBanka->setFont(bold);
    Label32 = new TImportLink(this, QStringLiteral("Label32"), QStringLiteral("Zatvoriť"), kCloseColour);
    Label32->onClick = [this] { Label32Click(); };
    // Both buttons take the same growing width, whatever the length of their captions.
    for (QToolButton* button : {BtAddFromFile, BtAddFromWeb})
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    strip->addWidget(BtAddFromFile);
    strip->addWidget(BtAddFromWeb);
    // The chosen bank and "Zatvoriť" under the buttons, so that neither
    // squeezes their captions.
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(LBanka, 1);
    chosen->addWidget(Label32, 0, Qt::AlignRight);
    // layout() returns a plain QLayout, which has no addLayout. The cast holds as long as the
    // constructor installs a QVBoxLayout before it calls this method.
    static_cast<QVBoxLayout*>(layout())->addLayout(strip);
    static_cast<QVBoxLayout*>(layout())->addLayout(chosen);

    // An import fills the entry over what was typed there: what the person
    // changed is asked about first.
    // reads nothing typed: the banks offered, the directions ticked
    connect(BtAddFromFile, &QToolButton::clicked, this,
            [this] { stepAsked(mayStartImport_, &TStatementImportPanel::BtAddFromFileClick); });
    // reads nothing typed: the bank's accounts asked for, the directions ticked
    connect(BtAddFromWeb, &QToolButton::clicked, this,
            [this] { stepAsked(mayStartImport_, &TStatementImportPanel::BtAddFromWebClick); });
}

// Builds one frame that serves both kinds of import. For a file it shows bankList; for the online
// bank it shows the account list, the period and btNext, which showOnlineChoice switches together.
// The heading, the direction boxes and Label26 are common to both.
void TStatementImportPanel::buildBankChoice()
{
    bankaSelect = new QFrame(this);
    bankaSelect->setObjectName(QStringLiteral("bankaSelect"));
    bankaSelect->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(bankaSelect);
    Label25 = plainLabel(bankaSelect, QStringLiteral("Label25"));
    QFont heading = Label25->font();
    heading.setBold(true);
    Label25->setFont(heading);
    layout->addWidget(Label25);

    auto* directions = new QHBoxLayout;
    cbVklad = new QCheckBox(QStringLiteral("Vklady"), bankaSelect);
    cbVklad->setObjectName(QStringLiteral("cbVklad"));
    cbVyber = new QCheckBox(QStringLiteral("Výbery"), bankaSelect);
    cbVyber->setObjectName(QStringLiteral("cbVyber"));
    // The user can't tick these: they display the direction taken from the dialog, and the import
    // later reads its filter from them.
    cbVklad->setEnabled(false);
    cbVyber->setEnabled(false);
    directions->addWidget(cbVklad);
    directions->addWidget(cbVyber);
    directions->addStretch(1);
    layout->addLayout(directions);

    bankList = new QWidget(bankaSelect);
    bankList->setObjectName(QStringLiteral("bankList"));
    auto* banks = new QVBoxLayout(bankList);
    banks->setContentsMargins(8, 0, 0, 0);
    struct Bank {
        // Points to the panel's own member, so that the loop below can store the new label in
        // Label11, Label27 and so on.
        TImportLink** label;
        const char* name;
        const char* caption;
        int type;
    };
    const Bank list[] = {
        {&Label11, "Label11", "VUB a.s.", statement::kVub},
        {&Label27, "Label27", "Tatrabanka a.s.", statement::kTatrabanka},
        {&Label28, "Label28", "Prima banka", statement::kPrimaBanka},
        {&Label29, "Label29", "ČSOB a.s.", statement::kCsob},
        {&Label45, "Label45", "UniCredit Bank Slovakia", statement::kUniCredit},
    };
    for (const Bank& bank : list) {
        const QString caption = QString::fromUtf8(bank.caption);
        auto* label = new TImportLink(bankList, QString::fromLatin1(bank.name), caption, kLinkColour);
        // The type and caption are copied into the callback, because the table is a local array
        // that is gone when the user clicks.
        const int type = bank.type;
        label->onClick = [this, type, caption] { importFile(type, caption); };
        banks->addWidget(label);
        *bank.label = label;
    }
    layout->addWidget(bankList);

    CBAccount = new QListWidget(bankaSelect);
    CBAccount->setObjectName(QStringLiteral("CBAccount"));
    CBAccount->setItemDelegate(new TAccountEntryDelegate(CBAccount, kAccountRowHeight));
    // Room for three accounts and a small margin: 3 * 30 + 4 = 94 pixels.
    CBAccount->setMinimumHeight(3 * kAccountRowHeight + 4);
    layout->addWidget(CBAccount);
    // Follows the current row however it changes, by mouse, by keyboard or from code, so btNext is
    // enabled or disabled in step with it.
    connect(CBAccount, &QListWidget::currentRowChanged, this, [this] { CBAccountClick(); });

    period = new QWidget(bankaSelect);
    period->setObjectName(QStringLiteral("period"));
    auto* dates = new QHBoxLayout(period);
    dates->setContentsMargins(0, 0, 0, 0);
    DateFrom = new mesgo::TDateField(period);
    DateFrom->setObjectName(QStringLiteral("DateFrom"));
    DateTo = new mesgo::TDateField(period);
    DateTo->setObjectName(QStringLiteral("DateTo"));
    for (mesgo::TDateField* field : {DateFrom, DateTo})
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    // The period starts as the current month up to today: on 17 May it runs from 1 May to 17 May.
    // It is set once, here, so what the user types stays for later imports while the panel lives.
    const QDate today = ypxclock::now().date();
    DateTo->setValue(tdate::fromQDate(today));
    DateFrom->setValue(tdate::fromQDate(QDate(today.year(), today.month(), 1)));
    dates->addWidget(plainLabel(period, QStringLiteral("LDateFrom"), QStringLiteral("Výpis od")));
    dates->addWidget(DateFrom);
    dates->addWidget(plainLabel(period, QStringLiteral("LDateTo"), QStringLiteral("do")));
    dates->addWidget(DateTo);
    dates->addStretch(1);
    layout->addWidget(period);

    btNext = new QPushButton(QStringLiteral("Pokračovať"), bankaSelect);
    btNext->setObjectName(QStringLiteral("btNext"));
    // A push button in a QDialog is otherwise an auto-default one, and Enter pressed in a field
    // could start the download.
    btNext->setAutoDefault(false);
    btNext->setEnabled(false);
    layout->addWidget(btNext, 0, Qt::AlignRight);
    // The period typed is read by the download: the dates still being typed
    // are taken first, as every command of the entry's window takes them.
    mesgo::command(this, btNext, [this] { btNextClick(); });

    Label26 = new TImportLink(bankaSelect, QStringLiteral("Label26"), QStringLiteral("Zatvoriť"), kCloseColour);
    Label26->onClick = [this] { Label26Click(); };
    layout->addWidget(Label26, 0, Qt::AlignRight);

    // The frame begins in its file form; BtAddFromWebClick brings these three back through
    // showOnlineChoice.
    CBAccount->hide();
    period->hide();
    btNext->hide();
}

// Builds the view of one turnover: the arrows with the counter between them, the read-only fields,
// the notice LMimoRoka and the two use boxes. The texts are left empty here and written by
// ZobrazObrat.
void TStatementImportPanel::buildTurnoverPanel()
{
    UcetObratDataPanel = new QFrame(this);
    UcetObratDataPanel->setObjectName(QStringLiteral("UcetObratDataPanel"));
    UcetObratDataPanel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(UcetObratDataPanel);

    auto* stepping = new QHBoxLayout;
    SelPrew = new QToolButton(UcetObratDataPanel);
    SelPrew->setObjectName(QStringLiteral("SelPrew"));
    SelPrew->setArrowType(Qt::LeftArrow);
    SelPrew->setToolTip(QStringLiteral("Prechod na predchádzajú platbu bez zápisu"));
    SelNext = new QToolButton(UcetObratDataPanel);
    SelNext->setObjectName(QStringLiteral("SelNext"));
    SelNext->setArrowType(Qt::RightArrow);
    SelNext->setToolTip(QStringLiteral("Prechod na ďalšiu platbu bez zápisu"));
    // No turnover is loaded yet; from then on ZobrazObrat sets both arrows by the position in the
    // list.
    SelPrew->setEnabled(false);
    SelNext->setEnabled(false);
    Label34 = plainLabel(UcetObratDataPanel, QStringLiteral("Label34"));
    Label34->setAlignment(Qt::AlignCenter);
    stepping->addWidget(SelPrew);
    stepping->addWidget(Label34, 1);
    stepping->addWidget(SelNext);
    layout->addLayout(stepping);
    // The entry's fields are filled over by the turnover stepped to: what
    // the person changed there is asked about first.
    // reads nothing typed: a move to another turnover, guarded by its own question
    connect(SelNext, &QToolButton::clicked, this, [this] { stepAsked(mayLeaveTurnover_, &TStatementImportPanel::SelNextClick); });
    // reads nothing typed: a move to another turnover, guarded by its own question
    connect(SelPrew, &QToolButton::clicked, this, [this] { stepAsked(mayLeaveTurnover_, &TStatementImportPanel::SelPrewClick); });

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    // Numbers and symbols show whole up to the width of an account number
    // with its prefix; a longer one is cut with "…" and shown whole as the
    // tool tip. The message text wraps at its blanks.
    const int numberWidth = fontMetrics().horizontalAdvance(QString(22, u'0'));
    // Makes one row of the form and stores its label in the member passed by reference. LText gets
    // a wrapping label, every other name an eliding one; all can be selected with the mouse, so a
    // number can be copied.
    auto field = [&](QLabel*& label, const char* name, const QString& caption) {
        const QString objectName = QString::fromLatin1(name);
        if (objectName == QLatin1String("LText")) {
            label = plainLabel(UcetObratDataPanel, objectName);
            label->setWordWrap(true);
        } else {
            label = new TElidedLabel(UcetObratDataPanel);
            label->setObjectName(objectName);
            label->setTextFormat(Qt::PlainText);
        }
        label->setMinimumWidth(numberWidth);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(plainLabel(UcetObratDataPanel, QString(), caption), label);
    };
    field(LCisloUctu, "LCisloUctu", QStringLiteral("Číslo účtu:"));
    field(LDoklad, "LDoklad", QStringLiteral("Číslo dokladu:"));
    field(LSuma, "LSuma", QStringLiteral("Suma:"));
    field(LVSymbol, "LVSymbol", QStringLiteral("VS"));
    field(LKSymbol, "LKSymbol", QStringLiteral("KS"));
    field(LSSymbol, "LSSymbol", QStringLiteral("ŠS"));
    field(LDate, "LDate", QStringLiteral("Dátum:"));
    field(LText, "LText", QStringLiteral("Text:"));
    QFont bold = LSuma->font();
    bold.setBold(true);
    LSuma->setFont(bold);
    layout->addLayout(form);
    LMimoRoka = plainLabel(UcetObratDataPanel, QStringLiteral("LMimoRoka"));
    LMimoRoka->setWordWrap(true);
    LMimoRoka->setStyleSheet(QStringLiteral("color: #820000; font-weight: bold"));
    LMimoRoka->hide();
    layout->addWidget(LMimoRoka);

    // Both use boxes are connected to clicked, which Qt emits for the user's click but not for
    // setChecked. ClearObrat can therefore untick them without sending texts to the entry.
    cbUseNumToPD = new QCheckBox(QStringLiteral("Použiť číslo dokladu do PD"), UcetObratDataPanel);
    cbUseNumToPD->setObjectName(QStringLiteral("cbUseNumToPD"));
    cbUseTextToPD = new QCheckBox(QStringLiteral("Použiť text ako popis do PD"), UcetObratDataPanel);
    cbUseTextToPD->setObjectName(QStringLiteral("cbUseTextToPD"));
    layout->addWidget(cbUseNumToPD);
    layout->addWidget(cbUseTextToPD);
    // Ticking a use box changes the entry's texts, never the owner the user
    // chose for the turnover (showing it again would choose the flat's first).
    connect(cbUseNumToPD, &QCheckBox::clicked, this, [this] { useTurnoverTexts(); });
    connect(cbUseTextToPD, &QCheckBox::clicked, this, [this] { useTurnoverTexts(); });
}

void TStatementImportPanel::setDirection(bool vklady, bool vybery)
{
    cbVklad->setChecked(vklady);
    cbVyber->setChecked(vybery);
}

// isHidden looks at the frame's own flag, unlike isVisible, which would also be false whenever a
// parent window is not on the screen.
bool TStatementImportPanel::turnoversShown() const
{
    return !UcetObratDataPanel->isHidden();
}

// Steps on by itself after a recording, except while stepAsked is waiting for its answer. Suppose
// turnover 2 is shown, "next" is clicked and the answer records the entry: stepping here to 3 and
// then again in stepAsked would land on 4 and skip one.
void TStatementImportPanel::entryRecorded()
{
    if (askingToLeave_)
        return;
    // The arrow's state stands for "there is a next one", as ZobrazObrat left it. After the last
    // turnover is recorded, that one stays shown.
    if (turnoversShown() && SelNext->isEnabled())
        SelNextClick();
}

void TStatementImportPanel::setImportButtonsEnabled(bool enabled)
{
    BtAddFromFile->setEnabled(enabled);
    BtAddFromWeb->setEnabled(enabled);
}

// Leaves bankList alone; the two import starts show or hide that themselves.
void TStatementImportPanel::showOnlineChoice(bool shown)
{
    CBAccount->setVisible(shown);
    period->setVisible(shown);
    btNext->setVisible(shown);
}

void TStatementImportPanel::tell(const statementimport::Message& message)
{
    MyMessage(message.caption, message.text, mesgo::kNotice);
}

// Without a source the boxes keep the direction last set, which is credits after construction.
void TStatementImportPanel::refreshDirection()
{
    if (directionSource_) {
        const auto [vklady, vybery] = directionSource_();
        setDirection(vklady, vybery);
    }
}

void TStatementImportPanel::BtAddFromFileClick()
{
    // The kind of entry may have changed since the last import, and importFile takes its filter
    // from the boxes, so they are set before a bank can be chosen.
    refreshDirection();
    // Emitted before anything is shown, because the dialog notes its present size in the handler;
    // afterwards it would note a size already grown by the choice.
    Q_EMIT importOpening();
    Label25->setText(QStringLiteral("Vyberte svoju banku"));
    bankList->show();
    showOnlineChoice(false);
    bankaSelect->show();
    Label32->show();
    // Stays so until the choice ends in showTurnovers, Label26Click or Label32Click, each of which
    // enables the buttons again.
    setImportButtonsEnabled(false);
    Label11->setFocus();
}

// Reads into a local list and touches the panel's own list only after success, so a refused or
// cancelled file leaves the earlier turnovers usable. The caption is the bank's name, shown later
// in LBanka.
void TStatementImportPanel::importFile(int bankType, const QString& bankCaption)
{
    workLabel->setText(QStringLiteral("Import sa pripravuje ..."));
    workLabel->show();
    ExportStav->show();
    // Lets the text and the bar be painted before the reading blocks the program. User input is
    // held back, so no click can start a second import in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The statement's own period is not put into the download's period: that
    // keeps what the user typed (or this month).
    statement::ReadingControls controls;
    controls.dialogParent = this;
    controls.status = workLabel;
    controls.progress = ExportStav;
    QString damage;
    // This and chosen are filled in by the reader through pointers to locals, so both have to live
    // until the call returns.
    controls.damage = &damage;
    bool chosen = false;
    controls.chosen = &chosen;
    const int filter = statementimport::directionFilter(cbVklad->isChecked(), cbVyber->isChecked());
    statement::TurnoverList read;
    const int result = statement::ReadStatementFile(read, bankType, filter, statement::statementFileDialog(), progSetup(),
                                                  controls);
    std::optional<statementimport::Message> message = statementimport::readResultMessage(result, damage);
    // An empty list has two causes, and chosen tells them apart: a cancelled file dialog ends
    // without a message, while a statement with no turnover in the ticked direction is reported.
    if (!message && chosen && read.empty())
        message = statementimport::noTurnoverInStatement(cbVklad->isChecked(), cbVyber->isChecked());
    if (message || read.empty()) {
        // A refused file, a cancelled choice or a statement with nothing to
        // take changes nothing: the turnovers shown before stay (the entry
        // may be one of them), and the dialog is as it was before the bank
        // was chosen, its own choices untouched.
        workLabel->hide();
        ExportStav->hide();
        Label26Click();
        BtAddFromFile->setFocus();
        if (message)
            tell(*message);
        return;
    }
    // The order counts: the dialog first drops its old turnover, then ClearObrat unticks the use
    // boxes, and only then does ZobrazObrat fill the entry, reading those boxes. Cleared later,
    // the ticks of the previous import would shape the first turnover of this one.
    Q_EMIT importStarting();
    ClearObrat();
    obraty_.replace(std::move(read));
    ZobrazObrat();
    showTurnovers(bankCaption);
}

// The common end of both imports: swaps the bank choice for the turnover view and frees the import
// buttons for another import.
void TStatementImportPanel::showTurnovers(const QString& bankCaption)
{
    bankaSelect->hide();
    LBanka->setText(bankCaption);
    LBanka->show();
    UcetObratDataPanel->show();
    Label32->show();
    setImportButtonsEnabled(true);
    workLabel->hide();
    ExportStav->hide();
    // Emitted last, because the dialog recalculates its size in the handler and needs the choice
    // already hidden and the turnovers already visible.
    Q_EMIT importOpened();
}

// Connects to the bank and lists the accounts; the turnovers themselves are fetched later by
// btNextClick. Unlike importFile, it announces the start and clears the shown fields before the
// bank has answered.
void TStatementImportPanel::BtAddFromWebClick()
{
    refreshDirection();
    Q_EMIT importOpening();
    Q_EMIT importStarting();
    workLabel->setText(QStringLiteral("Pripájam sa k banke ..."));
    Label25->setText(QStringLiteral("Databanking Slsp a.s."));
    LBanka->setText(QStringLiteral("Slsp a.s."));
    setImportButtonsEnabled(false);
    bankList->hide();
    bankaSelect->show();
    Label32->show();
    workLabel->show();
    ExportStav->show();
    showOnlineChoice(true);
    btNext->setEnabled(false);
    ClearObrat();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    TJournalContext& c = context();
    // Both functions are required here, although fnGetObratList is first used in btNextClick:
    // accounts are not offered when their turnovers could not be downloaded.
    if (!c.fnAktualStavUctu || !c.fnGetObratList) {
        workLabel->clear();
        workLabel->hide();
        ExportStav->hide();
        CBAccount->clear();
        tell(statementimport::bankNotAvailable());
        Label26Click();
        return;
    }
    const int result = statement::ReadOnlineAccounts(statement::kSlspOnline, progSetup(), workLabel, ExportStav,
                                                     CBAccount, c.fnAktualStavUctu);
    workLabel->clear();
    ExportStav->hide();
    if (result != statement::kRead) {
        // After a refusal the choice stays open with btNext disabled, and the user leaves it by
        // its "Zatvoriť".
        if (const auto message = statementimport::readResultMessage(result))
            tell(*message);
        return;
    }
    QStringList entries;
    for (int i = 0; i < CBAccount->count(); ++i)
        entries << CBAccount->item(i)->text();
    fitAccountList();
    if (statementimport::listsAccounts(entries)) {
        CBAccount->setCurrentRow(0);
        CBAccount->setFocus();
    }
    // Called directly as well, because currentRowChanged is not emitted when the row stays the
    // same, and btNext was disabled above.
    CBAccountClick();
}

void TStatementImportPanel::fitAccountList()
{
    // As wide as its accounts need to be read whole, names, numbers and
    // every balance, as far as the screen has room beside the rest of the
    // window; what is still too long gives way inside the entry.
    int needed = 0;
    for (int i = 0; i < CBAccount->count(); ++i)
        needed = std::max(needed, TAccountEntryDelegate::wholeWidth(CBAccount->item(i)->text(), kAccountRowHeight));
    // The list's frame on both sides and a vertical scroll bar, counted even when none is shown,
    // so that its appearance does not cut the entries.
    const int chrome = 2 * CBAccount->frameWidth() + CBAccount->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    needed += chrome;
    if (const QScreen* screen = CBAccount->screen()) {
        const QWidget* window = CBAccount->window();
        // What the window takes up besides the list. With a screen 1280 wide, a window of 700 and
        // a list of 300, the rest is 400 and the list may ask for 880 at most. The larger of width
        // and minimum is used, since a minimum just set may not have been laid out yet.
        const int rest = window->frameGeometry().width() - std::max(CBAccount->width(), CBAccount->minimumWidth());
        needed = std::min(needed, screen->availableGeometry().width() - rest);
    }
    CBAccount->setMinimumWidth(needed);
}

// Enables btNext when a row is current and listsAccounts accepts the rows' texts; a current row
// alone is not enough.
void TStatementImportPanel::CBAccountClick()
{
    QStringList entries;
    for (int i = 0; i < CBAccount->count(); ++i)
        entries << CBAccount->item(i)->text();
    btNext->setEnabled(CBAccount->currentRow() >= 0 && statementimport::listsAccounts(entries));
}

// Downloads the turnovers of the chosen account and opens them. The account is passed on as its
// row number, so the list's order has to stay as ReadOnlineAccounts filled it.
void TStatementImportPanel::btNextClick()
{
    const int account = CBAccount->currentRow();
    TJournalContext& c = context();
    if (account < 0 || !btNext->isEnabled())
        return;
    const std::optional<std::pair<QDate, QDate>> days = downloadPeriod();
    if (!days)
        return;
    // Hidden only after the dates were accepted; after a refusal they have to stay visible to be
    // corrected.
    period->hide();
    ExportStav->setRange(0, 100);
    ExportStav->setValue(0);
    ExportStav->show();
    workLabel->setText(QStringLiteral("Preberám obraty ..."));
    workLabel->show();
    btNext->setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const bool vklady = cbVklad->isChecked();
    const bool vybery = cbVyber->isChecked();
    const TGetObratySetup filter =
        statementimport::downloadFilter(days->first, days->second, vklady, vybery, c.DennikYpx);
    // The earlier turnovers go before the download, so a failed one does not bring them back, in
    // contrast to a refused file.
    obraty_.clear();
    statementimport::Download download =
        statementimport::downloadTurnovers(c.fnGetObratList, &progSetup(), filter, account,
                                           statementimport::directionFilter(vklady, vybery), ExportStav);
    using Status = statementimport::Download::Status;
    workLabel->hide();
    btNext->setEnabled(true);
    // The first two cases end here with a message. An incomplete download is reported first and
    // then goes on with the turnovers that did arrive, if there are any; a full one goes on
    // without a message.
    switch (download.status) {
    case Status::NotAvailable:
        tell(statementimport::bankNotAvailable());
        return;
    case Status::Nothing:
        // The account list stays; another period is chosen by starting the
        // online import again.
        tell(statementimport::nothingDownloaded());
        return;
    case Status::Incomplete:
        tell(statementimport::incompleteDownload());
        if (download.turnovers.empty())
            return;
        break;
    case Status::Read:
        break;
    }
    obraty_.replace(std::move(download.turnovers));
    ExportStav->setRange(0, obraty_.count());
    ExportStav->setValue(0);
    showOnlineChoice(false);
    showTurnovers(QStringLiteral("Slsp a.s."));
    ZobrazObrat();
}

std::optional<std::pair<QDate, QDate>> TStatementImportPanel::downloadPeriod()
{
    // The second date is not confirmed when the first is refused, so one refusal is dealt with at
    // a time. The values are dereferenced below only once both fields have confirmed.
    if (!DateFrom->confirm() || !DateTo->confirm())
        return std::nullopt;
    const statementimport::Period checked =
        statementimport::checkPeriod(*DateFrom->value(), *DateTo->value(), tdate::fromQDate(ypxclock::now().date()));
    // The refusal names the field it concerns, and the focus goes there after the message is
    // closed.
    if (!checked.refusal.isEmpty()) {
        tell({QStringLiteral("Chyba"), checked.refusal});
        (checked.field == statementimport::Period::Field::Od ? DateFrom : DateTo)->setFocus();
        return std::nullopt;
    }
    return std::pair{tdate::toQDate(*DateFrom->value()), tdate::toQDate(*DateTo->value())};
}

// With no question set, the step is done at once. Otherwise a "no" ends it here, and the step
// itself runs with askingToLeave_ already reset.
void TStatementImportPanel::stepAsked(const std::function<bool()>& ask, void (TStatementImportPanel::*step)())
{
    if (ask) {
        askingToLeave_ = true;
        const bool may = ask();
        askingToLeave_ = false;
        // The entry recorded by the answer may have closed the dialog.
        if (!may || !isVisible())
            return;
    }
    (this->*step)();
}

void TStatementImportPanel::SelNextClick()
{
    // At the end of the list nothing is shown again, so the entry is not filled a second time over
    // the user's changes; SelPrewClick does the same at the start.
    if (obraty_.next())
        ZobrazObrat();
}

void TStatementImportPanel::SelPrewClick()
{
    if (obraty_.previous())
        ZobrazObrat();
}

// Closes the bank choice without an import; importFile also uses it after a refused or cancelled
// file.
void TStatementImportPanel::Label26Click()
{
    bankaSelect->hide();
    showOnlineChoice(false);
    setImportButtonsEnabled(true);
    // With turnovers of an earlier import still shown, the strip's "Zatvoriť" has to remain, as it
    // is what closes them. The signal then carries false, so the dialog does not go narrow.
    if (!turnoversShown())
        Label32->hide();
    Q_EMIT importChoiceDropped(!turnoversShown());
}

// Ends the whole import. obraty_ keeps its contents, but with the frame hidden turnoversShown is
// false, and entries recorded from now on no longer step through the list.
void TStatementImportPanel::Label32Click()
{
    bankaSelect->hide();
    showOnlineChoice(false);
    Label32->hide();
    LBanka->hide();
    UcetObratDataPanel->hide();
    workLabel->hide();
    ExportStav->hide();
    setImportButtonsEnabled(true);
    Q_EMIT importClosed();
}

// Empties the view and not the list: obraty_ and the counter in Label34 stay as they are.
void TStatementImportPanel::ClearObrat()
{
    for (QLabel* label : {LCisloUctu, LDoklad, LSuma, LVSymbol, LKSymbol, LSSymbol, LDate, LText, LMimoRoka})
        label->clear();
    LMimoRoka->hide();
    cbUseNumToPD->setChecked(false);
    cbUseTextToPD->setChecked(false);
}

// Brings the view and the entry to the list's current turnover; call it after each change of list
// or position. The arrows are set before the test for a turnover, so they follow the list even
// when it has none.
void TStatementImportPanel::ZobrazObrat()
{
    SelNext->setEnabled(obraty_.hasNext());
    SelPrew->setEnabled(obraty_.hasPrevious());
    const TImpPlatba* turnover = obraty_.current();
    if (!turnover)
        return;
    const TYpx& ypx = context().DennikYpx;
    Label34->setText(obraty_.counterText());
    const statementimport::TurnoverLabels labels = statementimport::turnoverLabels(*turnover, ypx);
    LCisloUctu->setText(labels.cisloUctu);
    LDoklad->setText(labels.doklad);
    LSuma->setText(labels.suma);
    LVSymbol->setText(labels.vs);
    LKSymbol->setText(labels.ks);
    LSSymbol->setText(labels.ss);
    LDate->setText(labels.datum);
    LText->setText(labels.text);
    LMimoRoka->setText(labels.mimoRoka);
    // An empty text means there is nothing to warn of, and the label then takes no room.
    LMimoRoka->setVisible(!labels.mimoRoka.isEmpty());
    // The use boxes keep their ticks from one turnover to the next: with cbUseNumToPD ticked on
    // the first, the second is filled by the same choice.
    Q_EMIT turnoverShown(
        statementimport::turnoverFill(*turnover, ypx, cbUseNumToPD->isChecked(), cbUseTextToPD->isChecked()));
}

// Works out the same fill as ZobrazObrat but emits it by another signal, from which the dialog
// takes the two texts alone.
void TStatementImportPanel::useTurnoverTexts()
{
    const TImpPlatba* turnover = obraty_.current();
    if (!turnover)
        return;
    Q_EMIT turnoverTextsChosen(statementimport::turnoverFill(*turnover, context().DennikYpx,
                                                             cbUseNumToPD->isChecked(), cbUseTextToPD->isChecked()));
}

// Joins a new panel to the dialog. The host widget has to have a layout already, and the functions
// given to the panel hold a reference to the dialog, so the panel must not be used after the
// dialog is gone.
TStatementImportPanel* attachStatementImport(TFAddDel& dialog)
{
    auto* panel = new TStatementImportPanel(dialog.importPanelHost());
    dialog.importPanelHost()->layout()->addWidget(panel);
    panel->setMayLeaveTurnover([&dialog] { return dialog.mayLeaveTurnover(); });
    panel->setMayStartImport([&dialog] { return dialog.mayStartImport(); });
    panel->setDirectionSource([&dialog] {
        // An internal voucher is recognised by the window title, so this text has to match the
        // title the dialog sets. For one the pair is {true, false} whatever isIncome says; an
        // ordinary expense gives {false, true}.
        const bool internal = dialog.windowTitle() == QStringLiteral("Interný doklad");
        const bool vybery = !internal && !dialog.isIncome();
        return std::pair{!vybery, vybery};
    });
    QObject::connect(panel, &TStatementImportPanel::importOpening, &dialog,
                     [&dialog] { dialog.keepSizeBeforeChoice(); });
    QObject::connect(panel, &TStatementImportPanel::importChoiceDropped, &dialog,
                     [&dialog](bool narrow) { dialog.restoreSizeBeforeChoice(narrow); });
    QObject::connect(panel, &TStatementImportPanel::importClosed, &dialog, [&dialog] { dialog.restoreNarrowSize(); });
    QObject::connect(panel, &TStatementImportPanel::importOpened, &dialog, [&dialog] {
        dialog.setKeepOpen(true);
        // The bank choice closed: the dialog takes back the size it had
        // before it, grown only as the turnovers need, so that a second
        // import does not leave it taller by the choice's room.
        dialog.restoreSizeBeforeChoice(false);
    });
    QObject::connect(panel, &TStatementImportPanel::turnoverShown, &dialog,
                     [&dialog](const statementimport::TurnoverFill& fill) {
                         // A text the fill does not carry is passed as an empty string.
                         dialog.fillFromTurnover(tdate::toQDate(fill.datum), fill.centy, fill.prijem,
                                                 fill.doklad.value_or(QString()), fill.popis.value_or(QString()),
                                                 fill.cisloBytu, fill.vchod);
                     });
    QObject::connect(panel, &TStatementImportPanel::turnoverTextsChosen, &dialog,
                     [&dialog](const statementimport::TurnoverFill& fill) {
                         dialog.takeTurnoverTexts(fill.doklad.value_or(QString()), fill.popis.value_or(QString()));
                     });
    QObject::connect(&dialog, &TFAddDel::entryRecorded, panel, &TStatementImportPanel::entryRecorded);
    // Typed by hand again: no turnover's date is checked against the year.
    for (auto signal : {&TStatementImportPanel::importClosed, &TStatementImportPanel::importStarting})
        QObject::connect(panel, signal, &dialog, [&dialog] { dialog.clearTurnover(); });
    // The host widget is the panel's parent and deletes it; the caller gets the pointer without
    // owning it.
    return panel;
}

} // namespace kasor
