/*
 * Builds the contact page and keeps the bank code in step with the bank's name. The address choice
 * works by position: fillAddresses() writes one line per address-book entry, and chosenAddressId()
 * turns the chosen line's index back into an id. Both therefore need the same address list in the
 * same order, and fillAddresses() must run again after the book changes.
 */
#include "ypx/owners/frnewnaj5.h"

#include "common/model/typx.h"
#include "mesgo/filetextfield.h"
#include "ypx/owners/banklist.h"
#include "ypx/owners/ownerwidgets.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFrNewNaj5::TFrNewNaj5(Use use, QWidget* parent) : QWidget(parent)
{
    using namespace ownerui;
    setObjectName(use == Use::Editor ? QStringLiteral("FrNewNaj51") : QStringLiteral("FrNewNaj5"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* tel = new QGroupBox(QStringLiteral("Čísla telefónu"), this);
    auto* f1 = new QFormLayout(tel);
    ETelDomov = edit(tel, QStringLiteral("ETelDomov"));
    ETelPraca = edit(tel, QStringLiteral("ETelPraca"));
    ETelMobil = edit(tel, QStringLiteral("ETelMobil"));
    f1->addRow(label(tel, QStringLiteral("Domov")), ETelDomov);
    f1->addRow(label(tel, QStringLiteral("Práca")), ETelPraca);
    f1->addRow(label(tel, QStringLiteral("Mobil")), ETelMobil);
    layout->addWidget(tel);
    auto* ine = new QGroupBox(QStringLiteral("Iný kontakt"), this);
    auto* f2 = new QFormLayout(ine);
    EPosta = edit(ine, QStringLiteral("EPosta"));
    EeMail = edit(ine, QStringLiteral("EeMail"));
    // An untouched e-mail field therefore reads "@" and not an empty text, which code testing for
    // a missing address has to allow for.
    EeMail->setText(QStringLiteral("@"));
    f2->addRow(label(ine, QStringLiteral("Pošta")), EPosta);
    f2->addRow(label(ine, QStringLiteral("E-mail")), EeMail);
    layout->addWidget(ine);

    auto* bank = new QGroupBox(QStringLiteral("Bankový kontakt"), this);
    auto* f3 = new QFormLayout(bank);
    CBBankMeno = freeCombo(bank, QStringLiteral("CBBankMeno"), bankList());
    ECisloUctu = edit(bank, QStringLiteral("ECisloUctu"));
    CBKodBanky = freeCombo(bank, QStringLiteral("CBKodBanky"), {});
    holdText(ETelDomov, QStringLiteral("Telefón domov"));
    holdText(ETelPraca, QStringLiteral("Telefón práca"));
    holdText(ETelMobil, QStringLiteral("Mobil"));
    holdText(EPosta, QStringLiteral("Pošta"));
    holdText(EeMail, QStringLiteral("E-mail"));
    holdText(ECisloUctu, QStringLiteral("Číslo účtu"));
    holdText(CBBankMeno, QStringLiteral("Banka"));
    holdText(CBKodBanky, QStringLiteral("Kód Banky"));
    f3->addRow(label(bank, QStringLiteral("Banka")), CBBankMeno);
    auto* account = new QHBoxLayout;
    account->addWidget(ECisloUctu, 3);
    account->addWidget(label(bank, QStringLiteral("Kód Banky")));
    account->addWidget(CBKodBanky, 1);
    f3->addRow(label(bank, QStringLiteral("Číslo účtu")), account);
    layout->addWidget(bank);

    auto* adr = new QGroupBox(QStringLiteral("Adresa pre tlač predpisu, vyúčtovania"), this);
    auto* f4 = new QVBoxLayout(adr);
    adrList = listCombo(adr, QStringLiteral("adrList"), {});
    f4->addWidget(adrList);
    layout->addWidget(adr);
    layout->addStretch(1);

    // Each change of the bank text, whether typed or set by code, replaces the bank code. When
    // loading a stored account, set the bank first and the code after it, or a code that differs
    // is lost. The code is updated before bankChanged() goes out, so listeners already see the new
    // one.
    connect(CBBankMeno, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        CBKodBanky->setEditText(kodBankyZTextu(text));
        Q_EMIT bankChanged();
    });
}

void TFrNewNaj5::fillAddresses(const TYpx& ypx)
{
    adrList->clear();
    // Empty parts keep their separators: an entry without a town reads "street, , other".
    for (const TAdresa& a : ypx.adresy)
        adrList->addItem(a.ulica + QStringLiteral(", ") + a.mesto + QStringLiteral(", ") + a.ine);
    // Adding the first item to an empty combo box makes Qt select it. Without this reset, the
    // first address would pass for the user's choice.
    adrList->setCurrentIndex(-1);
}

// The upper bound matters when the address book has become shorter since the list was filled; such
// an index gives -1 instead of reading past the end.
int TFrNewNaj5::chosenAddressId(const TYpx& ypx) const
{
    const int index = adrList->currentIndex();
    return index >= 0 && index < int(ypx.adresy.size()) ? ypx.adresy[std::size_t(index)].id : -1;
}
