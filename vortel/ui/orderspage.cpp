/*
 * Builds the page that filters the bank's orders, lists them in a grid and lets one be marked for
 * signing or cancelling. filter() gathers the typed terms, and showRows() takes a list of orders,
 * stores it, fills the grid, sizes the columns and sets the marked state anew. Grid row r stands
 * for orders_[r - 1], because row 0 is the header, and markedOrder() turns a selection back into
 * that index. A resize only fits the columns again from widths already measured.
 */
#include "vortel/ui/orderspage.h"

#include "vortel/ui/bankgrid.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/turnovergrid.h"

#include "common/platform/fonts.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <numeric>

namespace vortel {

namespace {

// A '#' parts the lines of one cell, and measureColumns() splits at it. The number of entries here
// drives the column loops, so a further column also needs a place in kWidths, contentWidths_ and
// the cells of an order.
const QStringList kHeaders = {
    QStringLiteral("P.č."),
    QStringLiteral("Dát. operácie#Dát. transakcie#ID transakcie/ID dávky"),
    QStringLiteral("Suma"),
    QStringLiteral("Typ príkazu#Stav#Príkaz podľa spracovania"),
    QStringLiteral("Z účtu#Názov#Dni opak./Príkaz podpisu"),
    QStringLiteral("Poznámka#Variabilný s.  Špecifický s.  Konštantný s."),
};
// The design's widths of the columns 1 to 5; column 0 keeps 25 pixels.
constexpr int kWidths[] = {122, 85, 230, 150, 300};
// The constructor copies all of kWidths into contentWidths_, which has room for five.
static_assert(std::size(kWidths) == 5);

QComboBox* list(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

} // namespace

TFrPrikazEB::TFrPrikazEB(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPrikazEB1"));
    auto* title = formLabel(this, QStringLiteral("Prehľad príkazov EB"), "Label4");
    title->setFont(fonts::font(QStringLiteral("Arial CE"), 15, true));

    dateFrom_ = formDate(this, "DateFrom");
    dateTo_ = formDate(this, "DateTo");
    btObnov_ = new QPushButton(QStringLiteral("Obnoviť údaje"), this);
    btObnov_->setObjectName(QStringLiteral("BtObnov"));
    cbStav_ = list(this, "CBStav", orderStateItems());
    cbSetup_ = list(this, "CBSetup", orderTypeItems());
    cbStav_->setMinimumWidth(245);
    cbSetup_->setMinimumWidth(245);
    mena_ = list(this, "Mena", {QStringLiteral("EUR"), QStringLiteral("SKK"), QStringLiteral("CZK"), QString()});
    idDavka_ = filterEdit(this, "IDDavka", 65);
    ks_ = filterEdit(this, "KS", 60);
    vs_ = filterEdit(this, "VS", 60);
    ss_ = filterEdit(this, "SS", 60);
    predcislo_ = filterEdit(this, "Predcislo", 50);
    cislo_ = filterEdit(this, "Cislo", 110);
    kod_ = new QComboBox(this);
    kod_->setObjectName(QStringLiteral("Kod"));
    kod_->setEditable(true);
    // A bank's code of digits, chosen or typed.
    mesgo::declareKind(kod_, mesgo::textKind(QStringLiteral("Kód banky"), 4));
    kod_->setMinimumWidth(60);

    auto* head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(formLabel(this, QStringLiteral("Od"), "Label1"));
    head->addWidget(dateFrom_);
    head->addWidget(formLabel(this, QStringLiteral("do"), "Label9"));
    head->addWidget(dateTo_);
    head->addSpacing(8);
    head->addWidget(btObnov_);

    auto* filters = new QGridLayout;
    filters->addWidget(formLabel(this, QStringLiteral("Stav"), "Label2"), 0, 0);
    filters->addWidget(cbStav_, 0, 1, 1, 5);
    filters->addWidget(formLabel(this, QStringLiteral("Typ"), "Label10"), 0, 6);
    filters->addWidget(cbSetup_, 0, 7, 1, 5);
    filters->addWidget(formLabel(this, QStringLiteral("Mena"), "Label3"), 0, 12);
    filters->addWidget(mena_, 0, 13);
    filters->addWidget(formLabel(this, QStringLiteral("ID dávky"), "Label13"), 1, 0);
    filters->addWidget(idDavka_, 1, 1);
    filters->addWidget(formLabel(this, QStringLiteral("KS"), "Label5"), 1, 2);
    filters->addWidget(ks_, 1, 3);
    filters->addWidget(formLabel(this, QStringLiteral("VS"), "Label6"), 1, 4);
    filters->addWidget(vs_, 1, 5);
    filters->addWidget(formLabel(this, QStringLiteral("ŠS"), "Label7"), 1, 6);
    auto* account = new QHBoxLayout;
    account->addWidget(ss_);
    account->addStretch(1);
    account->addWidget(formLabel(this, QStringLiteral("Ćislo účtu"), "Label8"));
    account->addWidget(predcislo_);
    account->addWidget(formLabel(this, QStringLiteral("-"), "Label11"));
    account->addWidget(cislo_);
    account->addWidget(formLabel(this, QStringLiteral("/"), "Label12"));
    account->addWidget(kod_);
    filters->addLayout(account, 1, 7, 1, 7);
    // Columns 5 and 11 end the spans of the two lists, so extra window width goes to the lists and
    // not to the labels.
    filters->setColumnStretch(5, 1);
    filters->setColumnStretch(11, 1);

    // One marked order: the one shown is the one signed or cancelled.
    tabUcet1_ = bankGrid(this, "TabUcet1", kHeaders, 2, 42, QSize(645, 160));
    // The grid is the delegate's parent because setItemDelegate() does not take ownership.
    tabUcet1_->setItemDelegate(new TTurnoverGridDelegate(tabUcet1_));
    tabUcet1_->setColumnWidth(0, 25);
    for (int c = 1; c < kHeaders.size(); ++c)
        tabUcet1_->setColumnWidth(c, kWidths[c - 1]);
    // Gives fitColumns() usable widths should a resize come before the first measuring;
    // measureColumns() then replaces all five.
    std::copy(std::begin(kWidths), std::end(kWidths), contentWidths_.begin());
    // The viewport is watched rather than the grid, because its width also changes when a vertical
    // scroll bar comes or goes.
    tabUcet1_->viewport()->installEventFilter(this);
    connect(tabUcet1_, &QTableWidget::itemSelectionChanged, this, [this] { showMarked(); });

    label15_ = formLabel(this, QStringLiteral("-"), "Label15");
    label15_->setFont(fonts::font(QStringLiteral("Arial CE"), 11, true));
    speedButton1_ = new QPushButton(QStringLiteral("Zrušiť platbu"), this);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton2_ = new QPushButton(QStringLiteral("Podpísať platbu"), this);
    speedButton2_->setObjectName(QStringLiteral("SpeedButton2"));
    for (QPushButton* b : {speedButton1_, speedButton2_}) {
        b->setFlat(true);
        b->setEnabled(false);
    }
    auto* marked = new QHBoxLayout;
    marked->addWidget(formLabel(this, QStringLiteral("Označená platba ID:"), "Label14"));
    marked->addWidget(label15_);
    marked->addStretch(1);
    marked->addWidget(speedButton1_);
    marked->addWidget(speedButton2_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(head);
    layout->addLayout(filters);
    layout->addWidget(tabUcet1_, 1);
    layout->addLayout(marked);
    // Comes last: showRows() touches the grid, the ID label and both buttons, which must exist by
    // then.
    clearRows();
}

// The lists hand over their shown text, not an index, so rewording an item changes what the filter
// carries. The dates are not checked here; confirmPeriod() does that.
TOrderFilter TFrPrikazEB::filter() const
{
    TOrderFilter f;
    f.from = fieldDate(dateFrom_);
    f.to = fieldDate(dateTo_);
    f.counterPrefix = predcislo_->text();
    f.counterNumber = cislo_->text();
    f.counterBank = kod_->currentText();
    f.vs = vs_->text();
    f.ks = ks_->text();
    f.ss = ss_->text();
    f.typeText = cbSetup_->currentText();
    f.stateText = cbStav_->currentText();
    f.currency = mena_->currentText();
    f.batchId = idDavka_->text();
    return f;
}

bool TFrPrikazEB::confirmPeriod()
{
    // The && stops at the first refusal: with both dates missing only the first field is refused,
    // and the second is looked at on the next try.
    return requiredDate(dateFrom_, QStringLiteral("Dátum od")) && requiredDate(dateTo_, QStringLiteral("Dátum do"));
}

// For 17 March the period becomes 1 March to 17 March. The text filters, such as the symbols and
// the account number, keep what they hold.
void TFrPrikazEB::setPeriod(const QDate& today)
{
    setFieldDate(dateTo_, today);
    setFieldDate(dateFrom_, QDate(today.year(), today.month(), 1));
    cbSetup_->setCurrentIndex(0);
    cbStav_->setCurrentIndex(0);
    mena_->setCurrentIndex(0);
}

void TFrPrikazEB::clearRows()
{
    showRows({});
}

void TFrPrikazEB::showRows(const QList<TOrderRow>& orders)
{
    // Cleared while orders_ still holds the old list, so that the selection signal finds matching
    // data and no old selection ends up pointing at a new order.
    tabUcet1_->clearSelection();
    orders_ = orders;
    // Three orders give four rows; an empty list still gives two, the header and one blank row.
    tabUcet1_->setRowCount(1 + std::max<int>(1, int(orders_.size())));
    for (int r = 1; r < tabUcet1_->rowCount(); ++r) {
        const int i = r - 1;
        const bool order = i < orders_.size();
        tabUcet1_->setItem(r, 0, gridCell(order ? QString::number(r) + QLatin1Char('.') : QString(), order));
        for (int c = 1; c < kHeaders.size(); ++c)
            tabUcet1_->setItem(r, c, gridCell(order ? orders_[i].cells[c - 1] : QString(), order));
    }
    // Measuring must precede fitting, which reads its result. showMarked() is called directly
    // because clearSelection() signals nothing when nothing was selected, as on the first call
    // from the constructor.
    measureColumns();
    fitColumns();
    showMarked();
}

// Selected grid row 3 gives index 2. The header row gives -1 by itself, and the blank row of an
// empty list gives 0, which the size check turns into -1. A selection of several rows also counts
// as none.
int TFrPrikazEB::markedOrder() const
{
    const QList<QTableWidgetSelectionRange> ranges = tabUcet1_->selectedRanges();
    if (ranges.size() != 1 || ranges[0].rowCount() != 1)
        return -1;
    const int i = ranges[0].topRow() - 1;
    return i >= 0 && i < orders_.size() ? i : -1;
}

void TFrPrikazEB::showMarked()
{
    const int i = markedOrder();
    label15_->setText(i < 0 ? QStringLiteral("-") : markedOrderId(orders_[i].record));
    // Only an order that waits to be signed, and that the bank can find by
    // its ID.
    const bool may = i >= 0 && orders_[i].signable && !orders_[i].record.id.isEmpty();
    speedButton1_->setEnabled(may);
    speedButton2_->setEnabled(may);
}

bool TFrPrikazEB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabUcet1_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The event is passed on, not swallowed, so the grid still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Each column gets its widest single line plus 12 pixels: lines of 90, 140 and 60 give 152. The
// header text is measured too, so it sets the least width, and the whole width when there are no
// orders. Column 0 is left at its fixed size.
void TFrPrikazEB::measureColumns()
{
    // Every line as wide as it is in bold: no text of an order is cut.
    const QFontMetrics metrics(fonts::font(QStringLiteral("Arial CE"), 11, true));
    for (int c = 1; c < kHeaders.size(); ++c) {
        int width = 0;
        auto measure = [&](const QString& text) {
            for (const QString& line : text.split(QLatin1Char('#')))
                width = std::max(width, metrics.horizontalAdvance(line));
        };
        measure(kHeaders[c]);
        for (const TOrderRow& order : orders_)
            measure(order.cells[c - 1]);
        contentWidths_[c - 1] = width + 12;
    }
}

void TFrPrikazEB::fitColumns()
{
    // The columns as wide as their texts; what the grid has beyond that
    // goes to the notes.
    const int needed = std::accumulate(std::begin(contentWidths_), std::end(contentWidths_), 0);
    // With content widths of 887 in total and a viewport of 1000, 1000 - 25 - 887 leaves 88 for
    // the last column. At 700 the result is negative and becomes 0, so the columns keep their
    // needed widths and run past the viewport. The 25 must match the width the constructor gives
    // column 0.
    const int spare = std::max(0, tabUcet1_->viewport()->width() - 25 - needed);
    for (int c = 1; c < kHeaders.size(); ++c)
        tabUcet1_->setColumnWidth(c, contentWidths_[c - 1] + (c == kHeaders.size() - 1 ? spare : 0));
}

} // namespace vortel
