#include "ypx/billing/heatcostfile.h"

#include "common/io/wholefile.h"
#include "common/text/cp1250.h"
#include "common/text/numfmt.h"
#include "ypx/calc/owneridindex.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace heatcost {

namespace {

// How often a long import tells its progress (and may be stopped).
constexpr qint64 kProgressStep = 256 * 1024;

// The bytes code page 1250 writes blanks with: what a trimmed text drops.
bool isBlank(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b == 0x20 || (b >= 0x09 && b <= 0x0d) || b == 0xa0;
}

bool isBlankLine(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), isBlank);
}

QByteArrayView field(QByteArrayView text)
{
    return text.first(std::min<qsizetype>(text.size(), kMaxFieldLength));
}

QString textOf(QByteArrayView bytes)
{
    return cp1250::toUnicode(bytes.data(), int(bytes.size()));
}

// The lines of the file one by one, a carriage return before a line end
// dropped; a last line without a line end counts, the empty piece after a
// final line end does not.
class Lines {
public:
    explicit Lines(const QByteArray& bytes) : bytes_(bytes) {}
    bool next(QByteArrayView& line)
    {
        if (at_ >= bytes_.size())
            return false;
        qsizetype end = bytes_.indexOf('\n', at_);
        if (end < 0)
            end = bytes_.size();
        line = QByteArrayView(bytes_.constData() + at_, end - at_);
        if (line.endsWith('\r'))
            line.chop(1);
        at_ = end + 1;
        return true;
    }
    qsizetype position() const { return std::min(at_, bytes_.size()); }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

// The fields of one line, split at every ";".
void splitFields(QByteArrayView line, std::vector<QByteArrayView>& fields)
{
    fields.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype semicolon = line.indexOf(';', start);
        if (semicolon < 0) {
            fields.push_back(line.sliced(start));
            return;
        }
        fields.push_back(line.sliced(start, semicolon - start));
        start = semicolon + 1;
    }
}

QString statusOf(const Import& in)
{
    QStringList status;
    if (in.badLineCount > 0) {
        QStringList numbers;
        for (int line : in.badLines)
            numbers << QString::number(line);
        if (in.badLineCount <= int(in.badLines.size()))
            status << QStringLiteral("Riadky s iným počtom stĺpcov ako prvý riadok neboli vložené: ")
                          + numbers.join(QStringLiteral(", "));
        else
            status << QStringLiteral("Riadky s iným počtom stĺpcov ako prvý riadok neboli vložené (spolu %1), "
                                     "prvé z nich: ")
                              .arg(in.badLineCount)
                          + numbers.join(QStringLiteral(", "));
    }
    if (in.unplaced > 0) {
        status << QStringLiteral("Niektoré záznamy sa nepodarilo zaradiť. Ich počet je: ")
                      + QString::number(in.unplaced);
        for (const RefusedRecord& r : in.unplacedRecords)
            status << QStringLiteral("Riadok %1: vlastník s ID „%2“ nie je v zozname, suma sa nevložila.")
                          .arg(r.line)
                          .arg(r.id);
        if (in.unplaced > int(in.unplacedRecords.size()))
            status << QStringLiteral("… a ďalšie riadky (spolu %1).").arg(in.unplaced);
    }
    for (const RefusedRecord& r : in.notANumber)
        status << QStringLiteral("Riadok %1 (ID %2): suma „%3“ nie je číslo, hodnota vlastníka sa nezmenila.")
                      .arg(r.line)
                      .arg(r.id, r.amount);
    if (in.notANumberCount > int(in.notANumber.size()))
        status << QStringLiteral("… a ďalšie riadky so sumou, ktorá nie je číslo (spolu %1).").arg(in.notANumberCount);
    return status.isEmpty() ? QStringLiteral("Import dokončený.") : status.join(QLatin1Char('\n'));
}

} // namespace

QString cannotOpenText(const QString& fileName)
{
    return QStringLiteral("Súbor sa nepodarilo otvoriť: ") + QFileInfo(fileName).fileName();
}

QString cancelledText()
{
    return QStringLiteral("Import bol prerušený, do tabuľky sa nevložilo nič.");
}

