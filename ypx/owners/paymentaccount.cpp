/*
 * Copies an owner's payment account into the working set, finds a grid row among its rows and puts
 * a rebuilt record back into the account list. loadWorkingSet notes the owner index in the working
 * set and rebuildFromWorkingSet writes to that index, so the account list must keep its order in
 * between. Amounts are compared through cents, as integers, and not as binary fractions.
 */
#include "ypx/owners/paymentaccount.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <cmath>
#include <memory>

namespace paymentaccount {

int64_t cents(double amount)
{
    // NaN and infinity have no integer value and count as 0.
    if (!std::isfinite(amount))
        return 0;
    // llround absorbs the error of the multiplication: 0.29 * 100.0 falls slightly below 29, and a
    // plain cast would give 28.
    return int64_t(std::llround(numfmt::roundDecimals(amount, 2) * 100.0));
}

double roundToCents(double amount)
{
    return double(cents(amount)) / 100.0;
}

bool hasAccount(const NajomnikList& owners, const PlatbaList& accounts, int ownerIndex)
{
    // The bounds are tested before Items reads the owner.
    return ownerIndex >= 0 && ownerIndex < owners.Count() && ownerIndex < accounts.Count()
           && owners.Items(ownerIndex)->pozicia != -1;
}

bool hasAccount(const YpxModel& model, int ownerIndex)
{
    return hasAccount(model.NajomniciList, model.PlatbyList, ownerIndex);
}

void loadWorkingSet(TNajomnik& working, const Platba& account, int ownerIndex)
{
    working.ClearPlatby();
    working.Clear13Platby();
    working.index = ownerIndex;
    for (const PlatbaLine& row : account.platby)
        working.AddPlatba(row);
    working.ZoradPlatby(1);
    for (const PlatbaLine& row : account.platby13)
        working.Add13Platba(row);
    working.Zorad13Platby(1);
}

bool replaceAccountRows(PlatbaList& accounts, int index, std::vector<PlatbaLine> platby,
                        std::vector<PlatbaLine> platby13)
{
    if (index < 0 || index >= accounts.Count())
        return false;
    const Platba& current = *accounts.Items(index);
    auto rebuilt = std::make_unique<Platba>();
    // What is kept from the old record is copied before Replace, after which current must not be
    // used.
    rebuilt->id = current.id;
    rebuilt->mesiace = current.mesiace;
    rebuilt->setPlatby(std::move(platby));
    rebuilt->setPlatby13(std::move(platby13));
    accounts.Replace(index, std::move(rebuilt));
    return true;
}

bool rebuildFromWorkingSet(PlatbaList& accounts, const TNajomnik& working)
{
    // The rows are passed by value, so the working set keeps its own.
    return replaceAccountRows(accounts, working.index, working.platby, working.platby13);
}

bool matchesGridRow(const PlatbaLine& row, const GridRowKey& key)
{
    const auto day = tdate::parse(key.dateText);
    if (!day)
        return false;
    // outside the reader: the program's own text of a payment shown
    const double amount = numfmt::toDouble(key.amountText, 0.0);
    return row.mesiac == key.month && tdate::sameDay(row.datum, *day) && cents(row.suma) == cents(amount)
           && row.popis == key.purpose;
}

int findMatchingRow(const std::vector<PlatbaLine>& rows, const GridRowKey& key)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (matchesGridRow(rows[i], key))
            return int(i);
    return -1;
}

FoundRow findRowToCorrect(const TNajomnik& working, const GridRowKey& key, const QString& thirteenthText)
{
    // The 13th-payment purpose goes straight to platby13; any other purpose that finds no ordinary
    // row is still sought there.
    if (key.purpose != thirteenthText) {
        const int i = findMatchingRow(working.platby, key);
        if (i >= 0)
            return {FoundRow::Ordinary, i};
    }
    const int j = findMatchingRow(working.platby13, key);
    if (j >= 0)
        return {FoundRow::Thirteenth, j};
    return {};
}

} // namespace paymentaccount
