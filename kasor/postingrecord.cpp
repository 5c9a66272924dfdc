#include "kasor/postingrecord.h"

#include "kasor/recordfile.h"
#include "kasor/journalposting.h"

#include "common/io/fileerror.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"

#include <QFile>
#include <QList>

#include <algorithm>

namespace postingrecord {

namespace {

const QByteArray kHeading = QByteArrayLiteral("Ypx Menvor: platby penazneho dennika, ktore subor spolocenstva nema");
const QByteArray kPosting = QByteArrayLiteral("platba=");
const QByteArray kNoRow = QByteArrayLiteral("-");
const QString kSuffix = QStringLiteral(".platby");
// Owner (2), voucher, description, the entry's date and count, the row
// before (4) and after (4).
constexpr qsizetype kFields = 14;
constexpr qsizetype kRowFields = 4;

QByteArray text(const QString& value)
{
    // Percent-encoded, so that no blank, line feed or equals sign of a text
    // can break its line.
    return value.toUtf8().toPercentEncoding();
}

void putRow(QByteArray& out, const std::optional<TPostedRow>& row)
{
    if (!row) {
        for (qsizetype i = 0; i < kRowFields; ++i)
            out += ' ' + kNoRow;
        return;
    }
    out += ' ' + recordfile::number(row->datum) + ' ' + recordfile::number(row->suma) + ' ' + text(row->ucel) + ' '
           + QByteArray::number(row->naUcte);
}

bool readText(const QByteArray& field, QString& value)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    value = QString::fromUtf8(bytes);
    // Only what this program writes: nothing that would not encode back.
    return text(value) == field;
}

// A count as this program writes it: digits only, no sign, no leading zero.
bool readCount(const QByteArray& field, uint32_t& value)
{
    bool ok = false;
    value = field.toUInt(&ok); // outside the reader: a count of the record beside the journal
    return ok && QByteArray::number(value) == field;
}

// The four fields of a row; false when they are neither a row nor "none".
bool readRow(const QList<QByteArray>& fields, qsizetype at, std::optional<TPostedRow>& row)
{
    bool none = true;
    for (qsizetype i = 0; i < kRowFields; ++i)
        none = none && fields[at + i] == kNoRow;
    if (none) {
        row.reset();
        return true;
    }
    TPostedRow r;
    if (!recordfile::readNumber(fields[at], r.datum) || !recordfile::readNumber(fields[at + 1], r.suma)
        || !readText(fields[at + 2], r.ucel) || !readCount(fields[at + 3], r.naUcte))
        return false;
    row = r;
    return true;
}

std::optional<TJournalPosting> postingOf(const QByteArray& value)
{
    const QList<QByteArray> fields = value.split(' ');
    if (fields.size() != kFields)
        return std::nullopt;
    TJournalPosting p;
    bool idOk = false;
    bool porOk = false;
    p.najID = fields[0].toUInt(&idOk); // outside the reader: a field of the journal's file
    p.najIDpor = fields[1].toUInt(&porOk); // outside the reader: a field of the journal's file
    if (!idOk || !porOk || !readText(fields[2], p.doklad) || !readText(fields[3], p.popis)
        || !recordfile::readNumber(fields[4], p.datumZaznamu) || !readCount(fields[5], p.zaznamov)
        || !readRow(fields, 6, p.pred) || !readRow(fields, 6 + kRowFields, p.po) || (!p.pred && !p.po))
        return std::nullopt;
    return p;
}

int ownerOf(const TJournalPosting& posting, const NajomnikList& owners)
{
    return journalposting::ownerIndex(posting.najID, posting.najIDpor, &owners);
}

// The owner's payment rows (and 13th-payment rows) that are the row: its
// date to the last bit (the entry's, unique on the account) and its cents.
// An equal payment of the same day at another moment is another payment.
uint32_t paymentsLike(int owner, const TPostedRow& row, const PlatbaList& accounts,
                      const QString* withPurpose = nullptr)
{
    if (owner < 0 || owner >= accounts.Count())
        return 0;
    const Platba& p = *accounts.Items(owner);
    uint32_t count = 0;
    for (const std::vector<PlatbaLine>* rows : {&p.platby, &p.platby13})
        for (const PlatbaLine& line : *rows)
            if (line.datum == row.datum && journalposting::samePayment(row.datum, row.suma, line.datum, line.suma)
                && (!withPurpose || line.popis == *withPurpose))
                ++count;
    return count;
}

// The very row a posting left: its date to the last bit and its cents.
bool sameRowLeft(const TPostedRow& a, const TPostedRow& b)
{
    return a.datum == b.datum && journalposting::samePayment(a.datum, a.suma, b.datum, b.suma);
}

QString entryText(const TDennik& entry, int32_t id)
{
    for (const TDennikStlpec& v : entry.penazne)
        if (v.id == id)
            return v.text;
    return {};
}

// Whether the entry is like the one behind the posting: its owner, its
// date to the last bit, its voucher, description and posted amount.
bool isEntryOf(const TDennik& entry, const TJournalPosting& posting)
{
    const TPostedRow& row = posting.po ? *posting.po : *posting.pred;
    const TDennikStlpec* income = journalposting::postedIncome(entry);
    return income && entry.najID == posting.najID && entry.najIDpor == posting.najIDpor
           && journalposting::entryDate(entry) == posting.datumZaznamu
           && journalposting::samePayment(row.datum, row.suma, row.datum, income->suma)
           && entryText(entry, dennikid::kDoklad) == posting.doklad && entryText(entry, dennikid::kPopis) == posting.popis;
}

uint32_t entriesLike(const TJournalPosting& posting, const TDennikList& entries)
{
    uint32_t count = 0;
    for (const auto& entry : entries)
        if (isEntryOf(*entry, posting))
            ++count;
    return count;
}

bool sameRow(const std::optional<TPostedRow>& a, const std::optional<TPostedRow>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->datum == b->datum && journalposting::samePayment(a->datum, a->suma, b->datum, b->suma)
           && a->ucel == b->ucel;
}

} // namespace

