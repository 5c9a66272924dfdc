/*
 * Builds the four pages of the settings dialog out of small helpers that create a control, name it
 * and attach its text rules. The pages neither read nor store settings: the dialog fills the
 * controls through the page members when it is shown and reads them back on "Použiť". Two pages
 * also have a rule that enables the controls depending on a check box. The rules are wired to user
 * clicks, so code that sets such a box itself has to call the rule afterwards, as the dialog does
 * with proxyRule.
 */
#include "ypx/shell/prgsetupframes.h"

#include "common/settings/progsetup.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/numberfield.h"
#include "mesgo/secretfield.h"
#include "ypx/shell/prgsetupapply.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Matches the 255 bytes a text of the settings file can have; code page 1250 takes one byte per
// character, so characters and bytes agree.
constexpr int kMaxText = 255;

// A child widget does not paint its own background unless autoFillBackground is on; without it the
// grey of the dialog would show through. The palette is changed on a copy and set back, which
// leaves its other colours as they were.
void whitePage(QWidget* page)
{
    page->setMinimumSize(490, 305);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
}

// Hands back the widget with its concrete type, so that creating, naming and storing it in a
// member fit into one expression.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QCheckBox(caption, parent), name);
}

// A text of the settings file, which holds what the data file's texts hold:
// a character it lacks or a longer text is refused as it is typed, naming
// the field.
QLineEdit* edit(QWidget* parent, const char* name, const QString& fieldName)
{
    auto* e = named(new QLineEdit(parent), name);
    mesgo::declareText(e, fieldName, kMaxText);
    mesgo::holdFileText(e, kMaxText);
    return e;
}

// Typed characters show as "*", not as the style's dots.
template <class T>
T* starred(T* e)
{
    // The echo mode hides the text; the style sheet only picks the character shown, given as its
    // code: 42 is "*". Being a template, the helper serves QLineEdit and mesgo::TSecretField alike
    // without losing the type.
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return e;
}

// The proxy's password, kept in the settings file: refused, naming the
// field and never what was typed, when the file cannot hold it.
mesgo::TSecretField* fileSecret(QWidget* parent, const char* name, const QString& fieldName)
{
    return starred(named(new mesgo::TSecretField(fieldName, parent, kMaxText), name));
}

// A password of the protected functions: only its hash is kept, made of
// any characters, so it takes whatever is typed.
QLineEdit* hashedSecret(QWidget* parent, const char* name, const QString& fieldName)
{
    // Unlike edit, this does not call holdFileText. Whether a new password fits code page 1250 is
    // checked by changeProtectedLogin when the settings are applied.
    auto* e = starred(named(new QLineEdit(parent), name));
    mesgo::declareText(e, fieldName, kMaxText);
    return e;
}

// An explanatory text or a caption that no rule needs to reach, hence no object name. Plain text
// is set because QLabel would otherwise guess from the content whether it is rich text; wrapping
// keeps a long note from widening the page.
QLabel* note(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A caption with an object name, kept in a member by the caller so that proxyRule can grey it
// together with its field.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = named(new QLabel(text, parent), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TFrPrgSetup1::TFrPrgSetup1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPrgSetup1"));
    whitePage(this);
    auto* layout = new QVBoxLayout(this);
    auto* closing = new QGroupBox(QStringLiteral("Ukončenie programu"), this);
    auto* cl = new QVBoxLayout(closing);
    // The assignment inside the call stores the new box in the page's member and passes the same
    // pointer to the layout; the dialog reaches the box through that member.
    cl->addWidget(cbAutoCloseSave = check(closing, "cbAutoCloseSave", QStringLiteral("Pri zatvorení automaticky uložiť")));
    cl->addWidget(cbSaveAsk = check(closing, "cbSaveAsk", QStringLiteral("Opýtať sa pred uložením")));
    cl->addWidget(cbProgEnd = check(closing, "cbProgEnd", QStringLiteral("Potvrdiť ukončenie programu")));
    layout->addWidget(closing);

    infoGroup = new QGroupBox(QStringLiteral("Vlastnosti informačného okna"), this);
    auto* il = new QVBoxLayout(infoGroup);
    il->addWidget(InfoBox = check(infoGroup, "InfoBox", QStringLiteral("Zobraziť informačné okno")));
    il->addWidget(CBDatum = check(infoGroup, "CBDatum", QStringLiteral("Zobrazovať aktuálny dátum")));
    il->addWidget(CBDnes = check(infoGroup, "CBDnes", QStringLiteral("Informovať o meninách pre aktuálny deň")));
    il->addWidget(CBZajtra = check(infoGroup, "CBZajtra", QStringLiteral("Informovať o meninách pre nasledujúci deň")));
    layout->addWidget(infoGroup);
    // The group is hidden, yet its boxes stay in use: the dialog still loads them from the
    // settings and stores their state on "Použiť", so removing them would break both.
    infoGroup->hide();
    layout->addStretch();
    // The clicked signal comes from the user's action and not from setChecked, so loading the
    // settings does not run the rule.
    connect(InfoBox, &QCheckBox::clicked, this, [this] { infoBoxRule(); });
}

