/*
 * Builds an owner's entry text, and finds an owner by building each entry again and comparing.
 */
#include "ypx/owners/ownerentry.h"

#include "common/model/najomnik.h"
#include "common/model/typx.h"

QString ownerEntryText(const TYpx& ypx, const Najomnik& owner)
{
    const QChar zero(u'0');
    // The widths are minimums, so a longer number is not cut; the surname goes in last, so a "%1"
    // in it stays text.
    return QStringLiteral("%1-%2-%3 %4")
        .arg(ypx.kod, 2, 10, zero)
        .arg(owner.id, 6, 10, zero)
        .arg(owner.idPor, 3, 10, zero)
        .arg(owner.priezvisko);
}

int ownerByEntryText(const TYpx& ypx, const NajomnikList& owners, const QString& entry)
{
    for (int i = 0; i < owners.Count(); ++i)
        if (ownerEntryText(ypx, *owners.Items(i)) == entry)
            return i;
    return -1;
}
