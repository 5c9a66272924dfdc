/*
 * Searches the owners for a typed word, one step per press of the button. The tick boxes become an
 * OwnerSearchScope, which searchStep gets along with the text, the open model's owner list and
 * state_, the position kept from one press to the next. A hit goes to showHit, which selects the
 * owner in the main window's list and may turn to the owner editor. Afterwards state_.owner
 * decides the button's caption and whether the end is announced. The dialog holds main_ by
 * reference, so the main window must outlive it.
 */
#include "ypx/shell/findform.h"

#include "ypx/shell/borderlesstitle.h"
#include "ypx/app/mainformlink.h"
#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/startform.h"

#include "ypx/owners/editosudaje.h"

#include "common/model/model.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("FindForm");

QCheckBox* check(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(true);
    return c;
}

} // namespace

TFindForm::TFindForm(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Hľadať"));
    const BorderlessTitle title = makeBorderlessTitle(*this, QStringLiteral("Čo sa má prehľadať?"));

    fText = new QLineEdit(this);
    fText->setObjectName(QStringLiteral("fText"));
    // What is looked for: a text as the data file holds it.
    mesgo::declareText(fText, QStringLiteral("Čo sa má prehľadať?"), 255);
    // The filter sees key presses before the field does, which lets eventFilter take Enter for the
    // search.
    fText->installEventFilter(this);

    CBAll = check(this, "CBAll", QStringLiteral("Prehľadať všetko"));
    CBMeno = check(this, "CBMeno", QStringLiteral("V menách"));
    CBRoom = check(this, "CBRoom", QStringLiteral("V miestnostiach"));
    CBID = check(this, "CBID", QStringLiteral("Identifikačné čísla"));
    CBIne = check(this, "CBIne", QStringLiteral("Ostatné dostupné údaje"));
    // setChecked does not emit clicked, so the constructor calls CBAllClick itself once the boxes
    // exist.
    connect(CBAll, &QCheckBox::clicked, this, [this]() { CBAllClick(); });

    CBAkcia = new QComboBox(this);
    CBAkcia->setObjectName(QStringLiteral("CBAkcia"));
    // The order matters: showHit goes on to the editor only for index 0, and index 1 stops at
    // selecting the owner.
    CBAkcia->addItems({QStringLiteral("Zobraziť záznam"), QStringLiteral("Označiť meno vlastníka")});

    BtOk = new QPushButton(QStringLiteral("Hľadať"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Spustí prehľadávanie"));
    BtStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    BtStorno->setObjectName(QStringLiteral("BtStorno"));
    BtStorno->setToolTip(QStringLiteral("Zatvorí okno"));
    mesgo::command(this, BtOk, [this] { BtOkClick(); });
    connect(BtStorno, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: closes
    mesgo::readsNothingTyped(BtStorno);

    auto* body = new QGridLayout;
    body->setContentsMargins(12, 8, 12, 4);
    body->addWidget(new QLabel(QStringLiteral("Vložte slovo ktoré sa má hľadať"), this), 0, 0, 1, 2);
    body->addWidget(fText, 1, 0, 1, 2);
    body->addWidget(CBAll, 2, 0, 1, 2);
    body->addWidget(CBMeno, 3, 0);
    body->addWidget(CBRoom, 3, 1);
    body->addWidget(CBID, 4, 0);
    body->addWidget(CBIne, 4, 1);
    body->addWidget(new QLabel(QStringLiteral("Čo spraviť po skončení prehľadávania?"), this), 5, 0, 1, 2);
    body->addWidget(CBAkcia, 6, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BtOk);
    bottom->addWidget(BtStorno);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 8);
    layout->addWidget(title.panel);
    layout->addLayout(body);
    layout->addLayout(bottom);
    // The dialog keeps to its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    new DbgLoger(this, kName);
    CBAllClick();
    splashStepProgress();
}

// Ticking "all" ticks the four single boxes and locks them; unticking only unlocks them, with
// their ticks left on for the user to remove. The four boxes therefore hold the true scope in both
// cases, and BtOkClick need not read CBAll.
void TFindForm::CBAllClick()
{
    dbgLog(kName, QStringLiteral("CBAllClick"), "()");
    const bool all = CBAll->isChecked();
    for (QCheckBox* c : {CBMeno, CBRoom, CBID, CBIne}) {
        if (all)
            c->setChecked(true);
        c->setEnabled(!all);
    }
}

void TFindForm::showEvent(QShowEvent* event)
{
    dbgLog(kName, QStringLiteral("Show"), "()");
    // Each showing starts again with "show the record", while the text, the ticks and state_ stay
    // as they were, so a reopened dialog goes on from the last position.
    CBAkcia->setCurrentIndex(0);
    QDialog::showEvent(event);
    fText->setFocus();
}

void TFindForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}

bool TFindForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the searched text searches, as "OK" does.
    if (watched == fText && event->type() == QEvent::KeyPress
        && mesgo::commandOnEnter(this, *static_cast<QKeyEvent*>(event), [this] { BtOkClick(); }))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TFindForm::BtOkClick()
{
    OwnerSearchScope scope;
    scope.ids = CBID->isChecked();
    scope.names = CBMeno->isChecked();
    scope.rooms = CBRoom->isChecked();
    scope.other = CBIne->isChecked();
    const YpxModel& m = main_.model();
    // state_ is updated in this call, so showHit and the caption below must come after it.
    const OwnerHit hit = searchStep(state_, m.NajomniciList, m.ypx.kod, fText->text(), scope);
    if (hit.owner >= 0)
        showHit(hit);
    // With state_.owner at 4, say, the button offers the next hit; at -1 it returns to its first
    // caption and the message reports the end.
    BtOk->setText(state_.owner != -1 ? QStringLiteral("Ďalší ...") : QStringLiteral("Hľadať"));
    if (state_.owner == -1)
        MyMessage(QStringLiteral("Hľadať"), QStringLiteral("Prehľadávanie bolo dokončené."), mesgo::kNotice);
}

void TFindForm::showHit(const OwnerHit& hit)
{
    // The hit's index serves directly as the row, so the list must show the owners in the model's
    // order.
    if (QListWidget* list = main_.ownerList())
        list->setCurrentRow(hit.owner);
    if (CBAkcia->currentIndex() != 0)
        return;
    // The cast gives null when there is no such window or it is of another type; the selection
    // made above then remains the only result.
    auto* editor = qobject_cast<TEditOsUdaje*>(main_.programWindow(QStringLiteral("EditOsUdaje")));
    if (!editor)
        return;
    switch (hit.kind) {
    case OwnerHitKind::Field:
        // A field hit has no row of its own, hence -1; the field itself is passed instead.
        editor->showOwner(TEditOsUdaje::kZakladneUdaje, -1, hit.field);
        editor->SetFrame(TEditOsUdaje::kZakladneUdaje);
        break;
    case OwnerHitKind::CoOwner:
        if (state_.coOwner != -1)
            editor->showOwner(TEditOsUdaje::kSpoluvlastnik, state_.coOwner);
        break;
    case OwnerHitKind::Room:
        // The two room lists are tested separately, as -1 means no position in that list; if both
        // were set, the heated page would be shown last.
        if (state_.nevykur != -1)
            editor->showOwner(TEditOsUdaje::kNevykurovane, state_.nevykur);
        if (state_.vykur != -1)
            editor->showOwner(TEditOsUdaje::kVykurovane, state_.vykur);
        break;
    case OwnerHitKind::None:
        break;
    }
}
