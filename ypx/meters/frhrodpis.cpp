/*
 * Fills a four-column grid with owners and meter readings, reads the readings back, and decides
 * per row whether the serial or the value cell takes typing. showOwners comes first, since it sets
 * the row count and the hasOwners_ flag that showRows and rows depend on. updateEditable then
 * derives the cell flags from the serial text, both on a refill and after a serial is typed.
 * Refills run with the grid's signals blocked, so the itemChanged handler does not answer them.
 */
#include "ypx/meters/frhrodpis.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/filetextfield.h"
#include "ypx/meters/bulkgriddelegate.h"
#include "ypx/meters/metergrid.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The day of moving in counts as lived there and the day of moving out does not: from the 10th to
// the 20th gives the 10th through the 19th. A move-out of -1.0 means none is set.
bool livesThereToday(const Najomnik& owner, double today)
{
    const bool movedIn = tdate::compareDays(owner.prihlasenyOd, today) <= 0;
    const bool notGone = owner.odhlasenyK == -1.0 || tdate::compareDays(owner.odhlasenyK, today) > 0;
    return movedIn && notGone;
}

} // namespace

TFrHrOdpis::TFrHrOdpis(int medium, QWidget* parent) : QWidget(parent), medium_(medium)
{
    setObjectName(medium == 1 ? QStringLiteral("FrHrOdpisSV1") : QStringLiteral("FrHrOdpisTV1"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    tab = new TMeterGrid({QStringLiteral("Byt"), QStringLiteral("Meno"), QStringLiteral("Výr. číslo"),
                          QStringLiteral("Stav merača")},
                         this);
    tab->setObjectName(medium == 1 ? QStringLiteral("TabSV") : QStringLiteral("TabTV"));
    tab->setItemDelegate(new TBulkGridDelegate(tab));
    mesgo::holdFileText(tab, {bulkreadings::kSerial});
    tab->setLockedColumns({0, 1});
    tab->setColumnWidths({34, 129, 85, 95});
    tab->horizontalHeader()->setHighlightSections(false);
    tab->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tab->setTabKeyNavigation(true);
    v->addWidget(tab);
    // A serial typed and left stands from then on; the value beside it can
    // be typed.
    // not a derived figure: which cells take typing
    connect(tab, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == bulkreadings::kSerial)
            updateEditable(item->row());
    });
}

void TFrHrOdpis::showOwners(const YpxModel& model)
{
    const QSignalBlocker quiet(tab);
    const int owners = model.NajomniciList.Count();
    hasOwners_ = owners > 0;
    tab->clearRefused();
    tab->setRowCount(std::max(1, owners));
    const double today = ypxclock::today();
    for (int r = 0; r < owners; ++r) {
        const Najomnik& owner = *model.NajomniciList.Items(r);
        tab->setText(r, 0, QString::number(owner.cisloBytu));
        tab->setText(r, 1, owner.priezvisko + QLatin1Char(' ') + owner.meno);
        // The text is set first because item() returns null for a cell that has no item yet.
        tab->item(r, 1)->setData(TBulkGridDelegate::kTenureRole, livesThereToday(owner, today));
    }
    if (!hasOwners_) {
        tab->clearRow(0, 0, 3);
        for (int c = 0; c < 4; ++c)
            tab->item(0, c)->setFlags(Qt::NoItemFlags);
    }
}

void TFrHrOdpis::showRows(const std::vector<bulkreadings::Row>& rows)
{
    if (!hasOwners_)
        return;
    const QSignalBlocker quiet(tab);
    for (int r = 0; r < tab->rowCount(); ++r) {
        // Rows beyond the given vector are blanked: with 3 owners and 2 rows given, the third gets
        // no serial and the value 0, and its value cell is then locked.
        const bool known = r < int(rows.size());
        tab->setText(r, bulkreadings::kSerial, known ? rows[std::size_t(r)].serial : QString());
        tab->setText(r, bulkreadings::kValue, known ? rows[std::size_t(r)].value : QStringLiteral("0"));
        updateEditable(r);
    }
    tab->viewport()->update();
}

std::vector<bulkreadings::Row> TFrHrOdpis::rows() const
{
    std::vector<bulkreadings::Row> rows;
    // The placeholder row stands for no owner, so it must not come back as a reading.
    if (!hasOwners_)
        return rows;
    for (int r = 0; r < tab->rowCount(); ++r)
        rows.push_back({tab->text(r, bulkreadings::kSerial), tab->text(r, bulkreadings::kValue)});
    return rows;
}

bool TFrHrOdpis::isEditable(int row, int column) const
{
    const QTableWidgetItem* item = tab->item(row, column);
    return item && (item->flags() & Qt::ItemIsEditable);
}

void TFrHrOdpis::updateEditable(int row)
{
    // setFlags on the serial cell raises itemChanged too, which would call this method again
    // through the constructor's handler.
    const QSignalBlocker quiet(tab);
    // Missing cells are created first, because the flags below need an item to hold them.
    for (int c = 0; c < 4; ++c)
        if (!tab->item(row, c))
            tab->setText(row, c, QString());
    const bool hasSerial = !tab->text(row, bulkreadings::kSerial).isEmpty();
    const Qt::ItemFlags fixed = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    tab->item(row, 0)->setFlags(fixed);
    tab->item(row, 1)->setFlags(fixed);
    tab->item(row, bulkreadings::kSerial)->setFlags(hasSerial ? fixed : fixed | Qt::ItemIsEditable);
    tab->item(row, bulkreadings::kValue)->setFlags(hasSerial ? fixed | Qt::ItemIsEditable : fixed);
}
