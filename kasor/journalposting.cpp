/*
 * Records journal entries together with the payment rows they make on the owners' accounts, and
 * finds or removes those rows later. recordEntry runs its checks and builds the entry before it
 * changes anything, then stores the entry and writes the payment. An entry holds no reference to
 * its payment: the row is found again by owner, exact date and amount in cents, so recording first
 * gives the entry a date not yet used on that account. A PaymentRow is a set of plain indexes and
 * holds only until rows of that account are added or removed. Each change of a payment is also
 * described in a TJournalPosting handed back to the caller.
 */
#include "kasor/journalposting.h"

#include "kasor/ownerpayments.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"

#include <cmath>

namespace journalposting {

namespace {

using namespace dennikid;
using namespace dennikskupina;
constexpr int kMaxText = 255;
constexpr int kTrinastaText = 10;

// An ucet of -1 stands for no bank account.
TDennikStlpec value(int32_t id, int32_t skupina, double suma, bool platna, int32_t ucet = -1)
{
    TDennikStlpec v;
    v.id = id;
    v.skupina = skupina;
    v.suma = suma;
    v.platna = platna;
    v.ucet = ucet;
    return v;
}

qint64 cents(double amount)
{
    // Amounts are compared as whole cents because sums of doubles differ in their last bits: 0.1 +
    // 0.2 and 0.3 both give 30.
    return qint64(std::llround(amount * 100.0));
}

// The payment the entry made: the row of its very date (with the time of
// day, which recording keeps unique on the owner's account) and amount.
int findTheRow(const std::vector<PlatbaLine>& rows, double datum, double suma)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].datum == datum && cents(rows[i].suma) == cents(suma))
            return int(i);
    return -1;
}

// Whether a row of the owner's account other than `except` has that very
// date.
bool dateTaken(const Platba& account, double datum, const PaymentRow& except)
{
    // Both lists are searched, since findPayment looks in both. The row being corrected is passed
    // over, so that a correction can keep its own date.
    for (std::size_t i = 0; i < account.platby.size(); ++i)
        if (account.platby[i].datum == datum && int(i) != except.riadok)
            return true;
    for (std::size_t i = 0; i < account.platby13.size(); ++i)
        if (account.platby13[i].datum == datum && int(i) != except.riadok13)
            return true;
    return false;
}

// A row of that day and amount, the very date first: an equal payment is
// asked about before it is recorded again.
int findByDayAndCents(const std::vector<PlatbaLine>& rows, double datum, double suma)
{
    // Remembers the first row of that day while the search for the exact date goes on. With equal
    // payments at 8:00 and 9:00, asking for 9:00 gives the second and asking for 10:00 gives the
    // first.
    int first = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!samePayment(datum, suma, rows[i].datum, rows[i].suma))
            continue;
        if (rows[i].datum == datum)
            return int(i);
        if (first < 0)
            first = int(i);
    }
    return first;
}

bool isIncome(const TDennikStlpec& v)
{
    // The flag is needed because buildEntry also stores the side that did not move. Income of the
    // clearing item does not count here.
    return v.platna && (v.id == kPokladnicaPrijem || v.id == kBankaPrijem || v.id == kInternyPrijem);
}

} // namespace

bool isThirteenth(const QString& ucel, const TPlText& texts)
{
    // The purpose alone decides which list a payment goes to, and it has to equal the text
    // exactly, including case and spaces.
    return ucel == texts[kTrinastaText];
}

PlatbaLine row(double datum, double suma, const QString& ucel)
{
    PlatbaLine line;
    line.mesiac = tdate::monthOf(datum);
    line.datum = datum;
    line.suma = suma;
    line.popis = ucel.left(kMaxText);
    return line;
}

PaymentRow addRow(int najomnik, const PlatbaLine& line, bool thirteenth, PlatbaList& platby)
{
    PaymentRow at;
    // For an index outside the list nothing is changed and the result keeps its unset state, which
    // callers test with found().
    if (najomnik < 0 || najomnik >= platby.Count())
        return at;
    Platba& p = *platby.Items(najomnik);
    std::vector<PlatbaLine> rows = thirteenth ? p.platby13 : p.platby;
    rows.push_back(line);
    const int index = int(rows.size()) - 1;
    thirteenth ? p.setPlatby13(std::move(rows)) : p.setPlatby(std::move(rows));
    // Only one of riadok and riadok13 is set; the functions below tell an ordinary payment from a
    // thirteenth one by which it is.
    at.najomnik = najomnik;
    (thirteenth ? at.riadok13 : at.riadok) = index;
    return at;
}

