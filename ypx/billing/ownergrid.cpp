/*
 * Shows the owners with one editable value each and hands the values over as a whole column. Row r
 * stands for owner r of the model's list in both directions, so setColumn() has to run again when
 * that list changes. valueEdited() reports changes in column 2, except while setColumn() is
 * filling the table.
 */
#include "ypx/billing/ownergrid.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"

#include <QHeaderView>

TOwnerGrid::TOwnerGrid(const YpxModel& model, TOwnerGridDelegate::Kind kind, const QString& name, QWidget* parent)
    : QTableWidget(parent), model_(model)
{
    setObjectName(name);
    setColumnCount(3);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(17);
    setColumnWidth(0, 28);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    setColumnWidth(2, 90);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setItemDelegate(new TOwnerGridDelegate(model, kind, this));
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    // not a derived figure: tells the window a value was typed (valueEdited()), which it settles
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged also fires when code puts an item into the table, so without filling_ every
        // fill would look like typing.
        if (!filling_ && item->column() == 2)
            Q_EMIT valueEdited();
    });
}

void TOwnerGrid::setColumn(const spotreba::Column& cells, bool (*locked)(const QString&))
{
    filling_ = true;
    const NajomnikList& owners = model_.NajomniciList;
    setRowCount(owners.Count());
    for (int r = 0; r < owners.Count(); ++r) {
        const Najomnik& owner = *owners.Items(r);
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString::number(owner.cisloBytu)
                                                     : owner.priezvisko + QLatin1Char(' ') + owner.meno);
            item->setFlags(Qt::ItemIsEnabled);
            setItem(r, c, item);
        }
        // With three owners and two cells the third row stays empty; surplus cells are ignored.
        const QString text = r < int(cells.size()) ? cells[std::size_t(r)] : QString();
        auto* value = new QTableWidgetItem(text);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Without a locked function every value can be edited. A locked value cannot be selected
        // either.
        if (locked && locked(text))
            value->setFlags(Qt::ItemIsEnabled);
        else
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        setItem(r, 2, value);
    }
    filling_ = false;
}

spotreba::Column TOwnerGrid::column() const
{
    spotreba::Column cells;
    for (int r = 0; r < rowCount(); ++r)
        cells.push_back(item(r, 2) ? item(r, 2)->text() : QString());
    return cells;
}

// Runs outside a fill, so a changed text emits valueEdited() just as typing does.
void TOwnerGrid::setValue(int row, const QString& text)
{
    if (QTableWidgetItem* value = item(row, 2))
        value->setText(text);
}
