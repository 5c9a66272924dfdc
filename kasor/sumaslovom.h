#pragma once
// An amount in Slovak words, as a cash voucher states it ("Slovom"): the
// whole part in words joined into one word with a capital first letter,
// then the cents in figures with the currency and its hundredth ("hal" for
// "Sk"/"SKK", "cent" for "€"/"EUR"/"Eur"); with no cents, the words alone.
//   1234.5, "€"  ->  "Jedentisícdvestotridsaťštyri € a 50 cent"
#include <QString>

// The amount is rounded to whole cents first (12.999 is 13 and 0 cents).
// Amounts from 0 to 999 999.99 can be said in words.
bool sumaSlovomMozna(double suma);
// For an amount that cannot be said in words (negative, a million or more,
// not a number) the text says so instead.
QString SumaSlovom(double suma, const QString& mena);
