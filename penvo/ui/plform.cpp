/*
 * Shows one owner's account in a modal dialog and prints it as a statement. Typing a flat number
 * restarts a timer; the lookup it triggers fills the owner list and selects the first entry, whose
 * text is turned back into an owner index for the computed grid and sums. Enter, the arrow buttons
 * and load() run the same lookup without the wait. The lists are held as plain pointers, so they
 * must outlive the window's use of them. Printing takes the owner from the same selected entry.
 */
#include "penvo/ui/plform.h"

#include "penvo/accountoverview.h"
#include "penvo/gridcells.h"
#include "penvo/ui/penvogrid.h"
#include "penvo/ui/penvolabel.h"
#include "penvo/ui/penvowindows.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "printout/accountstatement.h"
#include "printout/printframe.h"
#include "common/ui/listlinedelegate.h"
#include "common/ui/plainbutton.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using namespace penvogrid;

namespace {

// Pause after the last keystroke before the lookup runs: with 1 typed at 0 ms and 2 at 300 ms, the
// timer fires at about 1050 ms, for flat 12.
constexpr int kChangeNajMs = 750;
constexpr numinput::Limits kFlatNumber = [] {
    numinput::Limits limits;
    limits.decimals = 0;
    return limits;
}();

// The payments grid: month names bold, 13th payments tinted, amounts with
// the currency, the selected row framed in dark red.
class TPaymentsDelegate : public TShownTextDelegate {
public:
    // The currency comes as a function and not as text because the delegate is created in the
    // window's constructor, before load() has set the association; column 3 asks for it at each
    // paint.
    TPaymentsDelegate(std::function<QString()> currency, QObject* parent)
        : TShownTextDelegate(parent), currency_(std::move(currency))
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect& r = option.rect;
        const int column = index.column();
        // Whichever cell is painted, the tint is decided by column 1 of its row, so the whole row
        // gets one fill. data() gives the raw text here, not what shownText() makes of it.
        const bool tinted = gridcells::isThirteenthPayment(index.siblingAtColumn(1).data().toString());
        const bool selected = option.state & QStyle::State_Selected;
        // The view paints its cells with a shared painter, so the font set below must not reach
        // the next cell; restore() at the end undoes it.
        p->save();
        if (selected) {
            p->fillRect(r, tinted ? QColor(255, 165, 74) : kSelectedFill);
            // Each cell draws its part of one frame around the row: columns 0 and 4 add the outer
            // sides, the columns between get only top and bottom. Another number of columns would
            // have to move the 4.
            int which = Top | Bottom;
            if (column == 0)
                which |= Left;
            if (column == 4)
                which |= Right;
            edges(p, r, which, kDarkRed);
        } else {
            p->fillRect(r, tinted ? QColor(255, 224, 193) : kCellFill);
            edges(p, r, Bottom, kCellLine);
        }
        p->setFont(option.font);
        const QString shown = shownText(index);
        switch (column) {
        case 0: text(p, r, shown, AlignLeft, true, 5); break;
        case 1: text(p, r, shown, AlignCentre, false); break;
        case 2: text(p, r, shown, AlignLeft, false, 2); break;
        case 3: text(p, r, shown, AlignRight, false, 0, 5); break;
        default: text(p, r, shown, AlignLeft, false, 5); break;
        }
        p->restore();
    }

protected:
    // Formats a cell only as it is drawn. The items keep the raw text, which paint() needs for the
    // tint, so this formatting must not move into showOverview().
    QString shownText(const QModelIndex& index) const override
    {
        const QString cell = index.data().toString();
        switch (index.column()) {
        case 1: return gridcells::runningNumber(cell);
        case 3: return gridcells::amount(cell, currency_());
        default: return cell;
        }
    }
    bool shownBold(const QModelIndex& index) const override { return index.column() == 0; }

private:
    std::function<QString()> currency_;
};

