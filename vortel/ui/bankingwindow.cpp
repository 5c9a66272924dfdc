/*
 * Builds the banking dialog and runs its conversation with the bank: login, account list, choice
 * of an account, turnovers, orders with their signing or cancelling, logout and closing. Requests
 * go through client_ and hold the window up while they run, so handlers wrap them in guarded(),
 * which marks the window busy and turns exceptions into a notice. accounts_, pendingOrder_ and the
 * batch fields carry state from one step to the next, and logoutSequence() empties them. The
 * turnover request names no account of its own, so SelectAccount() has to come before it.
 */
#include "vortel/ui/bankingwindow.h"

#include "vortel/foreignpayment.h"
#include "vortel/paymentwire.h"
#include "vortel/orderlist.h"
#include "vortel/orderroad.h"
#include "vortel/replyreader.h"
#include "common/text/bankamount.h"
#include "vortel/ui/accountitemdelegate.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"
#include "vortel/ui/certificationpanel.h"
#include "vortel/ui/orderspage.h"
#include "vortel/ui/signingpage.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistpage.h"
#include "vortel/ui/turnoverspage.h"
#include "vortel/windowrequests.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/settings/progsetup.h"
#include "common/time/clock.h"
#include "common/ui/buttongroup.h"
#include "common/ui/plainbutton.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "mesgo/typedwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>