std::optional<QString> pathFor(const QString& dataFile)
{
    return recordfile::besideJournal(dataFile, kSuffix);
}

QByteArray toBytes(const std::vector<TJournalPosting>& postings)
{
    QByteArray out;
    for (const TJournalPosting& p : postings) {
        out += kPosting + QByteArray::number(p.najID) + ' ' + QByteArray::number(p.najIDpor) + ' ' + text(p.doklad)
               + ' ' + text(p.popis) + ' ' + recordfile::number(p.datumZaznamu) + ' ' + QByteArray::number(p.zaznamov);
        putRow(out, p.pred);
        putRow(out, p.po);
        out += '\n';
    }
    return recordfile::framed(kHeading, out);
}

std::optional<std::vector<TJournalPosting>> parse(const QByteArray& bytes)
{
    const std::optional<QList<QByteArray>> lines = recordfile::body(bytes, kHeading);
    if (!lines)
        return std::nullopt;
    std::vector<TJournalPosting> postings;
    for (const QByteArray& line : *lines) {
        if (!line.startsWith(kPosting))
            return std::nullopt;
        const std::optional<TJournalPosting> posting = postingOf(line.mid(kPosting.size()));
        if (!posting)
            return std::nullopt;
        postings.push_back(*posting);
    }
    return postings;
}

ReadResult read(const QString& path)
{
    ReadResult result;
    result.status = recordfile::read(
        path,
        [&result](const QByteArray& bytes) {
            std::optional<std::vector<TJournalPosting>> read = parse(bytes);
            if (read)
                result.postings = std::move(*read);
            return read.has_value();
        },
        result.error);
    return result;
}