// The pointer leads into the account's own list, so it must not be used after a row there is added
// or removed. An index past the end gives null.
const PlatbaLine* rowAt(const PaymentRow& at, const PlatbaList& platby)
{
    if (!at.found() || at.najomnik >= platby.Count())
        return nullptr;
    const Platba& p = *platby.Items(at.najomnik);
    const std::vector<PlatbaLine>& rows = at.riadok >= 0 ? p.platby : p.platby13;
    const int index = at.riadok >= 0 ? at.riadok : at.riadok13;
    return index < int(rows.size()) ? &rows[std::size_t(index)] : nullptr;
}

bool removeRow(const PaymentRow& at, PlatbaList& platby)
{
    // rowAt goes first, so the deletion is asked only for a row that exists.
    return rowAt(at, platby)
           && DelPlatbaOsUcet(at.najomnik, at.riadok >= 0 ? at.riadok : at.riadok13,
                              at.riadok >= 0 ? platbaosucet::kPlatby : platbaosucet::kPlatby13, platby);
}

PaymentRow rewriteRow(const PaymentRow& at, const PlatbaLine& line, bool thirteenth, PlatbaList& platby)
{
    if (!rowAt(at, platby))
        return {};
    const bool was13 = at.riadok < 0;
    Platba& p = *platby.Items(at.najomnik);
    // Where it stays a payment of the same kind, in its place.
    if (was13 == thirteenth) {
        (was13 ? p.platby13 : p.platby)[std::size_t(was13 ? at.riadok13 : at.riadok)] = line;
        return at;
    }
    // A payment that changes its kind moves to the end of the other list. The old position is then
    // void, and callers have to go on with the returned one.
    removeRow(at, platby);
    return addRow(at.najomnik, line, thirteenth, platby);
}

PaymentRow findPayment(int najomnik, double datum, double suma, const PlatbaList& platby)
{
    PaymentRow at;
    if (najomnik < 0 || najomnik >= platby.Count())
        return at;
    const Platba& p = *platby.Items(najomnik);
    // Only the very row: an equal payment of the same day (paid by the
    // owner otherwise, or one the person deleted and another took its day)
    // is never taken for the entry's.
    at.riadok = findTheRow(p.platby, datum, suma);
    // The thirteenth payments are searched only when the ordinary list has no match, so at most
    // one index is set.
    if (at.riadok < 0)
        at.riadok13 = findTheRow(p.platby13, datum, suma);
    if (at.riadok >= 0 || at.riadok13 >= 0)
        at.najomnik = najomnik;
    return at;
}

bool samePayment(double datum, double suma, double otherDatum, double otherSuma)
{
    // The time of day is ignored: 50.00 at 8:00 and 50.00 at 17:30 of one day are the same
    // payment.
    return tdate::sameDay(datum, otherDatum) && cents(suma) == cents(otherSuma);
}

TDennikStlpec* postedIncome(TDennik& entry)
{
    // The last one, should an entry hold more than one.
    TDennikStlpec* income = nullptr;
    for (TDennikStlpec& v : entry.penazne)
        if (isIncome(v))
            income = &v;
    return income;
}

const TDennikStlpec* postedIncome(const TDennik& entry)
{
    // The other overload only reads the entry, and its result is handed on as const, so the cast
    // changes nothing in it.
    return postedIncome(const_cast<TDennik&>(entry));
}

double entryDate(const TDennik& entry)
{
    // Keeps the time of day, which findPayment needs to hit the exact row. The last date value
    // counts; without one the result is 0.0.
    double datum = 0.0;
    for (const TDennikStlpec& v : entry.penazne)
        if (v.id == kDatum)
            datum = v.suma;
    return datum;
}

int ownerIndex(uint32_t najID, uint32_t najIDpor, const NajomnikList* owners)
{
    if (!owners)
        return -1;
    // Both parts of the link have to match; one alone does not identify the owner.
    for (int i = 0; i < owners->Count(); ++i)
        if (owners->Items(i)->id == najID && owners->Items(i)->idPor == najIDpor)
            return i;
    return -1;
}

