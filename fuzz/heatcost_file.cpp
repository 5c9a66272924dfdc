// The heating-cost file of the billing wizard: its columns read and its
// amounts placed among the owners of the tests' file (000001-001 to
// 000003-001 and 123456-012). The first byte picks the ID column (bits 0-1)
// and the amount column (bits 2-3), each 1 to 4, and the Slovak or the C
// locale (bit 4); the rest is the file. The file is read a second time here,
// plainly, line by line: the import must count exactly the lines of another
// width and the IDs of no owner, and give each owner the amount of the last
// line that names him, as a number.
#include "fuzz/fuzzsupport.h"

#include "common/model/model.h"
#include "common/text/cp1250.h"
#include "common/text/numfmt.h"
#include "testsupport/fixtures/records.h"
#include "ypx/billing/heatcostfile.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <map>
#include <vector>

YPX_FUZZ_INIT

namespace {

// The owners of the list below, each by the two texts of its ID.
int ownerNamed(const QByteArray& id)
{
    static const std::map<QByteArray, int> owners = {
        {"000001-001", 0}, {"000001-1", 0}, {"000002-001", 1}, {"000002-1", 1},
        {"000003-001", 2}, {"000003-1", 2}, {"123456-012", 3}, {"123456-12", 3}};
    const auto found = owners.find(id);
    return found == owners.end() ? -1 : found->second;
}

bool isBlank(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b == 0x20 || (b >= 0x09 && b <= 0x0d) || b == 0xa0;
}

// What the import must find in `bytes`.
struct Expected {
    qsizetype columns = 0;
    std::vector<int> badLines;  // every one, by number
    int unplaced = 0;
    // Lines of a known owner whose amount is no number: left out.
    int notANumber = 0;
    std::vector<heatcost::Amount> amounts;
};

Expected readPlainly(const QByteArray& bytes, int idColumn, int amountColumn, const QLocale& locale)
{
    Expected out;
    QList<QByteArray> lines = bytes.split('\n');
    // The empty piece after a last line end is no line.
    if (bytes.endsWith('\n') || bytes.isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty())
        out.columns = std::min<qsizetype>(lines[0].count(';') + 1, heatcost::kMaxColumns);
    const bool columnsFit = idColumn <= out.columns && amountColumn <= out.columns;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        if (std::all_of(line.begin(), line.end(), isBlank))
            continue;
        const QList<QByteArray> fields = line.split(';');
        if (fields.size() != out.columns || !columnsFit) {
            out.badLines.push_back(int(n + 1));
            continue;
        }
        const int owner = ownerNamed(fields[idColumn - 1].left(heatcost::kMaxFieldLength));
        if (owner < 0) {
            if (n > 0)
                ++out.unplaced;
            continue;
        }
        const QByteArray amount = fields[amountColumn - 1].left(heatcost::kMaxFieldLength);
        const std::optional<double> parsed =
            numfmt::parse(cp1250::toUnicode(amount.constData(), int(amount.size())), locale);
        if (!parsed) {
            ++out.notANumber;
            continue;
        }
        const double value = *parsed;
        const auto placed = std::find_if(out.amounts.begin(), out.amounts.end(),
                                         [owner](const heatcost::Amount& a) { return a.owner == owner; });
        if (placed == out.amounts.end())
            out.amounts.push_back({owner, value});
        else
            placed->value = value;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const YpxModel* const model = [] {
        auto* m = new YpxModel;
        for (uint32_t id = 1; id <= 3; ++id)
            fixtures::addOwner(m->NajomniciList, id, 1);
        fixtures::addOwner(m->NajomniciList, 123456, 12);
        return m;
    }();
    const int idColumn = 1 + (data[0] & 3);
    const int amountColumn = 1 + ((data[0] >> 2) & 3);
    const QLocale locale = (data[0] & 16) ? QLocale::c() : QLocale(QLocale::Slovak, QLocale::Slovakia);
    const QByteArray bytes = fuzzsupport::bytesOf(data + 1, size - 1);
    const QString file = fuzzsupport::inputFile(bytes);
    if (file.isEmpty())
        std::abort();

    const heatcost::Columns columns = heatcost::readColumns(file);
    if (!columns.opened || columns.names.size() > heatcost::kMaxColumns)
        std::abort();
    const heatcost::Import in = heatcost::importAmounts(file, int(columns.names.size()), idColumn, amountColumn,
                                                        model->NajomniciList, locale);
    if (!in.opened || in.cancelled)
        std::abort();

    const Expected expected = readPlainly(bytes, idColumn, amountColumn, locale);
    if (columns.names.size() != expected.columns)
        std::abort();
    // Every line of another width counted once, the first of them listed.
    if (in.badLineCount != int(expected.badLines.size()))
        std::abort();
    const std::size_t listed = std::min<std::size_t>(expected.badLines.size(), heatcost::kMaxListedLines);
    if (in.badLines != std::vector<int>(expected.badLines.begin(), expected.badLines.begin() + listed))
        std::abort();
    if (in.unplaced != expected.unplaced || int(in.unplacedRecords.size()) > heatcost::kMaxListedLines)
        std::abort();
    // An amount that is no number is named and placed nowhere.
    if (in.notANumberCount != expected.notANumber
        || in.notANumber.size() != std::min<std::size_t>(std::size_t(expected.notANumber), heatcost::kMaxListedLines))
        std::abort();
    // Each amount on the owner its line names, in the order they are named.
    if (in.amounts.size() != expected.amounts.size())
        std::abort();
    for (std::size_t i = 0; i < in.amounts.size(); ++i) {
        const heatcost::Amount& got = in.amounts[i];
        const heatcost::Amount& want = expected.amounts[i];
        if (got.owner != want.owner || !std::isfinite(got.value) || got.value != want.value)
            std::abort();
    }
    return 0;
}