QLabel* amountLabel(const QString& name, QWidget* parent)
{
    QLabel* label = makeLabel(name, QStringLiteral("0,00"), parent, true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

TPlForm::TPlForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("PlForm"));
    setWindowTitle(QStringLiteral("Prehľad účtu"));

    auto* top = new QHBoxLayout;
    top->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Byt číslo:"), this, true));
    // A flat number is a whole number; a text that is none is refused with
    // a message when the field is left or Enter is pressed in it.
    eNumBytu_ = new mesgo::TNumberField(this);
    eNumBytu_->setObjectName(QStringLiteral("ENumBytu"));
    eNumBytu_->setLimits(QStringLiteral("Byt číslo"), kFlatNumber);
    // It only chooses whose account is shown: nothing typed is stored.
    mesgo::declareChoosesWhatIsShown(eNumBytu_);
    eNumBytu_->setMaximumWidth(eNumBytu_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    top->addWidget(eNumBytu_);
    top->addStretch();

    // A repeating timer: ChangeNajTimer() stops it once a lookup was made, and while the field is
    // empty it simply fires again.
    changeNaj_ = new QTimer(this);
    changeNaj_->setObjectName(QStringLiteral("ChangeNaj"));
    changeNaj_->setInterval(kChangeNajMs);

    // Left column: the owners of the flat, the year's sums, last year's billing.
    auto* left = new QVBoxLayout;
    left->addWidget(makeLabel(QStringLiteral("Label5"), QStringLiteral("Zoznam vlastníkov"), this, true));
    cbMeno_ = new QListWidget(this);
    cbMeno_->setObjectName(QStringLiteral("CBMeno"));
    // The owner list as the program's lists look: not bold, 12 pixels high.
    cbMeno_->setItemDelegate(new TListLineDelegate(cbMeno_));
    cbMeno_->setMinimumWidth(cbMeno_->fontMetrics().horizontalAdvance(QStringLiteral("00-000000-000 Priezvisko Meno"))
                             + 24);
    cbMeno_->setMinimumHeight(80);
    left->addWidget(cbMeno_, 1);

    // showOverview() finds the labels in this group and the next by object name and uses the
    // result unchecked, so a label renamed here has to be renamed there too.
    auto* sums = new QGroupBox(QStringLiteral("Platby spolu"), this);
    sums->setObjectName(QStringLiteral("GroupBox1"));
    auto* sg = new QGridLayout(sums);
    sg->addWidget(makeLabel(QStringLiteral("Label11"), QString(), sums), 0, 0, 1, 2);
    sg->addWidget(makeLabel(QStringLiteral("Label6"), QStringLiteral("Predpísané platby"), sums), 1, 0);
    sg->addWidget(amountLabel(QStringLiteral("LNajPredpis"), sums), 1, 1);
    sg->addWidget(makeLabel(QStringLiteral("Label7"), QStringLiteral("Prijaté platby"), sums), 2, 0);
    sg->addWidget(amountLabel(QStringLiteral("LNajPrijate"), sums), 2, 1);
    sg->addWidget(makeLabel(QStringLiteral("Label19"), QStringLiteral("Rozdiel"), sums, true), 3, 0);
    sg->addWidget(amountLabel(QStringLiteral("LNajRozdiel"), sums), 3, 1);
    left->addWidget(sums);

    auto* billing = new QGroupBox(QStringLiteral("Vyrovnanie vyúčtovania"), this);
    billing->setObjectName(QStringLiteral("GroupBox2"));
    auto* bg = new QGridLayout(billing);
    bg->addWidget(makeLabel(QStringLiteral("Label4"), QString(), billing), 0, 0, 1, 2);
    bg->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("Vyúčtovanie"), billing), 1, 0);
    bg->addWidget(amountLabel(QStringLiteral("LVyuctPredpis"), billing), 1, 1);
    bg->addWidget(makeLabel(QStringLiteral("Label3"), QStringLiteral("Vyrovanie vyúčtovania"), billing), 2, 0);
    bg->addWidget(amountLabel(QStringLiteral("LVyuctPrij"), billing), 2, 1);
    bg->addWidget(makeLabel(QStringLiteral("Label8"), QStringLiteral("Rozdiel"), billing, true), 3, 0);
    bg->addWidget(amountLabel(QStringLiteral("LVyuctRozdiel"), billing), 3, 1);
    left->addWidget(billing);

    tabPrehlad_ = new QTableWidget(1, accountoverview::kColumns, this);
    tabPrehlad_->setObjectName(QStringLiteral("TabPrehlad"));
    tabPrehlad_->setHorizontalHeaderLabels(
        {QStringLiteral("Mesiac"), QStringLiteral("P.č."), QStringLiteral("Dátum"), QStringLiteral("Suma"),
         QStringLiteral("Popis")});
    tabPrehlad_->verticalHeader()->hide();
    tabPrehlad_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabPrehlad_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabPrehlad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabPrehlad_->setShowGrid(false);
    tabPrehlad_->setWordWrap(false);
    tabPrehlad_->setItemDelegate(new TPaymentsDelegate([this]() { return ypx_.getMenaText(); }, tabPrehlad_));
    QHeaderView* header = tabPrehlad_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call above, which sets the mode of all sections at once: the description
    // then takes the width left over while the other columns fit their contents.
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    tabPrehlad_->verticalHeader()->setDefaultSectionSize(tabPrehlad_->fontMetrics().height() + 6);
    tabPrehlad_->setMinimumWidth(tabPrehlad_->fontMetrics().horizontalAdvance(
                                     QStringLiteral("September  000.  00.00.0000  00 000,00 Sk  Platba podľa predpisu"))
                                 + 40);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(tabPrehlad_, 1);

    auto* bottom = new QHBoxLayout;
    auto* print = new QToolButton(this);
    print->setObjectName(QStringLiteral("BtPrint"));
    print->setText(QStringLiteral("Tlač"));
    print->setToolTip(QStringLiteral("Vytlačiť predpis záloh"));
    auto* preview = new QToolButton(this);
    preview->setObjectName(QStringLiteral("BtPrew"));
    preview->setText(QStringLiteral("Náhľad"));
    preview->setToolTip(QStringLiteral("Ukázať pohľad pred tlačou"));
    bottom->addWidget(print);
    bottom->addWidget(preview);
    bottom->addStretch();
    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("SelBack"));
    back->setArrowType(Qt::LeftArrow);
    auto* next = new QToolButton(this);
    next->setObjectName(QStringLiteral("SelNext"));
    next->setArrowType(Qt::RightArrow);
    bottom->addWidget(back);
    bottom->addWidget(next);
    bottom->addSpacing(12);
    // No button takes Enter: Enter in the flat number shows that flat, it
    // never closes the window.
    QPushButton* close = plainButton(this, QStringLiteral("BtStorno"), QStringLiteral("Zatvoriť"));
    close->setToolTip(QStringLiteral("Zatvorí okno"));
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    connect(eNumBytu_, &QLineEdit::textChanged, this, [this]() { ENumBytuChange(); });
    // Enter looks the flat up now; a lookup still waiting is the settling's.
    mesgo::command(this, eNumBytu_, &QLineEdit::returnPressed, [this]() { ChangeNajTimer(); });
    mesgo::whenLeft(this, changeNaj_, &QTimer::timeout, [this]() { ChangeNajTimer(); });
    // A mouse click raises itemClicked but setCurrentRow() does not, which is why the code that
    // selects a row calls CBMenodChange() itself.
    connect(cbMeno_, &QListWidget::itemClicked, this, [this]() { CBMenodChange(); });
    connect(next, &QToolButton::clicked, this, [this]() { SelNextClick(); }); // reads nothing typed: the next owner
    connect(back, &QToolButton::clicked, this, [this]() { SelBackClick(); }); // reads nothing typed: the owner before
    connect(close, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: closes
    mesgo::readsNothingTyped(close);
    mesgo::command(this, print, [this]() { PrintVypis(printframe::kPrint); });
    mesgo::command(this, preview, [this]() { PrintVypis(printframe::kPreview); });
    resize(sizeHint().expandedTo(QSize(760, 520)));
}