namespace vortel {

namespace {

const QString kCaption = QStringLiteral("DATABANKING");
const QString kCommPrefix = QStringLiteral("Komunikačná chyba. Vznikla chyba: ");
const QString kDone = QStringLiteral("Hotovo ...");

// Texts of the window's head that the bank fills, by control name.
const char* const kAccountLabels[] = {"AccName", "LastPohyb", "DatumZ", "Zakazy", "Blokacie", "UZ", "MZ",
                                      "Vinkulacie", "Rezervacie", "DZ", "DZEur", "EurRate"};

// Plain text is set because names and messages from the bank end up in such labels, and a QLabel
// left to itself would render anything that looks like markup. The object name is what
// showAccount() and clearLoginView() later find the label by.
QLabel* plainLabel(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

void paintBackground(QWidget* widget, quint32 colour)
{
    // A child widget does not fill its own background by default, so the palette colour alone
    // would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, wincolor::toQColor(colour));
    widget->setPalette(palette);
}

} // namespace

TFBanking::TFBanking(const TProgSetup& setup, const TBankEndpoint& endpoint, QWidget* owner,
                     TPasswordKeeper passwords)
    : QDialog(owner)
    , setup_(setup)
    , endpoint_(endpoint)
    , client_(std::make_unique<TBankClient>(endpoint, setup))
    , passwords_(std::move(passwords))
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(QStringLiteral("FBanking"));
    setWindowTitle(QStringLiteral("DATABANKING - Slovenská Sporiteľňa"));
    // FormCreate() sets periods and hides widgets that buildWindow() creates, so the two cannot
    // change places.
    buildWindow();
    FormCreate();
}

// Defined here, where TBankClient is a complete type, as the unique_ptr in client_ needs for
// deleting it.
TFBanking::~TFBanking() = default;

void TFBanking::buildWindow()
{
    paintBackground(this, 0xFFFFFF);
    // Created before the bands and the left column, which take it as their parent. Disabling this
    // one widget blocks all of them during a request.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));

    pages_ = new QStackedWidget(content_);
    frObraty_ = new TFrObraty(pages_);
    pages_->addWidget(frObraty_);
    frPrikazEB_ = new TFrPrikazEB(pages_);
    pages_->addWidget(frPrikazEB_);
    frPlatba_ = new TFrPlatba(pages_);
    pages_->addWidget(frPlatba_);
    frZPlatba_ = new TFrZPlatba(pages_);
    pages_->addWidget(frZPlatba_);
    frHrCertif_ = new TFrHrCertif(pages_);
    pages_->addWidget(frHrCertif_);
    frOfflineZoz_ = new TFrOfflineZoz(pages_);
    pages_->addWidget(frOfflineZoz_);
    frPodpis_ = new TFrPodpis(pages_);
    pages_->addWidget(frPodpis_);
    pages_->setMinimumSize(645, 325);

    auto* right = new QVBoxLayout;
    right->addWidget(buildAccountBand());
    right->addWidget(pages_, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(buildLeftColumn());
    middle->addLayout(right, 1);

    status_ = plainLabel(content_, QStringLiteral("Pripravený ..."), "Status");
    status_->setFrameShape(QFrame::StyledPanel);
    // A child of the dialog and not of content_, which is why SetBusy() has to disable it
    // separately.
    buttonStorno_ = new QPushButton(QStringLiteral("Zatvoriť"), this);
    buttonStorno_->setObjectName(QStringLiteral("ButtonStorno"));
    // reads nothing typed: closing asks first where typed work would be dropped
    connect(buttonStorno_, &QPushButton::clicked, this, &QDialog::reject);
    mesgo::readsNothingTyped(buttonStorno_);

    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(buildTopBand());
    contentLayout->addLayout(middle, 1);
    contentLayout->addWidget(status_);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(buttonStorno_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(content_, 1);
    layout->addLayout(bottom);

    // Connected only now, when the pages and the widgets their handlers touch exist.
    mesgo::command(this, frObraty_->refreshButton(), [this] { FrObraty1BtObnovClick(); });
    connectPaymentPages();
    mesgo::command(this, frPrikazEB_->refreshButton(), [this] { FrPrikazEB1BtObnovClick(); });
    mesgo::command(this, frPrikazEB_->signButton(), [this] { FrPrikazEB1SpeedButton2Click(); });
    mesgo::command(this, frPrikazEB_->cancelButton(), [this] { FrPrikazEB1SpeedButton1Click(); });
    mesgo::command(this, frPodpis_->certification(), &TCertificationPanel::certifyClicked,
                   [this] { FrPodpis1BtCertifClick(); });
    connectMassPaymentPages();
    // The window has no default button: Enter belongs to the field that has
    // it (in the password it logs in) and presses nothing else, such as the
    // turnovers' "Obnoviť údaje", which would send requests of its own.
    plainButtons(this);
}

QWidget* TFBanking::buildTopBand()
{
    auto* band = new QWidget(content_);
    band->setObjectName(QStringLiteral("topBand"));
    paintBackground(band, 0xF5F5F5);
    cbEok_ = new QCheckBox(QStringLiteral("EOK"), band);
    cbEok_->setObjectName(QStringLiteral("CBEOK"));
    cbEok_->setChecked(true);
    cbHeslo_ = new QCheckBox(QStringLiteral("Heslo"), band);
    cbHeslo_->setObjectName(QStringLiteral("CBHeslo"));
    // clicked comes from a click and not from setChecked(), so each handler can set the other box
    // without setting off its handler in turn.
    connect(cbEok_, &QCheckBox::clicked, this, [this] { CBEOKClick(); });
    connect(cbHeslo_, &QCheckBox::clicked, this, [this] { CBHesloClick(); });
    lKlient_ = plainLabel(band, QString(), "LKlient");
    lKlient_->setFont(fonts::font(QStringLiteral("Arial CE"), 14, true));
    name_ = plainLabel(band, QString(), "name");
    // Both stay hidden until switchLoggedIn(), since they show the client's and the account's
    // names.
    lKlient_->hide();
    name_->hide();
    auto* titles = new QVBoxLayout;
    auto* product = plainLabel(band, QStringLiteral("DATABANKING"));
    product->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    product->setAlignment(Qt::AlignRight);
    auto* bank = plainLabel(band, QStringLiteral("Slovenská sporiteľňa"));
    bank->setAlignment(Qt::AlignRight);
    titles->addWidget(product);
    titles->addWidget(bank);
    auto* who = new QVBoxLayout;
    who->addWidget(lKlient_);
    who->addWidget(name_);
    auto* layout = new QHBoxLayout(band);
    layout->addWidget(cbEok_);
    layout->addWidget(cbHeslo_);
    layout->addLayout(who, 1);
    layout->addLayout(titles);
    return band;
}

QWidget* TFBanking::buildLeftColumn()
{
    auto* column = new QWidget(content_);
    column->setObjectName(QStringLiteral("leftColumn"));
    column->setMinimumWidth(150);
    paintBackground(column, 0xEEEEEE);

    // The login panel and the account panel below share one place in the column: switchLoggedIn()
    // and switchLoggedOut() show one and hide the other.
    panelLogin_ = new QWidget(column);
    panelLogin_->setObjectName(QStringLiteral("panelLogin"));
    meno_ = new QLineEdit(panelLogin_);
    meno_->setObjectName(QStringLiteral("Meno"));
    meno_->setMaxLength(255);
    heslo_ = new QLineEdit(panelLogin_);
    heslo_->setObjectName(QStringLiteral("Heslo"));
    heslo_->setEchoMode(QLineEdit::Password);
    mesgo::declareText(meno_, QStringLiteral("Meno"), 255);
    mesgo::declareText(heslo_, QStringLiteral("Heslo"), 255);
    autentif_ = plainLabel(panelLogin_, QStringLiteral("EOK"), "Autentif");
    auto* login = new QVBoxLayout(panelLogin_);
    login->setContentsMargins(0, 0, 0, 0);
    login->addWidget(plainLabel(panelLogin_, QStringLiteral("ID klienta")));
    login->addWidget(meno_);
    login->addWidget(autentif_);
    login->addWidget(heslo_);

    panelUcet_ = new QWidget(column);
    panelUcet_->setObjectName(QStringLiteral("panelUcet"));
    cbAccount_ = new QListWidget(panelUcet_);
    cbAccount_->setObjectName(QStringLiteral("CBAccount"));
    cbAccount_->setItemDelegate(new TAccountItemDelegate(cbAccount_));
    cbAccount_->setFrameShape(QFrame::NoFrame);
    cbAccount_->setUniformItemSizes(true);
    cbAccount_->setMinimumHeight(92);
    // An item view draws its items on its viewport, so it is the viewport that needs the colour.
    paintBackground(cbAccount_->viewport(), 0xF5F5F5);
    // This signal also comes when code clears the list or sets its row. The places that do so hold
    // a QSignalBlocker, otherwise filling the list would start the handler of a choice.
    connect(cbAccount_, &QListWidget::currentRowChanged, this, [this] { CBAccountClick(); });
    auto* accounts = new QVBoxLayout(panelUcet_);
    accounts->setContentsMargins(0, 0, 0, 0);
    accounts->addWidget(cbAccount_);
    panelUcet_->hide();

    btLogin_ = new QPushButton(QStringLiteral("Prihlásiť"), column);
    btLogin_->setObjectName(QStringLiteral("BtLogin"));
    btLogin_->setFlat(true);
    btLogout_ = new QPushButton(QStringLiteral("Odhlásiť"), column);
    btLogout_->setObjectName(QStringLiteral("BtLogout"));
    btLogout_->setFlat(true);
    btLogout_->hide();
    mesgo::command(this, btLogin_, [this] { BtLoginClick(); });
    // reads nothing typed: the login ends
    connect(btLogout_, &QPushButton::clicked, this, [this] { BtLogoutClick(); });
    // Enter in the login fields logs in.
    mesgo::command(this, heslo_, &QLineEdit::returnPressed, [this] { BtLoginClick(); });

    menu_ = new TButtonGroup(column);
    menu_->setObjectName(QStringLiteral("menu"));
    // The order of these captions is tied to the table of page names in menuItemClick(): the index
    // of the clicked button picks the page.
    menu_->setItems({QStringLiteral("Obraty"), QStringLiteral("Príkazy EB"), QStringLiteral("Domáci pl. príkaz"),
                     QStringLiteral("Zahraničný pl. príkaz"), QStringLiteral("Hromadná certifikácia")});
    menuOffline_ = new TButtonGroup(column);
    menuOffline_->setObjectName(QStringLiteral("menuOffline"));
    menuOffline_->setItems({QStringLiteral("OFFLINE zoznam")});
    for (TButtonGroup* group : {menu_, menuOffline_}) {
        group->setButtonHeight(26);
        // Needs the items set above: five buttons make 5 * 26 = 130 pixels, the single offline one
        // 26.
        group->setFixedHeight(26 * int(group->items().size()));
    }
    connect(menu_, &TButtonGroup::buttonClicked, this, [this](int i) { menuItemClick(i); });
    connect(menuOffline_, &TButtonGroup::buttonClicked, this, [this](int i) { menuOfflineItemClick(i); });

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->addWidget(panelLogin_);
    layout->addWidget(panelUcet_);
    layout->addWidget(btLogin_);
    layout->addWidget(btLogout_);
    layout->addSpacing(8);
    layout->addWidget(menu_);
    layout->addWidget(menuOffline_);
    layout->addStretch(1);
    return column;
}

QWidget* TFBanking::buildAccountBand()
{
    auto* band = new QWidget(content_);
    band->setObjectName(QStringLiteral("panelHlavicka"));
    auto* grid = new QGridLayout(band);
    grid->setContentsMargins(6, 2, 6, 2);
    auto* account = new QHBoxLayout;
    account->addWidget(plainLabel(band, QStringLiteral("Účet: ")));
    auto* accName = plainLabel(band, QString(), "AccName");
    accName->setFont(fonts::font(QStringLiteral("Arial CE"), 13, true));
    account->addWidget(accName, 1);
    btObnov_ = new QPushButton(QStringLiteral("Obnoviť údaje"), band);
    btObnov_->setObjectName(QStringLiteral("BtObnov"));
    account->addWidget(btObnov_);
    mesgo::command(this, btObnov_, [this] { BtObnovClick(); });
    grid->addLayout(account, 0, 0, 1, 6);

    // The second text of each pair is the label's object name. It has to match the names used in
    // showAccount() and in kAccountLabels, or the figure is not filled in or not cleared at
    // logout.
    const std::pair<const char*, const char*> figures[] = {
        {"Posledný pohyb:", "LastPohyb"},   {"Dátum zostatku:", "DatumZ"},   {"Suma zákazov:", "Zakazy"},
        {"Suma blokácií:", "Blokacie"},     {"Účtovný zostatok:", "UZ"},     {"Minimálny zostatok:", "MZ"},
        {"Suma vinkulácií:", "Vinkulacie"}, {"Suma rezervácií:", "Rezervacie"},
    };
    int i = 0;
    for (const auto& [caption, name] : figures) {
        // Three figures stand in a row, each taking a caption column and a value column. For i = 4
        // that is row 1 + 4 / 3 = 2 and column (4 % 3) * 2 = 2. Row 0 belongs to the account line.
        const int row = 1 + i / 3;
        const int column = (i % 3) * 2;
        grid->addWidget(plainLabel(band, QString::fromUtf8(caption)), row, column);
        grid->addWidget(plainLabel(band, QString(), name), row, column + 1);
        ++i;
    }
    // The first row below the figures: eight of them fill rows 1 to 3, and 1 + (8 + 2) / 3 gives
    // 4.
    const int last = 1 + (i + 2) / 3;
    grid->addWidget(plainLabel(band, QStringLiteral("Disponibilný zostatok (SKK/EUR):")), last, 2);
    auto* available = new QHBoxLayout;
    available->addWidget(plainLabel(band, QString(), "DZ"));
    available->addWidget(plainLabel(band, QStringLiteral("/")));
    available->addWidget(plainLabel(band, QString(), "DZEur"));
    available->addStretch(1);
    grid->addLayout(available, last, 3);
    grid->addWidget(plainLabel(band, QStringLiteral("Prepočítané do EUR podľa kurzu")), last + 1, 2);
    grid->addWidget(plainLabel(band, QString(), "EurRate"), last + 1, 3);
    // The value columns share the spare width, so the captions keep close to their figures.
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    return band;
}

void TFBanking::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // At most 1000 pixels wide and nine tenths of the usable height: an area of 1920 by 1000
        // gives a window of 1000 by 900.
        resize(std::min(1000, area.width()), int(area.height() * 0.9));
    }
    frObraty_->setPeriod(ypxclock::now().date());
    frPrikazEB_->setPeriod(ypxclock::now().date());
    frPodpis_->certification()->setCertifItem(CertifBySms);
    // The online pages are offered only after a login; the offline list's menu stays visible
    // throughout.
    menu_->hide();
    cbAccount_->setProperty("Tag", 0);
}

void TFBanking::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hidden and shown again gets another show event. Running FormShow() for it would
    // wipe the login fields and go back to the first page.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFBanking::FormShow()
{
    status_->clear();
    meno_->clear();
    heslo_->clear();
    if (!setup_.dbMeno.isEmpty()) {
        meno_->setText(setup_.dbMeno);
        if (!setup_.dbHeslo.isEmpty()) {
            // A password in the settings comes first, and the keyring is then not asked at all.
            offerPassword(setup_.dbHeslo);
        } else {
            // Brings the two boxes and the caption of the secret field into line while the
            // keyring's answer is still out.
            CBEOKClick();
            // The keyring's answer fills the password in once it comes,
            // unless the person has typed or logged in meanwhile.
            if (passwords_.read) {
                // Copied for the answer, which may come later: if another name stands in the field
                // by then, the kept password belongs to somebody else and is dropped.
                const QString meno = setup_.dbMeno;
                passwords_.read(meno, this, [this, meno](const QString& kept) {
                    if (kept.isEmpty() || loggedIn_ || meno_->text() != meno || !heslo_->text().isEmpty())
                        return;
                    // Remembers the pair as it came from the keyring. LoginToBank() compares it
                    // with what was used and stores the password only when the two differ.
                    keptLogin_ = meno + QLatin1Char('\n') + kept;
                    offerPassword(kept);
                });
            }
        }
    }
    // Opens the turnovers page even before a login, while the menu itself is still hidden.
    menuItemClick(0);
    tellHandOversLeftUntold();
}

void TFBanking::offerPassword(const QString& password)
{
    cbHeslo_->setChecked(true);
    // Called by hand, because setChecked() sends no clicked signal. It unchecks EOK and changes
    // the caption, so that LoginToBank() sends the text as a password and not as a code.
    CBHesloClick();
    heslo_->setText(password);
}

void TFBanking::CBEOKClick()
{
    // The clicked box decides and the other takes the opposite state, so unchecking EOK selects
    // the password. One of the two is therefore checked after each click.
    cbHeslo_->setChecked(!cbEok_->isChecked());
    autentif_->setText(cbEok_->isChecked() ? cbEok_->text() : cbHeslo_->text());
}

void TFBanking::CBHesloClick()
{
    cbEok_->setChecked(!cbHeslo_->isChecked());
    autentif_->setText(cbEok_->isChecked() ? cbEok_->text() : cbHeslo_->text());
}

void TFBanking::SetStatus(const QString& text)
{
    // Events other than the person's input are handled in the line below, so queued calls and
    // timers may run inside any SetStatus(). A caller must not count on state that such a call can
    // change.
    status_->setText(text);
    // Painted before the next request blocks; clicks wait until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Mode 1 enters and mode 2 leaves a busy stretch. The calls are counted so that stretches can
// nest: after 1, 1, 2 the window is still disabled. A 2 with nothing open and any other mode
// change nothing.
void TFBanking::SetBusy(int mode)
{
    if (mode == 1)
        ++busy_;
    else if (mode == 2 && busy_ > 0)
        --busy_;
    else
        return;
    content_->setEnabled(busy_ == 0);
    buttonStorno_->setEnabled(busy_ == 0);
}

void TFBanking::notice(const QString& caption, const QString& text)
{
    // Shown whole, not cut to the 255 characters of a notice of old: what
    // matters most (where to look, the error itself) stands at the end of
    // the longest notices. The message box wraps its text.
    MyMessage(caption, text, mesgo::kNotice);
}

void TFBanking::ReportCommError(const QString& step, const QString& prefix, const QString& error)
{
    // The leading "Chyba" is also the mark by which clearOldError() recognises a status to wipe
    // when the page changes.
    SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
    notice(QStringLiteral("Chyba!"), prefix + error);
}

// For a request the bank may have carried out although its reply did not arrive or could not be
// read. The notice must not say that it failed, so unknownOutcomeText() words it and no prefix is
// added.
void TFBanking::reportUnknownOutcome(const QString& step, const QString& error)
{
    SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
    notice(QStringLiteral("Chyba!"), unknownOutcomeText(error));
}

// Runs one handler at a time. A call that comes while another is under way is dropped without a
// message and not queued, so a nested guarded() does nothing; steps meant to be combined are plain
// methods called inside one handler.
void TFBanking::guarded(const QString& step, const std::function<void()>& handler)
{
    if (busy_ > 0)
        return;
    SetBusy(1);
    try {
        handler();
    } catch (const std::exception& e) {
        // A query can hold the password or a certification code, so the exception's text is passed
        // through withoutQueries() before it is shown.
        ReportCommError(step, kCommPrefix, TBankClient::withoutQueries(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        ReportCommError(step, kCommPrefix, QStringLiteral("neznáma chyba"));
    }
    // Both catches end here as well, so the count goes down whether the handler returned early,
    // finished or threw.
    SetBusy(2);
}

void TFBanking::BtLoginClick()
{
    guarded(QStringLiteral("Prihlásenie"), [this] {
        {
            // Emptying the list would otherwise call CBAccountClick(). Its check of the open batch
            // stands before guarded(), so busy_ alone would not keep it quiet.
            const QSignalBlocker block(cbAccount_);
            cbAccount_->clear();
        }
        accounts_.clear();
        // While the tag is 1 a change of row shows the account but sends nothing. It goes back to
        // 0 only once the account list has been loaded.
        accountTag_ = 1;
        cbAccount_->setProperty("Tag", 1);
        frObraty_->clearRows();
        clearOrders();
        bool ready = false;
        if (LoginToBank()) {
            // Exchanged as soon as the login stands, before the account list is read: if the list
            // fails, the person can still log out.
            btLogin_->hide();
            btLogout_->show();
            if (LoadAccountList()) {
                accountTag_ = 0;
                cbAccount_->setProperty("Tag", 0);
                // The order matters, since the turnovers belong to the account chosen last; a
                // failed choice skips the download.
                ready = SelectAccount() && DownloadTurnovers();
            }
        }
        // After a failed step the status keeps that step's error instead of being covered by
        // "Hotovo ...".
        if (ready)
            SetStatus(kDone);
    });
}

bool TFBanking::LoginToBank()
{
    // The connection needs no dial-up here; it needs the service's address.
    connected_ = endpoint_.isSet();
    if (!connected_) {
        notice(QStringLiteral("Chyba!"), unusableAddressMessage(endpoint_));
        return false;
    }
    SetStatus(QStringLiteral("Vytváram spojenie ..."));
    // Tries the connection before any name or password is sent. Only whether the page arrived
    // matters; its content is not read.
    const TBankReply index = client_->get(QStringLiteral("/ebanking/ibxindex.xml"));
    if (!index.ok) {
        ReportCommError(QStringLiteral("Krok 1"), QStringLiteral("Nepodarilo sa vytvoriť spojenie. Vznikla chyba: "),
                        index.error);
        return false;
    }
    SetStatus(QStringLiteral("Identifikácia klienta..."));
    const TLoginMethod method = cbEok_->isChecked()     ? TLoginMethod::Eok
                              : cbHeslo_->isChecked() ? TLoginMethod::Password
                                                      : TLoginMethod::None;
    const TBankReply login =
        client_->get(QStringLiteral("/ebanking/login/ibxlogin.xml"), loginQuery(meno_->text(), heslo_->text(), method));
    if (!login.ok) {
        ReportCommError(QStringLiteral("Krok 2"),
                        QStringLiteral("Chyba počas overovania mena a hesla. Vznikla chyba: "), login.error);
        return false;
    }
    const TLoginReply reply = readLoginReply(login.text);
    // A reply that arrived is not yet a login: a proxy's page comes back as Unrecognised. Only a
    // refusal has a text from the bank, so the other case gets one of its own.
    if (reply.kind != TLoginReply::Accepted) {
        SetStatus(QStringLiteral("Chyba! (Krok 2)"));
        const QString why = reply.kind == TLoginReply::Refused
                              ? reply.error
                              : QStringLiteral("Banková služba neodpovedala na prihlásenie.");
        // Exactly one blank joins the two parts, whether or not the reason brings its own:
        // "Nepodarilo sa prihlásiť. [ID: 5] Zlé heslo".
        notice(QStringLiteral("Chyba!"), QStringLiteral("Nepodarilo sa prihlásiť.")
                                             + (why.startsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" "))
                                             + why);
        return false;
    }
    lKlient_->setText(reply.clientName);
    // A batch opened in an earlier login is not reachable from this one.
    massPayment_.newLogin();
    // -1 means that no account row is bound to a batch.
    batchAccountRow_ = -1;
    // A password that let the client in is offered next time from the
    // keyring; an EOK code is good only once.
    // The keyring is not asked to keep what it has just given.
    if (method == TLoginMethod::Password && passwords_.keep
        && keptLogin_ != meno_->text() + QLatin1Char('\n') + heslo_->text())
        passwords_.keep(meno_->text(), heslo_->text());
    switchLoggedIn();
    SetStatus(kDone);
    return true;
}

void TFBanking::switchLoggedIn()
{
    panelUcet_->show();
    panelLogin_->hide();
    cbEok_->hide();
    cbHeslo_->hide();
    lKlient_->show();
    name_->show();
    menu_->show();
    loggedIn_ = true;
    // The count of attempts to close starts anew with each login.
    closeAttempts_ = 0;
}

void TFBanking::switchLoggedOut()
{
    cbEok_->show();
    cbHeslo_->show();
    panelLogin_->show();
    panelUcet_->hide();
    lKlient_->hide();
    name_->hide();
    loggedIn_ = false;
    menu_->hide();
}

bool TFBanking::LogoutFromBank()
{
    // Only a login the bank accepted is closed there: after a failed login,
    // or a logout that already failed, there is nothing to close, and a
    // second error would only repeat the first.
    const bool wasLoggedIn = loggedIn_;
    // Done before the request and whatever comes of it: a logout that fails still leaves the
    // window logged out and loggedIn_ false. The login and logout buttons are left to
    // logoutSequence().
    switchLoggedOut();
    if (!connected_ || !wasLoggedIn)
        return false;
    SetStatus(QStringLiteral("Odhlasovanie ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/logout/ibxlogoutyes.xml"));
    if (!reply.ok) {
        ReportCommError(QStringLiteral("Odhlasovanie"),
                        QStringLiteral("Pri pokuse o odhlásenie došlo ku chybe. Vznikla chyba: "), reply.error);
        return false;
    }
    // The bank's own words of farewell become the status; a reply without a result element still
    // counts as a logout.
    if (ReplyHasElement(QStringLiteral("result"), reply.text))
        SetStatus(ElementText(QStringLiteral("result"), QStringLiteral("logout"), reply.text));
    return true;
}

void TFBanking::logoutSequence()
{
    guarded(QStringLiteral("Odhlasovanie"), [this] {
        // Only a batch that holds orders is lost with the login; one the
        // bank opened but took nothing into is not worth a question, and
        // after a logout there is none.
        const bool logout = !loggedIn_ || !massPayment_.holdsOrders()
                         || MyMessage(kCaption, logoutWithOpenBatchQuestion(batchOutcome() == TBatchOutcome::Unknown),
                                      mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
                                == mesgo::kYes;
        if (logout) {
            // This and the two flags below are read before the logout, because the lines after it
            // reset the batch they describe and offerHandedOverBack() needs them at the end.
            const std::optional<TOfflineList> handedOver = handedOverOrders();
            const bool mayBeDone = batchOutcome() == TBatchOutcome::Unknown;
            const bool mayHaveGot = batchAddUnknown_;
            LogoutFromBank();
            // The batch's online orders were asked about with the logout; a
            // single order's outcome was shown when its reply came (or its
            // certification waits on the page): the login ends, not the run,
            // and the next opening has nothing to tell of them.
            const quint32 batch = roadBatch_;
            tellToldNotKept(TOrderRoad(offlineFile().folder())
                                .untoldNoMore([batch](const orderroadformat::OrderState& order) {
                                    return isSingleOrder(order) || (batch != 0 && order.batch == batch);
                                }));
            massPayment_.loggedOut();
            batchAccountRow_ = -1;
            batchOrders_ = TOfflineList();
            massConfirmationUnknown_ = false;
            massCertificationUnknown_ = false;
            batchAddUnknown_ = false;
            onlineAdded_.clear();
            // Comes before the orders are offered back, so the accounts and figures of the ended
            // login are already gone from the screen when that happens.
            clearLoginView();
            if (handedOver)
                offerHandedOverBack(*handedOver, mayBeDone, mayHaveGot);
            // Unless the person was told, its mark stays and the next
            // opening tells where the orders are.
            batchRecord_ = THandOverRecord();
            // What the page said of the batch is over, whatever the answer.
            if (pages_->currentWidget() == frOfflineZoz_)
                reloadOfflinePage();
        }
        // The login button only once the login at the bank is closed.
        if (!loggedIn_) {
            btLogout_->hide();
            btLogin_->show();
        }
    });
}

void TFBanking::BtLogoutClick()
{
    logoutSequence();
}

bool TFBanking::FormCloseQuery()
{
    // A request is still running, and the handler that waits for it goes on using this window
    // after it returns.
    if (busy_ > 0)
        return false;
    // Asked before the logout, which empties the very state the question rests on: loggedIn_,
    // pendingOrder_ and the certification on the page.
    if (!mayDropPayments())
        return false;
    logoutSequence();
    // Still logged in means that the login was not ended, for instance because the question about
    // an open batch was answered with No.
    if (!loggedIn_)
        return true;
    ++closeAttempts_;
    // The first two attempts leave the window open; from the third on the person may close it in
    // spite of the login, with No as the default answer.
    if (closeAttempts_ <= 2)
        return false;
    return MyMessage(kCaption,
                     QStringLiteral("POZOR !!! Nepodarilo sa odhlásiť. Skutočne si želáte zatvoriť okno databankingu?"),
                     mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
        == mesgo::kYes;
}

void TFBanking::done(int result)
{
    // QDialog's reject() ends in done(), and closing the window by its frame goes through
    // reject(), so the questions are put here once for all these ways.
    if (!FormCloseQuery())
        return;
    QDialog::done(result);
}

bool TFBanking::mayDropPayments()
{
    // Stays empty when nothing would be lost, and then the window closes without a question. At
    // most one question is asked: an unfinished foreign payment goes before one waiting for its
    // code, and that before an order merely typed.
    QString text;
    if (foreignPaymentUnfinished())
        text = QStringLiteral("POZOR !!! Zahraničná platba je rozpracovaná a nebola dokončená. Zatvorením okna sa "
                              "zahodí. Naozaj chcete okno databankingu zatvoriť?");
    else if (loggedIn_
             && (frPlatba_->certifyButton()->isEnabled() || frHrCertif_->certifyButton()->isEnabled() || pendingOrder_))
        text = waitingPaymentQuestion();
    // This window's closing asks its own questions, in place of the
    // program's question about typed work: an order typed and neither sent
    // nor added to a list is asked about too, Enter keeping it.
    else if (mesgo::holdsTypedWorkIn(frPlatba_))
        text = mesgo::closeOverTypedWorkQuestion();
    return text.isEmpty()
           || MyMessage(kCaption, text, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No) == mesgo::kYes;
}

QString TFBanking::waitingPaymentQuestion() const
{
    // A payment whose confirmation or certification was left unanswered
    // may have been carried out: not told that the bank will not carry it
    // out without its code.
    if (batchOutcome() == TBatchOutcome::Unknown)
        return closeWithUnansweredBatchQuestion(massCertificationUnknown_, massUnanswered_ == TUnanswered::Unreadable);
    if (frPlatba_->certifyButton()->isEnabled() && certificationUnanswered_ != TUnanswered::None)
        return closeWithUnansweredPaymentQuestion(certificationUnanswered_);
    // Reached only when neither the batch nor the single payment has an unanswered request, so
    // here the payment surely still lacks its code.
    return QStringLiteral("POZOR !!! Platba čaká na certifikačný kód. Bez certifikácie ju banka nevykoná. "
                          "Naozaj chcete okno databankingu zatvoriť?");
}

bool TFBanking::foreignPaymentUnfinished() const
{
    const TFrZPlatba* page = frZPlatba_;
    // A payment certified is done; so is one the bank confirmed at once.
    if (!page->holdsTypedPayment() || !page->nextButton()->isEnabled())
        return false;
    // The payment is recognised by its query, built from what the page holds at this moment, and
    // not by a flag on the page.
    return !foreignSent_.isDone(foreignPaymentQuery(page->payment(), page->amountCents()));
}

void TFBanking::clearLoginView()
{
    // Nothing of the client's accounts stays on the screen, nor the password.
    heslo_->clear();
    for (const char* name : kAccountLabels)
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->clear();
    name_->clear();
    lKlient_->clear();
    {
        // Clearing would report a change of row and run CBAccountClick() in the middle of the
        // logout.
        const QSignalBlocker block(cbAccount_);
        cbAccount_->clear();
    }
    // Emptied together with the list, because row n of the list stands for accounts_[n].
    accounts_.clear();
    frPlatba_->setFromAccount(QString());
    frZPlatba_->setFromAccount(QString());
    frObraty_->clearRows();
    clearOrders();
    // Nothing is certified while logged out: a batch's ID and code belong to
    // the login that confirmed it.
    frHrCertif_->clearRows();
    frHrCertif_->clearCertification();
    // A send's progress belongs to the login it ran in; the page shows its
    // list again.
    if (frOfflineZoz_->progressViewShown())
        frOfflineZoz_->showListView();
}

bool TFBanking::LoadAccountList()
{
    if (!connected_)
        return false;
    SetStatus(QStringLiteral("Preberám zoznam účtov ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/accounts/ibxaccounts.xml"));
    if (!reply.ok) {
        ReportCommError(QStringLiteral("Zoznam účtov"), kCommPrefix, reply.error);
        return false;
    }
    // Tells a reply without an account list from a list that is empty. The empty one is accepted
    // here, and the missing row then stops SelectAccount().
    bool found = false;
    const QList<TAccInfo> accounts = readAccountList(reply.text, &found);
    if (!found) {
        SetStatus(QStringLiteral("Chyba! (Zoznam účtov)"));
        if (ReplyHasElement(QStringLiteral("error"), reply.text))
            notice(QStringLiteral("Chyba!"), ReplyErrorText(reply.text));
        return false;
    }
    {
        // Filling the list and choosing row 0 would each run CBAccountClick(). With the signals
        // held back the first account is shown by the call below, and its requests are left to the
        // caller.
        const QSignalBlocker block(cbAccount_);
        cbAccount_->clear();
        accounts_ = accounts;
        for (const TAccInfo& account : accounts_)
            cbAccount_->addItem(accountListItem(account));
        if (!accounts_.isEmpty())
            cbAccount_->setCurrentRow(0);
    }
    if (!accounts_.isEmpty())
        showAccount(0);
    SetStatus(kDone);
    return true;
}

void TFBanking::showAccount(int row)
{
    // The current row is -1 when nothing is chosen; the labels then keep what they show.
    if (row < 0 || row >= accounts_.size())
        return;
    const TAccInfo& a = accounts_[row];
    auto show = [this](const char* name, const QString& text) {
        // A name without a label is passed over, so a misspelt one shows up only as a figure that
        // stays empty.
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    name_->setText(accountKindText(a.accountType) + a.accountName);
    const QString space = QStringLiteral(" ");
    show("LastPohyb", a.lastTurnover);
    show("Zakazy", bankamount::shown(a.prohibitions) + space + a.currency);
    show("Vinkulacie", bankamount::shown(a.pledge) + space + a.currency);
    show("Rezervacie", bankamount::shown(a.rezervations) + space + a.currency);
    show("Blokacie", bankamount::shown(a.blocking) + space + a.currency);
    show("UZ", bankamount::shown(a.balance) + space + a.currency);
    show("MZ", bankamount::shown(a.minBalance) + space + a.currency);
    show("DZ", bankamount::shown(a.disponibleBalance) + space + a.currency);
    show("DZEur", bankamount::shown(a.dispBalanceEur) + QStringLiteral(" EUR"));
    show("EurRate", bankamount::shown(a.rate));
    show("DatumZ", a.date);
    show("AccName", accountNumberText(a) + QStringLiteral(" IBAN: ") + a.accountIban);
    // Both payment pages take the account from here, so their sender follows the account shown.
    frPlatba_->setFromAccount(accountNumberText(a));
    frZPlatba_->setFromAccount(accountNumberText(a));
}

void TFBanking::CBAccountClick()
{
    // A batch belongs to the account it was begun on: while it holds
    // orders another account would take them under its own heading, so the
    // choice waits until the batch is confirmed or the login ends. An open
    // batch that holds nothing is left, and the next order begins its own.
    if (accountTag_ == 0 && massPayment_.pending() && cbAccount_->currentRow() != batchAccountRow_) {
        if (massPayment_.holdsOrders() && batchAccountRow_ >= 0 && batchAccountRow_ < accounts_.size()) {
            // Held by value in the lambda, which runs a second time from the event queue, after
            // this method has returned.
            const int kept = batchAccountRow_;
            auto keepRow = [this, kept] {
                // Setting the row back would otherwise call this very handler again.
                const QSignalBlocker block(cbAccount_);
                cbAccount_->setCurrentRow(kept, QItemSelectionModel::ClearAndSelect);
            };
            keepRow();
            notice(QStringLiteral("Upozornenie"),
                   QStringLiteral("Hromadná platba z účtu %1 ešte nebola potvrdená. Iný účet vyberiete, až keď ju "
                                  "potvrdíte na stránke „Hromadná certifikácia“ alebo sa odhlásite.")
                       .arg(accountNumberText(accounts_[batchAccountRow_])));
            // A click selects its row after this handler returns: the row
            // of the batch is chosen again once the click is through, so
            // that the list shows the account the requests go from. Queued
            // only after the notice, whose own event loop would otherwise
            // run it while the click is still under way.
            QMetaObject::invokeMethod(this, keepRow, Qt::QueuedConnection);
            return;
        }
        // Also reached when the batch's row no longer points into accounts_, as there is then no
        // account to go back to.
        massPayment_.abandoned();
        batchAccountRow_ = -1;
    }
    guarded(QStringLiteral("Výber účtu"), [this] {
        // Read again inside the handler, since the row is what both the labels and SelectAccount()
        // go by. With the tag at 1 the handler stops after showing the account and clearing the
        // grids.
        const int row = cbAccount_->currentRow();
        showAccount(row);
        // What the grids showed belongs to the account left.
        frObraty_->clearRows();
        clearOrders();
        if (accountTag_ == 0 && SelectAccount() && DownloadTurnovers())
            SetStatus(kDone);
    });
}

bool TFBanking::SelectAccount()
{
    const int row = cbAccount_->currentRow();
    // An index check as well as a check of the choice: an empty account list leaves the row at -1.
    if (!connected_ || row < 0 || row >= accounts_.size())
        return false;
    return SimpleRequest(QStringLiteral("Výber účtu ..."), QStringLiteral("Výber účtu"),
                         QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml"), accountSelectionQuery(accounts_[row]),
                         QStringLiteral("Chyba! (Výber účtu)"));
}

bool TFBanking::SimpleRequest(const QString& busy, const QString& step, const QString& path, const TQuery& query,
                              const QString& refused)
{
    SetStatus(busy);
    const TBankReply reply = client_->get(path, query);
    // A request that did not get through is reported as a communication error. One that was
    // answered but not accepted gets the status in refused, and a notice only if the reply holds
    // an error element.
    if (!reply.ok) {
        ReportCommError(step, kCommPrefix, reply.error);
        return false;
    }
    if (!ReplyIsOk(reply.text)) {
        SetStatus(refused);
        // The status alone does not say that a login the bank has ended
        // (a long pause) needs a new one.
        if (ReplyHasElement(QStringLiteral("error"), reply.text))
            notice(QStringLiteral("Chyba!"),
                   reasonWithAdvice(ReplyErrorText(reply.text),
                                    QStringLiteral(" Ak prihlásenie v banke vypršalo (napríklad po dlhšej nečinnosti), "
                                                   "odhláste sa a prihláste sa znova.")));
        return false;
    }
    SetStatus(kDone);
    return true;
}

bool TFBanking::DownloadTurnovers()
{
    if (!connected_)
        return false;
    // Checked before the request, so a period that is not accepted costs none and leaves the rows
    // already shown in place.
    if (!frObraty_->confirmPeriod()) {
        SetStatus(QStringLiteral("Chyba! (Preb. obratov)"));
        return false;
    }
    SetStatus(QStringLiteral("Preberanie obratov ..."));
    const TBankReply reply =
        client_->get(QStringLiteral("/ebanking/accto/ibxtofilter.xml"), windowTurnoverQuery(frObraty_->filter()));
    const QString step = QStringLiteral("Preb. obratov");
    if (!reply.ok) {
        // Old rows go in every case where no new list came, so turnovers of an earlier period or
        // account are not taken for the answer.
        frObraty_->clearRows();
        ReportCommError(step, kCommPrefix, reply.error);
        return false;
    }
    if (ReplyHasElement(QStringLiteral("error"), reply.text)) {
        frObraty_->clearRows();
        SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), ReplyErrorText(reply.text));
        return false;
    }
    if (!ReplyHasElement(QStringLiteral("turnovers"), reply.text)) {
        frObraty_->clearRows();
        SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        return false;
    }
    bool whole = true;
    QList<TTurnoverCells> rows;
    for (QStringView item : itemsOf(reply.text, QStringLiteral("turnovers"), QStringLiteral("turnover"), &whole))
        rows.append(turnoverCells(item));
    // Shown before whole is looked at: a list cut short keeps the turnovers that did arrive, and
    // the notice below tells that some may be missing.
    frObraty_->showRows(rows);
    if (!whole) {
        SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), QStringLiteral("Zoznam obratov od banky nie je úplný."));
        return false;
    }
    SetStatus(kDone);
    return true;
}

void TFBanking::BtObnovClick()
{
    // The period is read while its field can still take the focus.
    if (busy_ > 0 || !frObraty_->confirmPeriod())
        return;
    guarded(QStringLiteral("Obnovenie"), [this] {
        // The download itself decides what its grid keeps (a list cut short
        // keeps its whole turnovers, as at the login); a failed choice of
        // the account leaves nothing of the account before.
        if (!SelectAccount()) {
            frObraty_->clearRows();
            return;
        }
        if (DownloadTurnovers())
            SetStatus(kDone);
    });
}

void TFBanking::FrObraty1BtObnovClick()
{
    BtObnovClick();
}

void TFBanking::clearOrders()
{
    frPrikazEB_->clearRows();
    // The waiting operation came from the rows just cleared. It goes together with the certify
    // button, so that no code can be sent for an order no longer listed.
    pendingOrder_.reset();
    frPodpis_->certification()->certifyButton()->setEnabled(false);
    // The signing page would go on showing the order just dropped, so the list takes its place.
    if (pages_->currentWidget() == frPodpis_)
        showPage(frPrikazEB_);
}

void TFBanking::FrPrikazEB1BtObnovClick()
{
    // As in BtObnovClick(), the period is checked before guarded() disables the fields.
    if (busy_ > 0 || !frPrikazEB_->confirmPeriod())
        return;
    guarded(QStringLiteral("Prík. EB"), [this] {
        if (!SelectAccount()) {
            clearOrders();
            return;
        }
        if (LoadOrderList())
            SetStatus(kDone);
    });
}

// With quiet set, failures change the status but open no notice. CertifyOrderOperation() reads the
// list this way because it tells the outcome in a notice of its own.
bool TFBanking::LoadOrderList(bool quiet)
{
    if (!connected_)
        return false;
    if (!frPrikazEB_->confirmPeriod()) {
        SetStatus(QStringLiteral("Chyba! (Prík. EB)"));
        return false;
    }
    SetStatus(QStringLiteral("Preberanie príkazov EB ..."));
    const TBankReply reply =
        client_->get(QStringLiteral("/ebanking/acctbpay/ibxtbpfilter.xml"), orderListQuery(frPrikazEB_->filter()));
    const QString step = QStringLiteral("Prík. EB");
    if (!reply.ok) {
        clearOrders();
        if (quiet)
            SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        else
            ReportCommError(step, kCommPrefix, reply.error);
        return false;
    }
    const TOrderListReply list = readOrderList(reply.text);
    if (list.kind != TOrderListReply::Orders) {
        // Orders listed before are no orders of this answer.
        clearOrders();
        SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        if (list.kind == TOrderListReply::Refused && !quiet)
            notice(QStringLiteral("Informácia!"), list.error);
        return false;
    }
    // The new rows may no longer hold the prepared order, or may hold it in another state, so it
    // has to be prepared again before it can be certified.
    pendingOrder_.reset();
    frPodpis_->certification()->certifyButton()->setEnabled(false);
    // An incomplete list is shown too, but the method returns false so that the caller does not
    // report success.
    frPrikazEB_->showRows(list.rows);
    if (!list.whole) {
        SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        if (!quiet)
            notice(QStringLiteral("Chyba!"), QStringLiteral("Zoznam príkazov od banky nie je úplný."));
        return false;
    }
    SetStatus(kDone);
    return true;
}

void TFBanking::FrPrikazEB1SpeedButton2Click()
{
    guarded(QStringLiteral("Podpis"), [this] {
        // An operation prepared earlier is dropped first: if this preparation fails, a code typed
        // later must not certify the former order.
        pendingOrder_.reset();
        if (!SelectAccount()) {
            SetStatus(QStringLiteral("Chyba !!!"));
            return;
        }
        if (PrepareOrderOperation(TOrderOperation::Sign))
            SetStatus(kDone);
    });
}

void TFBanking::FrPrikazEB1SpeedButton1Click()
{
    guarded(QStringLiteral("Storno"), [this] {
        pendingOrder_.reset();
        if (MyMessage(kCaption, QStringLiteral("Naozaj zrušiť označený príkaz na úhradu?"), mesgo::kQuestion,
                      mesgo::DefaultAnswer::No)
            != mesgo::kYes)
            return;
        if (PrepareOrderOperation(TOrderOperation::Cancel))
            SetStatus(kDone);
    });
}

bool TFBanking::PrepareOrderOperation(TOrderOperation operation)
{
    if (!connected_)
        return false;
    // The order, its ID and its record come from the one marked row.
    const int marked = frPrikazEB_->markedOrder();
    // No row is marked, so there is nothing to prepare; the status and the page stay as they were.
    if (marked < 0)
        return false;
    const TOrderRow order = frPrikazEB_->orderList()[marked];
    const bool sign = operation == TOrderOperation::Sign;
    frPodpis_->setOperation(operation);
    // Signatures shown are always this order's.
    frPodpis_->showSignatures({});

    SetStatus(QStringLiteral("Zoznam podpisov ..."));
    const TBankReply signs =
        client_->get(QStringLiteral("/ebanking/acctbpay/ibxlistsign.xml"), signatureListQuery(order.record.id));
    // The signatures are only for reading, so neither a failed request nor a refusal stops the
    // preparation.
    if (!signs.ok) {
        SetStatus(QStringLiteral("Chyba!"));
        notice(QStringLiteral("Chyba!"),
               QStringLiteral("Chyba počas získavania zoznamu podpisov. Vznikla chyba: ") + signs.error);
    } else {
        const TSignatureList list = readSignatureList(signs.text);
        if (list.kind == TSignatureList::Refused)
            notice(QStringLiteral("Chyba!"), QStringLiteral("Nepodarilo sa načítať zoznam podpisov. ") + list.error);
        else if (list.kind == TSignatureList::Signatures)
            frPodpis_->showSignatures(list.rows);
    }

    TCertificationPanel* panel = frPodpis_->certification();
    SetStatus(sign ? QStringLiteral("Výber platby ...") : QStringLiteral("Ruším príkaz ..."));
    // Asks the bank to prepare the operation and return the fields for its certification. Nothing
    // is signed or cancelled until CertifyOrderOperation() sends the code.
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/acctbpay/ibxpreparetbpsign.xml"),
                                          preparationQuery(order.record, operation, panel->certifItem()));
    if (!reply.ok) {
        SetStatus(QStringLiteral("Chyba!"));
        notice(QStringLiteral("Chyba!"),
               sign ? reply.error : QStringLiteral("Chyba pri rušení príkazu na úhradu. Vznikla chyba: ") + reply.error);
        return false;
    }
    const TPreparation prepared = readPreparation(reply.text);
    if (prepared.kind == TPreparation::Refused) {
        SetStatus(QStringLiteral("Chyba!"));
        notice(QStringLiteral("Chyba!"),
               sign ? prepared.error : QStringLiteral("Nepodarilo sa zrušiť príkaz na úhradu. ") + prepared.error);
        return false;
    }
    if (prepared.kind == TPreparation::Unrecognised) {
        SetStatus(QStringLiteral("Chyba!"));
        return false;
    }
    if (prepared.kind == TPreparation::Domestic) {
        frPodpis_->showPaymentData(domesticPaymentCaptions(), domesticPaymentValues(order, marked + 1));
    } else {
        TPaymentData values = prepared.foreignValues;
        // The rows are counted from 0 and shown from 1, so the first order is "1.".
        values[0] = QString::number(marked + 1) + QLatin1Char('.');
        frPodpis_->showPaymentData(foreignPaymentCaptions(), values);
    }
    frPodpis_->showCertification(prepared.fields);
    // Set only after the bank has accepted the preparation. It keeps its own copy of the order's
    // record, so certifying does not depend on which row is marked by then.
    pendingOrder_ = TPendingOrderOperation{operation, order.record};
    panel->certifyButton()->setEnabled(true);
    showPage(frPodpis_);
    return true;
}

void TFBanking::FrPodpis1BtCertifClick()
{
    // An empty code is refused here, before guarded() disables the page it has to be typed on.
    // Without a prepared operation there is no check, and the handler below then ends at once.
    if (busy_ > 0 || (pendingOrder_ && refuseEmptyCode(frPodpis_->certification()->code(), frPodpis_)))
        return;
    guarded(QStringLiteral("Certifikácia"), [this] {
        if (!pendingOrder_)
            return;
        if (CertifyOrderOperation()) {
            frPodpis_->certification()->clearFields();
            SetStatus(kDone);
        }
    });
}

bool TFBanking::CertifyOrderOperation()
{
    if (!connected_ || !pendingOrder_)
        return false;
    TCertificationPanel* panel = frPodpis_->certification();
    if (refuseEmptyCode(panel->code(), frPodpis_))
        return false;
    SetStatus(QStringLiteral("Certifikácia ..."));
    const TBankReply reply = client_->get(
        QStringLiteral("/ebanking/acctbpay/ibxtbpsign.xml"),
        orderCertificationQuery(pendingOrder_->record, pendingOrder_->operation, panel->code(), meno_->text(),
                                panel->certifItem()));
    // The orders page comes back before the outcome is examined, so the notices below appear over
    // the list they speak of.
    showPage(frPrikazEB_);
    // A request that failed is given a default result and so takes the branch for an unknown
    // outcome, the same as a reply that cannot be read.
    const TOrderCertification result = reply.ok ? readOrderCertification(reply.text) : TOrderCertification();
    if (!result.confirmed && result.error.isEmpty()) {
        // Lost, or answered in a form that cannot be read (told by an empty
        // error): the bank may have signed or cancelled the order. The
        // prepared operation is not sent again, and the orders page shows
        // what the bank holds now, read before the notice that sends the
        // person there.
        const TOrderOperation operation = pendingOrder_->operation;
        // The operation was copied above because reset() destroys the one held here and the notice
        // still has to name it.
        pendingOrder_.reset();
        panel->certifyButton()->setEnabled(false);
        // The list's own failure would come first as a bare communication
        // error; the notice below says what it means for the order.
        const bool listed = LoadOrderList(true);
        // Written after the list was read, since LoadOrderList() leaves a status of its own,
        // "Hotovo ..." if it succeeded.
        SetStatus(QStringLiteral("Chyba! (Certifikácia)"));
        notice(QStringLiteral("Chyba!"),
               unknownOrderOperationText(operation, reply.ok ? QString() : reply.error, listed));
        return false;
    }
    // An error text may come with a confirmed operation as well; it is then shown as information
    // and the operation still counts as done.
    if (!result.error.isEmpty())
        notice(result.confirmed ? QStringLiteral("Informácia!") : QStringLiteral("Chyba!"), result.error);
    if (!result.confirmed) {
        // A plain refusal keeps pendingOrder_ and the button, so another code can be sent for the
        // same order.
        SetStatus(QStringLiteral("Chyba! (Certifikácia)"));
        return false;
    }
    notice(QStringLiteral("Informácia"), result.message);
    // Certified once: a second click has nothing left to send.
    pendingOrder_.reset();
    panel->certifyButton()->setEnabled(false);
    SetStatus(kDone);
    return true;
}

void TFBanking::clearOldError()
{
    // An error told on one page is no news on the next.
    if (status_->text().startsWith(QLatin1String("Chyba")))
        status_->clear();
}

void TFBanking::showPage(QWidget* page)
{
    pages_->setCurrentWidget(page);
}

void TFBanking::menuItemClick(int index)
{
    if (busy_ > 0)
        return;
    // Object names of the pages, in the order of the captions given to menu_ in buildLeftColumn().
    // A new menu item needs its place in both lists.
    static const char* const pages[] = {"FrObraty1", "FrPrikazEB1", "FrPlatba1", "FrZPlatba1", "FrHrCertif1"};
    if (index < 0 || index >= int(std::size(pages)))
        return;
    menu_->setItemIndex(index);
    // The two menus act as one: marking a button in the first takes the mark off the second.
    menuOffline_->setItemIndex(-1);
    clearOldError();
    // These two pages are prepared on each choice, even when already open; the foreign payment's
    // wizard starts from its beginning. The other pages open as they were left.
    if (index == 2)
        frPlatba_->showForNewOrder();
    if (index == 3)
        frZPlatba_->resetWizard();
    showPage(pages_->findChild<QWidget*>(QLatin1String(pages[index])));
}

void TFBanking::menuOfflineItemClick(int index)
{
    // The offline menu has a single item. It needs no login, so apart from the index only a
    // running request stops it.
    if (busy_ > 0 || index != 0)
        return;
    menuOffline_->setItemIndex(0);
    menu_->setItemIndex(-1);
    clearOldError();
    reloadOfflinePage();
}

} // namespace vortel
