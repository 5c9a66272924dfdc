#pragma once
// Converting every amount of the open association from one main currency
// to the other by the conversion rate: constants, prescriptions, billings
// and house records, payments, energy prices and heat costs, and the penalty
// rules of a fixed amount a day; then the totals that derive from them are
// computed again. What was paid exactly, a month on its own or the months
// up to one together, stays paid exactly, as far as the prescriptions'
// rounding reaches.
#include "ypx/app/journalconversion.h"

#include <QString>
#include <optional>
#include <vector>

class YpxModel;

namespace currencyconversion {

// Crowns to euros divides by the rate, euros to crowns multiplies.
enum class Direction { ToEuro, ToCrown };

// The direction from the old main currency to the new one; nullopt when
// both are the same currency (0 and every value but 1 are the crown).
std::optional<Direction> directionOf(int oldMainCurrency, int newMainCurrency);

// Where the conversion reports its progress: lines are added, and the last
// one replaced while a section runs.
class Log {
public:
    virtual ~Log() = default;
    virtual void add(const QString& line) = 0;
    virtual void replaceLast(const QString& line) = 0;
};

// Converts the model's amounts; the rate is crowns for one euro (> 0).
// Writes the direction line, a rule and one section after the other.
// Returns the owners' ordinary payments as it changed them, which the
// journal's entries that posted them are to follow.
std::vector<TConvertedPayment> convert(YpxModel& model, Direction direction, double rate, Log& log);

} // namespace currencyconversion
