/*
 * Decodes statement records one after another from an open device, where each field starts at the
 * position the previous one left. The first three bytes choose the branch: a header sets the
 * period, an item becomes a turnover if the filter lets it through, and anything else ends the
 * reading, either as the end of the file or as a refusal. The order and widths of the reads are
 * therefore the format itself, and a changed width shifts all that follows.
 */
#include "common/statement/statementfile.h"

#include "common/model/timpplatba.h"
#include "common/statement/fieldreaders.h"
#include "common/text/cp1250.h"

#include <QIODevice>
#include <cmath>

namespace statement {

namespace {

constexpr int kHeader = 74;
constexpr int kItem = 75;

QString text(QIODevice& file, unsigned length)
{
    return cp1250::toUnicode(FRText(file, length));
}

// The read stops at the end of the device, so a last record without its full tail is no error.
void skip(QIODevice& file, int length)
{
    if (length > 0)
        file.read(length);
}

// What is left after the last record holds nothing but line ends, blanks
// (or the end-of-file mark some systems add): the file has ended.
bool onlyBlankRest(const QByteArray& start, QIODevice& file)
{
    auto blank = [](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == '\x1a'; };
    for (char c : start)
        if (!blank(c))
            return false;
    char c = 0;
    while (file.getChar(&c))
        if (!blank(c))
            return false;
    return true;
}

std::unique_ptr<TImpPlatba> readItem(QIODevice& file, const RecordTails& tails)
{
    auto item = std::make_unique<TImpPlatba>();
    skip(file, 16);  // own account number
    item->protiucet = text(file, 16);
    item->doklad = text(file, 13);
    // Hundredths as digits: a double holds every 12-digit number exactly.
    const double hundredths = FRFloat(file, 12);
    // llround needs a finite value. The field 000000012345 gives centy 12345 and suma 123.45;
    // centy is the exact amount, while suma is a float and loses hundredths in large amounts.
    item->centy = std::isfinite(hundredths) ? int64_t(std::llround(hundredths)) : 0;
    item->suma = float(double(item->centy) / 100.0);
    item->typ = FRInt(file, 1);
    // Type 1 is a debit. Both forms of the amount change sign together, so that they keep
    // agreeing.
    if (item->typ == 1) {
        item->suma = -item->suma;
        item->centy = -item->centy;
    }
    item->vs = text(file, 10);
    item->ks = text(file, 10);
    item->ss = text(file, 10);
    item->datum = FRDate(file, 6);
    item->text = text(file, 20);
    skip(file, tails.item);
    return item;
}

} // namespace

// The tails fill up the record: with the type field, the header's fields take 114 bytes and the
// item's 117. Tails of 16 and 13 make both 130 bytes long, and 63 and 60 make both 177; for kCsob
// a header has 116 bytes and an item 130.
std::optional<RecordTails> recordTails(int bankType)
{
    switch (bankType) {
    case kVub:
    case kTatrabanka:
    case kUniCredit:
        return RecordTails{16, 13};
    case kPrimaBanka:
        return RecordTails{63, 60};
    case kCsob:
        return RecordTails{2, 13};
    default:
        return std::nullopt;
    }
}

StatementContents readStatement(QIODevice& file, int bankType, int kindFilter)
{
    StatementContents contents;
    const auto tails = recordTails(bankType);
    if (!tails)
        return contents;
    int record = 0;
    try {
        while (!file.atEnd()) {
            // Peeked because FRInt consumes these bytes and returns only a number, while the check
            // for a blank rest needs them as they were.
            const QByteArray type = file.peek(3);
            if (type.isEmpty())
                break;
            // Counted before decoding, so that a date that throws is reported under the number of
            // its own record, starting at 1.
            ++record;
            const int32_t kind = FRInt(file, 3);
            if (kind == kHeader) {
                skip(file, 36);
                const double first = FRDate(file, 6);
                skip(file, 63);
                const double second = FRDate(file, 6);
                skip(file, tails->header);
                contents.period = std::make_pair(first, second);
            } else if (kind == kItem) {
                auto item = readItem(file, *tails);
                // The filter applies after the whole item is read: a rejected turnover still moves
                // the position to the next record, and an impossible date in it still refuses the
                // file.
                if (kindFilter == kAllKinds || item->typ == kindFilter)
                    contents.turnovers.push_back(std::move(item));
            } else {
                // The three bytes were consumed by the type field.
                if (onlyBlankRest(type, file))
                    break;
                contents.turnovers.clear();
                contents.result = kBadFormat;
                contents.damage =
                    QStringLiteral("Záznam č. %1 nie je hlavička výpisu (074) ani položka (075).").arg(record);
                return contents;
            }
        }
    } catch (const DateConversionError& e) {
        // Turnovers read before the bad date go as well, so a refusal does not hand over part of a
        // statement.
        contents.turnovers.clear();
        contents.period.reset();
        contents.result = kBadFormat;
        contents.damage = QStringLiteral("Záznam č. %1: %2.").arg(record).arg(QString::fromUtf8(e.what()));
    }
    return contents;
}

} // namespace statement
