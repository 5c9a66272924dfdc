/*
 * Rebuilds the table of constants from nested counted lists, checking each count against the bytes
 * its elements need before looping on it. Each group enters the table before its constants, which
 * are then added by group index. Names pass through one helper that trims them in every mode.
 */
#include "ypx/model/constantssection.h"

#include "common/io/binaryreader.h"
#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectioncontext.h"

#include <memory>

namespace {

// Name and constant count take at least 4 bytes each; a constant takes id, name and an 8-byte
// value, so 10 constants need at least 160 bytes.
constexpr int32_t kMinGroupBytes = 4 + 4;
constexpr int32_t kMinConstantBytes = 4 + 4 + 8;

QString readName(const SectionContext& ctx, const QString& repairLine)
{
    QString nazov = ctx.r.readText();
    // The cut must stand first in the condition: with the operands swapped, names would keep their
    // blanks outside an opening.
    if (cutTrailingBlanks(nazov) && ctx.opening())
        ctx.log.add(repairLine + nazov);
    return nazov;
}

} // namespace

void readConstants(const SectionContext& ctx, int32_t count)
{
    BinaryReader& r = ctx.r;
    r.checkCount(count, kMinGroupBytes);
    ctx.fresh.konstanty = std::make_unique<TKonstanty>();
    TKonstanty& table = *ctx.fresh.konstanty;
    for (int32_t g = 0; g < count; ++g) {
        CGroup group;
        group.nazov = readName(ctx, QStringLiteral("Oprava názvu skupiny položiek, odstránená medzera na konci "
                                                   "(tabuľka konštanty): "));
        const int32_t constants = r.readCount(kMinConstantBytes);
        // AddKonstanta finds the group by index g, which matches only because the table is new and
        // groups are added in file order.
        table.AddGroup(group);
        for (int32_t k = 0; k < constants; ++k) {
            Konstanta konstanta;
            konstanta.id = r.readInt32();
            konstanta.nazov = readName(ctx, QStringLiteral("Oprava názvu položky, odstránená medzera na konci "
                                                           "(tabuľka konštanty): "));
            konstanta.hodnota = r.readDouble();
            table.AddKonstanta(g, konstanta);
        }
        ctx.step();
    }
}