TPlForm::~TPlForm() = default;

// The flat number is written while loading_ is set, so that its textChanged does not start the
// delayed lookup; the lookup is run directly once the new lists and texts are in place. With a
// null list or an index out of range the field keeps its text.
void TPlForm::load(int ownerIndex, const NajomnikList* owners, const PlatbaList* accounts,
                   const PredpisList* billings, const TYpx& ypx, const TPlText& paymentTexts)
{
    loading_ = true;
    if (owners && ownerIndex >= 0 && ownerIndex < owners->Count())
        eNumBytu_->setText(QString::number(owners->Items(ownerIndex)->cisloBytu));
    changeNaj_->stop();
    owners_ = owners;
    accounts_ = accounts;
    billings_ = billings;
    ypx_ = ypx;
    plText_ = paymentTexts;
    tabPrehlad_->clearContents();
    tabPrehlad_->setRowCount(1);
    loading_ = false;
    ChangeNajTimer();
    // Flat numbers repeat across entrances, so the first owner of the number
    // may be someone else: the window opens on the owner it was called for.
    if (owners && ownerIndex >= 0 && ownerIndex < owners->Count()) {
        // The list holds only texts, so the wanted row is found by building the same entry again.
        // Say flat 12 lists owner 3 in row 0 and owner 8 in row 1: called for 8, the lookup shows
        // 3 first, then row 1 matches and replaces it. A match in row 0 needs no second
        // computation.
        const QString entry = accountoverview::ownerEntry(ypx_.kod, *owners->Items(ownerIndex));
        for (int row = 0; row < cbMeno_->count(); ++row)
            if (cbMeno_->item(row)->text() == entry) {
                if (row != cbMeno_->currentRow()) {
                    cbMeno_->setCurrentRow(row);
                    CBMenodChange();
                }
                break;
            }
    }
}

