/*
 * Turns the bytes of a journal into a Journal and back, reader and writer walking the same
 * sequence: version, cash balance, accounts, four column lists, groups, entries. Nothing in the
 * bytes names a field, so the order of the calls in each read helper has to match its write
 * counterpart. The version is read first and handed down, and it alone decides whether an entry
 * has its owner link and a value its presence byte. A BinaryReadError raised in a helper ends the
 * whole reading and is caught in read(), which reports it as Damaged with an empty journal.
 */
#include "kasor/journalformat.h"

#include "common/io/binaryreader.h"
#include "common/io/binarywriter.h"
#include "common/io/wholefile.h"

#include <QBuffer>
#include <QFile>

namespace journalformat {

namespace {

// The least bytes each record takes, for the count checks.
constexpr qsizetype kAccountBytes = 4 + 4 * 4 + 8;
// Two int32 fields and the length prefixes of two empty texts: 16 bytes.
constexpr qsizetype kColumnBytes = 4 + 4 + 4 + 4;
constexpr qsizetype kGroupBytes = 4 + 4;
// One double and seven int32, three of them the lengths of empty texts: 36 bytes, or 37 with the
// presence byte. With 100 bytes left, a count of 3 values (111 bytes) cannot be true.
constexpr qsizetype kValueBytesOld = 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4;
constexpr qsizetype kValueBytes = kValueBytesOld + 1;
// An entry without values still has its four list counts, 16 bytes; the owner link adds four more
// fields and makes it 32.
constexpr qsizetype kEntryBytesOld = 4 * 4;
constexpr qsizetype kEntryBytes = kEntryBytesOld + 4 * 4;

// Older files mark a missing amount with this value instead of a flag.
constexpr double kNoAmount = -1.0;

// Callers may leave callbacks unset, and calling an empty std::function would throw
// std::bad_function_call.
void step(const std::function<void()>& f)
{
    if (f)
        f();
}

// A text ends at its first zero byte, as the journal always took it.
QString readText(BinaryReader& in)
{
    // The full counted length is consumed before the cut, so bytes behind a zero are dropped
    // without shifting the fields that follow.
    QString text = in.readText();
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

std::vector<TDefStlpecDennik> readColumns(BinaryReader& in, const Progress& progress)
{
    // The count is checked against the bytes left before the reserve below, which therefore cannot
    // ask for more columns than the input could hold.
    const int32_t count = in.readCount(kColumnBytes);
    step(progress.countDone);
    std::vector<TDefStlpecDennik> columns;
    columns.reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        TDefStlpecDennik c;
        c.id = in.readInt32();
        c.skupina = in.readInt32();
        c.nazov = readText(in);
        c.nadpis = readText(in);
        columns.push_back(std::move(c));
    }
    return columns;
}

std::vector<TDennikStlpec> readValues(BinaryReader& in, double version)
{
    // Comparing doubles exactly works here because read() lets through only versions equal to one
    // of the constants.
    const bool hasFlag = version == kVersion202;
    const int32_t count = in.readCount(hasFlag ? kValueBytes : kValueBytesOld);
    std::vector<TDennikStlpec> values;
    values.reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        TDennikStlpec v;
        v.suma = in.readDouble();
        if (hasFlag) {
            // The presence byte stands directly behind the amount, before the other fields.
            v.platna = in.readBool();
        } else if (v.suma == kNoAmount) {
            // A stored -1.0 becomes 0.0 with platna off, so sums need not know the old marker; a
            // stored 0.0 stays a present amount of zero.
            v.suma = 0.0;
            v.platna = false;
        } else {
            v.platna = true;
        }
        v.fs = in.readInt32();
        v.ucet = in.readInt32();
        v.text = readText(in);
        v.id = in.readInt32();
        v.skupina = in.readInt32();
        v.nazov = readText(in);
        v.nadpis = readText(in);
        values.push_back(std::move(v));
    }
    return values;
}

void readBody(BinaryReader& in, double version, Journal& j, const Progress& progress)
{
    j.balances.pokladnica = in.readDouble();
    const int32_t accounts = in.readCount(kAccountBytes);
    step(progress.countDone);
    for (int32_t i = 0; i < accounts; ++i) {
        TPocUcet u;
        u.id = in.readInt32();
        u.predcislie = readText(in);
        u.cisloUctu = readText(in);
        u.kodBanky = readText(in);
        u.nazov = readText(in);
        u.zostatok = in.readDouble();
        j.balances.AddUcet(u);
    }
    // The four lists are told apart only by their position in the file, here and in each entry.
    j.def.penazne = readColumns(in, progress);
    j.def.prijmy = readColumns(in, progress);
    j.def.vydavky = readColumns(in, progress);
    j.def.ostatne = readColumns(in, progress);
    const int32_t groups = in.readCount(kGroupBytes);
    step(progress.countDone);
    for (int32_t i = 0; i < groups; ++i) {
        // The id is read in a statement of its own because the order in which function arguments
        // are evaluated is not fixed; with both reads inside the call, the text could be read
        // first.
        const int32_t id = in.readInt32();
        j.def.AddSkupina(id, readText(in));
    }
    const bool hasLink = version != kVersion20;
    const int32_t entries = in.readCount(hasLink ? kEntryBytes : kEntryBytesOld);
    step(progress.countDone);
    if (progress.entriesStart)
        progress.entriesStart(entries);
    for (int32_t i = 0; i < entries; ++i) {
        auto entry = std::make_unique<TDennik>();
        // Entries of a 2.0 file keep the link values a new TDennik starts with.
        if (hasLink) {
            entry->kodYpx = in.readInt32();
            entry->najID = in.readUInt32();
            entry->najIDpor = in.readUInt32();
            entry->cisloBytu = in.readInt32();
        }
        entry->penazne = readValues(in, version);
        entry->prijmy = readValues(in, version);
        entry->vydavky = readValues(in, version);
        entry->ostatne = readValues(in, version);
        j.entries.Add(std::move(entry));
        step(progress.entryDone);
    }
    // With no end marker, leftover bytes are the sign that counts and content disagree, so the
    // file is refused although each record could be read.
    if (!in.atEnd())
        in.fail(QStringLiteral("za posledným záznamom nasleduje %1 bajtov navyše").arg(in.remaining()));
}

void writeColumns(BinaryWriter& out, const std::vector<TDefStlpecDennik>& columns, const Progress& progress)
{
    out.writeCount(qsizetype(columns.size()));
    step(progress.countDone);
    for (const TDefStlpecDennik& c : columns) {
        out.writeInt32(c.id);
        out.writeInt32(c.skupina);
        out.writeText(c.nazov);
        out.writeText(c.nadpis);
    }
}

void writeValues(BinaryWriter& out, const std::vector<TDennikStlpec>& values)
{
    // An absent amount is written as its suma with the flag off; the old -1.0 marker is not
    // produced.
    out.writeCount(qsizetype(values.size()));
    for (const TDennikStlpec& v : values) {
        out.writeDouble(v.suma);
        out.writeBool(v.platna);
        out.writeInt32(v.fs);
        out.writeInt32(v.ucet);
        out.writeText(v.text);
        out.writeInt32(v.id);
        out.writeInt32(v.skupina);
        out.writeText(v.nazov);
        out.writeText(v.nadpis);
    }
}

} // namespace

