/*
 * Asks for a login name and password in a modal dialog and tells the caller whether both match the
 * stored ones. askProtectedPassword() first makes sure that a password hash is set, then shows a
 * new dialog and reads its answer. The outcome travels in accepted_, not in the dialog's result
 * code, because "OK" closes the dialog after a wrong entry as well.
 */
#include "vortel/ui/passworddialog.h"

#include "common/settings/progsetup.h"
#include "common/settings/secrethash.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/typedwork.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortel {

// The window hints leave a title bar without the usual close button, so the dialog ends by its two
// buttons, Enter in a field or Esc.
TFPasswd::TFPasswd(const QString& storedName, const QString& storedHash, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , storedName_(storedName)
    , storedHash_(storedHash)
{
    setObjectName(QStringLiteral("FPasswd"));
    setWindowTitle(QStringLiteral("Zadajte heslo"));
    // The name and password typed answer the login: Esc cancels it without
    // a question about them.
    mesgo::typingIsAnAnswer(this);
    auto* explanation = new QLabel(
        QStringLiteral("Vykonanie tejto operácie je chránené heslo. Zadajte vaše prihlasovacie meno a heslo"), this);
    explanation->setObjectName(QStringLiteral("Label2"));
    explanation->setWordWrap(true);
    QFont bold = explanation->font();
    bold.setBold(true);
    explanation->setFont(bold);
    explanation->setMinimumWidth(300);
    eName_ = new QLineEdit(this);
    eName_->setObjectName(QStringLiteral("EName"));
    mesgo::declareText(eName_, QStringLiteral("Meno"), 255);
    ePasswd_ = new QLineEdit(this);
    ePasswd_->setObjectName(QStringLiteral("EPasswd"));
    ePasswd_->setEchoMode(QLineEdit::Password);
    mesgo::declareText(ePasswd_, QStringLiteral("Heslo"), 255);
    auto* nameLabel = new QLabel(QStringLiteral("Meno"), this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    auto* passwordLabel = new QLabel(QStringLiteral("Heslo"), this);
    passwordLabel->setObjectName(QStringLiteral("Label3"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtOK"));
    // Enter in a field already reaches BtOKClick() through returnPressed. A default button could
    // be clicked by the same key press, and that second run would compare the password field after
    // it was emptied.
    ok->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Zatvoriť"), this);
    close->setObjectName(QStringLiteral("BtStorno"));
    close->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TFPasswd::BtOKClick);
    connect(close, &QPushButton::clicked, this, &TFPasswd::BtStornoClick);
    connect(eName_, &QLineEdit::returnPressed, this, &TFPasswd::BtOKClick);
    connect(ePasswd_, &QLineEdit::returnPressed, this, &TFPasswd::BtOKClick);

    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(eName_, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(ePasswd_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    eName_->setFocus();
}

void TFPasswd::BtOKClick()
{
    // The name decides first; either way only one message, so a wrong name
    // and a wrong password look the same.
    const bool nameRight = secrethash::sameText(eName_->text(), storedName_);
    const bool passwordRight = secrethash::matches(ePasswd_->text(), storedHash_);
    // Both comparisons have run by now, so the password is checked even when the name is wrong.
    accepted_ = nameRight && passwordRight;
    // Emptied before the message appears, so the typed password does not stay in the field behind
    // it.
    ePasswd_->clear();
    if (!accepted_)
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Nesprávne zadané meno alebo heslo."), mesgo::kNotice);
    // Reached after a wrong entry too: one showing allows one attempt, and callers must ask
    // passwordAccepted().
    accept();
}

void TFPasswd::BtStornoClick()
{
    // accepted_ is not touched and keeps its initial false, as each question gets a new dialog.
    reject();
}

bool askProtectedPassword(QWidget* owner, const TProgSetup& setup)
{
    // A stored value that is not a hash, an unset one included, refuses the action before any
    // dialog is shown.
    if (!secrethash::isHash(setup.chranHeslo)) {
        MyMessage(QStringLiteral("Informácia!"),
                  QStringLiteral("Táto operácia je chránená heslom, ktoré ešte nie je nastavené. Nastavte ho v "
                                 "nastaveniach programu (Nastavenie Hesla pre chránené funkcie v DATABANKINGU)."),
                  mesgo::kNotice);
        return false;
    }
    TFPasswd dialog(setup.chranMeno, setup.chranHeslo, owner);
    // Blocks until the dialog closes; its return value is ignored because it is the same for a
    // right and a wrong password.
    dialog.exec();
    return dialog.passwordAccepted();
}

} // namespace vortel
