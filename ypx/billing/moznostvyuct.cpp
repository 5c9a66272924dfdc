/*
 * Lets the user pick a stored billing by its date and one of five operations, then carries the
 * operation out. The operation's index, 0 to 4, ties the code together: it is the caption's
 * position, the case in applyOperation and ButtonOKClick, and the number handed to the wizard.
 * FormShow fills the dates and chooses the starting operation; each later change of date or
 * operation goes through DateSelectClick or applyOperation, which decide whether the OK button may
 * be used. Deleting stays in this window, while viewing, creating and editing close it before the
 * next window opens.
 */
#include "ypx/billing/moznostvyuct.h"

#include "common/model/model.h"
#include "common/platform/wincolor.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/dbgloger.h"
#include "mesgo/mesgo.h"
#include "mesgo/placement.h"
#include "ypx/app/mainformlink.h"
#include "ypx/billing/billingoptions.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/wizardmode.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QString kOwner = QStringLiteral("MoznostVyuct");
// Kept apart from the other captions because the constructor also measures it for the width of the
// operations.
const QString kEdit = QStringLiteral("Editovať vybraté vyúčtovania");

// The order is the numbering of the operations. Editing must stay last: DateSelectClick removes
// the last caption for billings that cannot be edited, and the others keep their numbers.
const QStringList& operations()
{
    static const QStringList captions{QStringLiteral("Zobraziť vybraté vyúčtovanie"),
                                      QStringLiteral("Vytvoriť nové vyúčtovania"),
                                      QStringLiteral("Vymazať vybraté vyúčtovania"),
                                      QStringLiteral("Vymazať všetky vyúčtovania"), kEdit};
    return captions;
}

// The date list's entries: a bordered box each, the selected one light
// orange in dark red.
class DateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A rectangle drawn with a pen reaches one pixel beyond its width and height, so without
        // this the right and bottom borders would fall outside the entry.
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The view paints its entries with one painter; pen and font must not carry over to the
        // next.
        p->save();
        // The colours are written blue, green, red, so 0x000082 is the dark red.
        p->fillRect(r, wincolor::toQColor(selected ? 0xDDE9FF : 0xF5F5F5));
        p->setPen(wincolor::toQColor(selected ? 0x000082 : 0xD1D1D1));
        p->drawRect(r);
        QFont f = option.font;
        f.setBold(true);
        p->setFont(f);
        p->setPen(Qt::black);
        p->drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Four pixels more than the text needs, but at least 20: a hint of 14 gives 20, one of 22
        // gives 26.
        s.setHeight(std::max(20, s.height() + 4));
        return s;
    }
};

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