bool isReadableVersion(double version)
{
    return version == kVersion20 || version == kVersion201 || version == kVersion202;
}

ReadResult read(const QByteArray& bytes, const Progress& progress)
{
    ReadResult result;
    BinaryReader in(bytes);
    try {
        // Read inside the try, so input shorter than the eight bytes of a double ends as Damaged
        // and not as RefusedVersion.
        result.version = in.readDouble();
        if (!isReadableVersion(result.version)) {
            result.status = ReadResult::Status::RefusedVersion;
            return result;
        }
        readBody(in, result.version, result.journal, progress);
        // Set only after readBody has returned, so a journal read halfway is not reported as Ok.
        result.status = ReadResult::Status::Ok;
    } catch (const BinaryReadError& e) {
        result.status = ReadResult::Status::Damaged;
        result.reason = e.reason();
        result.position = e.position();
        // Drops the records read before the error.
        result.journal = Journal();
    }
    return result;
}

bool write(QIODevice& device, const TDefHlavickaDennik& def, const TDennikList& entries,
           const TPocZostatky& balances, const Progress& progress)
{
    // Single writes are not checked below; the answer for the whole file comes from flush() at the
    // end.
    BinaryWriter out(device);
    out.writeDouble(kWrittenVersion);
    out.writeDouble(balances.pokladnica);
    out.writeCount(balances.uctyCount());
    step(progress.countDone);
    for (const TPocUcet& u : balances.ucty) {
        out.writeInt32(u.id);
        out.writeText(u.predcislie);
        out.writeText(u.cisloUctu);
        out.writeText(u.kodBanky);
        out.writeText(u.nazov);
        out.writeDouble(u.zostatok);
    }
    writeColumns(out, def.penazne, progress);
    writeColumns(out, def.prijmy, progress);
    writeColumns(out, def.vydavky, progress);
    writeColumns(out, def.ostatne, progress);
    out.writeCount(def.skupinyCount());
    step(progress.countDone);
    for (const TDefSkupina& s : def.skupiny) {
        out.writeInt32(s.id);
        out.writeText(s.nazov);
    }
    out.writeCount(entries.Count());
    step(progress.countDone);
    if (progress.entriesStart)
        progress.entriesStart(entries.Count());
    for (const auto& entry : entries) {
        // The link is written whatever version the entries came from, so a journal read as 2.0
        // grows by 16 bytes per entry here.
        out.writeInt32(entry->kodYpx);
        out.writeUInt32(entry->najID);
        out.writeUInt32(entry->najIDpor);
        out.writeInt32(entry->cisloBytu);
        writeValues(out, entry->penazne);
        writeValues(out, entry->prijmy);
        writeValues(out, entry->vydavky);
        writeValues(out, entry->ostatne);
        step(progress.entryDone);
    }
    return out.flush();
}

QByteArray toBytes(const TDefHlavickaDennik& def, const TDennikList& entries, const TPocZostatky& balances)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, def, entries, balances);
    buffer.close();
    return bytes;
}

std::optional<Journal> readFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    // A missing, unreadable, refused or damaged file all give the same empty answer; a caller that
    // needs the reason has to use read().
    if (!file.open(QIODevice::ReadOnly) || !readWholeFile(file, bytes))
        return std::nullopt;
    ReadResult result = read(bytes);
    if (!result.ok())
        return std::nullopt;
    // A member of a local variable is not moved implicitly on return, hence the explicit move.
    return std::move(result.journal);
}

} // namespace journalformat
