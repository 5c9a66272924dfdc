/*
 * Shows an unexpected error to the user and passes its report on by HTTP, by mail program or as a
 * saved file. The constructor builds the widgets, then fill() has to supply the error and the log
 * before a report is worth sending. From then on the text widgets are the data: BuildReport() and
 * logLines() read them afresh for each send or save. The state of button2_ and the flag sending_
 * together decide when sending is possible, and the dialog ends with Ignore or SaveAndClose when a
 * bottom button is pressed.
 */
#include "grumo/exceptform.h"

#include "grumo/errorreport.h"
#include "grumo/reportmail.h"
#include "grumo/reportsender.h"

#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/platform/fonts.h"
#include "common/ui/textfilesave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kDarkRed(130, 0, 0);

// The object name lets a widget be found by findChild() or a style sheet. Plain text format
// matters because Qt would otherwise guess, and text that looks like HTML would be rendered as
// markup.
QLabel* label(QWidget* parent, const char* name, const QString& text, bool bold = false, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(wrap);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Labels draw their text with WindowText and push buttons with ButtonText, so setting both lets
// one helper serve either kind of widget.
void colour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// Without wrapping, a line on the page matches a line of the text, and long log lines scroll
// sideways instead of breaking.
QTextEdit* readOnlyPage(QWidget* parent, const char* name)
{
    auto* e = new QTextEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAcceptRichText(false);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setFont(fonts::font(QStringLiteral("Courier New"), 11));
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return e;
}

QStringList linesOf(const QTextEdit* edit)
{
    // Splitting an empty string would give one empty line, not none, and the report would gain a
    // blank line. "a\nb" gives two entries.
    const QString text = edit->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString explanation(const TMakerService& service)
{
    if (!service.hasService())
        return QStringLiteral("Odoslanie cez internet nie je nastavené. Hlásenie môžete poslať ako email "
                              "(zaškrtnite políčko \"Poslať ako email\") alebo ho uložiť a odoslať neskôr.");
    return QStringLiteral("Chybové hlásenie sa odošle automaticky pomocou www stránky ") + service.domain()
           + QStringLiteral(".  O úspešnosti odoslania budete informovaný správou odoslanou na zadanú emailovú "
                            "adresu. (v prípade ak ste ju vyplnili) V prípade ak zaškrtnete políčko")
           + QStringLiteral(" \"Poslať ako email\"")
           + QStringLiteral(" použije sa na odoslanie správy Vaše poštové konto a správa sa uloží do priečinku")
           + QStringLiteral(" \"Odoslaná pošta\".");
}

QWidget* decoration(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    for (int i = 0; i < 3; ++i) {
        auto* square = new QFrame(w);
        square->setFixedSize(7, 7);
        // A plain QFrame leaves its background to the parent, so the palette colour below would
        // not show without this.
        square->setAutoFillBackground(true);
        QPalette p = square->palette();
        p.setColor(QPalette::Window, kDarkRed);
        square->setPalette(p);
        h->addWidget(square);
    }
    return w;
}

} // namespace

// Builds the dialog from top to bottom: heading, tabs, ways to pass the report on, and the panel
// of final choices. Signals are connected at the end, once the widgets that the slots use exist.
// The error itself is not known here; fill() brings it.
TexceptionForm::TexceptionForm(const TNetSetup& net, const TMakerService& service, QWidget* parent)
    : QDialog(parent), net_(net), service_(service)
{
    setObjectName(QStringLiteral("exceptionForm"));
    setWindowTitle(QStringLiteral("Chyba"));
    setFont(fonts::font(QStringLiteral("Tahoma"), 11));
    setAutoFillBackground(true);
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    setMinimumSize(714, 493);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 0);
    auto* head = new QHBoxLayout;
    auto* stop = new QLabel(this);
    stop->setObjectName(QStringLiteral("Im_Stop"));
    stop->setFixedSize(58, 58);
    stop->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    stop->setAlignment(Qt::AlignCenter);
    head->addWidget(stop, 0, Qt::AlignTop);
    auto* headText = new QVBoxLayout;
    auto* label1 = label(this, "Label1", QStringLiteral("V programe vznikla neočakávaná chyba"));
    label1->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    headText->addWidget(label1);
    headText->addWidget(label(this, "Label2",
                              QStringLiteral("Bol vytvorený záznam o chybe a posledných krokoch ktoré ste robili v "
                                             "programe. Odoslaním chybového hlásenia pomôžete k neustálemu "
                                             "vylepšovaniu programu a  zlepšovaniu jeho stability. Odoslanie chyby "
                                             "nie je povinné a môžete pokračovať výberom niektorej z dolu uvedených "
                                             "možností."),
                              false, true));
    head->addLayout(headText, 1);
    body->addLayout(head);

    errInfo_ = new QTabWidget(this);
    errInfo_->setObjectName(QStringLiteral("errInfo"));
    auto* contact = new QWidget(errInfo_);
    auto* cv = new QVBoxLayout(contact);
    auto* emailRow = new QHBoxLayout;
    emailRow->addWidget(label(contact, "Label5", QStringLiteral("Email"), true));
    emailRow->addWidget(label(contact, "Label6", QStringLiteral("(nepovinné)")));
    // The lone "@" is a hint to the user. errorreport::hasEmail() counts it as no address, so a
    // field left untouched adds no "&email=" to the request.
    email_ = new QLineEdit(QStringLiteral("@"), contact);
    email_->setObjectName(QStringLiteral("email"));
    email_->setMinimumWidth(170);
    email_->setMaxLength(255);
    emailRow->addWidget(email_);
    emailRow->addWidget(label(contact, "Label19",
                              QStringLiteral("Ak zadáte email adresu, dostanete informácie o stave riešenia problému."),
                              false, true),
                        1);
    cv->addLayout(emailRow);
    auto* popisRow = new QHBoxLayout;
    popisRow->addWidget(label(contact, "Label8", QStringLiteral("Popis chyby"), true));
    popisRow->addWidget(label(contact, "Label9", QStringLiteral("(odporúčané)")));
    popisRow->addStretch();
    cv->addLayout(popisRow);
    cv->addWidget(label(contact, "Label7",
                        QStringLiteral("Popíšte prosím stručne čo predchádzalo vzniku chyby, prípadne iný komentár "),
                        false, true));
    errPopis_ = new QTextEdit(contact);
    errPopis_->setObjectName(QStringLiteral("errPopis"));
    errPopis_->setAcceptRichText(false);
    cv->addWidget(errPopis_, 1);
    errInfo_->addTab(contact, QStringLiteral("Kontakt, popis chyby"));
    errMesg_ = readOnlyPage(errInfo_, "errMesg");
    errInfo_->addTab(errMesg_, QStringLiteral("Chybové hlásenie"));
    errMesgLog_ = readOnlyPage(errInfo_, "errMesgLog");
    errInfo_->addTab(errMesgLog_, QStringLiteral("Správa o chybe"));
    errInfo_->setMinimumHeight(170);
    body->addWidget(errInfo_, 1);

    auto* label3 = label(this, "Label3", QStringLiteral("Odoslanie chyby"), true);
    colour(label3, kMaroon);
    body->addWidget(label3);
    auto* sendGrid = new QGridLayout;
    sendGrid->setColumnStretch(1, 1);
    sendGrid->addWidget(label(this, "Label10", QStringLiteral("Odoslať teraz (odporúča sa)"), true), 0, 0, 1, 2);
    button1_ = new QPushButton(QStringLiteral("Odoslať"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter in the e-mail
    // field would then press one. Turning it off here and on the other buttons keeps Enter from
    // sending, saving or closing.
    button1_->setAutoDefault(false);
    sendGrid->addWidget(button1_, 1, 0, Qt::AlignTop);
    label15_ = label(this, "Label15", explanation(service_), false, true);
    label15_->setMinimumWidth(590);
    sendGrid->addWidget(label15_, 1, 1);
    cbEmail_ = new QCheckBox(QStringLiteral("Poslať ako email"), this);
    cbEmail_->setObjectName(QStringLiteral("cbEmail"));
    sendGrid->addWidget(cbEmail_, 2, 0);
    label13_ = label(this, "Label13",
                     QStringLiteral("Váš e-mailový program môže požadovať potvrdenie odoslania emailu. Skontrolujte "
                                    "odoslanú poštu  či sa správu podarilo odoslať."),
                     false, true);
    colour(label13_, kMaroon);
    // Concerns sending through the mail program only, so cbEmailClick() shows it when the box is
    // ticked.
    label13_->hide();
    sendGrid->addWidget(label13_, 2, 1);
    sendGrid->addWidget(label(this, "Label11", QStringLiteral("Uložiť hlásenie o chybe a odoslať neskôr"), true), 3,
                        0, 1, 2);
    button2_ = new QPushButton(QStringLiteral("Uložiť"), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    button2_->setAutoDefault(false);
    sendGrid->addWidget(button2_, 4, 0, Qt::AlignTop);
    QString saveText = QStringLiteral("Chybové hlásenie sa uloží na Váš disk ako textový súbor. Tento súbor môžete "
                                      "neskôr odoslať");
    // With no report address the sentence simply ends; otherwise the address is appended to tell
    // the user where to send the file later.
    saveText += service_.reportEmail.isEmpty() ? QStringLiteral(".")
                                               : QStringLiteral(" na adresu  ") + service_.reportEmail;
    label12_ = label(this, "Label12", saveText, false, true);
    sendGrid->addWidget(label12_, 4, 1);
    body->addLayout(sendGrid);
    v->addLayout(body, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("PanelBottom"));
    bottom->setAutoFillBackground(true);
    {
        QPalette p = bottom->palette();
        p.setColor(QPalette::Window, QColor(230, 230, 230));
        bottom->setPalette(p);
    }
    bottom->setMinimumHeight(100);
    auto* bv = new QVBoxLayout(bottom);
    auto* bottomHead = new QHBoxLayout;
    bottomHead->addWidget(decoration(bottom));
    auto* label16 = label(bottom, "Label16", QStringLiteral("Ako si želáte pokračovať?"));
    label16->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    bottomHead->addWidget(label16, 1);
    bv->addLayout(bottomHead);
    auto* choices = new QGridLayout;
    choices->setColumnStretch(0, 1);
    choices->setColumnStretch(1, 1);
    auto decisionButton = [bottom](const char* name, const QString& text) {
        auto* b = new QPushButton(text, bottom);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        colour(b, kDarkRed);
        return b;
    };
    auto* btNo = decisionButton("BtNo", QStringLiteral("Ignorovať chybu"));
    auto* button4 = decisionButton("Button4", QStringLiteral("Uložiť údaje a zatvoriť program"));
    choices->addWidget(btNo, 0, 0, Qt::AlignLeft);
    choices->addWidget(button4, 0, 1, Qt::AlignLeft);
    choices->addWidget(label(bottom, "Label17",
                             QStringLiteral("Túto možnosť použite len na ukončenie práce a uloženie údajov do NOVÉHO "
                                            "súboru, aby nedošlo k prepísaniu povodných dát ak budú ukladané údaje "
                                            "poškodené. "),
                             false, true),
                       1, 0);
    choices->addWidget(label(bottom, "Label18",
                             QStringLiteral("Vykoná sa pokus o záchranu otvoreného súboru a program sa zatvorí"),
                             false, true),
                       1, 1, Qt::AlignTop);
    bv->addLayout(choices);
    v->addWidget(bottom);

    // The box starts unticked, so sending is possible at first only through the service. Without
    // one, ticking the box enables the button through cbEmailClick().
    button1_->setEnabled(service_.hasService());
    connect(button1_, &QPushButton::clicked, this, &TexceptionForm::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &TexceptionForm::Button2Click);
    // clicked() comes from the user's action and not from setChecked(), so code that changes the
    // box itself has to call cbEmailClick() too.
    connect(cbEmail_, &QCheckBox::clicked, this, &TexceptionForm::cbEmailClick);
    // The result code of done() is how the caller learns the choice; nothing is saved or closed
    // here.
    connect(btNo, &QPushButton::clicked, this, [this]() { done(Ignore); });
    connect(button4, &QPushButton::clicked, this, [this]() { done(SaveAndClose); });
}

// Loads one error into the dialog and replaces what an earlier call left in the error pages. The
// e-mail and description fields are not touched. An empty reportFile means there is no log to show
// or attach.
void TexceptionForm::fill(const errorreport::ErrorDescription& error, const QString& senderName,
                          const QString& versionLine, const QString& reportFile)
{
    errMesg_->clear();
    errMesgLog_->clear();
    // The page shows the kind of error in the user's words, while errorLines_ below keeps the C++
    // class name for the report. Both are scrubbed before they are stored.
    errMesg_->setPlainText(
        errorreport::scrub(errorreport::exceptionText(error.kind, error.message, senderName, versionLine), secrets()));
    errorLines_ = errorreport::scrub(
                      errorreport::exceptionText(error.className, error.message, senderName, versionLine), secrets())
                      .split(QLatin1Char('\n'));
    // Cleared first and set again only after the file was opened, so SendByMail() never attaches a
    // log from an earlier error or one that could not be read.
    reportFile_.clear();
    if (reportFile.isEmpty())
        return;
    QFile file(reportFile);
    if (file.open(QIODevice::ReadOnly)) {
        QString text = QString::fromUtf8(file.readAll());
        // Line ends are reduced to "\n" and one final line end is dropped, so "a\r\nb\r\n" becomes
        // "a\nb" and logLines() returns two lines without an empty third.
        text.remove(QLatin1Char('\r'));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        errMesgLog_->setPlainText(errorreport::scrub(text, secrets()));
        reportFile_ = reportFile;
    } else {
        errMesgLog_->setPlainText(QStringLiteral("Chyba report súbor sa nenašiel."));
    }
}

QStringList TexceptionForm::secrets() const
{
    // Without a proxy password this list holds an empty string, which scrub() skips.
    return {net_.proxyHeslo};
}

QStringList TexceptionForm::logLines() const
{
    // Taken from the page and not from the file, so what is passed on has been through the
    // scrubbing in fill() and matches what the user can see.
    return linesOf(errMesgLog_);
}

QString TexceptionForm::BuildReport() const
{
    // errorLines_ was scrubbed in fill(), but the e-mail and description are typed later, so the
    // whole text is scrubbed once more.
    return errorreport::scrub(errorreport::reportText(email_->text(), linesOf(errPopis_), errorLines_), secrets());
}

// Send needs a way out, either the mail program or the service, and a report not yet passed on.
// button2_ stands for the second condition, because passedOn() disables it; otherwise ticking the
// box after a successful send would enable Send again. While a send is running the buttons belong
// to setSending().
void TexceptionForm::cbEmailClick()
{
    label13_->setVisible(cbEmail_->isChecked());
    if (!sending_)
        button1_->setEnabled(button2_->isEnabled() && (cbEmail_->isChecked() || service_.hasService()));
}

// Ends the sending and saving for this report. The check box stays usable, which is why
// cbEmailClick() looks at button2_.
void TexceptionForm::passedOn()
{
    button1_->setEnabled(false);
    button2_->setEnabled(false);
}

// Switching off enables both buttons without regard to the service or the check box, so the caller
// has to finish with passedOn() or cbEmailClick() to set the right state.
void TexceptionForm::setSending(bool sending)
{
    sending_ = sending;
    button1_->setEnabled(!sending);
    button2_->setEnabled(!sending);
    cbEmail_->setEnabled(!sending);
}

// Returns 0 when the mail was handed over, AttachmentNotSaved when the log could not be written to
// disk, and another value for the remaining failures. Button1Click() depends on that difference
// for its message. The report is the body of the mail, and the log goes only into the attachment.
int TexceptionForm::SendByMail()
{
    // The attachment is the report file as the dialog shows it, without
    // what must not leave the program.
    QString attachment;
    if (!reportFile_.isEmpty()) {
        if (!QFile::exists(reportFile_))
            return 3;
        // A new file is written from the log page instead of attaching reportFile_ itself, whose
        // contents have not been scrubbed.
        attachment = apppaths::userFile(QStringLiteral("hlasenie-o-chybe.txt"));
        const safesave::Result saved =
            safesave::save(attachment, (logLines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        if (!saved) {
            // Kept in a member because the return value can only carry a code; Button1Click() puts
            // it into its message.
            attachmentFailure_ = QStringLiteral("„%1“ (%2)").arg(QDir::toNativeSeparators(attachment), saved.error);
            return AttachmentNotSaved;
        }
    }
    // The attachment path is still empty here when fill() had no readable log file.
    reportmail::Message message{service_.reportEmail, QStringLiteral("Ypx Menvor - Hlasenie o chybe"), BuildReport(),
                                attachment};
    return reportmail::send(message);
}

void TexceptionForm::Button1Click()
{
    // sendOverInternet() runs the event loop while it works, so this slot could be entered again
    // before the first send has ended.
    if (sending_)
        return;
    if (cbEmail_->isChecked()) {
        const int sent = SendByMail();
        if (sent == 0) {
            label15_->setText(QStringLiteral("Správa o chybe bola úspešne odpslaná. Ďakujem za Váš čas."));
            passedOn();
        } else if (sent == AttachmentNotSaved) {
            // The mail program is not to blame: the disk did not take the
            // attachment.
            label15_->setText(QStringLiteral("Správu sa nepodarilo pripraviť: záznam o chybe sa nepodarilo uložiť "
                                             "na disk ako prílohu do súboru ")
                              + attachmentFailure_ + QLatin1Char('.'));
        } else {
            label15_->setText(QStringLiteral("Spávu sa nepodarilo odoslať. Pravdepodobne nie je nakonfigurovaný "
                                             "program pre odosielanie pošty."));
        }
        return;
    }
    sendOverInternet();
}

// Sends the report and the log to the service while the dialog waits. The order is fixed: lock the
// controls, build the message, send, unlock, show the outcome, and let cbEmailClick() settle the
// Send button.
void TexceptionForm::sendOverInternet()
{
    if (!service_.hasService())
        return;
    const QString domain = service_.domain();
    setSending(true);
    const QString message = errorreport::wireMessage(BuildReport(), logLines());
    // The callback holds domain by reference, so it may run only while this method is active.
    const reportsender::Result result = reportsender::send(
        service_, net_, email_->text(), message, [this, &domain](reportsender::Step step) {
            label15_->setText(step == reportsender::Step::Connecting
                                  ? QStringLiteral("Pripájam sa ku serveru ") + domain + QStringLiteral(" ...")
                                  : QStringLiteral("Odosielam údaje ..."));
            // Lets the new text be painted during the blocking send. User input is held back, not
            // discarded: Qt delivers it when events are next processed without this flag.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // Has to come before the outcome is handled. After passedOn() it would enable both buttons
    // again and the same report could be sent twice.
    setSending(false);
    using reportsender::Outcome;
    switch (result.outcome) {
    case Outcome::Sent:
        label15_->setText(QStringLiteral("Hlásenie o chybe bolo úspešne odoslané. Ďakujem za Váš čas."));
        passedOn();
        break;
    case Outcome::WrongService:
        label15_->setText(QStringLiteral("Chyba, pripojenie sa nepodarilo. Server ") + domain
                          + QStringLiteral(" odpovedal chybou."));
        break;
    case Outcome::NotConnected:
        label15_->setText(QStringLiteral("Chyba, pripojenie sa nepodarilo. ") + result.error);
        break;
    case Outcome::Refused:
        label15_->setText(QStringLiteral("Chyba, nepodarilo sa odoslať hlásenie o chybe. Server ") + domain
                          + QStringLiteral(" odpovedal chybou."));
        break;
    case Outcome::SendFailed:
        label15_->setText(QStringLiteral("Chyba, nepodarilo sa odoslať hlásenie o chybe. ") + result.error);
        break;
    case Outcome::NoService:
        break;
    }
    // setSending(false) enabled Send unconditionally. This puts the real rule back: after success
    // it stays disabled, and after a failure it is enabled if the box is ticked or a service is
    // set.
    cbEmailClick();
}

void TexceptionForm::Button2Click()
{
    // The text is passed as a function that builds it from the fields when called. Saving does not
    // call passedOn(), so the report can still be sent or saved again afterwards.
    const textfilesave::Result saved = textfilesave::saveAs(
        this, QStringLiteral("Uložiť ako ..."), true,
        [this] { return errorreport::savedFileText(BuildReport(), logLines()); });
    // Only a failure changes the label; with any other outcome it keeps its text.
    if (saved.outcome == textfilesave::Outcome::Failed)
        label12_->setText(QStringLiteral("Chyba, nepodarilo sa vytvoriť súbor „%1“ (%2).")
                              .arg(QDir::toNativeSeparators(saved.fileName), saved.reason));
}

void TexceptionForm::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends the dialog like any other close (2).
    if (sending_) {
        // The send still uses this dialog through its callback and the code after it, so a close
        // request that arrives meanwhile is refused. The user can close the dialog once
        // setSending(false) has run.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
