/*
 * Joins the street of a looked-up address entry and the entrance number into one line of text.
 */
#include "printout/entranceheading.h"

#include "common/model/typx.h"
#include "oplex/oplex.h"

QString entranceHeading(const TAdrGroup& group, const TYpx& ypx)
{
    int index = -1;
    if (group.adresaId != -1) {
        index = ypx.getAdresaIndex(group.adresaId);
    } else {
        index = ypx.getDefAdresaIndex(0);
        if (index < 0)
            index = ypx.getDefAdresaIndex(2);
    }
    // A failed lookup gives a negative index; the space stays even without a street.
    const QString street = index >= 0 && index < int(ypx.adresy.size()) ? ypx.adresy[size_t(index)].ulica : QString();
    return street + QLatin1Char(' ') + QString::number(group.vchod);
}
