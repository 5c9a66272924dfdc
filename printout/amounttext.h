#pragma once
// An amount as the owner documents print it: two decimals in the system's
// number format, a blank and the association's currency ("12,50 €").
#include <QString>

class TYpx;

QString amountText(double value, const TYpx& ypx);
