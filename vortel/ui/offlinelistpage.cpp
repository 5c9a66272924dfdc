/*
 * Shows either the list of offline orders, with its total and a note, or the progress of sending
 * them, with a message log. The two views take turns in the same space, and the row of action
 * buttons works only while the list is shown. Sending happens elsewhere: the caller switches the
 * views and feeds in progress, messages and the state of the Close button. Callers count orders
 * from 0, while grid row 0 is the header, so order n stands in row n + 1. Marks on orders are
 * stored in the cells by showRows and read back by isMarkedRow and by the delegate.
 */
#include "vortel/ui/offlinelistpage.h"

#include "vortel/ui/bankgrid.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/turnovergrid.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortel {

namespace {

// The first column is the running number, which is not part of a TOfflineRow: field c of a row is
// shown in column c + 1. The count of seven is also fixed in showRows, columnWidths and
// fitColumns.
const QStringList kHeaders = {QStringLiteral("P.č."),           QStringLiteral("Pokl. doklad"),
                              QStringLiteral("Suma"),           QStringLiteral("Číslo protiúčtu"),
                              QStringLiteral("Prijaté od"),     QStringLiteral("Variabilný s."),
                              QStringLiteral("Konštantný s.")};
// Used both to build the grid and, in fitColumns, to work out how many rows fit, so the two stay
// in step.
constexpr int kRowHeight = 20;
// Rows of orders the bank has or may have.
constexpr int kMarkedRole = Qt::UserRole + 1;
const QString kMarkedTip = QStringLiteral("Príkaz, ktorý banka dostala alebo mohla dostať do hromadnej platby (pozri "
                                          "poznámku pod zoznamom)");
const QString kWaiting = QStringLiteral("Prevodové príkazy sa pripravujú na podpis.  Čakajte prosím ....");

QPushButton* flatButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    return button;
}

QColor win(quint32 value)
{
    return wincolor::toQColor(value);
}

} // namespace

