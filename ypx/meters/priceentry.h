#pragma once
// The entry panel of a water price period: which days a period may start
// and end on (1 January, the reading days of the medium, 31 December), and
// what the panel's fields make of a price row. Before the data year 2007 the
// amount typed is the price per cubic metre; from 2007 it is the costs of
// the period, a quantity is required and the price is costs ÷ quantity.
#include "common/model/modellists.h"
#include "common/text/numberinput.h"
#include "ypx/meters/pricerows.h"

#include <QString>
#include <QStringList>

namespace priceentry {

// The data year from which a price is entered as costs and quantity.
constexpr int kCostsFrom = 2007;

// The amount typed (the price before 2007, the costs of the period from
// 2007): money of any precision, never below 0.
numinput::Limits amountLimits();
// The quantity of the period: a figure above 0, so that costs ÷ quantity
// is a price and never a division that leaves "0".
numinput::Limits quantityLimits();
// The amount field's name as its label gives it ("Cena za m3", "Náklady").
QString amountName(int dataYear);

// 1 January of the data year, then every reading day of the medium (1 cold,
// 2 hot water) in the water items, in their order, each once ("dd.MM.yyyy").
QStringList fromDays(const VodaList_t& water, int medium, int dataYear);
// The reading days of the medium, then 31 December, that are not before the
// day `from`, each once.
QStringList toDays(const VodaList_t& water, int medium, int dataYear, double from);
// Whether any water item holds a reading of the medium.
bool hasReadings(const VodaList_t& water, int medium);

// The panel's fields as typed and chosen.
struct Fields {
    QString od;        // ObdobieOd
    QString do_;       // ObdobieDo
    QString typ;       // "SV" or "TÚV"
    QString suma;      // the price (before 2007) or the costs
    QString mnozstvo;  // the quantity (from 2007)
    QString fs;        // the billing group chosen; empty when none
};

struct Checked {
    bool odWrong = false;
    bool doWrong = false;
    bool sumaWrong = false;
    bool mnozstvoWrong = false;
    bool fsWrong = false;
    // Why the amount or the quantity was refused, naming the field: a
    // tinted field alone would not say what is wrong. Empty otherwise.
    QString sumaReason;
    QString mnozstvoReason;
    bool ok() const { return !odWrong && !doWrong && !sumaWrong && !mnozstvoWrong && !fsWrong; }
};

// Checks the fields: both days chosen, the amount (and from 2007 the
// quantity) a figure of its kind, a billing group chosen.
Checked check(const Fields& fields, int dataYear);

// The price row the fields give, over the row's present texts: before 2007
// the price is the amount and the costs and quantity stay; from 2007 the
// price is amount ÷ quantity. Call after check.
PriceRowText row(const Fields& fields, int dataYear, const PriceRowText& present);

// What the panel shows of a row when it is corrected: the amount is the
// price before 2007, the costs from 2007.
QString amountOf(const PriceRowText& row, int dataYear);

} // namespace priceentry
