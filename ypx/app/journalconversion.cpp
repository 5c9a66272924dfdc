#include "ypx/app/journalconversion.h"

#include <algorithm>

namespace {

// The journal multiplies for a record whose currency text is "Sk" and
// divides for any other.
constexpr int32_t kKoruny = 0;
constexpr int32_t kEuro = 1;

// Takes one rate equal to `rate` out of `undone` (true), or keeps `rate` in
// `kept` (false).
void undoOrKeep(std::vector<double>& undone, std::vector<double>& kept, double rate)
{
    const auto same = std::find(undone.begin(), undone.end(), rate);
    if (same != undone.end())
        undone.erase(same);
    else
        kept.push_back(rate);
}

} // namespace

void TPendingJournalConversion::add(const TYpx& converted)
{
    last_ = converted;
    if (converted.getMenaText() == QStringLiteral("Sk"))
        undoOrKeep(divided_, multiplied_, converted.kurz);
    else
        undoOrKeep(multiplied_, divided_, converted.kurz);
}

std::optional<TYpx> TPendingJournalConversion::composed() const
{
    if (!pending())
        return std::nullopt;
    TYpx record = last_;
    if (multiplied_.empty() && divided_.size() == 1) {
        record.hlavnaMena = kEuro;
        record.kurz = divided_.front();
        return record;
    }
    if (divided_.empty() && multiplied_.size() == 1) {
        record.hlavnaMena = kKoruny;
        record.kurz = multiplied_.front();
        return record;
    }
    // Conversions to and fro at different rates (or twice one way) reach the
    // journal once, as the product of what is left.
    double factor = 1.0;
    for (double rate : multiplied_)
        factor *= rate;
    for (double rate : divided_)
        factor /= rate;
    record.hlavnaMena = kKoruny;
    record.kurz = factor;
    return record;
}

void TPendingJournalConversion::clear()
{
    multiplied_.clear();
    divided_.clear();
    last_ = TYpx();
}

QString journalconversion::waitsForSaveMessage()
{
    return QStringLiteral("Sumy spoločenstva sú prepočítané na novú menu, peňažný denník sa prepočíta až pri "
                          "uložení súboru spoločenstva. Kým súbor neuložíte, s peňažným denníkom nemožno pracovať, "
                          "aby sa v ňom nemiešali sumy v dvoch menách.\n\nUložte najprv súbor spoločenstva.");
}