// A reading of 12.0 becomes 12, and no reading becomes -1. The arrow buttons therefore confirm the
// field before they step from this number.
int TPlForm::typedFlatNumber() const
{
    const std::optional<double> n = eNumBytu_->reading();
    return n ? int(*n) : -1;
}

void TPlForm::ENumBytuChange()
{
    if (loading_)
        return;
    changeNaj_->stop();
    changeNaj_->start();
}

// Also called directly by load(), Enter and the arrow buttons. A text that is no whole number is
// searched as flat -1. When no owner is found, no entry is current and PrintVypis() prints
// nothing.
void TPlForm::ChangeNajTimer()
{
    // An empty edit waits for a number: the timer keeps running.
    if (eNumBytu_->text().isEmpty())
        return;
    // The text is copied because clear() deletes the item; the comparison at the end needs it to
    // tell whether another owner is now selected.
    const QString before = cbMeno_->currentItem() ? cbMeno_->currentItem()->text() : QString();
    cbMeno_->clear();
    if (owners_)
        for (int i : accountoverview::ownersOfFlat(typedFlatNumber(), *owners_))
            cbMeno_->addItem(accountoverview::ownerEntry(ypx_.kod, *owners_->Items(i)));
    if (cbMeno_->count() > 0) {
        cbMeno_->setCurrentRow(0);
        CBMenodChange();
    }
    // Without this the repeating timer would look the same number up again every 750 ms.
    changeNaj_->stop();
    // Another owner shown as a print is given: that print waits for a look.
    if ((cbMeno_->currentItem() ? cbMeno_->currentItem()->text() : QString()) != before)
        mesgo::changedOnItsOwn(cbMeno_);
}

// Recovers the owner index from the entry's text, as no index is stored with the item.
// ownerOfEntry() therefore has to get the same association code that ownerEntry() built the text
// with.
void TPlForm::CBMenodChange()
{
    if (eNumBytu_->text().isEmpty() || !cbMeno_->currentItem() || !owners_)
        return;
    showOverview(accountoverview::ownerOfEntry(cbMeno_->currentItem()->text(), ypx_.kod, *owners_));
}