bool readFile(const QString& fileName, QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    if (!file.isSequential())
        return readWholeFile(file, bytes) && bytes.size() <= kMaxFileSize;
    // A pipe or a device tells no size: read no more than the limit allows.
    bytes.clear();
    while (bytes.size() <= kMaxFileSize) {
        const QByteArray chunk = file.read(std::min<qint64>(1024 * 1024, kMaxFileSize + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return file.error() == QFileDevice::NoError && bytes.size() <= kMaxFileSize;
}

Columns columnsOf(const QByteArray& bytes)
{
    Columns out;
    out.opened = true;
    Lines lines(bytes);
    QByteArrayView first;
    if (!lines.next(first))
        return out;
    qsizetype start = 0;
    while (out.names.size() < kMaxColumns) {
        const qsizetype semicolon = first.indexOf(';', start);
        const qsizetype end = semicolon < 0 ? first.size() : semicolon;
        out.names << textOf(field(first.sliced(start, end - start)));
        if (semicolon < 0)
            break;
        start = semicolon + 1;
    }
    return out;
}

Columns readColumns(const QString& fileName)
{
    QByteArray bytes;
    if (!readFile(fileName, bytes))
        return {};
    return columnsOf(bytes);
}

Import importAmounts(const QByteArray& bytes, int columns, int idColumn, int amountColumn,
                     const TOwnerIdIndex& owners, const QLocale& locale, const Progress& progress)
{
    Import out;
    out.opened = true;
    const bool columnsFit = idColumn >= 1 && amountColumn >= 1 && idColumn <= columns && amountColumn <= columns;
    Lines lines(bytes);
    QByteArrayView line;
    std::vector<QByteArrayView> fields;
    // Where each owner's amount is in `amounts`: a file of any length keeps
    // one amount per owner.
    std::vector<int> slot(std::size_t(std::max(owners.ownerCount(), 0)), -1);
    qint64 reported = 0;
    for (int n = 0; lines.next(line); ++n) {
        if (progress && lines.position() - reported >= kProgressStep) {
            reported = lines.position();
            if (!progress(reported, bytes.size())) {
                Import stopped;
                stopped.opened = true;
                stopped.cancelled = true;
                stopped.status = cancelledText();
                return stopped;
            }
        }
        if (isBlankLine(line))
            continue;
        splitFields(line, fields);
        // A line of another width is reported and skipped: its fields
        // cannot be told apart, and taking them would move the amount
        // of one flat into another's row.
        if (int(fields.size()) != columns || !columnsFit) {
            if (int(out.badLines.size()) < kMaxListedLines)
                out.badLines.push_back(n + 1);
            ++out.badLineCount;
            continue;
        }
        const QByteArrayView idField = field(fields[std::size_t(idColumn - 1)]);
        const int owner = owners.find(idField);
        if (owner < 0) {
            if (n > 0) {
                ++out.unplaced;
                if (int(out.unplacedRecords.size()) < kMaxListedLines)
                    out.unplacedRecords.push_back({n + 1, textOf(idField), QString()});
            }
            continue;
        }
        // An amount that is no number ("8O,00") would zero the owner's
        // stored amount without a word: it is named and left out, so the
        // owner keeps what he had.
        const QString amountText = textOf(field(fields[std::size_t(amountColumn - 1)]));
        // outside the reader: an amount of the imported cost file
        const std::optional<double> parsed = numfmt::parse(amountText, locale);
        if (!parsed) {
            if (int(out.notANumber.size()) < kMaxListedLines)
                out.notANumber.push_back({n + 1, textOf(idField), amountText});
            ++out.notANumberCount;
            continue;
        }
        const double value = *parsed;
        int& at = slot.at(std::size_t(owner));
        if (at < 0) {
            at = int(out.amounts.size());
            out.amounts.push_back({owner, value});
        } else {
            out.amounts[std::size_t(at)].value = value;
        }
    }
    if (progress)
        progress(bytes.size(), bytes.size());
    out.status = statusOf(out);
    return out;
}

Import importAmounts(const QString& fileName, int columns, int idColumn, int amountColumn, const NajomnikList& owners,
                     const QLocale& locale)
{
    QByteArray bytes;
    if (!readFile(fileName, bytes)) {
        Import out;
        out.status = cannotOpenText(fileName);
        return out;
    }
    return importAmounts(bytes, columns, idColumn, amountColumn, TOwnerIdIndex(owners), locale);
}

} // namespace heatcost
