/*
 * Lets the user choose which groups of a copied owner's data go into a new owner, and does the
 * pasting. The radio buttons and the ticks are themselves the stored state: choice() and groups()
 * read them whenever asked, so paste() works whether or not the dialog is on screen.
 * choiceClicked() keeps the two in step and has to run after each change of the choice. The data
 * comes from the model's copy list and goes into the model's own lists, after which the main
 * window sorts the owners again.
 */
#include "ypx/shell/copyform.h"

#include "ypx/shell/borderlesstitle.h"
#include "ypx/app/mainformlink.h"
#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/startform.h"

#include "common/model/copymem.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/titledrag.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("CopyForm");

// The position in this list is the index into CopyGroups that groups() fills. Moving a line here
// without the same change there would tie a tick to other data.
const char* const kGroups[8] = {
    "Osobné údaje (Meno, Dátum narodenia)",
    "Dátum prihlásenia vlastníka (nájomníka) bytu",
    "Základné údaje bytu (Okrem počtu osôb)",
    "Ročný prehľad počtu osôb",
    "Miestnosti bytu",
    "Spoluvlastník (Spolubývajúci)",
    "Ostatné údaje",
    "Platby vlastníka (nájomníka) bytu",
};

// In the order of the Choice enum, since the index becomes the button's id and the value of
// choice().
const char* const kChoices[4] = {"Kopírovať všetko", "Kopírovať vybraté", "Vždy kopírovať všetko",
                                 "Vždy kopírovať vybraté"};

} // namespace

TCopyForm::TCopyForm(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Vložiť inak ..."));
    const BorderlessTitle title = makeBorderlessTitle(*this, QStringLiteral("Kopírujem údaje bytu číslo:"));
    Label2 = new QLabel(title.panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(programFont(14, true));
    title.row->addWidget(Label2);
    title.row->addStretch();
    title.drag->watch(Label2);

    auto* select = new QGroupBox(QStringLiteral("Vyberte si čo sa má prekopírovať do nového záznamu"), this);
    select->setObjectName(QStringLiteral("GSelect"));
    auto* grid = new QGridLayout(select);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        choices_[i] = new QRadioButton(QString::fromUtf8(kChoices[i]), select);
        choices_[i]->setObjectName(QStringLiteral("GSelect%1").arg(i));
        buttons->addButton(choices_[i], i);
        // Two columns: the plain choices, then the "always" ones.
        grid->addWidget(choices_[i], i % 2, i / 2);
    }
    // Setting the button from code does not raise idClicked, so the list's state is brought in
    // line by the direct call at the end of the constructor, once ChSelect exists.
    choices_[kVsetko]->setChecked(true);
    connect(buttons, &QButtonGroup::idClicked, this, [this]() { choiceClicked(); });

    ChSelect = new QListWidget(this);
    ChSelect->setObjectName(QStringLiteral("ChSelect"));
    for (const char* group : kGroups) {
        auto* item = new QListWidgetItem(QString::fromUtf8(group), ChSelect);
        // Without the selectable flag a row can only be ticked, not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // The row height can be asked only after the items are in; an empty list would answer -1.
    ChSelect->setFixedHeight(8 * ChSelect->sizeHintForRow(0) + 2 * ChSelect->frameWidth() + 4);

    ButtonOK = new QPushButton(QStringLiteral("Vložiť"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    connect(ButtonOK, &QPushButton::clicked, this, [this]() {
        paste();
        accept();
    });
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonStorno);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 8);
    layout->addWidget(title.panel);
    layout->addWidget(select);
    layout->addWidget(ChSelect);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    new DbgLoger(this, kName);
    choiceClicked();
    splashStepProgress();
}

int TCopyForm::choice() const
{
    for (int i = 0; i < 4; ++i)
        if (choices_[i]->isChecked())
            return i;
    return kVsetko;
}

// A number outside 0 to 3 leaves the present choice as it is. choiceClicked() is called by hand
// because idClicked answers only to clicks.
void TCopyForm::setChoice(int choice)
{
    if (choice >= 0 && choice < 4)
        choices_[choice]->setChecked(true);
    choiceClicked();
}

// Reads the ticks even while the list is disabled. That is right for the "všetko" choices because
// choiceClicked() has ticked every row by then.
CopyGroups TCopyForm::groups() const
{
    CopyGroups groups{};
    for (int i = 0; i < 8; ++i)
        groups[std::size_t(i)] = ChSelect->item(i)->checkState() == Qt::Checked;
    return groups;
}

bool TCopyForm::pastesWithoutAsking() const
{
    return choice() == kVzdyVsetko || choice() == kVzdyVybrate;
}

void TCopyForm::choiceClicked()
{
    // The ticks are chosen only for "... vybraté"; "... všetko" takes all.
    const bool chosen = choice() == kVybrate || choice() == kVzdyVybrate;
    ChSelect->setEnabled(chosen);
    // Ticks made by hand are lost here: going from "vybraté" to "všetko" and back starts again
    // with all eight set.
    if (!chosen)
        for (int i = 0; i < ChSelect->count(); ++i)
            ChSelect->item(i)->setCheckState(Qt::Checked);
}

void TCopyForm::showEvent(QShowEvent* event)
{
    dbgLog(kName, QStringLiteral("FormShow"), "()");
    const CopyMemList_t& clipboard = main_.model().CopyMemList;
    // Taken afresh at each showing, since the copy list may have changed in between. With nothing
    // copied, or an entry without an owner, the number stays blank.
    Label2->setText(clipboard.Count() > 0 && clipboard.Items(0)->najomnik
                        ? QString::number(clipboard.Items(0)->najomnik->cisloBytu)
                        : QString());
    choiceClicked();
    QDialog::showEvent(event);
}

void TCopyForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}

// A negative result means that nothing was pasted, and the owner list is then left unsorted and
// untouched. The main window can call this directly when pastesWithoutAsking() holds.
bool TCopyForm::paste()
{
    YpxModel& m = main_.model();
    if (CopyFromMem(&m.CopyMemList, &m.NajomniciList, &m.PlatbyList, &m.KurenieList, groups(), true, m.ypx.kod) < 0)
        return false;
    // The new owner takes his place in the sorted list.
    main_.ZoradByt(true);
    return true;
}
