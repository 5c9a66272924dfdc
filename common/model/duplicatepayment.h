#pragma once
// The one question asked before a payment of a day and amount an owner's
// account already holds is added again, whichever way it comes (the owners'
// statement import, the journal's entry from a statement): the same words,
// and Enter keeps what is there.
#include <QString>

namespace duplicatepayment {

inline QString caption()
{
    return QStringLiteral("Platba existuje");
}

inline QString question()
{
    return QStringLiteral("Platba s dátumom a sumou, ktorú sa chystáte pridať existuje. Naozaj platbu pridať?");
}

} // namespace duplicatepayment
