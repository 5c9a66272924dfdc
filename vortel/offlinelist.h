#pragma once
// The offline order list: domestic payment orders prepared without the bank,
// kept until they are sent as one mass payment. This is the list in memory;
// offlinelistfile.h keeps it in its file.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vortel {

// One payment order. Texts are at most 255 code page 1250 bytes in the file.
struct TPlatbaData {
    QString Klient;       // who the money came from, in one line ("Prijaté od")
    float Suma = 0.0f;    // the amount, stored as a single-precision float
    QString Mena;         // "EUR", "SKK"
    QString Predcislo;    // counter-account prefix, may be empty
    QString Cislo;        // counter-account number
    QString KodBanky;
    QString KS;
    QString VS;
    QString SS;
    QString Poznamka;
    QString Doklad;       // cash-voucher reference ("Pokl. doklad")
    int32_t Typ = 0;      // 0 current ("Aktuálny"), 2 future-dated ("Budúci")
    QString DatumValuty;  // value date, see valueDateText
    uint8_t Odvol = 0;    // the flags count as set only when they hold 1
    uint8_t Opak = 0;
    uint8_t ZrPr = 0;
    int32_t OpakDni = 0;

    bool operator==(const TPlatbaData&) const = default;
};

// The amount in whole cents: the shortest decimal the float holds (as it
// was typed), rounded half away from zero.
int64_t amountCents(float suma);

// One currency's total.
struct TCurrencyTotal {
    QString currency;
    int64_t cents = 0;

    bool operator==(const TCurrencyTotal&) const = default;
};

// An order of the list that the bank has, or may have: the order `order`
// (from 0) of the hand-over record named `record` (handoverrecord.h), which
// keeps the orders of the batch it went into. Only the list entry that was
// sent carries it, never another order equal to it.
struct THandOverMark {
    QString record;  // the record's file name, without its folder
    int order = -1;

    bool operator==(const THandOverMark&) const = default;
};

class TOfflineList {
public:
    int count() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    bool isIndex(int index) const { return index >= 0 && index < count(); }
    // The order at a valid index (isIndex).
    const TPlatbaData& at(int index) const { return entries_[std::size_t(index)].order; }

    void add(const TPlatbaData& order);
    void add(TPlatbaData&& order);
    // Room for `count` orders, so that a list read whole is not moved
    // order by order as it grows.
    void reserve(int count) { entries_.reserve(std::size_t(count)); }
    // Overwrites the order at index with everything of `order` except
    // Klient and Doklad, which keep what the list holds: the edit on the
    // payment page cannot show them. An order the bank has keeps its mark:
    // the edit changes what the list holds, not what the bank got. False
    // for an index out of range.
    bool replace(int index, const TPlatbaData& order);
    // False for an index out of range.
    bool remove(int index);

    // The orders a send handed to the bank (or may have) while they stand
    // in the list still (the list could not be rewritten without them, or
    // a run ended first) carry their mark until the list loses them or the
    // person removes them; so do orders put back into the list from a
    // batch, their mark naming their road there. New orders are unmarked.
    bool mark(int index, const THandOverMark& mark);
    bool unmark(int index);
    bool isMarked(int index) const { return isIndex(index) && entries_[std::size_t(index)].handedOver.has_value(); }
    std::optional<THandOverMark> markOf(int index) const
    {
        return isIndex(index) ? entries_[std::size_t(index)].handedOver : std::nullopt;
    }
    int markedCount() const;
    // The marked (or unmarked) orders, in list order, without marks.
    TOfflineList marked() const;
    TOfflineList unmarked() const;

    // Marks whose entry can no longer be told: the list was changed where
    // its marks could not follow (a run that ended between the two writes,
    // the list written by another program). The order each names may stand
    // in the list, or another equal to it.
    const std::vector<THandOverMark>& lostMarks() const { return lost_; }
    void setLostMarks(std::vector<THandOverMark> marks) { lost_ = std::move(marks); }

    // The sum of the orders per currency, in the order in which the currencies
    // first appear; each amount is taken in whole cents, so the total is exact.
    std::vector<TCurrencyTotal> totals() const;
    // The totals as the page shows them: "15,75 SKK, 2,00 EUR" (the locale's
    // decimal separator); "0,00 EUR" for an empty list.
    QString totalsText() const;

    // The same orders in the same order, whatever the marks.
    bool sameOrders(const TOfflineList& other) const;
    bool operator==(const TOfflineList&) const = default;

private:
    struct Entry {
        TPlatbaData order;
        std::optional<THandOverMark> handedOver;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries_;
    std::vector<THandOverMark> lost_;
};

// The value date is stored in one fixed form, "d.M.yyyy" (15.1.2026). Lists
// written under other regional settings hold "15/1/2026": both read.
QString valueDateText(const QDate& date);
// Day, month and year in that order, separated by ".", "/" or "-"; an
// invalid QDate when the text is no such date.
QDate valueDateFromText(const QString& text);

// Typed amounts and repeat-day counts. A text that is no number is refused
// (nullopt), never taken as 0; so is an amount that is no amount to pay
// (typedAmountCents), one too large for the file's float to hold to the cent,
// and a negative count of days.
std::optional<float> amountFromText(const QString& text);
std::optional<int32_t> repeatDaysFromText(const QString& text);
// The texts the payment page shows when it refuses one of them.
QString badAmountMessage(const QString& typed);
QString badRepeatDaysMessage();

} // namespace vortel