TFrOfflineZoz::TFrOfflineZoz(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrOfflineZoz1"));
    auto* title = formLabel(this, QStringLiteral("Zoznam OFFLINE platieb čakajúcich na odoslanie"), "Label4");
    title->setFont(fonts::font(QStringLiteral("Arial CE"), 15, true));

    listView_ = new QWidget(this);
    tabUcet1_ = bankGrid(listView_, "TabUcet1", kHeaders, 1, kRowHeight, QSize(400, 150));
    // Not needed, since fitColumns shares out the available width among the columns.
    tabUcet1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabUcet1_->setItemDelegate(new TOfflineGridDelegate(tabUcet1_));
    // The filter sits on the viewport, not the table, because the viewport is also resized when
    // the vertical scroll bar comes or goes.
    tabUcet1_->viewport()->installEventFilter(this);
    lSpolu_ = formLabel(listView_, QStringLiteral("0,00 EUR"), "LSpolu");
    lSpolu_->setFont(fonts::font(QStringLiteral("Arial CE"), 12, true));
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(formLabel(listView_, QStringLiteral("Suma príkazov:"), "Label3"));
    total->addWidget(lSpolu_);
    lOdovzdane_ = formLabel(listView_, QString(), "LOdovzdane");
    lOdovzdane_->setWordWrap(true);
    lOdovzdane_->setStyleSheet(QStringLiteral("QLabel { color: #820000; }"));
    lOdovzdane_->hide();
    auto* listLayout = new QVBoxLayout(listView_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(tabUcet1_, 1);
    listLayout->addLayout(total);
    listLayout->addWidget(lOdovzdane_);

    progressView_ = new QWidget(this);
    progressView_->setObjectName(QStringLiteral("progressView"));
    label1_ = formLabel(progressView_, kWaiting, "Label1");
    label1_->setFont(fonts::font(QStringLiteral("Arial CE"), 12, true));
    label2_ = formLabel(progressView_, QStringLiteral("Odosielam príkaz"), "Label2");
    progress_ = new QProgressBar(progressView_);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setValue(0);
    errMesg_ = new QPlainTextEdit(progressView_);
    errMesg_->setObjectName(QStringLiteral("ErrMesg"));
    errMesg_->setReadOnly(true);
    errMesg_->setFrameShape(QFrame::NoFrame);
    btClose_ = flatButton(progressView_, QStringLiteral("Zatvoriť"), "BtClose");
    auto* close = new QHBoxLayout;
    close->addStretch(1);
    close->addWidget(btClose_);
    auto* progressLayout = new QVBoxLayout(progressView_);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(label1_);
    progressLayout->addWidget(label2_);
    progressLayout->addWidget(progress_);
    progressLayout->addWidget(formLabel(progressView_, QStringLiteral("Chybové hlásenia ...."), "Label5"));
    progressLayout->addWidget(errMesg_, 1);
    progressLayout->addLayout(close);
    progressView_->hide();

    // Children of the page rather than of either view, so they stay in sight during sending and
    // are merely disabled.
    sbExport_ = flatButton(this, QStringLiteral("Export"), "SBExport");
    sbImport_ = flatButton(this, QStringLiteral("Import"), "SBImport");
    btExportRtf_ = flatButton(this, QStringLiteral("Uložiť do rtf dokumentu"), "BtExportRtf");
    speedButton2_ = flatButton(this, QStringLiteral("Vymazať zoznam"), "SpeedButton2");
    speedButton1_ = flatButton(this, QStringLiteral("Vymazať platbu"), "SpeedButton1");
    btObnov_ = flatButton(this, QStringLiteral("Zadať hromadný príkaz"), "BtObnov");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {sbExport_, sbImport_, btExportRtf_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {speedButton2_, speedButton1_, btObnov_})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(title);
    // Both views are in the layout with the same stretch. A hidden widget gets no room, so the
    // visible one fills the space.
    layout->addWidget(listView_, 1);
    layout->addWidget(progressView_, 1);
    layout->addLayout(buttons);
    // Comes last because showRows uses the grid and the total label and then fits the columns.
    showRows({}, QStringLiteral("0,00 EUR"));
}

void TFrOfflineZoz::showHandedOver(const QString& note)
{
    lOdovzdane_->setText(note);
    // An empty note hides the label, so it takes no room under the list.
    lOdovzdane_->setVisible(!note.isEmpty());
}

QString TFrOfflineZoz::handedOverNote() const
{
    // Asks whether the label is shown relative to the list view. The note is thus still returned
    // while the progress view or another page covers the list, when isVisible would say no.
    return lOdovzdane_->isVisibleTo(listView_) ? lOdovzdane_->text() : QString();
}

// The indexes in marked are order numbers counted from 0. Order 0 goes to grid row 1 with "1." in
// column 0, and its six fields follow in columns 1 to 6.
void TFrOfflineZoz::showRows(const QList<TOfflineRow>& rows, const QString& total, const QList<int>& marked)
{
    tabUcet1_->clearSelection();
    tabUcet1_->setRowCount(1 + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        QList<QTableWidgetItem*> cells = {gridCell(QString::number(i + 1) + QLatin1Char('.'))};
        for (int c = 0; c < 6; ++c)
            cells.append(gridCell(rows[i][std::size_t(c)]));
        for (int c = 0; c < cells.size(); ++c) {
            // The mark goes on all cells of the row, because the delegate paints cell by cell and
            // sees only the data of its own index.
            if (marked.contains(i)) {
                cells[c]->setData(kMarkedRole, true);
                cells[c]->setToolTip(kMarkedTip);
            }
            tabUcet1_->setItem(i + 1, c, cells[c]);
        }
    }
    lSpolu_->setText(total);
    // The number of rows decides whether room is left for a scroll bar, so the widths are worked
    // out anew after each filling.
    fitColumns();
}

bool TFrOfflineZoz::isMarkedRow(int order) const
{
    // Any one cell would do, as the whole row carries the mark. A row that does not exist has no
    // item and counts as unmarked, and -1 from selectedOrder leads to the header, which showRows
    // does not mark.
    const QTableWidgetItem* item = tabUcet1_->item(order + 1, 1);
    return item && item->data(kMarkedRole).toBool();
}

int TFrOfflineZoz::selectedOrder() const
{
    const QList<QTableWidgetSelectionRange> ranges = tabUcet1_->selectedRanges();
    if (ranges.isEmpty())
        return -1;
    // Only the top row of the first range counts. A selected header gives 0 - 1 = -1, the same
    // answer as no selection; with four grid rows the valid orders are 0 to 2.
    const int order = ranges.first().topRow() - 1;
    return order >= 0 && order < tabUcet1_->rowCount() - 1 ? order : -1;
}

void TFrOfflineZoz::showProgressView()
{
    listView_->hide();
    progressView_->show();
    // Set again each time, because showSendStopped replaces this text.
    label1_->setText(kWaiting);
    errMesg_->clear();
    label2_->clear();
    // A range of 0 to 1 at value 0 draws an empty bar; 0 to 0 would make Qt show the moving busy
    // bar instead. setProgress with a maximum of 0 has that effect.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    // The Close button is left out: its state belongs to setCloseEnabled and carries over from the
    // previous run unless the caller sets it.
    for (QPushButton* b : {sbExport_, sbImport_, btExportRtf_, speedButton1_, speedButton2_, btObnov_})
        b->setEnabled(false);
}

void TFrOfflineZoz::showListView()
{
    progressView_->hide();
    label2_->clear();
    // Messages are lost here, so they can be read only until the list returns.
    errMesg_->clear();
    listView_->show();
    for (QPushButton* b : {sbExport_, sbImport_, btExportRtf_, speedButton1_, speedButton2_, btObnov_})
        b->setEnabled(true);
}

bool TFrOfflineZoz::progressViewShown() const
{
    // isHidden looks at the view's own flag, so the answer holds even while the whole page is not
    // on screen.
    return !progressView_->isHidden();
}

void TFrOfflineZoz::setSending(const QString& text)
{
    label2_->setText(text);
}

void TFrOfflineZoz::setProgress(int position, int maximum)
{
    progress_->setRange(0, maximum);
    progress_->setValue(position);
}

void TFrOfflineZoz::addMessage(const QString& line)
{
    errMesg_->appendPlainText(line);
}

void TFrOfflineZoz::showSendStopped(const QString& why)
{
    label1_->setText(QStringLiteral("Odosielanie príkazov do banky sa zastavilo."));
    label2_->clear();
    // The reason is added below the messages already there, and the bar stays where sending
    // stopped.
    addMessage(why);
}

void TFrOfflineZoz::setCloseEnabled(bool enabled)
{
    btClose_->setEnabled(enabled);
}

// Every width is cut to whole pixels, and the client column takes what the others leave. For w =
// 400 the narrow columns get 53, the amount 50 and the account 87; the sum with the fixed 25 is
// 322, so the client gets 78, or 60 with a scroll bar.
std::array<int, 7> TFrOfflineZoz::columnWidths(int w, bool scrollBar)
{
    const int narrow = int(w * 0.1332);
    const int amount = int(w * 0.1253);
    const int account = int(w * 0.2178);
    int client = std::abs(int(3 * w * 0.1332 + w * 0.1253 + w * 0.2178 + 25) - w);
    if (scrollBar)
        client -= 18;
    // The floor of 0 matters in a tiny grid: w = 30 with a scroll bar gives 17 - 18 = -1.
    return {25, narrow, amount, account, std::max(0, client), narrow, narrow};
}

void TFrOfflineZoz::fitColumns()
{
    // The viewport is narrower while the scroll bar is visible. Adding the bar back gives the same
    // base width either way, and columnWidths then takes the room off once.
    const int w = tabUcet1_->viewport()->width() + (tabUcet1_->verticalScrollBar()->isVisible()
                                                        ? tabUcet1_->verticalScrollBar()->width()
                                                        : 0);
    // The header counts as a row: a height of 150 fits 7 rows, so seven orders, making 8 rows,
    // already ask for the scroll bar's room.
    const bool scroll = tabUcet1_->height() / kRowHeight < tabUcet1_->rowCount();
    const std::array<int, 7> widths = columnWidths(w, scroll);
    for (int c = 0; c < 7; ++c)
        tabUcet1_->setColumnWidth(c, widths[std::size_t(c)]);
}

bool TFrOfflineZoz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabUcet1_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The event is only observed; passing it on lets the viewport handle its own resize.
    return QWidget::eventFilter(watched, event);
}

void TOfflineGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int row = index.row();
    const int column = index.column();
    // The header is never drawn as selected, even when the view reports it so.
    const bool selected = row > 0 && (option.state & QStyle::State_Selected);
    p->save();
    p->setClipRect(r);
    const QRect band = PaintCellBackground(p, r, selected);
    QFont font = fonts::font(QStringLiteral("Arial CE"), 11, row == 0);
    // Unlike the list of old, which drew every order alike: an order the
    // bank has that still stands in the list is drawn apart, so the person
    // sees which one the next send leaves out.
    const bool marked = index.data(kMarkedRole).toBool();
    font.setItalic(marked);
    p->setFont(font);
    p->setPen(marked ? win(0x808080) : QColor(Qt::black));
    // Painted after the background and before the text, since it covers the band that
    // PaintCellBackground returned.
    if (row == 0 || column == 0)
        p->fillRect(band, win(0xD1D1D1));
    const QString text = index.data().toString();
    if (row > 0 && column == 0)
        DrawCellText(r, p, text, 2);
    else if (column == 4)
        DrawCellText(r.adjusted(3, 0, 0, 0), p, text, 0);
    else
        DrawCellText(r.adjusted(0, 0, -3, 0), p, text, 1);
    if (selected) {
        p->setPen(win(0x000082));
        if (column == 1)
            p->drawLine(QPoint(r.left(), r.top()), QPoint(r.left(), r.bottom() - 1));
        if (column == 6)
            p->drawLine(QPoint(r.right(), r.top()), QPoint(r.right(), r.bottom() - 1));
    }
    p->restore();
}

} // namespace vortel
