/*
 * Builds the numinput::Limits for the journal's number fields: decimals, whole digits, sign or
 * minimum, and the value an empty field gives where one is set.
 */
#include "kasor/journalinput.h"

namespace journalinput {

namespace {

constexpr int kAmountDigits = 9;
constexpr int kWholeDigits = 9;

} // namespace

numinput::Limits amount()
{
    return {.decimals = 2, .integerDigits = kAmountDigits};
}

numinput::Limits splitPart()
{
    // Derived from amount(), so a change of its limits reaches the split parts too.
    numinput::Limits limits = amount();
    limits.empty = 0.0;
    return limits;
}

numinput::Limits flatNumber()
{
    return {.decimals = 0, .integerDigits = kWholeDigits, .empty = -1.0};
}

numinput::Limits cashBalance()
{
    return {.decimals = 2, .integerDigits = kAmountDigits, .empty = 0.0};
}

numinput::Limits accountBalance()
{
    return {.decimals = 2, .integerDigits = kAmountDigits, .negative = true, .empty = 0.0};
}

numinput::Limits pageNumber()
{
    return {.decimals = 0, .integerDigits = kWholeDigits, .minimum = 1.0, .empty = -1.0};
}

} // namespace journalinput