bool writesOwnerRow(const EntryInput& in, const PaymentRow& corrected, const Posting& posting, const TDataFile& bundle)
{
    // Has to agree with the conditions under which recordEntry goes on to the payment: the checks
    // for the purpose and for a free date rest on this answer.
    return posting.zapisat && in.smer == Smer::Prijem && bundle.platby && (corrected.found() || posting.najomnik >= 0);
}

bool alreadyRecorded(const EntryInput& in, const Posting& posting, const TDennikList& entries, const TDataFile& bundle)
{
    const bool prijem = in.smer == Smer::Prijem;
    // The id covers both book and direction, so an expense is not taken for an income of the same
    // amount.
    int32_t id = 0;
    switch (in.kniha) {
    case Kniha::Pokladnica:
        id = prijem ? kPokladnicaPrijem : kPokladnicaVydavok;
        break;
    case Kniha::Banka:
        id = prijem ? kBankaPrijem : kBankaVydavok;
        break;
    case Kniha::Interny:
        id = prijem ? kInternyPrijem : kInternyVydavok;
        break;
    }
    for (const auto& e : entries) {
        if (e->najID != in.najID || e->najIDpor != in.najIDpor)
            continue;
        // Date and amount are separate values of an entry and may come in either order, so each is
        // noted and they are judged together after the loop.
        bool sameDay = false;
        bool sameAmount = false;
        for (const TDennikStlpec& v : e->penazne) {
            if (v.id == kDatum)
                sameDay = tdate::sameDay(v.suma, in.datum);
            if (v.platna && v.id == id && cents(v.suma) == cents(in.suma)
                && (in.kniha != Kniha::Banka || v.ucet == in.ucet))
                sameAmount = true;
        }
        if (sameDay && sameAmount)
            return true;
    }
    // The journal has no such entry. An equal payment already on the owner's account counts as
    // well, but only if this posting would add a row there.
    if (!posting.zapisat || !prijem || !bundle.platby || posting.najomnik < 0
        || posting.najomnik >= bundle.platby->Count())
        return false;
    const Platba& p = *bundle.platby->Items(posting.najomnik);
    return findByDayAndCents(p.platby, in.datum, in.suma) >= 0 || findByDayAndCents(p.platby13, in.datum, in.suma) >= 0;
}

TDennik buildEntry(const EntryInput& in, const TDefHlavickaDennik& def, QString* missing)
{
    TDennik e;
    e.kodYpx = in.kodYpx;
    e.najID = in.najID;
    e.najIDpor = in.najIDpor;
    e.cisloBytu = in.cisloBytu;
    e.AddPenazny(value(kDatum, kIdentifikacia, in.datum, true));
    // Stored as absent because it has a text and no amount; cell() in the overview shows the text
    // of such values.
    TDennikStlpec doklad = value(kDoklad, kIdentifikacia, 0.0, false);
    // A text in the journal file may have at most 255 bytes, and code page 1250 takes one byte per
    // character.
    doklad.text = in.doklad.left(kMaxText);
    e.AddPenazny(doklad);
    TDennikStlpec popis = value(kPopis, kIdentifikacia, 0.0, false);
    popis.text = in.popis.left(kMaxText);
    e.AddPenazny(popis);

    const bool prijem = in.smer == Smer::Prijem;
    switch (in.kniha) {
    case Kniha::Pokladnica:
    case Kniha::Banka: {
        const bool banka = in.kniha == Kniha::Banka;
        const int32_t skupina = banka ? kBanka : kHotovost;
        const int32_t ucet = banka ? in.ucet : -1;
        // Both directions are stored, the unused one as an absent 0.0 without an account. Income
        // of 50 on account 3 gives kBankaPrijem with 50 and account 3, and kBankaVydavok absent
        // with account -1.
        e.AddPenazny(value(banka ? kBankaPrijem : kPokladnicaPrijem, skupina, prijem ? in.suma : 0.0, prijem,
                           prijem ? ucet : -1));
        e.AddPenazny(value(banka ? kBankaVydavok : kPokladnicaVydavok, skupina, prijem ? 0.0 : in.suma, !prijem,
                           prijem ? -1 : ucet));
        // Only a place for the running balance, which updateRunningBalances fills in.
        e.AddPenazny(value(banka ? kBankaZostatok : kPokladnicaZostatok, skupina, 0.0, false));
        // Money coming in from the clearing item leaves it, and the reverse.
        if (in.priebezna)
            e.AddPenazny(value(prijem ? kPriebeznaVydavok : kPriebeznaPrijem, kPriebezna, in.suma, true));
        break;
    }
    case Kniha::Interny:
        e.AddPenazny(value(kInternyPrijem, kInterny, prijem ? in.suma : 0.0, prijem));
        e.AddPenazny(value(kInternyVydavok, kInterny, prijem ? 0.0 : in.suma, !prijem));
        break;
    }

    // A transfer through the clearing item is not split into income or expense columns.
    if (in.priebezna)
        return e;
    for (const ColumnPart& part : in.stlpce) {
        const int32_t id = def.getStlpecID(part.nazov);
        if (id == -1) {
            // Only the first unknown name is reported and its part is left out, so the entry is
            // incomplete whenever `missing` comes back filled and must then not be stored.
            if (missing && missing->isEmpty())
                *missing = part.nazov.isEmpty() ? QStringLiteral("(bez názvu)") : part.nazov;
            continue;
        }
        TDennikStlpec v = value(id, def.getStlpecSkupina(part.nazov), part.suma, true,
                                in.kniha == Kniha::Banka ? in.ucet : -1);
        v.fs = part.fs;
        prijem ? e.AddPrijem(v) : e.AddVydavok(v);
    }
    return e;
}

