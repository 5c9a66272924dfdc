/*
 * Lets the user choose one of three journal books, its options and a page range, and starts the
 * printing. The current row of the list decides everything: printMoznostClick shows the options of
 * that book, makeSetup turns them into a print setup, and print calls the book's print function.
 * Typed page numbers go through a settling step first, which can refuse them or put them in order,
 * so the setup is made only after it. The accounts and the journal come from the shared context.
 */
#include "kasor/ui/printdial.h"

#include "kasor/journalcontext.h"
#include "kasor/journalinput.h"
#include "mesgo/commandgate.h"
#include "mesgo/numberfield.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "printout/journalbooks.h"
#include "printout/journalentries.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The list shows these titles in this order, and the row numbers 0, 1 and 2 stand for the books in
// printMoznostClick, makeSetup and print. A new or moved title means changing all three.
const QString kDennik = QStringLiteral("Peňažný denník");
const QString kPokladna = QStringLiteral("Pokladničná kniha");
const QString kBanka = QStringLiteral("Kniha účet v banke");

// A page number as its field reads it; -1 for an empty field (all pages)
// and for a text the field refuses.
int pageNumber(const mesgo::TNumberField* edit)
{
    return int(edit->reading().value_or(-1.0));
}

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Builds the widgets first, then connects them, and selects a book last, when the slots it
// triggers find all their widgets in place.
TuctPrintSetup::TuctPrintSetup(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(kDennik);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Nastavenie možností tlače"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    printMoznost_ = named(new QListWidget(this), "printMoznost");
    printMoznost_->addItems({kDennik, kPokladna, kBanka});
    // 3 * 22 + 6 = 72 pixels, enough for three rows of 22.
    printMoznost_->setMinimumHeight(3 * 22 + 6);
    printMoznost_->setMinimumWidth(260);
    layout->addWidget(printMoznost_);

    pd1diel_ = named(new QCheckBox(QStringLiteral("1. diel (dátum, suma ...)"), this), "pd1diel");
    pd2diel_ = named(new QCheckBox(QStringLiteral("2. diel - Prehľad príjmov"), this), "pd2diel");
    pd3diel_ = named(new QCheckBox(QStringLiteral("3. diel - Prehľad výdavkov"), this), "pd3diel");
    partsLine_ = new QFrame(this);
    partsLine_->setFrameShape(QFrame::HLine);
    printDate_ = named(new QCheckBox(QStringLiteral("Zobraziť dátum tlače"), this), "printDate");
    for (QCheckBox* box : {pd1diel_, pd2diel_, pd3diel_, printDate_})
        box->setChecked(true);
    layout->addWidget(pd1diel_);
    layout->addWidget(pd2diel_);
    layout->addWidget(pd3diel_);
    layout->addWidget(partsLine_);
    layout->addWidget(printDate_);

    auto* accountRow = new QHBoxLayout;
    cbUcetText_ = named(new QLabel(QStringLiteral("Bankový účet"), this), "cbUcetText");
    cbUcet_ = named(new QComboBox(this), "cbUcet");
    cbUcet_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbUcetText_->setBuddy(cbUcet_);
    accountRow->addWidget(cbUcetText_);
    accountRow->addWidget(cbUcet_, 1);
    layout->addLayout(accountRow);

    auto* range = new QGroupBox(QStringLiteral("Rozsah tlače"), this);
    auto* rangeLayout = new QGridLayout(range);
    sel1_ = named(new QRadioButton(QStringLiteral("všetky stránky"), range), "sel1");
    sel2_ = named(new QRadioButton(QStringLiteral("výber"), range), "sel2");
    sel1_->setChecked(true);
    lbFrom_ = named(new mesgo::TNumberField(range), "lbFrom");
    lbTo_ = named(new mesgo::TNumberField(range), "lbTo");
    lbFrom_->setLimits(QStringLiteral("Rozsah tlače od"), journalinput::pageNumber());
    lbTo_->setLimits(QStringLiteral("Rozsah tlače do"), journalinput::pageNumber());
    // No length cut: a page number typed too long is named, not shortened.
    for (mesgo::TNumberField* edit : {lbFrom_, lbTo_}) {
        // This matches "všetky stránky" being checked above. The connection that switches the
        // fields is made further down, so the first state is set by hand.
        edit->setEnabled(false);
        edit->setMinimumWidth(50);
    }
    rangeLayout->addWidget(sel1_, 0, 0, 1, 5);
    rangeLayout->addWidget(sel2_, 1, 0);
    rangeLayout->addWidget(new QLabel(QStringLiteral("od"), range), 1, 1);
    rangeLayout->addWidget(lbFrom_, 1, 2);
    rangeLayout->addWidget(new QLabel(QStringLiteral("do"), range), 1, 3);
    rangeLayout->addWidget(lbTo_, 1, 4);
    layout->addWidget(range);

    auto* buttons = new QHBoxLayout;
    BtPrew_ = named(new QToolButton(this), "BtPrew");
    BtPrew_->setText(QStringLiteral("Náhľad"));
    BtPrew_->setToolTip(QStringLiteral("Ukázať len pohľad pred tlačou"));
    ButtonStorno_ = named(new QPushButton(QStringLiteral("Zatvoriť"), this), "ButtonStorno");
    ButtonOK_ = named(new QPushButton(QStringLiteral("Tlač"), this), "ButtonOK");
    ButtonOK_->setDefault(true);
    buttons->addWidget(BtPrew_);
    buttons->addStretch(1);
    buttons->addWidget(ButtonStorno_);
    buttons->addWidget(ButtonOK_);
    layout->addLayout(buttons);

    connect(printMoznost_, &QListWidget::currentRowChanged, this, [this] { printMoznostClick(); });
    // Clearing the list gives index -1, which must not enable the buttons.
    connect(cbUcet_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            BtPrew_->setEnabled(true);
            ButtonOK_->setEnabled(true);
        }
    });
    // The two radio buttons exclude each other, so sel1's signal reports a change in either
    // direction.
    connect(sel1_, &QRadioButton::toggled, this, [this] {
        lbFrom_->setEnabled(sel2_->isChecked());
        lbTo_->setEnabled(sel2_->isChecked());
    });
    // A page typed as no page number is named; the range is put in order as
    // leaving its fields does, also by a command ("Náhľad" takes no focus).
    const mesgo::SettleStep pageRange = [this] {
        // With all pages chosen the fields are not read by makeSetup, so whatever they hold must
        // not hold up a command.
        if (!sel2_->isChecked())
            return true;
        // The first refusal ends the step, so "do" is not confirmed while "od" is refused.
        if (!lbFrom_->confirm() || !lbTo_->confirm())
            return false;
        lbFromExit();
        return true;
    };
    // Both fields share one leave action and one settling step, because the order of the range
    // depends on the two together.
    mesgo::whenLeft(this, lbFrom_, &QLineEdit::editingFinished, [this] { lbFromExit(); }, pageRange);
    mesgo::whenLeft(this, lbTo_, &QLineEdit::editingFinished, [this] { lbFromExit(); }, pageRange);
    mesgo::command(this, ButtonOK_, [this] { ButtonOKClick(); });
    mesgo::command(this, BtPrew_, [this] { BtPrewClick(); });
    connect(ButtonStorno_, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: closes
    mesgo::readsNothingTyped(ButtonStorno_);

    // Selecting the row already reaches printMoznostClick through the signal; the direct call
    // repeats it harmlessly, as it sets the whole state anew.
    printMoznost_->setCurrentRow(0);
    printMoznostClick();
}

