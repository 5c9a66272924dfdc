/*
 * Shows the groups of constants as a tree of two levels and hands the chosen constant, with a key
 * number, to the editor. The tree items carry indexes into the model's table and no data, so the
 * tree is filled again at each showing and after a visit to the table of constants. The choice in
 * CBtyp sets the count and opens or closes the lift boxes, from the selected owner and the
 * editor's date. BtUseClick checks the tree item first, then the typed count, and after that
 * places the constant and hides the window.
 */
#include "ypx/prescriptions/windows/menuconst.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/platform/fonts.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/titledrag.h"
#include "ypx/prescriptions/constpicker.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/app/mainformlink.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("MenuConst");
// Each tree item holds both numbers in column 0: the group's index and the constant's index inside
// it. A group's heading has -1 as the second, which is how BtUseClick tells it from a constant.
constexpr int kGroupRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kDragBand = 32;

} // namespace

// The editor is the parent, so this window stays above it and is deleted with it.
TMenuConst::TMenuConst(TMainFormLink& main, TPredpisCreate& editor)
    : QDialog(&editor, Qt::Tool | Qt::FramelessWindowHint), main_(main), editor_(editor)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Dostupné konštanty predpisu"));
    ownerDraw_ = new TOwnerDraw(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    Meno = new QLabel(QStringLiteral("Dostupné konštanty predpisu"), this);
    Meno->setObjectName(QStringLiteral("Meno"));
    Meno->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    Meno->setMinimumHeight(kDragBand);
    // The window has no title bar: it is dragged by its title.
    new TTitleDrag(this, Meno);
    layout->addWidget(Meno);

    Ponuka = new QTreeWidget(this);
    Ponuka->setObjectName(QStringLiteral("Ponuka"));
    Ponuka->setHeaderHidden(true);
    Ponuka->setMinimumWidth(320);
    layout->addWidget(Ponuka, 1);

    auto* key = new QGridLayout;
    key->addWidget(new QLabel(QStringLiteral("Počet položiek označenej konštanty podľa"), this), 0, 0, 1, 3);
    CBtyp = new QComboBox(this);
    CBtyp->setObjectName(QStringLiteral("CBtyp"));
    CBtyp->addItems(constpicker::keys());
    // Starts with no key chosen. The index -1 is a valid state: BtUseClick then passes the word
    // "byt" as the key's text.
    CBtyp->setCurrentIndex(-1);
    // A field of its own in place of a spin edit: a spin box puts the last
    // count back over a text it cannot read, without a word, and the
    // constant would be placed for another count than the one typed.
    CSpocet = new mesgo::TNumberField(this);
    CSpocet->setObjectName(QStringLiteral("CSpocet"));
    CSpocet->setLimits(QStringLiteral("Počet položiek"), constpicker::countLimits());
    CSpocet->setValue(1);
    key->addWidget(CBtyp, 1, 0);
    key->addWidget(new QLabel(QStringLiteral("je"), this), 1, 1);
    key->addWidget(CSpocet, 1, 2);
    cbVytah = new QCheckBox(QStringLiteral("Použiť len ak je výťah nastavený na:"), this);
    cbVytah->setObjectName(QStringLiteral("cbVytah"));
    cbAno = new QCheckBox(QStringLiteral("Áno"), this);
    cbAno->setObjectName(QStringLiteral("cbAno"));
    cbNie = new QCheckBox(QStringLiteral("Nie"), this);
    cbNie->setObjectName(QStringLiteral("cbNie"));
    for (QCheckBox* box : {cbVytah, cbAno, cbNie})
        box->setEnabled(false);
    key->addWidget(cbVytah, 2, 0, 1, 3);
    auto* lift = new QHBoxLayout;
    lift->addSpacing(20);
    lift->addWidget(cbAno);
    lift->addWidget(cbNie);
    lift->addStretch();
    key->addLayout(lift, 3, 0, 1, 3);
    layout->addLayout(key);

    auto* edit = new QHBoxLayout;
    auto* info = new QLabel(QStringLiteral("Konštanty upravíte v tabuľke konštánt:"), this);
    info->setWordWrap(true);
    BtEdit = new QPushButton(QStringLiteral("Upraviť"), this);
    BtEdit->setObjectName(QStringLiteral("BtEdit"));
    edit->addWidget(info, 1);
    edit->addWidget(BtEdit);
    layout->addLayout(edit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtUse = new QPushButton(QStringLiteral("Použiť"), this);
    BtUse->setObjectName(QStringLiteral("BtUse"));
    BtClose = new QPushButton(QStringLiteral("Zatvoriť"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in the count field
    // would press one of them.
    for (QPushButton* b : {BtEdit, BtUse, BtClose})
        b->setAutoDefault(false);
    buttons->addWidget(BtUse);
    buttons->addWidget(BtClose);
    layout->addLayout(buttons);

    // FormCreate.
    if (QScreen* screen = editor.screen())
        resize(std::max(minimumSizeHint().width(), 380), int(screen->availableGeometry().height() * 0.622));

    connect(CBtyp, &QComboBox::currentIndexChanged, this, [this](int) { CBtypChange(); });
    // The three boxes listen to clicked, which setChecked does not send. With toggled, the
    // handlers would call one another as they set each other's boxes.
    connect(cbAno, &QCheckBox::clicked, this, [this]() { cbAnoClick(); });
    connect(cbNie, &QCheckBox::clicked, this, [this]() { cbNieClick(); });
    connect(cbVytah, &QCheckBox::clicked, this, [this]() { cbVytahClick(); });
    // The count typed is read by placing the constant.
    mesgo::command(this, BtUse, [this]() { BtUseClick(); });
    // The first press of a double click makes the item current, so BtUseClick finds it by
    // currentItem. On a group's heading it returns without placing anything.
    mesgo::command(this, Ponuka, &QTreeWidget::itemDoubleClicked, [this]() { BtUseClick(); });
    // reads nothing typed: opens the table of constants
    connect(BtEdit, &QPushButton::clicked, this, [this]() { BtEditClick(); });
    // reads nothing typed: the choice closes
    connect(BtClose, &QPushButton::clicked, this, [this]() { BtCloseClick(); });
    // After the handlers: the logger traces only controls that have one.
    clickLogger_ = new DbgLoger(this, kName);
}

void TMenuConst::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TMenuConst::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}

// Clearing deletes the old items, so no pointer to one may be kept across this call, and the
// current choice is lost. A first group with two constants gives the index pairs 0/-1, 0/0 and
// 0/1.
void TMenuConst::fillTree()
{
    Ponuka->clear();
    const YpxModel& model = main_.model();
    for (std::size_t g = 0; g < model.konstanty->skupiny.size(); ++g) {
        const CGroup& group = model.konstanty->skupiny[g];
        auto* top = new QTreeWidgetItem(Ponuka, {group.nazov});
        top->setData(0, kGroupRole, int(g));
        top->setData(0, kIndexRole, -1);
        for (std::size_t k = 0; k < group.konstanty.size(); ++k) {
            auto* item = new QTreeWidgetItem(top, {constpicker::constantText(group.konstanty[k], model.ypx)});
            item->setData(0, kGroupRole, int(g));
            item->setData(0, kIndexRole, int(k));
        }
    }
    Ponuka->expandAll();
    // One group is enough to enable the button, even an empty one; BtUseClick turns the headings
    // away.
    BtUse->setEnabled(Ponuka->topLevelItemCount() > 0);
}

// The count goes back to 1 before CBtypChange, because that method feeds the present count into
// its calculation. CBtypChange is called by hand since showing the window does not change the
// combo box.
void TMenuConst::FormShow()
{
    dbgLog(kName, QStringLiteral("Show"), "()");
    fillTree();
    CSpocet->setValue(1);
    CBtypChange();
}

// Takes the count and the state of the controls anew from the key, the owner and the date. The old
// count goes in as the last argument of countFor.
void TMenuConst::CBtypChange()
{
    dbgLog(kName, QStringLiteral("CBTypChange"), "()");
    const int key = CBtyp->currentIndex();
    YpxModel& model = main_.model();
    const int owner = main_.selectedOwner();
    // The owner is null when none is selected or the index lies beyond the list. countFor gets the
    // null as it is, and liftEnabled is told whether there is an owner.
    const Najomnik* najomnik =
        owner >= 0 && owner < model.NajomniciList.Count() ? model.NajomniciList.Items(owner) : nullptr;
    CSpocet->setValue(constpicker::countFor(key, najomnik, editor_.platiOdDate(), predpisPricing(model),
                                            int(CSpocet->value())));
    CSpocet->setEnabled(constpicker::countEditable(key));
    const bool lift = constpicker::liftEnabled(key, najomnik != nullptr);
    for (QCheckBox* box : {cbVytah, cbAno, cbNie})
        box->setEnabled(lift);
}

// Áno and Nie exclude each other, but both may be off. cbVytah follows them: with Áno ticked, a
// click on Nie clears Áno and leaves cbVytah on; a second click on Nie clears all three.
void TMenuConst::cbAnoClick()
{
    if (cbAno->isChecked())
        cbNie->setChecked(false);
    cbVytah->setChecked(cbAno->isChecked() || cbNie->isChecked());
}

void TMenuConst::cbNieClick()
{
    if (cbNie->isChecked())
        cbAno->setChecked(false);
    cbVytah->setChecked(cbAno->isChecked() || cbNie->isChecked());
}

// Keeps the same rule from the other side: cbVytah is on exactly when Áno or Nie is. Switching it
// off clears both, and switching it on with neither ticked picks Áno.
void TMenuConst::cbVytahClick()
{
    if (!cbVytah->isChecked()) {
        cbAno->setChecked(false);
        cbNie->setChecked(false);
    } else if (!cbAno->isChecked() && !cbNie->isChecked()) {
        cbAno->setChecked(true);
    }
}

void TMenuConst::BtUseClick()
{
    const QTreeWidgetItem* node = Ponuka->currentItem();
    // Nothing is chosen, or the choice is a group's heading with the constant index -1. This also
    // keeps a negative k from the index test below.
    if (!node || node->data(0, kIndexRole).toInt() < 0)
        return;
    const YpxModel& model = main_.model();
    const int g = node->data(0, kGroupRole).toInt();
    const int k = node->data(0, kIndexRole).toInt();
    // The indexes date from the last fillTree, so they are compared with the table as it is now
    // before they are used.
    if (g < 0 || g >= int(model.konstanty->skupiny.size()) || k >= int(model.konstanty->skupiny[std::size_t(g)].konstanty.size()))
        return;
    // A copy, so the constant stays whole even if placing it changes the table it came from.
    const Konstanta konstanta = model.konstanty->skupiny[std::size_t(g)].konstanty[std::size_t(k)];
    // The count as typed: a text that is no count of 1 to 99 is refused by
    // its field, and nothing is placed.
    if (!CSpocet->confirm())
        return;
    const int key = CBtyp->currentIndex();
    const int kluc = constpicker::kluc(key, int(CSpocet->value()), cbVytah->isChecked(), cbAno->isChecked(),
                                       cbNie->isChecked());
    editor_.placeConstant(konstanta, kluc, key >= 0 ? CBtyp->currentText() : QStringLiteral("byt"));
    hide();
}

// The table may have gained, lost or moved constants, which would leave the tree's indexes
// pointing at other ones. The refill drops the current item, so a constant must be chosen again.
void TMenuConst::BtEditClick()
{
    editor_.showConstantsTable();
    fillTree();
}

void TMenuConst::BtCloseClick()
{
    hide();
}