safesave::Result write(const QString& path, const std::vector<TJournalPosting>& postings)
{
    if (postings.empty())
        return recordfile::remove(path);
    const QByteArray bytes = toBytes(postings);
    if (!recordfile::fits(bytes))
        return {false, recordfile::tooLarge(), {}};
    return safesave::save(path, bytes, safesave::Access::OwnerOnly);
}

safesave::Result add(const QString& path, const std::vector<TJournalPosting>& postings)
{
    ReadResult kept = read(path);
    std::vector<TJournalPosting> all = std::move(kept.postings);
    for (const TJournalPosting& p : postings)
        all = compose(std::move(all), p);
    return write(path, all);
}

std::vector<TJournalPosting> compose(std::vector<TJournalPosting> postings, const TJournalPosting& next)
{
    if (next.pred) {
        // The latest posting that left the row this one changes.
        for (auto it = postings.rbegin(); it != postings.rend(); ++it) {
            if (it->najID != next.najID || it->najIDpor != next.najIDpor || !it->po
                || !sameRowLeft(*it->po, *next.pred))
                continue;
            TJournalPosting both = next;
            both.pred = it->pred;
            postings.erase(std::next(it).base());
            // Back to what the account held before the earlier one.
            if (sameRow(both.pred, both.po))
                return postings;
            postings.push_back(both);
            return postings;
        }
    }
    postings.push_back(next);
    return postings;
}

TJournalPosting inverse(const TJournalPosting& posting)
{
    TJournalPosting back = posting;
    std::swap(back.pred, back.po);
    return back;
}

void markAccount(TJournalPosting& posting, const NajomnikList& owners, const PlatbaList& accounts)
{
    const int owner = ownerOf(posting, owners);
    for (std::optional<TPostedRow>* row : {&posting.pred, &posting.po})
        if (*row)
            (*row)->naUcte = paymentsLike(owner, **row, accounts);
}

void markJournal(TJournalPosting& posting, const TDennikList& entries)
{
    posting.zaznamov = entriesLike(posting, entries);
}

bool isOnAccount(const TJournalPosting& posting, const NajomnikList& owners, const PlatbaList& accounts)
{
    const int owner = ownerOf(posting, owners);
    if (owner < 0)
        return false;
    if (posting.pred && posting.po && sameRowLeft(*posting.pred, *posting.po)) {
        // A correction of the purpose alone: the same count, one row with it.
        return paymentsLike(owner, *posting.po, accounts) == posting.po->naUcte
               && paymentsLike(owner, *posting.po, accounts, &posting.po->ucel) > 0;
    }
    if (posting.po && paymentsLike(owner, *posting.po, accounts) < posting.po->naUcte)
        return false;
    if (posting.pred && paymentsLike(owner, *posting.pred, accounts) > posting.pred->naUcte)
        return false;
    return true;
}

bool isInJournal(const TJournalPosting& posting, const TDennikList& entries)
{
    const uint32_t like = entriesLike(posting, entries);
    return posting.po ? like >= posting.zaznamov && like > 0 : like <= posting.zaznamov;
}

bool postAgain(const TJournalPosting& posting, const NajomnikList& owners, PlatbaList& accounts,
               const TPlText& texts)
{
    const int owner = ownerOf(posting, owners);
    if (owner < 0 || owner >= accounts.Count())
        return false;
    const journalposting::PaymentRow was =
        posting.pred ? journalposting::findPayment(owner, posting.pred->datum, posting.pred->suma, accounts)
                     : journalposting::PaymentRow{};
    if (!posting.po) {
        journalposting::removeRow(was, accounts);
        return true;
    }
    const PlatbaLine line = journalposting::row(posting.po->datum, posting.po->suma, posting.po->ucel);
    const bool thirteenth = journalposting::isThirteenth(posting.po->ucel, texts);
    // A corrected payment no longer there is written as a new one.
    if (!journalposting::rewriteRow(was, line, thirteenth, accounts).found())
        journalposting::addRow(owner, line, thirteenth, accounts);
    return true;
}

} // namespace postingrecord
