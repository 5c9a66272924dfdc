/*
 * Turns a font description into a Qt font whose text cell has the asked height, and keeps fonts,
 * metrics and text widths for reuse. Every lookup goes through one cache of entries, which builds
 * the font when its description is new. The caches are per thread, so they need no locking, and
 * each thread measures for itself.
 */
#include "printout/fontmetrics.h"

#include "common/platform/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>
#include <memory>
#include <vector>

namespace printfonts {

namespace {

// The em size whose cell (ascent + descent) is `cellHeight` pixels, from the
// family's proportions measured once at a large size.
int pixelSizeFor(const QString& family, bool bold, int cellHeight)
{
    struct Ratio {
        QString family;
        bool bold;
        double cellPerEm;
    };
    thread_local std::vector<Ratio> ratios;
    // Zero means not measured yet, since a stored ratio is always positive.
    double cellPerEm = 0.0;
    for (const Ratio& r : ratios)
        if (r.bold == bold && r.family == family)
            cellPerEm = r.cellPerEm;
    if (cellPerEm <= 0.0) {
        QFont probe(family);
        probe.setPixelSize(1000);
        probe.setBold(bold);
        probe.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF m(probe);
        cellPerEm = m.height() > 0 ? m.height() / 1000.0 : 1.0;
        ratios.push_back({family, bold, cellPerEm});
    }
    // With a probe 1150 pixels high the ratio is 1.15, so a cell of 110 gives 95.65, rounded to an
    // em of 96 pixels.
    return std::max(1, int(std::lround(cellHeight / cellPerEm)));
}

} // namespace

QFont qfont(const TFontSpec& fontSpec)
{
    const QString family = fonts::family(fontSpec.face);
    QFont font(family);
    font.setPixelSize(pixelSizeFor(family, fontSpec.bold, std::max(1, fontSpec.height)));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {

struct Entry {
    TFontSpec fontSpec;
    QFont font;
    // Held by pointer, so the metrics keep their address when the vector moves its entries.
    std::unique_ptr<QFontMetrics> metrics;
    QHash<QString, int> widths;
};

// The widths kept for one font; past this the texts are many and unlike
// (a long list's names and figures) and the kept ones are let go.
constexpr qsizetype kKeptWidths = 8192;

// The returned reference holds only until a call with a new description, which may drop the oldest
// entry or move the others. Callers that need the font for longer should copy it.
Entry& entry(const TFontSpec& fontSpec)
{
    thread_local std::vector<Entry> cache;
    thread_local size_t last = 0;
    // Runs of text in the same font skip the search.
    if (last < cache.size() && cache[last].fontSpec == fontSpec)
        return cache[last];
    for (size_t i = 0; i < cache.size(); ++i)
        if (cache[i].fontSpec == fontSpec) {
            last = i;
            return cache[i];
        }
    if (cache.size() > 64)
        cache.erase(cache.begin());
    const QFont font = qfont(fontSpec);
    cache.push_back({fontSpec, font, std::make_unique<QFontMetrics>(font)});
    last = cache.size() - 1;
    return cache.back();
}

} // namespace

const QFont& cachedFont(const TFontSpec& fontSpec) { return entry(fontSpec).font; }

const QFontMetrics& metrics(const TFontSpec& fontSpec) { return *entry(fontSpec).metrics; }

int textWidth(const TFontSpec& fontSpec, const QString& text)
{
    Entry& e = entry(fontSpec);
    if (const auto kept = e.widths.constFind(text); kept != e.widths.constEnd())
        return *kept;
    // All widths of this font go at once; they are simply measured again when next asked for.
    if (e.widths.size() >= kKeptWidths)
        e.widths.clear();
    const int width = e.metrics->horizontalAdvance(text);
    e.widths.insert(text, width);
    return width;
}

} // namespace printfonts
