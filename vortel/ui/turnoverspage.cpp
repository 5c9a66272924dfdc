/*
 * Builds the turnovers page, reads its filter controls into a TTurnoverFilter and shows the rows
 * it is given. The page fetches nothing itself: a caller sets the period, may check it with
 * confirmPeriod, takes filter() and hands the resulting cells to showRows. Grid row 0 is kept for
 * the header, so data start at row 1. Column widths are refitted after each filling and whenever
 * the viewport is resized.
 */
#include "vortel/ui/turnoverspage.h"

#include "vortel/ui/bankgrid.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/turnovergrid.h"

#include "common/platform/fonts.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortel {

namespace {

// One entry per grid column, in column order; '#' parts the lines within a caption, as it does in
// the cells.
const QStringList kHeaders = {
    QStringLiteral("P.č."),
    QStringLiteral("Dát. operácie#Dát. transakcie#Číslo výpisu"),
    QStringLiteral("Suma"),
    QStringLiteral("Z účtu#Názov#Typ obratu"),
    QStringLiteral("Popis/Poznámka#Variabilný s.  Špecifický s.  Konštantný s.#Správa1/Správa2"),
};

QCheckBox* box(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    // All kinds start checked, so a new page's filter leaves none of them out.
    b->setChecked(true);
    return b;
}


} // namespace

TFrObraty::TFrObraty(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrObraty1"));
    auto* title = new QLabel(QStringLiteral("Prehľad obratov"), this);
    title->setObjectName(QStringLiteral("LTitle"));
    QFont titleFont = fonts::font(QStringLiteral("Arial CE"), 15, true);
    title->setFont(titleFont);

    dateFrom_ = formDate(this, "DateFrom");
    dateTo_ = formDate(this, "DateTo");
    kredit_ = box(this, "CBKredit", QStringLiteral("Kredity"));
    debet_ = box(this, "CBDebet", QStringLiteral("Debety"));
    poplatky_ = box(this, "CBPoplatky", QStringLiteral("Poplatky"));
    zps_ = box(this, "CBzps", QStringLiteral("ZPS"));
    tps_ = box(this, "CBtps", QStringLiteral("TPS"));
    karty_ = box(this, "CBKarty", QStringLiteral("Karty"));
    prikazEb_ = box(this, "CBPrikazEB", QStringLiteral("Príkazy EB"));
    zrPr_ = box(this, "CBZrPr", QStringLiteral("Zrýchlený pr."));
    ostatne_ = box(this, "CBOstatne", QStringLiteral("Ostatné"));
    ks_ = filterEdit(this, "KS", 60);
    vs_ = filterEdit(this, "VS", 70);
    ss_ = filterEdit(this, "SS", 60);
    predcislo_ = filterEdit(this, "Predcislo", 50);
    cislo_ = filterEdit(this, "Cislo", 90);
    kod_ = new QComboBox(this);
    kod_->setObjectName(QStringLiteral("Kod"));
    kod_->setEditable(true);
    // A bank's code of digits, chosen or typed.
    mesgo::declareKind(kod_, mesgo::textKind(QStringLiteral("Kód banky"), 4));
    kod_->setMinimumWidth(60);
    mena_ = new QComboBox(this);
    mena_->setObjectName(QStringLiteral("Mena"));
    // The order matters: setPeriod picks the currency by index 0, which is EUR. The empty last
    // entry makes filter() return an empty currency.
    mena_->addItems({QStringLiteral("EUR"), QStringLiteral("SKK"), QString()});
    btObnov_ = new QPushButton(QStringLiteral("Obnoviť údaje"), this);
    btObnov_->setObjectName(QStringLiteral("BtObnov"));

    auto* head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(btObnov_);

    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("od"), this));
    period->addWidget(dateFrom_);
    period->addWidget(new QLabel(QStringLiteral("do"), this));
    period->addWidget(dateTo_);
    period->addSpacing(8);
    auto* kinds = new QGridLayout;
    // Five boxes fit in a row, so the list's order decides the places: the first five fill the
    // upper row, and karty_, at index 5, opens the second one.
    const QList<QCheckBox*> boxes{kredit_, debet_, poplatky_, zps_, tps_, karty_, prikazEb_, zrPr_, ostatne_};
    for (int i = 0; i < boxes.size(); ++i)
        kinds->addWidget(boxes[i], i / 5, i % 5);
    period->addLayout(kinds, 1);

    auto* symbols = new QHBoxLayout;
    // The captions are narrow strings and one of them is not plain ASCII, so they are read as
    // UTF-8.
    const std::pair<const char*, QWidget*> labelled[] = {{"KS", ks_}, {"VS", vs_}, {"ŠS", ss_}};
    for (const auto& [caption, control] : labelled) {
        symbols->addWidget(new QLabel(QString::fromUtf8(caption), this));
        symbols->addWidget(control);
    }
    symbols->addStretch(1);
    symbols->addWidget(new QLabel(QStringLiteral("Ćislo účtu"), this));
    symbols->addWidget(predcislo_);
    symbols->addWidget(new QLabel(QStringLiteral("-"), this));
    symbols->addWidget(cislo_);
    symbols->addWidget(new QLabel(QStringLiteral("/"), this));
    symbols->addWidget(kod_);
    symbols->addSpacing(8);
    symbols->addWidget(new QLabel(QStringLiteral("Mena"), this));
    symbols->addWidget(mena_);

    tabUcet_ = bankGrid(this, "TabUcet", kHeaders, 2, 42, QSize(645, 200));
    tabUcet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabUcet_->setItemDelegate(new TTurnoverGridDelegate(tabUcet_));
    // fitColumns never sets this column but subtracts the same 25 from the width; the two numbers
    // must change together.
    tabUcet_->setColumnWidth(0, 25);
    tabUcet_->setColumnWidth(1, 85);
    tabUcet_->setColumnWidth(2, 85);
    tabUcet_->setColumnWidth(3, 150);
    tabUcet_->setColumnWidth(4, 350);
    // Resize events of the visible area go to the viewport, not to the table, so the filter is
    // installed there.
    tabUcet_->viewport()->installEventFilter(this);
    clearRows();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(head);
    layout->addLayout(period);
    layout->addLayout(symbols);
    layout->addWidget(tabUcet_, 1);
}

