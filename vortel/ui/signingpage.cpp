/*
 * Builds the signing page and fills it on request: a heading, the payment grid beside the
 * signatures grid, and the certification below them. The constructor first fills both grids with
 * empty data, and the show methods later overwrite the cells in place. An event filter on the
 * payment grid's viewport refits the caption column whenever its width changes.
 */
#include "vortel/ui/signingpage.h"

#include "vortel/ui/certificationpanel.h"
#include "vortel/ui/signinggrids.h"

#include "common/platform/fonts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortel {

namespace {

// Plain text is forced because QLabel otherwise guesses the format, and markup in a text set
// later, such as the certification subject, would be rendered.
QLabel* label(QWidget* parent, const QString& text, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QLatin1String(name));
    return l;
}

QTableWidget* grid(QWidget* parent, const char* name, int rows, int columns, int rowHeight)
{
    auto* g = new QTableWidget(rows, columns, parent);
    g->setObjectName(QLatin1String(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // The hidden vertical header still decides the height of the rows.
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setShowGrid(false);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// The grid takes ownership of the item and deletes the one it replaces, so a cell can be set
// repeatedly. The row and column must already exist.
void setText(QTableWidget* g, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    g->setItem(row, column, item);
}

} // namespace

TFrPodpis::TFrPodpis(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPodpis1"));
    label4_ = label(this, QStringLiteral("Podpísanie platby"), "Label4");
    label4_->setFont(fonts::font(QStringLiteral("Arial CE"), 15, true));

    tabUcet1_ = grid(this, "TabUcet1", 13, 2, 27);
    // setItemDelegate does not take ownership; the grid as parent deletes the delegate.
    tabUcet1_->setItemDelegate(new TPaymentDataDelegate(tabUcet1_));
    tabUcet1_->setColumnWidth(0, 170);
    tabUcet1_->setMinimumWidth(449);
    // On a low screen the data scroll; the certification stays in view.
    tabUcet1_->setMinimumHeight(5 * 27 + 4);
    showPaymentData(domesticPaymentCaptions(), {});

    tabPodpis_ = grid(this, "TabPodpis", 1, 1, 30);
    tabPodpis_->setItemDelegate(new TSignatureDelegate(tabPodpis_));
    tabPodpis_->setMinimumWidth(180);
    showSignatures({});

    lCertPr_ = label(this, QString(), "LCertPr");
    panel_ = new TCertificationPanel(this);

    auto* payment = new QVBoxLayout;
    payment->addWidget(label(this, QStringLiteral(" Údaje o platbe"), "Label2"));
    payment->addWidget(tabUcet1_, 1);
    auto* signatures = new QVBoxLayout;
    signatures->addWidget(label(this, QStringLiteral(" Platbu už podpísali"), "Label3"));
    signatures->addWidget(tabPodpis_, 1);
    auto* grids = new QHBoxLayout;
    grids->addLayout(payment, 3);
    grids->addSpacing(6);
    grids->addLayout(signatures, 1);
    auto* subject = new QHBoxLayout;
    subject->addWidget(label(this, QStringLiteral("Certifikačný predmet:"), "Label1"));
    subject->addWidget(lCertPr_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(label4_);
    layout->addLayout(grids, 1);
    layout->addLayout(subject);
    layout->addWidget(panel_);
    // The filter reads tabUcet1_, so it is installed only once that member is set.
    tabUcet1_->viewport()->installEventFilter(this);
}

void TFrPodpis::setOperation(TOrderOperation operation)
{
    label4_->setText(operation == TOrderOperation::Sign ? QStringLiteral("Potvrdenie - Podpísanie platby")
                                                        : QStringLiteral("Potvrdenie - Storno platby"));
}

// Both arguments must hold 13 entries, the row count the constructor gave the grid.
void TFrPodpis::showPaymentData(const TPaymentData& captions, const TPaymentData& values)
{
    for (int r = 0; r < 13; ++r) {
        setText(tabUcet1_, r, 0, captions[r]);
        setText(tabUcet1_, r, 1, values[r]);
    }
}

void TFrPodpis::showSignatures(const QStringList& rows)
{
    // Setting the count first makes the rows setText needs and drops surplus ones: three
    // signatures give three rows, an empty list gives one blank row.
    tabPodpis_->setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < tabPodpis_->rowCount(); ++r)
        setText(tabPodpis_, r, 0, r < rows.size() ? rows[r] : QString());
}

// The panel and the subject line come from the same fields and must be refreshed together.
void TFrPodpis::showCertification(const TCertificationFields& fields)
{
    panel_->showFields(fields);
    lCertPr_->setText(certificationSubject(fields));
}

// The caption column gets 172/449 of the viewport, but at least 150: a width of 898 gives 344,
// while 300 would give 114 and so becomes 150. Multiplying before dividing matters, as 172 / 449
// alone is 0 in integers. The event is passed on, so the viewport still handles its own resize.
bool TFrPodpis::eventFilter(QObject* watched, QEvent* event)
{
    // The captions keep their width; the values take the rest.
    if (watched == tabUcet1_->viewport() && event->type() == QEvent::Resize)
        tabUcet1_->setColumnWidth(0, std::max(150, tabUcet1_->viewport()->width() * 172 / 449));
    return QWidget::eventFilter(watched, event);
}

} // namespace vortel