Outcome recordEntry(const EntryInput& in, int opravaIndex, const PaymentRow& corrected, const Posting& posting,
                    const TDefHlavickaDennik& def, TDennikList& entries, TDataFile& bundle)
{
    Outcome out;
    // On an early return the caller gets back the payment position it passed in.
    out.platba = corrected;
    if (in.rozuctovat && !in.priebezna) {
        // Summed in cents, so that 33.33 + 33.33 + 33.34 is exactly the 10000 of 100.00.
        qint64 parts = 0;
        for (const ColumnPart& p : in.stlpce)
            parts += cents(p.suma);
        if (parts != cents(in.suma)) {
            out.status = Outcome::Status::SplitNotBalanced;
            return out;
        }
    }
    // Checked before any change, as the purpose picks the list and becomes the text of the payment
    // row.
    if (writesOwnerRow(in, corrected, posting, bundle) && posting.ucel.trimmed().isEmpty()) {
        out.status = Outcome::Status::PurposeMissing;
        return out;
    }
    // The entry and the payment it makes name each other by the entry's
    // date to the last bit: no other payment of the owner's account may
    // carry it, or that one could be taken for this entry's (a payment of
    // the same moment is moved by a millisecond).
    EntryInput input = in;
    // A correction stays on the account of its old payment, whatever owner the posting names.
    const int owner = corrected.found() ? corrected.najomnik : posting.najomnik;
    if (writesOwnerRow(in, corrected, posting, bundle) && owner >= 0 && owner < bundle.platby->Count()) {
        const Platba& account = *bundle.platby->Items(owner);
        constexpr double kMillisecond = 1.0 / 86400000.0;
        // Each try starts again from in.datum, so rounding does not build up: if 10:00:00.000 is
        // taken, .001 is tried, then .002.
        for (int step = 1; dateTaken(account, input.datum, corrected); ++step) {
            // Within the entry's day: later, or earlier at its very end.
            const double later = in.datum + step * kMillisecond;
            // An entry at 23:59:59.999 would slip into the next day, so it goes back to .998
            // instead.
            input.datum = tdate::sameDay(later, in.datum) ? later : in.datum - step * kMillisecond;
        }
    }
    QString missing;
    TDennik entry = buildEntry(input, def, &missing);
    // Up to here neither the entries nor the bundle has been changed, so a missing column leaves
    // no trace.
    if (!missing.isEmpty()) {
        out.status = Outcome::Status::ColumnMissing;
        out.chybajuci = missing;
        return out;
    }

    auto stored = std::make_unique<TDennik>(std::move(entry));
    // Any index outside the list means a new entry, which is added at the end.
    if (opravaIndex >= 0 && opravaIndex < entries.Count()) {
        entries.Replace(opravaIndex, std::move(stored));
        out.index = opravaIndex;
    } else {
        out.index = entries.Add(std::move(stored));
    }

    // Expenses never post; an income posts only when asked to.
    if (!posting.zapisat || in.smer != Smer::Prijem || !bundle.platby)
        return out;
    PlatbaList& platby = *bundle.platby;
    const bool thirteenth = isThirteenth(posting.ucel, bundle.plText);
    // Takes input.datum and not in.datum: entry and row must share the possibly shifted date, or
    // findPostedPayment would not bring them together.
    const PlatbaLine line = row(input.datum, in.suma, posting.ucel);
    PaymentRow now;
    TJournalPosting zapis;
    zapis.doklad = in.doklad.left(kMaxText);
    zapis.popis = in.popis.left(kMaxText);
    zapis.datumZaznamu = input.datum;
    zapis.po = TPostedRow{line.datum, line.suma, line.popis};
    // A correction whose old row no longer exists adds no new one; `now` then stays unset and only
    // the entry is stored.
    if (!corrected.found()) {
        now = addRow(posting.najomnik, line, thirteenth, platby);
    } else if (const PlatbaLine* was = rowAt(corrected, platby)) {
        // Copied before rewriteRow, which overwrites or removes the row `was` points to.
        zapis.pred = TPostedRow{was->datum, was->suma, was->popis};
        now = rewriteRow(corrected, line, thirteenth, platby);
    }
    out.platba = now;
    if (!now.found())
        return out;
    // Raised only once a row of an account has really been written.
    if (bundle.zmenaPlatieb)
        *bundle.zmenaPlatieb = 1;
    // The same index is used for the owners and for their payment accounts, so both lists have to
    // be in the same order.
    if (bundle.najomnici && now.najomnik < bundle.najomnici->Count()) {
        const Najomnik& owner = *bundle.najomnici->Items(now.najomnik);
        zapis.najID = owner.id;
        zapis.najIDpor = owner.idPor;
        // The marks are made last, when the account and the journal are both in their new state.
        postingrecord::markAccount(zapis, *bundle.najomnici, platby);
        postingrecord::markJournal(zapis, entries);
        out.zapis = zapis;
    }
    return out;
}