// Takes the controls as they stand and does not call confirmPeriod, so a caller that needs both
// dates must check them first.
TTurnoverFilter TFrObraty::filter() const
{
    TTurnoverFilter f;
    f.from = fieldDate(dateFrom_);
    f.to = fieldDate(dateTo_);
    f.credits = kredit_->isChecked();
    f.debits = debet_->isChecked();
    f.fees = poplatky_->isChecked();
    f.foreign = zps_->isChecked();
    f.domestic = tps_->isChecked();
    f.cards = karty_->isChecked();
    f.ebOrders = prikazEb_->isChecked();
    f.priority = zrPr_->isChecked();
    f.others = ostatne_->isChecked();
    f.ks = ks_->text();
    f.vs = vs_->text();
    f.ss = ss_->text();
    f.counterPrefix = predcislo_->text();
    f.counterNumber = cislo_->text();
    // The box is editable, so this is the typed text and need not be an entry of the list.
    f.counterBank = kod_->currentText();
    f.currency = mena_->currentText();
    return f;
}

// The second date is checked only when the first has passed, so a failure at the start date leaves
// the end date unchecked.
bool TFrObraty::confirmPeriod()
{
    return requiredDate(dateFrom_, QStringLiteral("Dátum od")) && requiredDate(dateTo_, QStringLiteral("Dátum do"));
}

// The period runs from the first of the month to the given day: 17 March gives 1 to 17 March, and
// on the first both dates are equal. Only the currency is reset besides; the boxes and the symbol
// fields keep their state.
void TFrObraty::setPeriod(const QDate& today)
{
    setFieldDate(dateTo_, today);
    setFieldDate(dateFrom_, QDate(today.year(), today.month(), 1));
    mena_->setCurrentIndex(0);
}

void TFrObraty::clearRows()
{
    showRows({});
}

// Each element of rows must hold four cells, for columns 1 to 4; column 0 is numbered here.
void TFrObraty::showRows(const QList<TTurnoverCells>& rows)
{
    // The selection belongs to a grid position, so without this it would carry over to whichever
    // turnover lands in the same row.
    tabUcet_->clearSelection();
    // One row is the header and at least one more always follows: no turnovers give 2 rows, three
    // give 4.
    tabUcet_->setRowCount(1 + std::max<int>(1, int(rows.size())));
    for (int r = 1; r < tabUcet_->rowCount(); ++r) {
        // Grid row 1 shows rows[0] and is numbered "1."; in the blank row of an empty list the
        // index fails the size test, so the number and the cells stay empty.
        const int i = r - 1;
        tabUcet_->setItem(r, 0, gridCell(i < rows.size() ? QString::number(r) + QLatin1Char('.') : QString()));
        for (int c = 1; c < 5; ++c)
            tabUcet_->setItem(r, c, gridCell(i < rows.size() ? rows[i][c - 1] : QString()));
    }
    fitColumns();
}

// Only the widths are adjusted here; the event goes on to the viewport, which still has to handle
// it.
bool TFrObraty::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabUcet_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

// Columns 1 and 2 get equal shares, column 3 a larger one, and the last takes the remainder,
// rounding included, so the widths add up to the viewport. A width of 645 gives 25, 79, 79, 139
// and 323. The last never falls below 100: at 200 only 84 would remain, so it gets 100 and the
// total exceeds the viewport.
void TFrObraty::fitColumns()
{
    const int w = tabUcet_->viewport()->width();
    const int narrow = qRound(w * 0.1223);
    const int wide = qRound(w * 0.2158);
    tabUcet_->setColumnWidth(1, narrow);
    tabUcet_->setColumnWidth(2, narrow);
    tabUcet_->setColumnWidth(3, wide);
    tabUcet_->setColumnWidth(4, std::max(100, w - 25 - 2 * narrow - wide));
}

} // namespace vortel
