#include "ypx/setup/frypxsetup6.h"

#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include "mesgo/filetextfield.h"
#include "mesgo/secretfield.h"
#include "mesgo/settling.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup6::TFrYPXSetup6(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup61"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Import platieb z externého súboru"), this));
    auto* grid = new QGridLayout;
    cbPrirad_ = combo(QStringLiteral("CBPrirad"), {QStringLiteral("Variabilný symbol"), QStringLiteral("Špecifický symbol")},
                      this);
    row(grid, 0, QStringLiteral("Na priradenie platieb použiť"), cbPrirad_);
    cbMaska_ = combo(QStringLiteral("CBMaska"), {}, this);
    row(grid, 1, QStringLiteral("Maska"), cbMaska_);
    button1_ = new QPushButton(QStringLiteral("Vymazať masku"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(button1_, 1, 2);
    eMaska_ = edit(QStringLiteral("EMaska"), this);
    row(grid, 2, QStringLiteral("Nová maska:"), eMaska_);
    button2_ = new QPushButton(QStringLiteral("Pridať masku"), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    grid->addWidget(button2_, 2, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(note(QStringLiteral("Maska: vv - číslo vchodu    bb - číslo bytu   0 - pozícia, ktorá sa má vynechať"),
                           this));

    layout->addWidget(heading(QStringLiteral("Autorizačné údaje pre DATABANKING"), this));
    layout->addWidget(note(QStringLiteral("Sem môžete zadať vaše prihlasovacie ID a heslo pre službu DATABANKING, aby "
                                          "ste ich nemuseli vždy pred prihlásením zadávať "),
                           this));
    auto* bank = new QGridLayout;
    dbMeno_ = edit(QStringLiteral("DBMeno"), this);
    // The password goes to the keyring, not to the data file, yet holds
    // what the data file's texts hold, as the login beside it does: one it
    // cannot hold is refused naming the field, what was typed not shown.
    dbHeslo_ = new mesgo::TSecretField(QStringLiteral("Heslo"), this);
    dbHeslo_->setObjectName(QStringLiteral("DBHeslo"));
    // The login name is kept in the data file; the password is not.
    mesgo::holdFileText(eMaska_);
    mesgo::holdFileText(dbMeno_);
    row(bank, 0, QStringLiteral("Prihlasovacie meno:"), dbMeno_);
    row(bank, 1, QStringLiteral("Heslo:"), dbHeslo_);
    bank->setColumnStretch(1, 1);
    layout->addLayout(bank);
    layout->addStretch();

    mesgo::command(this, button2_, [this]() { Button2Click(); });
    // reads nothing typed: the mask chosen in the list goes
    connect(button1_, &QPushButton::clicked, this, [this]() { Button1Click(); });
    mesgo::command(this, eMaska_, &QLineEdit::returnPressed, [this]() { Button2Click(); });
    connect(eMaska_, &QLineEdit::textChanged, this, [this]() { updateButtons(); });
    connect(cbMaska_, &QComboBox::currentIndexChanged, this, [this]() { updateButtons(); });
    // The masks reach the association with "Použiť", like every other value.
    reportChangesOf(this);
    // Typing a new mask changes nothing yet.
    disconnect(eMaska_, &QLineEdit::textChanged, this, &TSetupPage::changed);
    updateButtons();
}

void TFrYPXSetup6::updateButtons()
{
    const QString mask = eMaska_->text();
    button2_->setEnabled(!mask.trimmed().isEmpty()
                         && cbMaska_->findText(mask, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0);
    button1_->setEnabled(cbMaska_->currentIndex() >= 0);
}

void TFrYPXSetup6::Button2Click()
{
    // A mask is added as it was typed: each of its positions stands for a
    // position of the symbol, so a space cut off would shift or shorten it.
    // A blank one is no mask.
    const QString mask = eMaska_->text();
    if (mask.trimmed().isEmpty() || cbMaska_->findText(mask, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return;
    const int chosen = cbMaska_->currentIndex();
    cbMaska_->addItem(mask);
    cbMaska_->setCurrentIndex(chosen);
    eMaska_->clear();
    Q_EMIT changed();
}

// A mask typed and not added yet is typed work: "Použiť" adds it first, as
// "Pridať masku" does.
bool TFrYPXSetup6::takeTypedWork()
{
    Button2Click();
    return true;
}

QList<mesgo::TTypedField*> TFrYPXSetup6::typedFields() const
{
    return {dbHeslo_};
}

void TFrYPXSetup6::Button1Click()
{
    const int index = cbMaska_->currentIndex();
    if (index < 0)
        return;
    cbMaska_->removeItem(index);
    cbMaska_->setCurrentIndex(std::min(index, cbMaska_->count() - 1));
    Q_EMIT changed();
}

void TFrYPXSetup6::load(const TYpxSetupValues& v)
{
    cbPrirad_->setCurrentIndex(v.priradenie >= 0 && v.priradenie < cbPrirad_->count() ? v.priradenie : -1);
    cbMaska_->clear();
    cbMaska_->addItems(v.masky);
    cbMaska_->setCurrentIndex(v.maska >= 0 && v.maska < cbMaska_->count() ? v.maska : -1);
    eMaska_->clear();
    dbMeno_->setText(v.dbMeno);
    dbHeslo_->setText(v.dbHeslo);
    updateButtons();
}

void TFrYPXSetup6::store(TYpxSetupValues& v) const
{
    v.priradenie = cbPrirad_->currentIndex();
    v.masky.clear();
    for (int i = 0; i < cbMaska_->count(); ++i)
        v.masky << cbMaska_->itemText(i);
    v.maska = cbMaska_->currentIndex();
    v.dbMeno = dbMeno_->text();
    v.dbHeslo = dbHeslo_->text();
}