// The three boxes make sense only while the information window is on. Disabling keeps their ticks,
// so switching InfoBox back on brings the earlier choice back.
void TFrPrgSetup1::infoBoxRule()
{
    for (QCheckBox* c : {CBDatum, CBDnes, CBZajtra})
        c->setEnabled(InfoBox->isChecked());
}

TFrPrgSetup2::TFrPrgSetup2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPrgSetup2"));
    whitePage(this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Hlavné okno programu"), this);
    auto* gl = new QVBoxLayout(group);
    gl->addWidget(note(group, QStringLiteral("Text zoznamu nájomníkov")));
    CBSetup1 = named(new QComboBox(group), "CBSetup1");
    // The position in this list is what the settings keep as textZoznamu, so reordering the
    // formats would change the meaning of stored files. For a stored number outside the list the
    // dialog selects nothing (-1).
    CBSetup1->addItems(ownerListFormats());
    // Shown without its border, as the page draws it.
    CBSetup1->setFrame(false);
    gl->addWidget(CBSetup1);
    layout->addWidget(group);
    layout->addStretch();
}

TFrPrgSetup3::TFrPrgSetup3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPrgSetup3"));
    whitePage(this);
    auto* layout = new QVBoxLayout(this);
    auto* dialogs = new QGroupBox(QStringLiteral("Dialógové okná programu"), this);
    auto* dl = new QVBoxLayout(dialogs);
    dl->addWidget(DialogNadpis = check(dialogs, "DialogNadpis", QStringLiteral("Farebný prechod nadpisov")));
    dl->addWidget(DialogPruh = check(dialogs, "DialogPruh", QStringLiteral("Farebný prechod pravého pruhu vedľa obrázku")));
    layout->addWidget(dialogs);
    auto* main = new QGroupBox(QStringLiteral("Hlavné okno programu"), this);
    auto* ml = new QVBoxLayout(main);
    // A change of MainFormNadpis or MainFormPruh makes the dialog ask for a repaint of the main
    // window on "Použiť"; the other three switches of this page are only stored.
    ml->addWidget(MainFormNadpis = check(main, "MainFormNadpis",
                                         QStringLiteral("Farebný prechod titulného pruhu (s menom a ID nájomníka)")));
    ml->addWidget(MainFormPruh = check(main, "MainFormPruh",
                                       QStringLiteral("Farebný prechod pravého pruhu vedľa skupiny položiek hlavného formulára")));
    ml->addWidget(PrechodMenu = check(main, "PrechodMenu", QStringLiteral("Farebný prechod menu")));
    layout->addWidget(main);
    layout->addStretch();
}