PaymentRow findPostedPayment(const TDennik& entry, const TDataFile& bundle)
{
    const TDennikStlpec* income = postedIncome(entry);
    if (!income || !bundle.platby)
        return {};
    // An owner who is not found comes in as -1, which findPayment answers with an unset position.
    return findPayment(ownerIndex(entry.najID, entry.najIDpor, bundle.najomnici), entryDate(entry), income->suma,
                       *bundle.platby);
}

std::optional<TJournalPosting> removePostedPayment(const PaymentRow& at, const TDennik& entry, TDataFile& bundle)
{
    const PlatbaLine* removed = bundle.platby ? rowAt(at, *bundle.platby) : nullptr;
    if (!removed)
        return std::nullopt;
    TJournalPosting zapis;
    zapis.najID = entry.najID;
    zapis.najIDpor = entry.najIDpor;
    zapis.datumZaznamu = entryDate(entry);
    for (const TDennikStlpec& v : entry.penazne) {
        if (v.id == kDoklad)
            zapis.doklad = v.text;
        else if (v.id == kPopis)
            zapis.popis = v.text;
    }
    // The old row is copied while the pointer is still valid; removeRow below ends that. Only
    // `pred` is filled, as nothing takes the row's place.
    zapis.pred = TPostedRow{removed->datum, removed->suma, removed->popis};
    if (!removeRow(at, *bundle.platby))
        return std::nullopt;
    if (bundle.zmenaPlatieb)
        *bundle.zmenaPlatieb = 1;
    // Called after the removal, so the account is passed without the row.
    if (bundle.najomnici)
        postingrecord::markAccount(zapis, *bundle.najomnici, *bundle.platby);
    return zapis;
}

QString getPlatbaText(int najomnik, int riadok, int druh, const PlatbaList& platby)
{
    if (najomnik < 0 || najomnik >= platby.Count())
        return {};
    const Platba& p = *platby.Items(najomnik);
    // An unknown kind gives a null list and ends, like an index out of range, in an empty text.
    const std::vector<PlatbaLine>* rows = druh == platbaosucet::kPlatby     ? &p.platby
                                          : druh == platbaosucet::kPlatby13 ? &p.platby13
                                                                            : nullptr;
    if (!rows || riadok < 0 || riadok >= int(rows->size()))
        return {};
    return (*rows)[std::size_t(riadok)].popis;
}

} // namespace journalposting
