// The heating-cost file of the billing wizard: its columns read and its
// amounts placed among the owners of the tests' file (000001-001 to
// 000003-001 and 123456-012). The first byte picks the ID column (bits 0-1)
// and the amount column (bits 2-3), each 1 to 4, and the Slovak or the C
// locale (bit 4); the rest is the file. An amount goes only to an owner of
// the list, as a number, and every line is counted at most once.
#include "fuzz/fuzzsupport.h"

#include "common/model/model.h"
#include "testsupport/fixtures/records.h"
#include "ypx/billing/heatcostfile.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

YPX_FUZZ_INIT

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
    if (!in.opened)
        std::abort();
    for (const heatcost::Amount& amount : in.amounts)
        if (amount.owner < 0 || amount.owner >= model->NajomniciList.Count() || !std::isfinite(amount.value))
            std::abort();
    const qsizetype lines = bytes.count('\n') + 1;
    if (qsizetype(in.amounts.size()) + in.unplaced + qsizetype(in.badLines.size()) > lines)
        std::abort();
    return 0;
}