TFrPrgSetup4::TFrPrgSetup4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPrgSetup4"));
    whitePage(this);
    QFont small = font();
    small.setPixelSize(10);
    // Child widgets inherit the font of the page, so setting it once here covers the groups and
    // their controls.
    setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(6, 4, 6, 4);

    auto* net = new QGroupBox(QStringLiteral("Pripojenie do siete"), this);
    auto* nl = new QGridLayout(net);
    nl->setContentsMargins(6, 2, 6, 2);
    nl->setVerticalSpacing(1);
    // The grid has four columns, caption and field twice; a row that needs the full width spans
    // all four, as this box does.
    nl->addWidget(CBProxy = check(net, "CBProxy", QStringLiteral("Použiť proxy server")), 0, 0, 1, 4);
    nl->addWidget(LAdresa = label(net, "LAdresa", QStringLiteral("Adresa:")), 1, 0);
    nl->addWidget(EAdresa = edit(net, "EAdresa", QStringLiteral("Adresa")), 1, 1);
    nl->addWidget(LPort = label(net, "LPort", QStringLiteral("Port:")), 1, 2);
    EPort = named(new mesgo::TNumberField(net), "EPort");
    // The limits come from portLimits: 65535 is taken, 65536 is refused and an empty edit counts
    // as 0. The dialog asks holdsValue before it stores anything.
    EPort->setLimits(QStringLiteral("Port"), portLimits());
    nl->addWidget(EPort, 1, 3);
    nl->addWidget(LAutorizacia = label(net, "LAutorizacia", QStringLiteral("Autorizačné údaje pre proxy server")), 2, 0, 1, 4);
    nl->addWidget(LAMeno = label(net, "LAMeno", QStringLiteral("Prihlasovacie meno:")), 3, 0);
    nl->addWidget(EAMeno = edit(net, "EAMeno", QStringLiteral("Prihlasovacie meno")), 3, 1);
    nl->addWidget(LAHeslo = label(net, "LAHeslo", QStringLiteral("Heslo:")), 3, 2);
    // This password is written to the file as it is, so it needs the field that refuses unsuitable
    // text; the dialog checks it together with the port.
    nl->addWidget(EAHeslo = fileSecret(net, "EAHeslo", QStringLiteral("Heslo")), 3, 3);
    nl->addWidget(note(net, QStringLiteral("Ak Váš proxy server nevyžaduje overenie pomocou prihlasovacieho mena a "
                                           "hesla autorizačné údaje pre proxy server nezadávajte")),
                  4, 0, 1, 4);
    layout->addWidget(net);

    auto* bank = new QGroupBox(QStringLiteral("Autorizačné údaje pre DATABANKING"), this);
    auto* bl = new QVBoxLayout(bank);
    bl->setContentsMargins(6, 2, 6, 2);
    // This group has no control, only a pointer to the place where the bank login is entered.
    bl->addWidget(note(bank, QStringLiteral("Prihlasovacie údaje pre službu DATABANKING môžu byť rôzne pre každé "
                                            "spoločenstvo a preto sa zadávajú v PARAMETROCH SPLOČENSTVA.")));
    layout->addWidget(bank);

    auto* guard = new QGroupBox(QStringLiteral("Nastavenie Hesla pre chránené funkcie v DATABANKINGU"), this);
    auto* gl = new QGridLayout(guard);
    gl->setContentsMargins(6, 2, 6, 2);
    gl->setVerticalSpacing(1);
    gl->addWidget(note(guard, QStringLiteral("Prihlasovacie meno:")), 0, 0);
    // The login name is stored as a text of the file and so uses edit; the three passwords beside
    // it are never stored as typed and use hashedSecret.
    gl->addWidget(Edit1 = edit(guard, "Edit1", QStringLiteral("Prihlasovacie meno")), 0, 1);
    gl->addWidget(note(guard, QStringLiteral("Staré heslo:")), 0, 2);
    gl->addWidget(OldPaswd = hashedSecret(guard, "OldPaswd", QStringLiteral("Staré heslo")), 0, 3);
    gl->addWidget(note(guard, QStringLiteral("Nové heslo:")), 1, 0);
    gl->addWidget(NewPaswd1 = hashedSecret(guard, "NewPaswd1", QStringLiteral("Nové heslo")), 1, 1);
    gl->addWidget(note(guard, QStringLiteral("Opakujte nove heslo:")), 1, 2);
    gl->addWidget(NewPaswd2 = hashedSecret(guard, "NewPaswd2", QStringLiteral("Opakujte nové heslo")), 1, 3);
    layout->addWidget(guard);
    layout->addStretch();
    connect(CBProxy, &QCheckBox::clicked, this, [this] { proxyRule(); });
}

// Runs on each click of CBProxy and once after the dialog has loaded the settings, since
// setChecked does not send clicked. Disabled fields keep their text, and the dialog still checks
// and stores it, so switching the proxy off does not lose its address or login.
void TFrPrgSetup4::proxyRule()
{
    const bool on = CBProxy->isChecked();
    // The list type is spelled out because the pointers are of different classes, from which the
    // compiler could not deduce a common element type.
    for (QWidget* w : std::initializer_list<QWidget*>{EAdresa, EPort, EAMeno, EAHeslo, LAdresa, LPort, LAMeno,
                                                      LAHeslo, LAutorizacia})
        w->setEnabled(on);
}
