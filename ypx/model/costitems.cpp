/*
 * Decodes cost items whose set of fields depends on both the layout and the file version, and
 * collects them into groups. The layout also gives the smallest item size, which bounds each item
 * count before memory is reserved for it.
 */
#include "ypx/model/costitems.h"

#include "common/io/binaryreader.h"
#include "common/model/predpis.h"
#include "ypx/model/sectioncontext.h"

namespace {

constexpr int32_t kMinGroupBytes = 4 + 4;

} // namespace

// Gives 28 bytes for the bare layout and 57 with flag, text and costs. The int that readItem takes
// from version 2.0 on is not counted, so the result stays a lower bound for every version.
int32_t minItemBytes(ItemLayout layout)
{
    // idKonst, name, kluc, suma, typ, mj
    int32_t bytes = 4 + 4 + 4 + 8 + 4 + 4;
    if (layout.flag)
        bytes += 1;
    if (layout.text)
        bytes += 4;
    if (layout.costs)
        bytes += 3 * 8;
    return bytes;
}

PolozkaPredpisu readItem(const SectionContext& ctx, ItemLayout layout)
{
    BinaryReader& r = ctx.r;
    PolozkaPredpisu item;
    item.idKonst = r.readInt32();
    // Every accepted version (1.6 on) stores the flag where the layout has it.
    if (layout.flag)
        item.priznak = r.readByte();
    item.nazov = r.readText();
    if (layout.text)
        item.text = r.readText();
    item.kluc = r.readInt32();
    item.suma = r.readDouble();
    item.typ = r.readInt32();
    item.mj = r.readInt32();
    if (layout.costs) {
        item.datum = r.readDouble();
        item.zaloha = r.readDouble();
        item.naklady = r.readDouble();
    }
    // This field depends on the version alone, not on the layout.
    if (ctx.from(2.0))
        item.fs = r.readInt32();
    return item;
}

void readGroups(const SectionContext& ctx, TPredpis& work, ItemLayout layout,
                const std::function<void(QString&)>& onName)
{
    BinaryReader& r = ctx.r;
    const int32_t groups = r.readCount(kMinGroupBytes);
    // The present size is added because the work object may already hold groups.
    work.skupiny.reserve(work.skupiny.size() + std::size_t(groups));
    for (int32_t g = 0; g < groups; ++g) {
        Group group;
        group.nazov = r.readText();
        if (onName)
            onName(group.nazov);
        const int32_t items = r.readCount(minItemBytes(layout));
        group.polozky.reserve(std::size_t(items));
        for (int32_t k = 0; k < items; ++k) {
            PolozkaPredpisu item = readItem(ctx, layout);
            if (onName)
                onName(item.nazov);
            // The item is moved, so onName has to see its name before this.
            group.polozky.push_back(std::move(item));
        }
        work.AddFullGroup(std::move(group));
    }
}
