/*
 * Builds the side panel from top to bottom: a title, column captions, a grid of twelve month rows,
 * and a period block with two month boxes, a sum and a reset link. The panel computes no amounts:
 * showRows puts finished texts in and clearRows takes them out. A user's choice in a month box, or
 * the reset link, emits rangeChanged, and the rows stay as they are until showRows or clearRows is
 * called. Each resize scales the grid through sideBarGeometry.
 */
#include "ypx/shell/sidebar.h"

#include "ypx/shell/celldelegates.h"
#include "ypx/shell/ownercard.h"
#include "ypx/shell/shellwidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Entries run from "01" to "12", so an entry's index is its month less one.
void fillMonthBox(QComboBox* box)
{
    for (int m = 1; m <= 12; ++m)
        box->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    // Adding the first entry to an empty box selects it; this leaves the box blank until a month
    // is set.
    box->setCurrentIndex(-1);
}

TFrMainFormSideBar::TFrMainFormSideBar(std::function<QString()> currency, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrMainFormSideBar1"));
    // Qt holds back the resize event of a widget not yet shown until it is shown, so resizeEvent
    // finds the children below already made.
    setFixedWidth(224);
    setAutoFillBackground(true);
    setBackgroundColour(this, QColor(253, 251, 247));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* title = new QLabel(QStringLiteral("Prehľad"), this);
    title->setFixedHeight(34);
    title->setAutoFillBackground(true);
    setBackgroundColour(title, QColor(209, 209, 209));
    title->setFont(programFont(16, true));
    title->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(title);

    auto* header = new QWidget(this);
    header->setFixedHeight(18);
    header->setAutoFillBackground(true);
    setBackgroundColour(header, QColor(245, 245, 245));
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(5, 0, 5, 0);
    for (const char* t : {"Mesiac", "Platný od", "Predpis"}) {
        auto* l = new QLabel(QString::fromUtf8(t), header);
        l->setFont(programFont(11, true));
        hl->addWidget(l, 1, QLatin1String(t) == QLatin1String("Mesiac") ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addWidget(header);

    tabPredpis_ = new QTableWidget(12, 3, this);
    tabPredpis_->setObjectName(QStringLiteral("TabPredpis"));
    tabPredpis_->horizontalHeader()->hide();
    tabPredpis_->verticalHeader()->hide();
    tabPredpis_->setShowGrid(false);
    tabPredpis_->setFrameShape(QFrame::NoFrame);
    tabPredpis_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabPredpis_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabPredpis_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabPredpis_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table does not take ownership of a delegate, so it is also given as the delegate's
    // parent, which deletes it.
    tabPredpis_->setItemDelegate(new TAmountGridDelegate(TAmountGridDelegate::SideBar, std::move(currency), tabPredpis_));
    tabPredpis_->setFont(programFont(11));
    tabPredpis_->setColumnWidth(0, 80);
    tabPredpis_->setColumnWidth(1, 72);
    tabPredpis_->setColumnWidth(2, 72);
    for (int r = 0; r < 12; ++r) {
        tabPredpis_->setRowHeight(r, 17);
        // Each cell gets its item here, since showRows and clearRows write through item() without
        // checking for null.
        for (int c = 0; c < 3; ++c)
            tabPredpis_->setItem(r, c, new QTableWidgetItem);
    }
    // Twelve rows of 17 pixels and one more make 205; resizeEvent later replaces this height and
    // the row and column sizes above.
    tabPredpis_->setFixedHeight(12 * 17 + 1);
    layout->addWidget(tabPredpis_);

    auto* period = new QWidget(this);
    period->setFixedHeight(92);
    period->setAutoFillBackground(true);
    setBackgroundColour(period, QColor(245, 245, 245));
    auto* pl = new QVBoxLayout(period);
    pl->setContentsMargins(5, 3, 5, 3);
    pl->setSpacing(2);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(5);
    auto* obdobie = new QLabel(QStringLiteral("Obdobie"), period);
    obdobie->setFont(programFont(11, true));
    rangeRow->addWidget(obdobie);
    rangeRow->addStretch();
    rangeRow->addWidget(new QLabel(QStringLiteral("od"), period));
    monthFrom_ = new QComboBox(period);
    monthFrom_->setObjectName(QStringLiteral("MonthFrom"));
    fillMonthBox(monthFrom_);
    rangeRow->addWidget(monthFrom_);
    rangeRow->addWidget(new QLabel(QStringLiteral("do"), period));
    monthTo_ = new QComboBox(period);
    monthTo_->setObjectName(QStringLiteral("MonthTo"));
    fillMonthBox(monthTo_);
    rangeRow->addWidget(monthTo_);
    pl->addLayout(rangeRow);
    auto* sumRow = new QHBoxLayout;
    sumRow->addWidget(new QLabel(QStringLiteral("Suma predpisov:"), period));
    predpis_ = new QLabel(period);
    predpis_->setObjectName(QStringLiteral("Predpis"));
    predpis_->setFont(programFont(11, true));
    predpis_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sumRow->addStretch();
    sumRow->addWidget(predpis_);
    pl->addLayout(sumRow);
    usedPeriod_ = new QLabel(QStringLiteral("Použité obdobie"), period);
    usedPeriod_->setObjectName(QStringLiteral("UsedPeriod"));
    pl->addWidget(usedPeriod_);
    auto* reset = new TLinkLabel(QStringLiteral("Reset obdobia"), period);
    reset->setObjectName(QStringLiteral("Label29"));
    pl->addWidget(reset, 0, Qt::AlignRight);
    layout->addWidget(period);
    layout->addStretch();

    auto changed = [this]() { Q_EMIT rangeChanged(); };
    // activated fires for a user's choice only, so setting a box from code emits no rangeChanged.
    connect(monthFrom_, &QComboBox::activated, this, changed);
    connect(monthTo_, &QComboBox::activated, this, changed);
    connect(reset, &TLinkLabel::clicked, this, [this]() {
        // Indexes 0 and 11 are months 01 and 12. Setting them fires no activated, so the signal is
        // emitted here, once for both boxes.
        monthFrom_->setCurrentIndex(0);
        monthTo_->setCurrentIndex(11);
        Q_EMIT rangeChanged();
    });
}

// Scales the design's sizes to the frame: at 224 by 432 both factors are 1. The height factor
// stops at 1.2, so at height 600 (600 / 432 is about 1.39) a row is int(20.4) = 20 pixels and the
// grid 12 * 20 + 1 = 241.
SideBarGeometry sideBarGeometry(int width, int height)
{
    const double v = std::min(height / 432.0, 1.2);
    const double h = width / 224.0;
    SideBarGeometry g;
    g.rowHeight = int(17 * v);
    g.gridHeight = 12 * g.rowHeight + 1;
    // Truncation keeps the month column and the two amount columns together within the width: at
    // 224 they take 80 + 72 + 72 = 224.
    g.monthColumn = int(80 * h);
    g.amountColumns = int(72 * h);
    g.monthBoxWidth = int(55 * h);
    g.sumWidth = int(130 * h);
    return g;
}

void TFrMainFormSideBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const SideBarGeometry g = sideBarGeometry(width(), height());
    for (int r = 0; r < tabPredpis_->rowCount(); ++r)
        tabPredpis_->setRowHeight(r, g.rowHeight);
    tabPredpis_->setFixedHeight(g.gridHeight);
    tabPredpis_->setColumnWidth(0, g.monthColumn);
    tabPredpis_->setColumnWidth(1, g.amountColumns);
    tabPredpis_->setColumnWidth(2, g.amountColumns);
    // The boxes and the sum give way where the fonts are wider than the
    // design's, so that the frame never outgrows its width.
    monthFrom_->setMaximumWidth(g.monthBoxWidth);
    monthTo_->setMaximumWidth(g.monthBoxWidth);
    predpis_->setMaximumWidth(g.sumWidth);
}

// Row m takes entry m of both arrays, so each needs at least twelve. The texts are shown as given,
// and column 0 is not written.
void TFrMainFormSideBar::showRows(const SideBarRows& rows)
{
    for (int m = 0; m < 12; ++m) {
        tabPredpis_->item(m, 1)->setText(rows.validFrom[std::size_t(m)]);
        tabPredpis_->item(m, 2)->setText(rows.amount[std::size_t(m)]);
    }
    predpis_->setText(rows.sum);
    usedPeriod_->setText(rows.usedPeriod);
}

// Leaves the month boxes as they are; the used-period line returns to its first caption instead of
// going blank.
void TFrMainFormSideBar::clearRows()
{
    for (int m = 0; m < 12; ++m) {
        tabPredpis_->item(m, 1)->setText(QString());
        tabPredpis_->item(m, 2)->setText(QString());
    }
    predpis_->clear();
    usedPeriod_->setText(QStringLiteral("Použité obdobie"));
}
