/*
 * Supplies two differing sets of default payment texts: one for a newly built object, one written
 * over an existing object.
 */
#include "common/model/pltext.h"

TPlText::TPlText()
    : texty{QStringLiteral("Platba podľa predpisu"),
            QStringLiteral("Preplatok - použitý ako platba"),
            QStringLiteral("Platba z úhrady nedoplatku"),
            QStringLiteral("Vyrovnanie vyúčtovania"),
            QStringLiteral("Úhrada nedoplatku"),
            QString(),
            QString(),
            QStringLiteral("Vrátenie preplatku"),
            QString(),
            QString(),
            QStringLiteral("13-ta platba")}
{
}

void setDefPlText(TPlText& texts)
{
    // Unlike in the constructor, slot 1 is the plain payment and the overpayment used as a payment
    // stands in slot 8.
    texts[0] = QStringLiteral("Platba podľa predpisu");
    texts[1] = QStringLiteral("Platba");
    texts[3] = QStringLiteral("Vyrovnanie vyúčtovania");
    texts[4] = QStringLiteral("Úhrada nedoplatku");
    // Unused slots are cleared explicitly because the object may already hold other texts.
    texts[5].clear();
    texts[6].clear();
    texts[7] = QStringLiteral("Vrátenie preplatku");
    texts[8] = QStringLiteral("Preplatok použitý ako platba");
    texts[9].clear();
}
