#include "ypx/app/journalconversion.h"

#include "kasor/journalposting.h"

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

bool multiplies(const TYpx& record)
{
    return record.getMenaText() == QStringLiteral("Sk");
}

// An amount as the journal converts it by the record, and back.
double applied(const TYpx& record, double amount)
{
    return multiplies(record) ? amount * record.kurz : amount / record.kurz;
}

double undone(const TYpx& record, double amount)
{
    return multiplies(record) ? amount / record.kurz : amount * record.kurz;
}

} // namespace

void TPendingJournalConversion::add(const TYpx& converted, const std::vector<TConvertedPayment>& payments)
{
    const std::optional<TYpx> before = composedRates();
    last_ = converted;
    if (multiplies(converted))
        undoOrKeep(divided_, multiplied_, converted.kurz);
    else
        undoOrKeep(multiplied_, divided_, converted.kurz);
    const std::optional<TYpx> after = composedRates();

    // A payment rounded now, or by an earlier conversion that the journal
    // has not followed yet, is followed where the journal's own conversion
    // would leave its entry another payment. The entry holds the amount the
    // payment had before the waiting conversions: kept from the earlier
    // one, or the amount now taken back through them.
    std::vector<TFollowedPayment> followed;
    std::vector<bool> carried(followed_.size(), false);
    for (const TConvertedPayment& p : payments) {
        std::optional<double> journalAmount;
        for (std::size_t i = 0; i < followed_.size() && !journalAmount; ++i) {
            const TFollowedPayment& f = followed_[i];
            if (!carried[i] && f.najID == p.najID && f.najIDpor == p.najIDpor
                && journalposting::samePayment(f.datum, f.amount, p.datum, p.before)) {
                carried[i] = true;
                journalAmount = f.journalAmount;
            }
        }
        if (!journalAmount) {
            if (!p.rounded)
                continue;
            journalAmount = before ? undone(*before, p.before) : p.before;
        }
        const double journalAfter = after ? applied(*after, *journalAmount) : *journalAmount;
        if (!journalposting::samePayment(p.datum, journalAfter, p.datum, p.after))
            followed.push_back({p.najID, p.najIDpor, p.datum, *journalAmount, p.after});
    }
    followed_ = std::move(followed);
}

std::optional<TYpx> TPendingJournalConversion::composed() const
{
    if (std::optional<TYpx> rates = composedRates())
        return rates;
    if (followed_.empty())
        return std::nullopt;
    // The rates cancelled out, the rounded payments did not: the journal
    // keeps its amounts (multiplied by 1) and follows them.
    TYpx record = last_;
    record.hlavnaMena = kKoruny;
    record.kurz = 1.0;
    return record;
}

std::optional<TOwedConversion> TPendingJournalConversion::owed() const
{
    const std::optional<TYpx> record = composed();
    if (!record)
        return std::nullopt;
    return TOwedConversion{record->hlavnaMena == kEuro ? kEuro : kKoruny, record->kurz, followed_};
}

void TPendingJournalConversion::restore(const TOwedConversion& owed, const TYpx& association)
{
    clear();
    last_ = association;
    // A rate of 1 in crowns only follows payments.
    if (owed.hlavnaMena == kEuro)
        divided_.push_back(owed.kurz);
    else if (owed.kurz != 1.0)
        multiplied_.push_back(owed.kurz);
    followed_ = owed.platby;
}

std::optional<TYpx> TPendingJournalConversion::composedRates() const
{
    if (multiplied_.empty() && divided_.empty())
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
    followed_.clear();
    last_ = TYpx();
}

TYpx journalconversion::associationFor(const TOwedConversion& owed, const TYpx& association)
{
    TYpx record = association;
    record.hlavnaMena = owed.hlavnaMena;
    record.kurz = owed.kurz;
    return record;
}

QString journalconversion::waitsForSaveMessage()
{
    return QStringLiteral("Sumy spoločenstva sú prepočítané na novú menu, peňažný denník sa prepočíta až pri "
                          "uložení súboru spoločenstva. Kým súbor neuložíte, s peňažným denníkom nemožno pracovať, "
                          "aby sa v ňom nemiešali sumy v dvoch menách.\n\nUložte najprv súbor spoločenstva.");
}
