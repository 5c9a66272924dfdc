/*
 * Rebuilds the list from nothing and then sets its current row, all with the widget's signals held
 * back.
 */
#include "ypx/meters/flatlist.h"

#include "common/model/najomnik.h"

#include <QListWidget>
#include <QSignalBlocker>

void fillFlatList(QListWidget& list, const NajomnikList& owners, int selectedOwner)
{
    // Blocks only the widget's signals; its model still reports changes, so the view repaints.
    const QSignalBlocker quiet(&list);
    list.clear();
    for (const auto& owner : owners)
        list.addItem(QString::number(owner->cisloBytu) + QStringLiteral(" :: ") + owner->meno + QLatin1Char(' ')
                     + owner->priezvisko);
    list.setCurrentRow(selectedOwner >= 0 && selectedOwner < list.count() ? selectedOwner : -1);
}