// Computes the account anew for each call. owners_ is used unchecked, so the caller must have
// tested it, as CBMenodChange() does. A negative index leaves the display as it is.
void TPlForm::showOverview(int ownerIndex)
{
    if (ownerIndex < 0 || !accounts_ || !billings_)
        return;
    const accountoverview::Overview v = accountoverview::compute(ownerIndex, *owners_, *accounts_, *billings_, ypx_,
                                                                 plText_, ypxclock::today());
    tabPrehlad_->clearContents();
    tabPrehlad_->setRowCount(int(v.rows.size()));
    // Each computed row must hold at least kColumns texts. The table owns the items set here, and
    // clearContents() above has deleted the former ones.
    for (int r = 0; r < int(v.rows.size()); ++r)
        for (int c = 0; c < accountoverview::kColumns; ++c)
            tabPrehlad_->setItem(r, c, new QTableWidgetItem(v.rows[std::size_t(r)][std::size_t(c)]));
    // Not only amounts change: Label19, Label2 and Label3 get captions chosen for this account,
    // and Label11 and Label4, built empty, get the period and the year.
    auto set = [this](const char* name, const QString& value) {
        findChild<QLabel*>(QString::fromLatin1(name))->setText(value);
    };
    set("Label11", v.period);
    set("LNajPredpis", v.najPredpis);
    set("LNajPrijate", v.najPrijate);
    set("LNajRozdiel", v.najRozdiel);
    set("Label19", v.najRozdielCaption);
    set("Label2", v.vyuctCaption);
    set("Label3", v.vyuctPaidCaption);
    set("Label4", v.vyuctYear);
    set("LVyuctPredpis", v.vyuctPredpis);
    set("LVyuctPrij", v.vyuctPrij);
    set("LVyuctRozdiel", v.vyuctRozdiel);
}

// The widgets are read only after settle(), since a lookup it runs can refill the list and change
// the selection. When it returns false, nothing is printed.
void TPlForm::PrintVypis(int mode)
{
    // The owner of a flat number just typed is looked up before anything is
    // printed, and shown; the statement printed is the owner's on the screen.
    if (!mesgo::settle(this))
        return;
    if (eNumBytu_->text().isEmpty() || !cbMeno_->currentItem() || !owners_ || !accounts_ || !billings_)
        return;
    const int owner = accountoverview::ownerOfEntry(cbMeno_->currentItem()->text(), ypx_.kod, *owners_);
    if (owner < 0 || owners_->Count() == 0)
        return;
    // The whole data year, with the summary; no late-payment fees and no
    // stamp, as the window shows the account.
    const TObdobie year{tdate::encode(ypx_.rok, 1, 1), tdate::encode(ypx_.rok, 12, 31)};
    TSetPopl options;
    options.zhrnutie = true;
    TFolo footer;
    footer.dateMode = 0;
    // The values are matched to the fields by position, so their order must follow the struct.
    // footer is passed by address and has to live until PrintPlatba() returns.
    const TAccountPrintData data{ypx_, *owners_, *accounts_, *billings_, plText_, nullptr, nullptr, &footer};
    // The two numbers mark out a single owner: index 7 is passed as 7 and 8.
    PrintPlatba(this, mode, options, owner, owner + 1, year, data, nullptr);
}

// confirm() stands last in the test, so an empty field is not confirmed, and it must succeed, or
// the step could start from -1 instead of a flat number.
void TPlForm::SelNextClick()
{
    if (eNumBytu_->text().isEmpty() || !owners_ || !eNumBytu_->confirm())
        return;
    // A changed number starts the timer through textChanged; the direct lookup that follows shows
    // the flat at once and stops the timer again.
    eNumBytu_->setText(QString::number(accountoverview::nextFlatNumber(typedFlatNumber(), *owners_)));
    ChangeNajTimer();
}

// Mirrors SelNextClick() with the same checks in the same order, so a change to one usually
// belongs in the other.
void TPlForm::SelBackClick()
{
    if (eNumBytu_->text().isEmpty() || !owners_ || !eNumBytu_->confirm())
        return;
    eNumBytu_->setText(QString::number(accountoverview::previousFlatNumber(typedFlatNumber(), *owners_)));
    ChangeNajTimer();
}

// A null list or an index past the end opens no window either: with 5 owners, index 4 is the last
// one accepted.
void PlPrehlad(QWidget* owner, int ownerIndex, const NajomnikList* owners, const PlatbaList* accounts,
               const PredpisList* billings, const TYpx& ypx, const TProgSetup*, const TPlText& paymentTexts)
{
    if (ownerIndex == -1 || !owners || ownerIndex >= owners->Count())
        return;
    // Lives on the stack although it has a parent: its destructor takes it out of the parent's
    // children on return. exec() blocks until the window closes, so the caller's lists stay in
    // place while the form points to them.
    TPlForm form(owner);
    form.load(ownerIndex, owners, accounts, billings, ypx, paymentTexts);
    QCoreApplication::processEvents();
    form.exec();
}
