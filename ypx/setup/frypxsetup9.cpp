/*
 * Edits the list of billing groups and records which group replaces a deleted one. The lines of
 * fsList_ are themselves the data, and billinggroups translates between a line and its number.
 * Adding goes from fsEdit_ to a new line; deleting takes two clicks, and the choice in fsSel_
 * tells them apart. load puts the lines and the replacement pairs in place and store copies them
 * out, without looking at fsEdit_, so takeTypedWork has to run first for a typed group to be
 * included.
 */
#include "ypx/setup/frypxsetup9.h"

#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"
#include "ypx/setup/billinggroups.h"
#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup9::TFrYPXSetup9(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup91"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Fakturačné skupiny"), this));
    layout->addWidget(caption(QStringLiteral("Označte spôsob generovania fakturačných skupín položiek predpisu"), this));
    fsSelection_ = new QListWidget(this);
    fsSelection_->setObjectName(QStringLiteral("fsSelection"));
    fsSelection_->addItems({QStringLiteral("Zadať skupiny ručne"), QStringLiteral("Skupiny podľa čísla vchodu")});
    fsSelection_->setItemDelegate(new TListLineDelegate(fsSelection_));
    // Comes to 46 pixels, enough for two lines of 20; a third way of making groups would need more
    // height.
    fsSelection_->setFixedHeight(2 * 20 + 6);
    layout->addWidget(fsSelection_);

    auto* lower = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(caption(QStringLiteral("Fakturačné skupiny"), this));
    fsList_ = new QListWidget(this);
    fsList_->setObjectName(QStringLiteral("fsList"));
    fsList_->setItemDelegate(new TListLineDelegate(fsList_));
    fsList_->setMinimumWidth(fsList_->fontMetrics().horizontalAdvance(QStringLiteral("Hlavná (1)")) + 60);
    listColumn->addWidget(fsList_, 1);
    lower->addLayout(listColumn);

    fsPanel3_ = new QWidget(this);
    fsPanel3_->setObjectName(QStringLiteral("fsPanel3"));
    auto* panel = new QGridLayout(fsPanel3_);
    panel->setContentsMargins(0, 0, 0, 0);
    QLabel* hint = note(QStringLiteral("Zadajte identifikačné číslo skupiny a vložte ju du zoznamu tlačidlom Pridať"),
                        fsPanel3_);
    panel->addWidget(hint, 0, 0, 1, 2);
    fsEdit_ = edit(QStringLiteral("fsEdit"), fsPanel3_);
    // No cap on the line's length: a longer number cut as it was typed
    // became another group without a word; the group reader refuses it
    // naming the field, and the text stays to be corrected.
    mesgo::declareKind(fsEdit_, mesgo::numberKind(billinggroups::kGroupField, billinggroups::groupLimits()));
    panel->addWidget(fsEdit_, 1, 0, 1, 2);
    btAdd_ = new QPushButton(QStringLiteral("Pridať"), fsPanel3_);
    btAdd_->setObjectName(QStringLiteral("BtAdd"));
    btDel_ = new QPushButton(QStringLiteral("Vymazať"), fsPanel3_);
    btDel_->setObjectName(QStringLiteral("BtDel"));
    // Stays off until fsListClick sees a selected line other than kHlavna, the group that cannot
    // be deleted.
    btDel_->setEnabled(false);
    panel->addWidget(btAdd_, 2, 0);
    panel->addWidget(btDel_, 2, 1);
    replaceLabel_ = note(QStringLiteral("Vyberte ktorou skupinou nahradiť mazanú fakturačnú skupinu:"), fsPanel3_);
    fsSel_ = combo(QStringLiteral("fsSel"), {}, fsPanel3_);
    panel->addWidget(replaceLabel_, 3, 0, 1, 2);
    panel->addWidget(fsSel_, 4, 0, 1, 2);
    panel->setRowStretch(5, 1);
    replaceLabel_->hide();
    fsSel_->hide();
    fsPanel3_->hide();
    lower->addWidget(fsPanel3_, 1);
    layout->addLayout(lower, 1);

    // itemClicked comes from the user alone. With a row-change signal, load's setCurrentRow would
    // run fsSelectionClick and, for groups by entrance, replace the saved lines with newly built
    // ones. The list below does use the row change, so its button also follows changes made by
    // code.
    connect(fsSelection_, &QListWidget::itemClicked, this, [this]() { fsSelectionClick(); });
    connect(fsList_, &QListWidget::currentRowChanged, this, [this]() { fsListClick(); });
    mesgo::command(this, btAdd_, [this]() { BtAddClick(); });
    mesgo::command(this, fsEdit_, &QLineEdit::returnPressed, [this]() { BtAddClick(); });
    // reads nothing typed: the group chosen in the list and the one chosen to take its items
    connect(btDel_, &QPushButton::clicked, this, [this]() { BtDelClick(); });
}

// A group typed and not added yet is typed work: "Použiť" adds it first, as
// "Pridať" does, and stops on a text that is no group number; it is never
// left behind without a word.
bool TFrYPXSetup9::takeTypedWork()
{
    // Blank text ends the test here, so addTypedGroup with its changed signal does not run for
    // nothing.
    return fsEdit_->text().trimmed().isEmpty() || addTypedGroup();
}

