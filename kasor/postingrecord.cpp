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
// Owner (2), voucher, description, the row before (3) and after (3).
constexpr qsizetype kFields = 10;

QByteArray text(const QString& value)
{
    // Percent-encoded, so that no blank, line feed or equals sign of a text
    // can break its line.
    return value.toUtf8().toPercentEncoding();
}

void putRow(QByteArray& out, const std::optional<TPostedRow>& row)
{
    if (!row) {
        out += ' ' + kNoRow + ' ' + kNoRow + ' ' + kNoRow;
        return;
    }
    out += ' ' + recordfile::number(row->datum) + ' ' + recordfile::number(row->suma) + ' ' + text(row->ucel);
}

bool readText(const QByteArray& field, QString& value)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    value = QString::fromUtf8(bytes);
    // Only what this program writes: nothing that would not encode back.
    return text(value) == field;
}

// The three fields of a row; false when they are neither a row nor "none".
bool readRow(const QList<QByteArray>& fields, qsizetype at, std::optional<TPostedRow>& row)
{
    if (fields[at] == kNoRow && fields[at + 1] == kNoRow && fields[at + 2] == kNoRow) {
        row.reset();
        return true;
    }
    TPostedRow r;
    if (!recordfile::readNumber(fields[at], r.datum) || !recordfile::readNumber(fields[at + 1], r.suma) || !readText(fields[at + 2], r.ucel))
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
        || !readRow(fields, 4, p.pred) || !readRow(fields, 7, p.po) || (!p.pred && !p.po))
        return std::nullopt;
    return p;
}

bool sameRow(const std::optional<TPostedRow>& a, const std::optional<TPostedRow>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->datum == b->datum && a->suma == b->suma && a->ucel == b->ucel;
}

bool samePosting(const TJournalPosting& a, const TJournalPosting& b)
{
    return a.najID == b.najID && a.najIDpor == b.najIDpor && a.doklad == b.doklad && a.popis == b.popis
           && sameRow(a.pred, b.pred) && sameRow(a.po, b.po);
}

int ownerOf(const TJournalPosting& posting, const NajomnikList& owners)
{
    return journalposting::ownerIndex(posting.najID, posting.najIDpor, &owners);
}

bool hasPayment(int owner, const TPostedRow& row, const PlatbaList& accounts)
{
    return journalposting::findPayment(owner, row.datum, row.suma, accounts).found();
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
               + ' ' + text(p.popis);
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
    if (postings.empty()) {
        if (!QFile::exists(path))
            return {true, {}, {}};
        QFile file(path);
        if (file.remove())
            return {true, {}, {}};
        return {false, fileerror::reason(file), {}};
    }
    return safesave::save(path, toBytes(postings), safesave::Access::OwnerOnly);
}

safesave::Result add(const QString& path, const std::vector<TJournalPosting>& postings)
{
    ReadResult kept = read(path);
    std::vector<TJournalPosting> all = std::move(kept.postings);
    for (const TJournalPosting& p : postings)
        if (std::none_of(all.begin(), all.end(), [&p](const TJournalPosting& k) { return samePosting(k, p); }))
            all.push_back(p);
    return write(path, all);
}

bool isOnAccount(const TJournalPosting& posting, const NajomnikList& owners, const PlatbaList& accounts)
{
    const int owner = ownerOf(posting, owners);
    if (owner < 0)
        return false;
    if (posting.po)
        return hasPayment(owner, *posting.po, accounts);
    return !hasPayment(owner, *posting.pred, accounts);
}

bool isInJournal(const TJournalPosting& posting, const TDennikList& entries)
{
    const TPostedRow& row = posting.po ? *posting.po : *posting.pred;
    bool held = false;
    for (const auto& entry : entries) {
        const TDennikStlpec* income = journalposting::postedIncome(*entry);
        if (income && entry->najID == posting.najID && entry->najIDpor == posting.najIDpor
            && journalposting::samePayment(row.datum, row.suma, journalposting::entryDate(*entry), income->suma))
            held = true;
    }
    return posting.po ? held : !held;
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