// Hides all options and then shows those of the chosen book, so nothing remains from the book
// chosen before.
void TuctPrintSetup::printMoznostClick()
{
    for (QWidget* w : std::initializer_list<QWidget*>{pd1diel_, pd2diel_, pd3diel_, partsLine_, printDate_,
                                                      cbUcetText_, cbUcet_})
        w->setVisible(false);
    // Enabled again on every change, since the bank book may have left them disabled for want of
    // an account.
    BtPrew_->setEnabled(true);
    ButtonOK_->setEnabled(true);
    const int book = printMoznost_->currentRow();
    if (book == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{pd1diel_, pd2diel_, pd3diel_, partsLine_, printDate_})
            w->setVisible(true);
    } else if (book == 1) {
        printDate_->setVisible(true);
    } else if (book == 2) {
        printDate_->setVisible(true);
        cbUcetText_->setVisible(true);
        cbUcet_->setVisible(true);
        // Clearing and filling the box would emit currentIndexChanged, whose handler enables the
        // buttons; they are set explicitly below instead.
        const QSignalBlocker block(cbUcet_);
        cbUcet_->clear();
        // The items keep the order of ucty, because makeSetup uses the box's index to find the
        // account. Refilling puts the choice back to the first account.
        for (const TPocUcet& account : kasor::context().PocZostatky.ucty)
            cbUcet_->addItem(account.text());
        if (cbUcet_->count() > 0) {
            cbUcet_->setCurrentIndex(0);
        } else {
            // Without an account there is no bank book to print.
            BtPrew_->setEnabled(false);
            ButtonOK_->setEnabled(false);
        }
    }
}