TMoznostVyuct::TMoznostVyuct(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Možnosti vyúčtovania"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(boldLabel(QStringLiteral("1. Krok"), this), 0, 0);
    auto* step1 = new QLabel(QStringLiteral("Označte dátum vypracovaného vyúčtovania s ktorým chcete ďalej pracovať. V "
                                            "prípade ak chcete vymazať všetky vyúčtovania dátum nemusíte označiť."),
                             this);
    step1->setWordWrap(true);
    layout->addWidget(step1, 1, 0);
    label2_ = new QLabel(QStringLiteral("Dostupné vyúčtovania (podľa dátumu vypracovania)"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(label2_, 2, 0);
    dateSelect_ = new QListWidget(this);
    dateSelect_->setObjectName(QStringLiteral("DateSelect"));
    dateSelect_->setItemDelegate(new DateDelegate(dateSelect_));
    dateSelect_->setMinimumSize(240, 160);
    layout->addWidget(dateSelect_, 3, 0);

    layout->addWidget(boldLabel(QStringLiteral("2. Krok"), this), 0, 1);
    auto* step2 = new QLabel(QStringLiteral("Vyberte si operáciu, ktorú požadujete vykonať."), this);
    step2->setWordWrap(true);
    layout->addWidget(step2, 1, 1, 2, 1);
    moznSelect_ = new TButtonGroup(this);
    moznSelect_->setObjectName(QStringLiteral("MoznSelect"));
    moznSelect_->setItems(operations());
    moznSelect_->setItemIndex(0);
    // Room for all five rows is reserved even while the editing caption is taken out, so the
    // layout does not jump when the date changes.
    moznSelect_->setMinimumSize(moznSelect_->fontMetrics().horizontalAdvance(kEdit) + 40,
                                5 * moznSelect_->itemRect(0).height() + 2);
    layout->addWidget(moznSelect_, 3, 1, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttonStorno_ = new QPushButton(QStringLiteral("Zatvoriť"), this);
    buttonStorno_->setObjectName(QStringLiteral("ButtonStorno"));
    buttonOK_ = new QPushButton(QStringLiteral("Sprievodca"), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttons->addWidget(buttonStorno_);
    buttons->addWidget(buttonOK_);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // A click on the entry that is already current changes no row, and the keyboard makes no
    // click, so both signals are needed. A click that moves the row can run the slot twice; the
    // second pass finds the captions already adjusted.
    connect(dateSelect_, &QListWidget::itemClicked, this, [this]() { DateSelectClick(); });
    connect(dateSelect_, &QListWidget::currentRowChanged, this, [this]() { DateSelectClick(); });
    connect(moznSelect_, &TButtonGroup::buttonClicked, this, &TMoznostVyuct::applyOperation);
    connect(buttonOK_, &QPushButton::clicked, this, &TMoznostVyuct::ButtonOKClick);
    connect(buttonStorno_, &QPushButton::clicked, this, &QDialog::reject);
    new DbgLoger(this, kOwner);
    main.splashStepProgress();
}

int TMoznostVyuct::operacia() const
{
    return moznSelect_->itemIndex();
}

// Without a current entry the date text keeps its default, which is the case when the first
// billing is created.
TSprievodcaRezim TMoznostVyuct::rezim() const
{
    TSprievodcaRezim r;
    r.operacia = operacia();
    if (QListWidgetItem* item = dateSelect_->currentItem())
        r.datumText = item->text();
    return r;
}

void TMoznostVyuct::showEvent(QShowEvent* event)
{
    // The dates are read anew at each opening, before the window appears, since billings may have
    // come or gone in between.
    FormShow();
    QDialog::showEvent(event);
    // Each opening in the same place: centred over the window it was opened
    // from, whatever the platform did with it the time before.
    mesgo::centreOver(this, parentWidget() ? parentWidget() : main_.mainWindow());
}

// Also called after a deletion, to rebuild the dates and start again from the first one.
void TMoznostVyuct::FormShow()
{
    dbgLog trace(kOwner, QStringLiteral("Show"), "()");
    // Refilling would otherwise fire the row signal on a half-built list; DateSelectClick is
    // therefore called by hand below.
    const QSignalBlocker block(dateSelect_);
    dateSelect_->clear();
    dateSelect_->addItems(billingoptions::dateEntries(main_.model().VyuctovaniaList));
    if (dateSelect_->count() == 0) {
        // With nothing stored, creating a billing is the one operation offered as a start.
        selectOperation(1);
        return;
    }
    dateSelect_->setCurrentRow(0);
    // Runs before the operation is chosen, so that the captions already suit the selected date
    // when viewing is applied.
    DateSelectClick();
    selectOperation(0);
}

// Adds or removes the editing caption to suit the selected date, then updates the OK button for
// the operation in force.
void TMoznostVyuct::DateSelectClick()
{
    QListWidgetItem* item = dateSelect_->currentItem();
    // An emptied list has no current entry, and there is nothing to adjust.
    if (!item)
        return;
    // The billings taken over from the previous year are not edited.
    const QString previous = QStringLiteral("Rok ") + QString::number(main_.model().ypx.rok - 1);
    QStringList items = moznSelect_->items();
    // The number of captions tells whether editing is still offered, so it is removed once and not
    // again for the same kind of date.
    if (item->text() == previous && items.size() == 5) {
        items.removeLast();
        const int index = moznSelect_->itemIndex();
        moznSelect_->setItems(items);
        // If editing was chosen, its index 4 no longer exists; viewing takes its place and is
        // applied so that the button's caption follows. Indexes 0 to 3 stay.
        moznSelect_->setItemIndex(index == 4 ? 0 : index);
        if (index == 4)
            applyOperation(0);
    } else if (item->text() != previous && items.size() == 4) {
        const int index = moznSelect_->itemIndex();
        moznSelect_->setItems(operations());
        // Putting editing back at the end moves no other caption, so the old index still means the
        // same operation.
        moznSelect_->setItemIndex(index);
    }
    // For a new billing the button keeps what applyOperation decided, since it may be disabled
    // because today already has one. For the others an entry is selected at this point, which is
    // enough, except that deleting all depends on the stored billings alone.
    buttonOK_->setEnabled(operacia() == 1 ? buttonOK_->isEnabled() : true);
    if (operacia() == 3)
        buttonOK_->setEnabled(!main_.model().VyuctovaniaList.isEmpty());
}

void TMoznostVyuct::selectOperation(int index)
{
    moznSelect_->setItemIndex(index);
    applyOperation(index);
}

void TMoznostVyuct::applyOperation(int index)
{
    const bool any = !main_.model().VyuctovaniaList.isEmpty();
    const bool selected = dateSelect_->currentItem() != nullptr;
    // Creating a billing and deleting all of them need no date, so the list is greyed out for 1
    // and 3.
    const bool listEnabled = index == 0 || index == 2 || index == 4;
    dateSelect_->setEnabled(listEnabled);
    label2_->setEnabled(listEnabled);
    switch (index) {
    case 0:
        buttonOK_->setText(QStringLiteral("Zobraziť"));
        buttonOK_->setEnabled(any && selected);
        break;
    case 1:
        buttonOK_->setText(QStringLiteral("Sprievodca"));
        // This runs each time creating is chosen, so the notice comes back with every such choice.
        // The button is disabled before the notice is shown.
        if (billingoptions::TestDateVyuct(main_.model().VyuctovaniaList)) {
            buttonOK_->setEnabled(false);
            MyMessage(QStringLiteral("Pozor!"),
                      QStringLiteral("Dnes už bolo vytvorené jedno vyúčtovanie. Nie je možné vytvoriť dve vyúčtovania s "
                                     "rovnakým dňom vytvorenia. \r\n\r\nOznačené vyúčtovanie je možné upraviť výberom "
                                     "možnosti editovať, alebo vyúčtovanie vymažte a potom vytvorte nové."),
                      mesgo::kNotice);
        } else {
            buttonOK_->setEnabled(true);
        }
        break;
    case 2:
    case 3:
        buttonOK_->setText(QStringLiteral("Použiť"));
        // Deleting all needs just a stored billing, deleting by date also a selected entry.
        buttonOK_->setEnabled(index == 3 ? any : any && selected);
        break;
    case 4:
        buttonOK_->setText(QStringLiteral("Sprievodca"));
        buttonOK_->setEnabled(any && selected);
        break;
    default:
        break;
    }
}

void TMoznostVyuct::ButtonOKClick()
{
    switch (operacia()) {
    case 0:
        dbgLog(kOwner, QStringLiteral("Zobrazit vyuctovanie"), "()");
        openResult();
        break;
    case 1:
        dbgLog(kOwner, QStringLiteral("Vytvorit nove vyuctovanie"), "()");
        openWizard(1);
        break;
    case 2:
        dbgLog(kOwner, QStringLiteral("Vymazat vybrate vyuct"), "()");
        deleteSelected();
        break;
    case 3:
        dbgLog(kOwner, QStringLiteral("Vymazat vsetky vyuct."), "()");
        deleteAll();
        break;
    case 4:
        dbgLog(kOwner, QStringLiteral("Editovat vyuctovanie"), "()");
        // The notice leaves this window open, so a date can still be picked.
        if (!dateSelect_->currentItem()) {
            MyMessage(QStringLiteral("Pozor!"), QStringLiteral("Nie je označený dátum vyúčtovania."), mesgo::kNotice);
            return;
        }
        openWizard(4);
        break;
    default:
        break;
    }
}

void TMoznostVyuct::deleteSelected()
{
    QListWidgetItem* item = dateSelect_->currentItem();
    if (!item) {
        MyMessage(QStringLiteral("Pozor!"), QStringLiteral("Nie je označený dátum vyúčtovania."), mesgo::kNotice);
        return;
    }
    // The default answer is No, so a hasty Enter deletes nothing.
    if (MyMessage(QStringLiteral("Otázka?"),
                  QStringLiteral("Naozaj chcete vymazať vyúčtovania zo dňa ") + item->text() + QStringLiteral("?"),
                  mesgo::kQuestion, mesgo::DefaultAnswer::No)
        != mesgo::kYes)
        return;
    // The entry's text is turned back into the key that the date's billings share. If none was
    // deleted, the list and the selection stay as they are.
    if (billingoptions::deleteBillingsOfKey(main_.model(), billingoptions::entryKey(item->text())) > 0)
        FormShow();
}

void TMoznostVyuct::deleteAll()
{
    if (MyMessage(QStringLiteral("Otázka?"), QStringLiteral("Naozaj chcete vymazať všetky vyúčtovania?"),
                  mesgo::kQuestion, mesgo::DefaultAnswer::No)
        != mesgo::kYes)
        return;
    // The billings go first: selectOperation reads the stored list and must find it empty to offer
    // a new billing.
    billingoptions::deleteAllBillings(main_.model());
    selectOperation(1);
    dateSelect_->clear();
}

// Closes this window and runs the wizard, with the operation given here in place of the one read
// from the buttons.
void TMoznostVyuct::openWizard(int operation)
{
    auto* wizard = qobject_cast<TFormSprievodca*>(main_.programWindow(QStringLiteral("FormSprievodca")));
    // The selection is read before the window closes and pending events run, so nothing handled
    // there can change it.
    TSprievodcaRezim r = rezim();
    r.operacia = operation;
    accept();
    // Lets this window disappear from the screen before the next one blocks in exec.
    QCoreApplication::processEvents();
    // The cast gives null when the program has no such window or one of another type; this window
    // has closed all the same.
    if (!wizard)
        return;
    wizard->start(r);
    // The billing command that opened these options redraws the card once
    // the data may have changed.
    wizard->exec();
}

// The same order as openWizard: read the choice, close, let events run, then hand the choice over
// before exec, which returns when the result window is closed.
void TMoznostVyuct::openResult()
{
    auto* result = qobject_cast<TFormVyuctovanie*>(main_.programWindow(QStringLiteral("FormVyuctovanie")));
    const TSprievodcaRezim r = rezim();
    accept();
    QCoreApplication::processEvents();
    if (!result)
        return;
    result->setRezim(r);
    result->exec();
}