// Gives -1 both when no line is selected and when no number can be read from it; BtDelClick
// records no replacement for such a line.
int32_t TFrYPXSetup9::selectedGroup() const
{
    const QListWidgetItem* item = fsList_->currentItem();
    const auto group = item ? billinggroups::groupOf(item->text()) : std::nullopt;
    return group ? *group : -1;
}

void TFrYPXSetup9::fsSelectionClick()
{
    const int mode = fsSelection_->currentRow();
    if (mode < 0)
        return;
    fsPanel3_->setVisible(mode == 0);
    // Choosing groups by entrance discards the present lines and builds new ones from owners_, a
    // borrowed pointer that must still be valid at the click; without it the list stays. Going
    // back to manual entry keeps the lines as a starting point.
    if (mode == 1 && owners_) {
        fsList_->clear();
        fsList_->addItems(billinggroups::byEntrance(*owners_));
    }
    Q_EMIT changed();
}

void TFrYPXSetup9::fsListClick()
{
    const QListWidgetItem* item = fsList_->currentItem();
    btDel_->setEnabled(item && item->text() != billinggroups::kHlavna);
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // while the page is not on screen. With a deletion already begun, another selected line needs
    // its own offers, and the earlier choice is dropped.
    if (!fsSel_->isHidden())
        offerReplacements();
}

void TFrYPXSetup9::BtAddClick()
{
    addTypedGroup();
}

bool TFrYPXSetup9::addTypedGroup()
{
    // A text that is no group number is refused, naming the field, and
    // stays there to be corrected: it is not left to go nowhere without a
    // word. An empty field still adds nothing.
    if (!fsEdit_->text().trimmed().isEmpty()
        && !mesgo::readNumber(billinggroups::kGroupField, fsEdit_->text(), billinggroups::groupLimits())) {
        fsEdit_->setFocus();
        fsEdit_->selectAll();
        Q_EMIT changed();
        return false;
    }
    QStringList lines;
    for (int i = 0; i < fsList_->count(); ++i)
        lines << fsList_->item(i)->text();
    // groupToAdd judges the text against the lines already there. When it gives no group, the list
    // and the text stay as they are and the result is still true; false is kept for a text that is
    // no group number.
    if (const auto group = billinggroups::groupToAdd(lines, fsEdit_->text())) {
        fsList_->addItem(billinggroups::lineOf(*group));
        fsEdit_->clear();
    }
    Q_EMIT changed();
    return true;
}

void TFrYPXSetup9::offerReplacements()
{
    QStringList lines;
    for (int i = 0; i < fsList_->count(); ++i)
        lines << fsList_->item(i)->text();
    fsSel_->clear();
    fsSel_->addItems(billinggroups::replacementsFor(lines, selectedGroup()));
    // Filling an empty combo box can select its first item. BtDelClick takes an index of 0 or more
    // as the user's choice, so without this reset the next click could delete into a group nobody
    // picked.
    fsSel_->setCurrentIndex(-1);
}

void TFrYPXSetup9::BtDelClick()
{
    // Without a chosen replacement the click merely shows the question and refreshes the offers,
    // however often it is repeated.
    if (fsSel_->currentIndex() < 0) {
        replaceLabel_->show();
        fsSel_->show();
        offerReplacements();
        return;
    }
    QListWidgetItem* item = fsList_->currentItem();
    const auto replacement = billinggroups::groupOf(fsSel_->currentText());
    if (!item || item->text() == billinggroups::kHlavna || !replacement)
        return;
    // The number is read before the line is removed: removal can move the current row, which runs
    // fsListClick and refills fsSel_.
    const int32_t deleted = selectedGroup();
    if (deleted == *replacement)
        return;
    // Pairs are kept in the order of deletion. Deleting 5 into 3 and then 3 into 1 leaves (5, 3),
    // (3, 1), from which it can be followed that the items of 5 end in 1.
    if (deleted >= 0)
        replacements_.emplace_back(deleted, *replacement);
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete fsList_->takeItem(fsList_->row(item));
    replaceLabel_->hide();
    fsSel_->hide();
    fsSel_->setCurrentIndex(-1);
    Q_EMIT changed();
}

void TFrYPXSetup9::load(const TYpxSetupValues& v)
{
    // A saved mode outside the two lines, such as 2, selects none; store would then write -1.
    fsSelection_->setCurrentRow(v.fsSposob >= 0 && v.fsSposob < fsSelection_->count() ? v.fsSposob : -1);
    fsList_->clear();
    fsList_->addItems(v.fsRiadky);
    // Pairs already in the values are taken over, so store returns them together with the new ones
    // instead of losing them.
    replacements_ = v.fsNahrady;
    fsPanel3_->hide();
    replaceLabel_->hide();
    fsSel_->hide();
    fsSel_->clear();
    btDel_->setEnabled(false);
}

void TFrYPXSetup9::store(TYpxSetupValues& v) const
{
    v.fsSposob = fsSelection_->currentRow();
    v.fsRiadky.clear();
    for (int i = 0; i < fsList_->count(); ++i)
        v.fsRiadky << fsList_->item(i)->text();
    v.fsNahrady = replacements_;
}
