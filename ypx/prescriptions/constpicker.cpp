/*
 * Turns a choice in the constants picker into the code, count and texts of a prescription item.
 * One int carries two meanings: a count for "byt", or a negative code for another key with its
 * lift condition. The codes are built from a key's position, so keys() and the enum must keep the
 * same order, and moving a key would change what a code means.
 */
#include "ypx/prescriptions/constpicker.h"

#include "common/model/konstanty.h"
#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "ypx/prescriptions/prescriptiontotals.h"

namespace constpicker {

const QStringList& keys()
{
    static const QStringList list = {
        QStringLiteral("byt"), QStringLiteral("radiator"), QStringLiteral("UP"),
        QStringLiteral("CP"),  QStringLiteral("OS"),       QStringLiteral("vodomer"),
        QStringLiteral("VP"),  QStringLiteral("vPL"),      QStringLiteral("nPL"),
    };
    return list;
}

int kluc(int key, int count, bool vytah, bool ano, bool nie)
{
    if (key <= kByt || key >= int(keys().size()))
        return count;
    // UP is key 2, so with the lift and "Áno" the code is -1002; CP with "Nie" is -2003. Without
    // the lift, or with neither answer, plain -2 or -3 stays.
    int code = -key;
    if (key == kUP || key == kCP) {
        if (vytah && ano)
            code -= 1000;
        else if (vytah && nie)
            code -= 2000;
    }
    return code;
}

int countFor(int key, const Najomnik* owner, double platiOd, const PredpisPricing& pricing, int current)
{
    if (!owner)
        return current;
    switch (key) {
    case kRadiator:
        return int(owner->vykur.size());
    case kUP:
    case kCP:
        return 1;
    case kOS:
        // The cast cuts a fraction off; it does not round.
        return int(basisQuantity(kKlucOsoby, *owner, platiOd, pricing));
    case kVodomer:
        return 2;
    default:
        return current;
    }
}

numinput::Limits countLimits()
{
    numinput::Limits limits = numinput::wholeNumber(2);
    limits.minimum = 1.0;
    limits.maximum = 99.0;
    return limits;
}

bool countEditable(int key)
{
    return key <= kByt;
}

bool liftEnabled(int key, bool ownerSelected)
{
    if (key <= kByt)
        return true;
    return (key == kUP || key == kCP) && ownerSelected;
}

QString constantText(const Konstanta& konstanta, const TYpx& ypx)
{
    return konstanta.nazov + QStringLiteral(" (") + numfmt::formatFloat(QStringLiteral("0.00"), konstanta.hodnota)
           + QLatin1Char(' ') + ypx.getMenaText() + QLatin1Char(')');
}

} // namespace constpicker
