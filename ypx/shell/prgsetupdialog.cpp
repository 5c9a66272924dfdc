#include "ypx/shell/prgsetupdialog.h"

#include "common/settings/progsetup.h"
#include "common/settings/secrethash.h"
#include "common/ui/buttongroup.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"
#include "mesgo/secretfield.h"
#include "mesgo/settling.h"
#include "ypx/shell/prgsetupapply.h"
#include "ypx/shell/prgsetupfile.h"
#include "ypx/shell/prgsetupframes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {
const QString kError = QStringLiteral("Chyba!");
}

TFPrgSetup::TFPrgSetup(TProgSetup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup), filePath_(prgsetupfile::defaultPath())
{
    setObjectName(QStringLiteral("FPrgSetup"));
    setWindowTitle(QStringLiteral("Nastavenie programu"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(pal);

    buttons_ = new TButtonGroup(this);
    buttons_->setObjectName(QStringLiteral("ButtonGroup1"));
    buttons_->setItems({QStringLiteral("Všeobecné"), QStringLiteral("Formát textu"), QStringLiteral("Grafika"),
                        QStringLiteral("DATABANKING Slsp")});
    buttons_->setMinimumSize(122, 4 * 24);
    connect(buttons_, &TButtonGroup::buttonClicked, this, [this](int index) { SetFrame(index + 1); });

    // The four pages share one place; the stack is as large as the largest
    // page, so the dialog keeps its size from page to page. An empty page
    // stands for "no page shown".
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    page1_ = new TFrPrgSetup1(pages_);
    page2_ = new TFrPrgSetup2(pages_);
    page3_ = new TFrPrgSetup3(pages_);
    page4_ = new TFrPrgSetup4(pages_);
    for (QWidget* page : std::initializer_list<QWidget*>{page1_, page2_, page3_, page4_})
        pages_->addWidget(page);
    noPage_ = new QWidget(pages_);
    pages_->addWidget(noPage_);

    btPouzit_ = new QPushButton(QStringLiteral("Použiť"), this);
    btPouzit_->setObjectName(QStringLiteral("BtPouzit"));
    btPouzit_->setMinimumSize(90, 26);
    btZatvorit_ = new QPushButton(QStringLiteral("Zatvoriť"), this);
    btZatvorit_->setObjectName(QStringLiteral("BtZatvorit"));
    btZatvorit_->setMinimumSize(90, 26);
    mesgo::command(this, btPouzit_, [this] { Apply(); });
    connect(btZatvorit_, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: closes
    mesgo::readsNothingTyped(btZatvorit_);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btPouzit_);
    bottom->addWidget(btZatvorit_);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(13);
    layout->addWidget(buttons_, 0, 0, Qt::AlignTop);
    layout->addWidget(pages_, 0, 1);
    layout->addLayout(bottom, 1, 0, 1, 2);
    // A fixed border: the dialog takes the size its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(631, 358);

    // Every change of an edit, combo box or check box enables "Použiť".
    for (auto* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, &TFPrgSetup::enableApply);
    for (auto* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, &TFPrgSetup::enableApply);
    connect(page2_->CBSetup1, &QComboBox::currentIndexChanged, this, &TFPrgSetup::enableApply);

    btPouzit_->setEnabled(false);
    SetFrame(1);
}

void TFPrgSetup::enableApply() { btPouzit_->setEnabled(true); }

void TFPrgSetup::SetFrame(int n)
{
    QWidget* const pages[] = {page1_, page2_, page3_, page4_};
    pages_->setCurrentWidget(n >= 1 && n <= 4 ? pages[n - 1] : noPage_);
    if (n >= 1 && n <= 4)
        buttons_->setItemIndex(n - 1);
}

void TFPrgSetup::showEvent(QShowEvent* event)
{
    loadControls();
    QDialog::showEvent(event);
}

void TFPrgSetup::loadControls()
{
    const TProgSetup& s = setup_;
    page1_->cbAutoCloseSave->setChecked(s.autoCloseSave);
    page1_->cbSaveAsk->setChecked(s.saveAsk);
    page1_->cbProgEnd->setChecked(s.progEnd);
    page1_->InfoBox->setChecked(s.infoBox);
    page1_->CBDatum->setChecked(s.datum);
    page1_->CBDnes->setChecked(s.meninyDnes);
    page1_->CBZajtra->setChecked(s.meninyZajtra);
    page2_->CBSetup1->setCurrentIndex(s.textZoznamu >= 0 && s.textZoznamu < page2_->CBSetup1->count()
                                          ? s.textZoznamu
                                          : -1);
    page3_->DialogNadpis->setChecked(s.prechody.dialogNadpis);
    page3_->DialogPruh->setChecked(s.prechody.dialogPruh);
    page3_->MainFormNadpis->setChecked(s.prechody.mainFormNadpis);
    page3_->MainFormPruh->setChecked(s.prechody.mainFormPruh);
    page3_->PrechodMenu->setChecked(s.prechody.prechodMenu);
    page4_->CBProxy->setChecked(s.useProxy);
    page4_->EAdresa->setText(s.proxyAdresa);
    page4_->EPort->setValue(s.proxyPort);
    page4_->EAMeno->setText(s.proxyMeno);
    page4_->EAHeslo->setText(s.proxyHeslo);
    page4_->Edit1->setText(s.chranMeno);
    page4_->OldPaswd->clear();
    page4_->NewPaswd1->clear();
    page4_->NewPaswd2->clear();
    page4_->proxyRule();
    btPouzit_->setEnabled(false);
}

void TFPrgSetup::Apply()
{
    // The port as typed, on the page that shows it: a text that is no port
    // is refused by its edit and nothing is stored, not taken as port 0: a
    // proxy port replaced without a word is a connection that fails later
    // with nobody told why.
    // The proxy's password likewise: a text the settings file cannot hold is
    // refused, not written with "?" in place of what was typed.
    for (mesgo::TTypedField* field : std::initializer_list<mesgo::TTypedField*>{page4_->EPort, page4_->EAHeslo})
        if (!field->holdsValue()) {
            SetFrame(4);
            field->confirm();
            return;
        }
    page4_->EPort->confirm();
    page4_->EAHeslo->confirm();
    TProgSetup& s = setup_;
    s.datum = page1_->CBDatum->isChecked();
    s.meninyDnes = page1_->CBDnes->isChecked();
    s.meninyZajtra = page1_->CBZajtra->isChecked();
    s.textZoznamu = page2_->CBSetup1->currentIndex();
    s.autoCloseSave = page1_->cbAutoCloseSave->isChecked();
    s.saveAsk = page1_->cbSaveAsk->isChecked();
    s.progEnd = page1_->cbProgEnd->isChecked();
    btPouzit_->setEnabled(false);
    s.infoBox = page1_->InfoBox->isChecked();

    Q_EMIT ownerListRebuild();

    s.prechody.dialogNadpis = page3_->DialogNadpis->isChecked();
    s.prechody.dialogPruh = page3_->DialogPruh->isChecked();
    if (s.prechody.mainFormPruh != page3_->MainFormPruh->isChecked()
        || s.prechody.mainFormNadpis != page3_->MainFormNadpis->isChecked()) {
        s.prechody.mainFormPruh = page3_->MainFormPruh->isChecked();
        s.prechody.mainFormNadpis = page3_->MainFormNadpis->isChecked();
        Q_EMIT mainFormRepaint();
    }
    s.prechody.prechodMenu = page3_->PrechodMenu->isChecked();

    s.useProxy = page4_->CBProxy->isChecked();
    s.proxyAdresa = page4_->EAdresa->text();
    s.proxyMeno = page4_->EAMeno->text();
    s.proxyHeslo = page4_->EAHeslo->text();
    s.proxyPort = int32_t(page4_->EPort->value());

    const TLoginChange change{page4_->Edit1->text(), page4_->OldPaswd->text(), page4_->NewPaswd1->text(),
                              page4_->NewPaswd2->text()};
    for (const QString& message : changeProtectedLogin(s, change))
        MyMessage(kError, message, mesgo::kNotice);

    SavePrgSetup();
}

bool TFPrgSetup::SavePrgSetup()
{
    const safesave::Result saved = prgsetupfile::save(filePath_, setup_);
    if (saved)
        return true;
    MyMessage(kError, prgsetupfile::saveFailedMessage(filePath_, saved.error), mesgo::kNotice);
    return false;
}

void TFPrgSetup::OpenPrgSetup()
{
    setup_.recentFiles.clear();
    if (prgsetupfile::load(filePath_, setup_).status == prgsetupfile::ReadStatus::Damaged)
        MyMessage(kError, prgsetupfile::damagedMessage(filePath_), mesgo::kNotice);
    // An older file holds the protected functions' password itself: from
    // now on only its hash is kept, and the next save writes the hash.
    if (!setup_.chranHeslo.isEmpty() && !secrethash::isHash(setup_.chranHeslo))
        setup_.chranHeslo = secrethash::make(setup_.chranHeslo);
    Q_EMIT recentFilesChanged();
}