// Runs when either field is left and again from the settling step. A range with an empty or
// unreadable end is left as it is, so the -1 of pageNumber never enters the comparison.
void TuctPrintSetup::lbFromExit()
{
    if (lbFrom_->text().isEmpty() || lbTo_->text().isEmpty() || !lbFrom_->reading() || !lbTo_->reading())
        return;
    const int from = pageNumber(lbFrom_);
    const int to = pageNumber(lbTo_);
    // A range typed as 9 to 4 becomes 4 to 9; equal pages stay as they are.
    if (to < from) {
        lbFrom_->setText(QString::number(to));
        lbTo_->setText(QString::number(from));
        // The pages swapped as the click on "Tlač" left the field: that
        // click prints nothing, the range it would print is shown.
        mesgo::changedOnItsOwn(lbFrom_);
    }
}

// Reads the widgets into a fresh setup. What the chosen book does not use keeps the default of
// TPrintDennikSetup: the title for row 0, the parts for the other rows, and the page limits when
// all pages are chosen.
TPrintDennikSetup TuctPrintSetup::makeSetup() const
{
    TPrintDennikSetup setup;
    const int book = printMoznost_->currentRow();
    setup.printDate = printDate_->isChecked();
    if (book == 0) {
        setup.diel1 = pd1diel_->isChecked();
        setup.diel2 = pd2diel_->isChecked();
        setup.diel3 = pd3diel_->isChecked();
    } else if (book == 1) {
        setup.nadpis = kPokladna;
    } else if (book == 2) {
        setup.nadpis = kBanka;
    }
    if (sel2_->isChecked()) {
        setup.pageFrom = pageNumber(lbFrom_);
        setup.pageTo = pageNumber(lbTo_);
        // After the settling this matters for an empty "do": 5 to empty reads as 5 to -1 and
        // becomes 5 to 5. An empty "od" with 8 reads as -1 to 8 and stays so.
        if (setup.pageFrom > setup.pageTo)
            setup.pageTo = setup.pageFrom;
    }
    if (book == 2) {
        const std::vector<TPocUcet>& accounts = kasor::context().PocZostatky.ucty;
        const int index = cbUcet_->currentIndex();
        // The index is checked against the accounts as they are now, since the box was filled
        // earlier and gives -1 when it is empty. If it does not fit, idUcet keeps its default.
        if (index >= 0 && index < int(accounts.size()))
            setup.idUcet = accounts[size_t(index)].id;
    }
    return setup;
}

// The mode is passed unchanged to the print function of the chosen book. Without a loaded journal
// and its definition nothing happens.
void TuctPrintSetup::print(int mode)
{
    kasor::TJournalContext& journal = kasor::context();
    if (!journal.DefDennik || !journal.DennikList)
        return;
    // A range the settling refuses or puts in order prints nothing; a range
    // so changed is shown first.
    if (!mesgo::settle(this))
        return;
    // Read only after the settling, which may have swapped the page fields.
    const TPrintDennikSetup setup = makeSetup();
    // The journal window owns the printout when there is one, otherwise this dialog does.
    QWidget* owner = dennikForm ? dennikForm : this;
    switch (printMoznost_->currentRow()) {
    case 0:
        // The print functions get plain pointers; the context keeps ownership of the definition
        // and the entries.
        printPDennikPol(owner, mode, setup, journal.DennikYpx, journal.DefDennik.get(), journal.DennikList.get());
        break;
    case 1:
        printPokladnKniha(owner, mode, setup, journal.DennikYpx, journal.DefDennik.get(), journal.DennikList.get());
        break;
    case 2:
        // The bank book also takes the opening balances, the same object whose accounts fill the
        // box.
        printBankaKniha(owner, mode, setup, journal.PocZostatky, journal.DennikYpx, journal.DefDennik.get(),
                        journal.DennikList.get());
        break;
    // With no row selected currentRow is -1 and nothing is printed.
    default:
        break;
    }
}
